// The game's first routine: everything from the reset to the endless turn loop.
#include "setup/start_program.h"

#include "display/map_redraw.h"
#include "display/screen_setup.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/random.h"
#include "platform/timing.h"
#include "setup/error_trap.h"
#include "setup/init_tables.h"
#include "setup/map_choice.h"
#include "setup/play_game.h"
#include "state/game_state.h"

namespace game {

void start_program() {
  reset_all_variables();
  platform::handle_pending_events();
  // Nothing has drawn a number yet, so the whole game's draws follow from the clock's tick.
  platform::seed_random(static_cast<double>(platform::read_clock()));
  platform::handle_pending_events();
  platform::install_error_trap(report_error_and_resume);
  platform::handle_pending_events();
  init_tables();
  platform::handle_pending_events();
  prepare_screen();
  platform::handle_pending_events();
  choose_map();
  platform::handle_pending_events();
  // All thirty cities neutral, and no empire yet, so no unit.
  redraw_map_display();
  platform::handle_pending_events();
  play_game();
}

}  // namespace game
