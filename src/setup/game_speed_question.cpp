// The dialog's game speed: the delay factor every empire's turn starts with.
#include "display/messages.h"
#include "platform/parse_number.h"
#include "setup/dialog_answer.h"
#include "setup/new_game.h"
#include "state/game_state.h"

namespace game {

void ask_game_speed() {
  message_text = " [ENTER] delay (0-5, 1 is default)";
  message_code = 12;
  show_message();
  read_text_answer(work_text);
  if (work_text.empty()) {
    human_delay = 1;
    return;
  }
  // The text's leading number, held to the range the prompt gives. A based number too long for
  // 64 bits is above that range as any other large number is, not an error.
  const platform::LeadingNumber typed = platform::read_leading_number(work_text);
  platform::Real delay = typed.overflow ? 5 : typed.value;
  if (!(delay >= 0)) delay = 0;
  if (delay > 5) delay = 5;
  human_delay = static_cast<float>(delay);
}

}  // namespace game
