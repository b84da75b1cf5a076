// The interception check: the alarm, the interceptor's roll and what its shot did.
#include "combat/interception.h"

#include "combat/destruction.h"
#include "combat/roll.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "platform/draw.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "state/game_delay.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

using platform::Real;

// The interceptor's roll: base 10, divisor 5, and 50 of luck at stake.
constexpr float kRollBase = 10;
constexpr int kRollDivisor = 5;
constexpr float kLuckStake = 50;

constexpr int kLastThreatSlot = 10;
constexpr float kInterceptionCaller = 4;  // the scan's tag in the probe loader's report
constexpr float kAlarmRingColor = 12;
constexpr float kAlarmFlashes = 10;

constexpr int kDestroyedText = 31;     // " DESTROYED "
constexpr int kMissedText = 45;        // " missed "
constexpr int kInterceptingText = 47;  // " Intercepting "
// Field 3 in draw_color: the warning blinks (held 2), the outcome stands a little longer (4).
constexpr float kWarningCode = 3.002f;
constexpr float kOutcomeCode = 3.004f;

bool in_reach() {
  const Real sum = platform::compute_power(Real{acting_x} - probe_x, 2) +
                   platform::compute_power(Real{acting_y} - probe_y, 2);
  probe_dist = static_cast<float>(platform::compute_square_root(sum));
  return !(probe_dist > kind_radius(probe_kind));
}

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

void roll_interception() {
  hit = 0;
  play_shields();
  const float r = platform::generate_random();
  hit = roll_hit(kRollBase, luck_balance(probe_empire), probe_kills, kRollDivisor, r);
  move_luck(probe_empire, acting_empire, kLuckStake);
  anim_attacker = probe_empire;
  anim_victim = acting_empire;
  anim_x = acting_x;
  anim_y = acting_y;
  victim_kind = acting_kind;
  animate_combat();
}

void report_missed_interception() {
  message_text = empire_name(probe_empire) + kind_name(probe_kind) + messages(kMissedText);
  message_code = kOutcomeCode;
  show_message();
}

// The interceptor is credited, the loss announced in its colour, and the acting unit goes with
// its cargo.
void destroy_acting_unit() {
  units(probe_empire, probe_kind, probe_number, unit_field::kills) =
      units(probe_empire, probe_kind, probe_number, unit_field::kills) + 1;
  hits(probe_empire) = hits(probe_empire) + 1;
  message_text = messages(kDestroyedText) + empire_name(acting_empire) + kind_name(acting_kind) +
                 platform::format_single(acting_number);
  message_code = kOutcomeCode;
  show_message();
  point_x = acting_x;
  point_y = acting_y;
  acting_x = 0;
  acting_y = 0;
  victim_empire = acting_empire;
  victim_kind = acting_kind;
  victim_number = acting_number;
  remove_destroyed();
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
        if (probe_x == 0 || !in_reach()) continue;
        raise_alarm();
        roll_interception();
        if (hit == 0) {
          report_missed_interception();
          continue;
        }
        // One hit is the end of the acting unit, and of the check.
        destroy_acting_unit();
        return;
      }
    }
  }
}

}  // namespace game
