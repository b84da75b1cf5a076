// The dialog's logistics factor: how many units on the map each city held allows an empire.
#include "platform/text.h"
#include "setup/dialog_answer.h"
#include "setup/new_game.h"
#include "state/game_state.h"

namespace game {

void ask_items_per_city() {
  platform::print_text("LOGISTICS : [ENTER] # of Items/city (2 is default, 11 is max)", false);
  read_number_answer(acting_number);
  items_per_city = acting_number;
  if (acting_number == 0) items_per_city = 2;
  if (items_per_city < 1) items_per_city = 1;
  if (items_per_city > 11) items_per_city = 11;
}

}  // namespace game
