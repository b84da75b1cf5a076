// Taking fuel in the air: the offer to the acting aircraft, one unit of fuel a left click.
#include "computer_player/computer_player.h"
#include "display/load_status.h"
#include "display/messages.h"
#include "movement/fuel.h"
#include "platform/device.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/tones.h"
#include "state/game_state.h"
#include "turn/pointer.h"

namespace game {

namespace {

constexpr float kOfferCode = 2;
constexpr float kReportCode = 5;
// Longest nap between two looks at the pointer while the player thinks.
constexpr double kAnswerNap = 0.05;

float& refueler_fuel() {
  return units(acting_empire, kind::bomber, refueler_number, unit_field::fuel);
}

// A tank at or above its kind's capacity takes nothing more: a bomber fitted out as a refueler
// holds more than a bomber's tank.
bool tank_full() {
  return acting_fuel >= kind_fuel(acting_kind);
}

// Polls the pointer until `answered` says the player has given what is waited for; between
// polls the game sleeps until the player does something.
template <class Answered>
void poll_until(Answered answered) {
  for (;;) {
    poll_pointer();
    if (answered()) return;
    platform::device().waiting("the fuel transfer's answer");
    nap_for_the_player(kAnswerNap);
  }
}

}  // namespace

void transfer_fuel() {
  if (refueler_number == -1 || tank_full() || landed == 1) return;
  // A unit removed earlier in its move has no tank left to fill.
  if (units(acting_empire, acting_kind, acting_number, unit_field::x) == 0) return;
  // Nobody at the mouse answers for a computer empire: the offer is declined.
  if (is_computer_empire(acting_empire)) return;

  message_text = " Fuel Transfer {1/0} ?";
  message_code = kOfferCode;
  show_message_on_all_pages();
  for (;;) {
    // A click or a held right button from before the question is no answer to it.
    poll_until([] { return mouse_left != 1 && mouse_right != 1; });
    poll_until([] { return mouse_left != 0 || mouse_right != 0; });
    if (mouse_right == 1) return;
    // A full tank, or a refueler with nothing left to give, ends the offer on the next click.
    if (tank_full() || refueler_fuel() <= 0) return;
    platform::play_alert_tone();
    refueler_fuel() = refueler_fuel() - 1;
    message_text = "  Refueler fuel =" + platform::format_single(refueler_fuel());
    message_code = kReportCode;
    show_message_on_all_pages();
    units(acting_empire, acting_kind, acting_number, unit_field::fuel) =
        units(acting_empire, acting_kind, acting_number, unit_field::fuel) + 1;
    acting_fuel = acting_fuel + 1;
    show_unit_load_status();
  }
}

}  // namespace game
