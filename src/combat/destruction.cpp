// A destroyed enemy unit or city: the kill credited, the loss announced, the victim removed.
#include "combat/destruction.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "platform/format.h"
#include "state/game_state.h"

namespace game {

namespace {

constexpr int kDestroyedText = 31;  // " DESTROYED "
// Field 3, held 5 (125/60 delay units), in draw_color.
constexpr float kReportCode = 3.005f;

// The loss is announced in the colour of the empire that suffered it.
void report_destruction() {
  draw_color = empire_color(victim_empire);
  if (victim_kind > 0) {
    message_text = messages(kDestroyedText) + empire_name(victim_empire) + kind_name(victim_kind) +
                   platform::format_single(victim_number);
  } else if (is_kind(victim_kind, kind::city)) {
    message_text = messages(kDestroyedText) + empire_name(victim_empire) + city_name(victim_number);
  } else {
    return;
  }
  message_code = kReportCode;
  show_message();
  draw_color = empire_color(acting_empire);
}

}  // namespace

void destroy_target() {
  units(acting_empire, acting_kind, acting_number, unit_field::kills) =
      units(acting_empire, acting_kind, acting_number, unit_field::kills) + 1;
  hits(acting_empire) = hits(acting_empire) + 1;
  play_fireball();
  report_destruction();
  remove_destroyed();
}

}  // namespace game
