// The dialog's first question: how many of the thirty cities play, the rest taken out of play.
#include "display/messages.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "setup/dialog_answer.h"
#include "setup/new_game.h"
#include "state/game_state.h"

namespace game {

namespace {

// The thirty slots of the city table, whatever `city_count` says.
constexpr float kCitySlots = 30;

void pick_city() {
  acting_number = platform::floor(platform::Real{platform::generate_random()} * kCitySlots) + 1;
}

}  // namespace

void ask_city_count() {
  message_text = "[ENTER] # of Citys (default=30)";
  message_code = 4;
  show_message();
  read_number_answer(scratch_number);

  if (scratch_number < 1 || scratch_number > kCitySlots) scratch_number = kCitySlots;
  // A fraction of a city would leave the deal more cities to find than are in play.
  scratch_number = static_cast<float>(platform::to_integer(scratch_number));

  // A removed city keeps its row and its name and is marked only by lying at (0, 0). The loop
  // draws at least once, also when nothing is removed: the deal's draws follow on from it.
  ai_request = kCitySlots - scratch_number;
  do {
    platform::handle_pending_events();
    do {
      platform::handle_pending_events();
      pick_city();
    } while (cities(acting_number, city_field::x) == 0);
    if (ai_request > 0) {
      cities(acting_number, city_field::x) = 0;
      cities(acting_number, city_field::y) = 0;
      ai_request = ai_request - 1;
    }
  } while (ai_request > 0);

  message_text = "(test/deal options)";
  message_code = 207;
  show_message();
}

}  // namespace game
