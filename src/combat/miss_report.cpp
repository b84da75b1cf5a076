// A missed attack: the miss is announced and the shot shown once more.
#include "combat/destruction.h"
#include "display/messages.h"
#include "state/game_state.h"

namespace game {

namespace {

constexpr int kMissedText = 29;  // " m i s s e d "
// Field 3, held 5 (125/60 delay units), in draw_color: the colour of the attack's prompt.
constexpr float kMissCode = 3.005f;

}  // namespace

void report_miss() {
  message_text = messages(kMissedText) + empire_name(victim_empire) + kind_name(victim_kind);
  message_code = kMissCode;
  show_message();
  hit = 0;
  animate_combat();
}

}  // namespace game
