// The map choice at start: the question, the world on page 3, the frame and panel bands, the
// copies to pages 0 and 2, and the terrain table the rest of the game reads.
#include "setup/map_choice.h"

#include "display/pages.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "platform/typed_input.h"
#include "state/game_state.h"

namespace game {

namespace {

// The text panel's three bands under the map: the message rows, the unit-kind buttons and the
// bottom row of buttons.
void draw_panel_bands() {
  platform::draw_line(0, 351, 640, 432, 8, platform::LineKind::FilledBox);
  platform::draw_line(0, 433, 640, 464, 20, platform::LineKind::FilledBox);
  platform::draw_line(0, 464, 640, 480, 21, platform::LineKind::FilledBox);
}

// Every map pixel's colour into `terrain` (-1 on the frame, outside the viewport), then the
// map area of page 0 blanked and painted back from it.
void capture_terrain() {
  for (acting_x = 0; acting_x <= 639; ++acting_x) {
    for (acting_y = 0; acting_y <= 351; ++acting_y) {
      platform::handle_pending_events();
      acting_empire = platform::read_pixel(acting_x, acting_y);
      terrain(acting_x, acting_y) = acting_empire;
    }
  }
  platform::clear_view();
  for (acting_x = 0; acting_x <= 639; ++acting_x) {
    for (acting_y = 0; acting_y <= 351; ++acting_y) {
      platform::handle_pending_events();
      acting_empire = terrain(acting_x, acting_y);
      platform::plot_pixel(acting_x, acting_y, acting_empire);
    }
  }
}

}  // namespace

void choose_map() {
  work_on_page0();
  platform::print_text(" [ENTER] SELECT MAP, defaults to World map, 1 provides random world",
                       false);
  platform::print_text("? ", false);
  platform::input_values(map_choice);
  if (platform::exit_ready()) platform::end_program();

  // The map is composed out of sight while page 0 still shows the question.
  work_on_page3();
  map_scale = 8;
  map_origin_x = 320;
  map_origin_y = 176;
  draw_map_outline();
  draw_panel_bands();
  // From here on every drawing page is clipped to the map, inside a frame of colour 2.
  platform::set_viewport(1, 1, 638, 350, true, std::nullopt, 2);
  work_on_page0();
  platform::copy_page(3, 0);
  platform::copy_page(3, 2);
  capture_terrain();
}

}  // namespace game
