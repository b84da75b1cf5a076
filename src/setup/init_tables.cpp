// The one-time initialisation: the constants and every built-in table, in a fixed order.
#include "setup/init_tables.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "display/symbols.h"
#include "platform/events.h"
#include "setup/map_choice.h"
#include "state/built_in_tables.h"
#include "state/game_state.h"

namespace game {

void init_tables() {
  pi = 3.1415927410125732421875f;
  max_unit_number = 10;
  luck_scale = 1.0f / 15.0f;
  build_world_outline();
  platform::handle_pending_events();
  load_city_positions();
  platform::handle_pending_events();
  define_symbols();
  platform::handle_pending_events();
  define_unit_types();
  platform::handle_pending_events();
  define_names();
  platform::handle_pending_events();
  set_message_tables();
  platform::handle_pending_events();
  // Last, because the first sound load opens the audio output.
  load_sounds();
  platform::handle_pending_events();
}

}  // namespace game
