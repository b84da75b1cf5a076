// The target offer after a step: each listed target named in turn, the attack prompt and its
// answer, and the end of the list.
#include "combat/attack.h"
#include "computer_player/computer_player.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "platform/device.h"
#include "platform/events.h"
#include "platform/format.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "turn/pointer.h"

namespace game {

namespace {

// The list has room for 20 targets; after the 20th the offer ends even with no end mark.
constexpr float kLastTargetRow = 20;

// The offered row becomes the victim, named in its empire's colour in field 2 (a city with a
// name by its name, at once in place of the first line).
void name_offered_target() {
  victim_empire = targets(tgt, 0);
  victim_kind = targets(tgt, 1);
  victim_number = targets(tgt, 2);
  draw_color = empire_color(victim_empire);
  message_text = empire_name(victim_empire) + kind_name(victim_kind) +
                 platform::format_single(victim_number) + messages(11);
  message_code = 2;
  show_message_on_page0();
  if (victim_kind > 0 || city_name(victim_number).empty()) return;
  message_text = empire_name(victim_empire) + city_name(victim_number) + messages(11);
  message_code = 2;
  show_message_on_page0();
}

// Shows the attack prompt until it is answered: a human's right button passes the row, a left
// click (or a computer empire's answer) attacks it. The mouse is the human's alone, so a
// computer empire's answer comes from the computer player without a poll.
void answer_attack_prompt(bool computer) {
  for (;;) {
    platform::handle_pending_events();
    message_code = 3.252f;
    // The notes are the pass's wait for the answer: where the game speed leaves the prompt's
    // flash empty, they play with the prompt on the screen.
    show_prompt_on_page0(play_high_c_a_notes);
    if (!computer) {
      platform::device().waiting("the attack prompt");
      poll_pointer();
      if (mouse_right == 1) return;
    }
    ai_request = 1;
    run_computer_player();
    if (mouse_left != 0) {
      attack_target();
      return;
    }
  }
}

}  // namespace

void choose_targets() {
  const bool computer = is_computer_empire(acting_empire);
  tgt = 0;
  mouse_left = 0;
  wait_delay_units(0.5);
  for (;;) {
    platform::handle_pending_events();
    // Before each row the human's pointer is read to the queue's end, so that a click made
    // during the step (or an attack), however far the pointer moved before it, answers no row,
    // and a left button still down from then is let go before the next row is offered.
    if (!computer) {
      read_mouse_to_queue_end();
      poll_pointer();
    }
    tgt = tgt + 1;
    if (tgt > kLastTargetRow || targets(tgt, 1) < 0) break;
    name_offered_target();
    answer_attack_prompt(computer);
  }
  strike_guarded_units();
  message_code = 3.104f;
  show_message();
}

}  // namespace game
