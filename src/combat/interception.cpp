// The interception check: the alarm, the interceptor's roll and what its shot did.
#include "combat/interception.h"

#include "combat/defender_shot.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "platform/draw.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

// The interceptor's roll: base 10, divisor 5, and 50 of luck at stake.
constexpr float kRollBase = 10;
constexpr int kRollDivisor = 5;
constexpr float kLuckStake = 50;

constexpr int kLastThreatSlot = 10;
constexpr float kInterceptionCaller = 4;  // the scan's tag in the probe loader's report
constexpr float kAlarmRingColor = 12;
constexpr float kAlarmFlashes = 10;

constexpr int kInterceptingText = 47;  // " Intercepting "
// Field 3 in draw_color: the warning blinks (held 2), the outcome stands a little longer (4).
constexpr float kWarningCode = 3.002f;
constexpr float kOutcomeCode = 3.004f;

// A ring around the interceptor, a pause, the voice and ten warnings in its empire's colour.
void raise_alarm() {
  platform::draw_circle(probe_x, probe_y, kind_radius(probe_kind), kAlarmRingColor);
  wait_delay_units(1);
  draw_color = empire_color(probe_empire);
  say_intercepting();
  for (victim_number = 1; victim_number <= kAlarmFlashes; victim_number = victim_number + 1) {
    message_text = empire_name(probe_empire) + kind_name(probe_kind) + messages(kInterceptingText);
    message_code = kWarningCode;
    show_message();
  }
}

}  // namespace

void check_interception() {
  load_acting_unit();
  if (acting_x == 0) return;
  const float last_empire = empire_count;
  for (probe_empire = 1; probe_empire <= last_empire; probe_empire = probe_empire + 1) {
    if (probe_empire == acting_empire) continue;
    for (int slot = 1; slot <= kLastThreatSlot; ++slot) {
      probe_kind = kind_threats(acting_kind, slot);
      if (probe_kind < 0) continue;
      const float last = max_unit_number;
      for (probe_number = 0; probe_number <= last; probe_number = probe_number + 1) {
        probe_caller = kInterceptionCaller;
        load_probe_unit();
        if (probe_x == 0 || !probe_reaches_acting_unit()) continue;
        raise_alarm();
        hit = 0;
        play_shields();
        roll_probe_shot(kRollBase, kRollDivisor, kLuckStake);
        if (hit == 0) {
          report_probe_miss(kOutcomeCode);
          continue;
        }
        // One hit is the end of the acting unit, and of the check.
        shoot_down_acting_unit(kOutcomeCode);
        return;
      }
    }
  }
}

}  // namespace game
