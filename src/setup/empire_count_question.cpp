// The dialog's empire count: the test game, a default deal, or the empires named one by one.
#include "display/messages.h"
#include "platform/numeric.h"
#include "setup/dialog_answer.h"
#include "setup/new_game.h"
#include "state/game_state.h"

namespace game {

namespace {

// The per-empire tables hold empires 1 to 10 beside the neutral one, and the default deal has
// six empires to deal among.
constexpr float kMostEmpires = 10;
constexpr float kMostDefaultEmpires = 6;

}  // namespace

void ask_empire_count() {
  message_text = "[ENTER] # of Empires";
  message_code = 206;
  show_message();
  read_number_answer(empire_count);

  // Kept in range before rounding: a huge answer has no whole number to round to.
  if (empire_count > kMostEmpires) empire_count = kMostEmpires;
  if (empire_count < -kMostDefaultEmpires) empire_count = -kMostDefaultEmpires;
  empire_count = static_cast<float>(platform::to_integer(empire_count));
}

}  // namespace game
