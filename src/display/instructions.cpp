// The instructions viewer: the five picture pages as one tall picture, scrolled under a banner.
#include "display/instructions.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/device.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/image.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/presentation.h"
#include "platform/text.h"
#include "platform/timing.h"
#include "platform/tones.h"
#include "state/game_state.h"

namespace game {

namespace {

constexpr std::string_view kBanner = "ESC key to Start War.";
constexpr float kScrollStep = 10;
// The window's bottom row then is 2076: the picture's last row never shows.
constexpr float kLowestScroll = 1597;
constexpr int kKeyUp = 72;    // the Up arrow, or a capital "H"
constexpr int kKeyDown = 80;  // the Down arrow, or a capital "P"
constexpr int kKeyEsc = 27;

// Each page's band of the 640 by 2078 picture, corners included. Neighbours share a row, which
// the later page takes; column 640 lies outside the picture and is cut off.
struct Band {
  int32_t* image;
  const char* file;
  float top, bottom;
};

const Band kBands[] = {
    {&page1_image, "page1.png", 0, 386},     {&page2_image, "page2.png", 386, 741},
    {&page3_image, "page3.png", 741, 1221},  {&page4_image, "page4.png", 1221, 1597},
    {&page5_image, "page5.png", 1597, 2077},
};

std::span<std::byte> banner_block() {
  return std::as_writable_bytes(std::span(banner_image.data(), banner_image.size()));
}

void open_viewer() {
  instructions_image = platform::create_image(640, 2078, 256);
  viewer_screen = platform::create_image(640, 480, 256);
  // Loaded while the tall picture is the target, the pages come out in its standard palette.
  platform::set_draw_target(instructions_image);
  for (const Band& band : kBands) *band.image = platform::load_image(band.file);
  for (const Band& band : kBands) {
    // A page that did not load leaves its band blank rather than stopping the game.
    if (*band.image == -1) continue;
    platform::blit_image(0, band.top, 640, band.bottom, *band.image);
  }
  scroll_x = 0;
  scroll_y = 0;
  platform::select_pages(viewer_screen);
  platform::set_color(15, 2);
  platform::wrap_before_print(kBanner.size());
  platform::print_text(kBanner, true);
  platform::grab_rectangle(0, 0, 167, 14, banner_block());
}

// The code of the last character of the key read: an arrow's scan code and a capital letter's
// byte are one to the viewer.
void read_viewer_key() {
  key_text = platform::read_key();
  viewer_key = 0;
  if (!key_text.empty()) viewer_key = static_cast<unsigned char>(key_text.back());
}

void run_viewing_loop() {
  for (bool redraw = true;;) {
    platform::handle_pending_events();
    platform::device().waiting("instructions");
    const uint64_t seen = platform::player_input_count();
    if (redraw) {
      platform::clear_view();
      platform::blit_image(
          0, 0, instructions_image, 0,
          platform::SourceRect{scroll_x, scroll_y, scroll_x + 639, scroll_y + 479});
    }
    read_viewer_key();
    if (viewer_key == kKeyUp) {
      scroll_y = scroll_y - kScrollStep;
      if (scroll_y < 0) scroll_y = 0;
    } else if (viewer_key == kKeyDown) {
      scroll_y = scroll_y + kScrollStep;
      if (scroll_y > kLowestScroll) scroll_y = kLowestScroll;
    } else if (viewer_key == kKeyEsc) {
      return;
    }
    if (redraw) {
      // Centred over the picture, so the window's content never hides it.
      platform::paste_grabbed(236, 1, banner_block(), 1);
      platform::present_now();
    }
    // The picture changes only after a key: until one comes, the game sleeps without drawing
    // the same frame again.
    redraw = viewer_key != 0;
    if (!redraw) platform::nap_serving_frames(platform::kPlayerNap, seen);
  }
}

// Every visit makes its images anew, so none of them is kept. The game's screen image becomes
// the screen first, so no frame shows a released image or the empty start-up screen.
void release_viewer_images() {
  if (platform::find_image(screen_image) != nullptr) platform::select_pages(screen_image);
  for (int32_t* handle : {&instructions_image, &viewer_screen, &page1_image, &page2_image,
                          &page3_image, &page4_image, &page5_image}) {
    if (*handle < -1) platform::free_image(*handle);
  }
}

}  // namespace

void show_instructions() {
  open_viewer();
  run_viewing_loop();
  platform::play_alert_tone();
  platform::resume_presentation();
  release_viewer_images();
}

}  // namespace game
