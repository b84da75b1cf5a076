// The new-game dialog from the colour legend to the starting orders of the hand-out.
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/format.h"
#include "platform/text.h"
#include "setup/new_game.h"
#include "state/game_state.h"

namespace game {

void show_color_legend() {
  for (acting_number = 2; acting_number <= 15; acting_number = acting_number + 1) {
    platform::handle_pending_events();
    // Three columns per colour: 2 starts at column 36, 15 at column 75.
    platform::set_text_cursor(23, 3 * acting_number + 30);
    platform::set_color(acting_number);
    platform::print_text(platform::format_single(acting_number) + " ", false);
  }
}

void run_new_game_dialog() {
  show_color_legend();
  platform::handle_pending_events();
  draw_color = 2;
  luck_compensation = 1;
  max_unit_number = 10;
  // The count stays in `scratch_number` until the default deal reads it, so no step between may
  // overwrite it.
  ask_city_count();
  platform::handle_pending_events();
  ask_empire_count();
  platform::handle_pending_events();
  // Zero skips all later questions and the hand-out, so below only a negative count is under 1.
  if (empire_count == 0) {
    setup_test_game();
    return;
  }
  ask_items_per_city();
  platform::handle_pending_events();
  // Set before the deal, which overwrites it: -2 gives six empires with naming from 3, -6 starts
  // at 7 and names none.
  first_named_empire = 1;
  if (empire_count < 1) deal_default_empires();
  platform::handle_pending_events();
  name_empires();
  platform::handle_pending_events();
  ask_game_speed();
  platform::handle_pending_events();
  hand_out_cities();
}

}  // namespace game
