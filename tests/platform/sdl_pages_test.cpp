// The window device shows the screen's visible page in its palette, as the window on SDL's dummy
// video driver has it: that driver saves each picture the window shows to a file of its own (what
// a window on an X server shows, read back from the server, is XWindow's
// ThePageTheGameDrawsAndItsPaletteAreWhatTheWindowShows).
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/events.h"
#include "platform/pages.h"
#include "platform/palette.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_device.h"
#include "platform/timing.h"
#include "support/environment_setting.h"
#include "support/own_folder.h"

namespace {

using namespace platform;

// The little-endian number of `bytes` bytes at `at` of `file`.
uint32_t number_at(const std::string& file, std::size_t at, int bytes) {
  uint32_t n = 0;
  for (int i = bytes - 1; i >= 0; --i) n = n << 8 | static_cast<uint8_t>(file[at + i]);
  return n;
}

// The colour (0xRRGGBB) of each of the points `at` of the picture the file `path` holds, as the
// dummy driver saves it (a bitmap of 24 or 32 bits a pixel, blue first); nullopt where it cannot
// be read whole. Read here, not through SDL: the window's thread draws through SDL meanwhile.
std::optional<std::vector<uint32_t>> picture_at(const std::string& path,
                                                const std::vector<SDL_Point>& at) {
  std::ifstream in(path, std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (file.size() < 54 || file.compare(0, 2, "BM") != 0) return std::nullopt;
  const uint32_t pixels = number_at(file, 10, 4);
  const auto w = static_cast<int32_t>(number_at(file, 18, 4));
  const auto h = static_cast<int32_t>(number_at(file, 22, 4));
  const uint32_t bits = number_at(file, 28, 2);
  if ((bits != 24 && bits != 32) || w <= 0 || h == 0) return std::nullopt;
  const std::size_t stride = (static_cast<std::size_t>(w) * bits + 31) / 32 * 4;
  std::vector<uint32_t> colours;
  for (const SDL_Point& point : at) {
    if (point.x >= w || point.y >= std::abs(h)) return std::nullopt;
    // Rows go from the bottom up where the height is positive.
    const int row = h > 0 ? h - 1 - point.y : point.y;
    const std::size_t byte = pixels + row * stride + static_cast<std::size_t>(point.x) * bits / 8;
    if (byte + 3 > file.size()) return std::nullopt;
    colours.push_back(number_at(file, byte, 3));
  }
  return colours;
}

// The same of the newest picture saved in `folder` that can be read whole.
std::optional<std::vector<uint32_t>> newest_picture_at(const std::string& folder,
                                                       const std::vector<SDL_Point>& at) {
  std::vector<std::string> saved;
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder, error))
    if (file.path().extension() == ".bmp") saved.push_back(file.path().string());
  // Each name ends in the picture's number, of eight digits: the newest last. It may be being
  // written still, so the one before it serves too.
  std::sort(saved.begin(), saved.end());
  for (auto file = saved.rbegin(); file != saved.rend() && file - saved.rbegin() < 2; ++file)
    if (std::optional<std::vector<uint32_t>> colours = picture_at(*file, at)) return colours;
  return std::nullopt;
}

std::string told(const std::optional<std::vector<uint32_t>>& colours) {
  if (!colours) return "no picture shown";
  std::string said;
  for (const uint32_t colour : *colours) {
    char hex[16];
    std::snprintf(hex, sizeof hex, " %06x", colour);
    said += hex;
  }
  return said;
}

// The game draws a pixel of entry 5 on page 1, shows that page and makes entry 5 pure red: the
// window shows the pixel red, and the pixels beside it in entry 0, black.
TEST(SdlPages, TheWindowShowsTheVisiblePageInItsPalette) {
  const std::string folder = testing_support::own_folder("sdl-pages-test");
  ASSERT_FALSE(folder.empty()) << "no folder of the test's own could be made";
  const std::string was = std::filesystem::current_path().string();
  ASSERT_EQ(chdir(folder.c_str()), 0);
  const std::vector<SDL_Point> points{{10, 20}, {11, 20}, {10, 21}, {9, 20}};
  const std::vector<uint32_t> wanted{0xFF0000, 0, 0, 0};
  std::optional<std::vector<uint32_t>> shown;
  int status = -1;
  {
    const testing_support::Setting driver("SDL_VIDEODRIVER", "dummy");
    const testing_support::Setting saved("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1");
    SdlDevice device;
    if (device.open()) {
      set_device(&device);
      reset_runtime();
      status = device.run([&] {
        copy_page(0, 1);
        select_pages(1, 1);
        plot_pixel(10, 20, 5);
        set_palette_entry(5, 63);  // entry 5 shown as pure red
        note_picture_change(drawing_image());
        for (const double give_up = steady_seconds() + 10; steady_seconds() < give_up;
             delay_seconds(0.01)) {
          shown = newest_picture_at(folder, points);
          if (shown == wanted) break;
        }
        request_close();
        for (;;) delay_seconds(0.01);
      });
      set_device(nullptr);
      reset_runtime();
    } else {
      ADD_FAILURE() << "no window on the dummy video driver";
    }
  }
  EXPECT_EQ(chdir(was.c_str()), 0);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(told(shown), told(wanted)) << "the window's picture at 10,20 and the pixels beside it";
}

}  // namespace
