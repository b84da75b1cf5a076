// The window device shows the screen's visible page in its palette, as the window on SDL's dummy
// video driver has it: that driver saves each picture the window shows to a file of its own (what
// a window on an X server shows, read back from the server, is XWindow's
// ThePageTheGameDrawsAndItsPaletteAreWhatTheWindowShows).
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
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

// The colour (0xRRGGBB) of each of the points `at` of the newest picture saved in `folder` that
// can be read whole; nullopt where none can yet.
std::optional<std::vector<uint32_t>> newest_picture_at(const std::string& folder,
                                                       const std::vector<SDL_Point>& at) {
  std::vector<std::string> saved;
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder, error))
    if (file.path().extension() == ".bmp") saved.push_back(file.path().string());
  // Each name ends in the picture's number, of eight digits: the newest last. It may be being
  // written still, so the one before it serves too.
  std::sort(saved.begin(), saved.end());
  for (auto file = saved.rbegin(); file != saved.rend() && file - saved.rbegin() < 2; ++file) {
    SDL_Surface* read = SDL_LoadBMP(file->c_str());
    if (read == nullptr) continue;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(read);
    if (picture == nullptr) continue;
    std::vector<uint32_t> colours;
    for (const SDL_Point& point : at) {
      if (point.x >= picture->w || point.y >= picture->h) break;
      const auto* row = static_cast<const uint8_t*>(picture->pixels) + point.y * picture->pitch;
      colours.push_back(reinterpret_cast<const uint32_t*>(row)[point.x] & 0xFFFFFF);
    }
    SDL_FreeSurface(picture);
    if (colours.size() == at.size()) return colours;
  }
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
