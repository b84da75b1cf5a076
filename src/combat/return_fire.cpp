// Return fire: each defender in reach is ringed, announced, and shoots at the acting unit.
#include "combat/return_fire.h"

#include "combat/defender_shot.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "platform/draw.h"
#include "platform/numeric.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

// The defender's roll: base 9, divisor 6, and 33 of luck at stake.
constexpr float kRollBase = 9;
constexpr int kRollDivisor = 6;
constexpr float kLuckStake = 33;

constexpr int kLastTargetSlot = 10;
constexpr float kReturnFireCaller = 5;  // the scan's tag in the probe loader's report
// A defender's ring is drawn in its empire's dark shade, this far down the palette.
constexpr float kDarkShade = 8;
constexpr float kNotices = 10;

constexpr int kDefendingText = 43;  // " Defending "
// Field 3 in draw_color: the notice blinks (held 2), the outcome stands (held 5).
constexpr float kNoticeCode = 3.002f;
constexpr float kOutcomeCode = 3.005f;

// The ring on the visible map, then ten notices in the defender's colour and the fireball.
void announce_defender() {
  const platform::Real shade = platform::Real{empire_color(probe_empire)} - kDarkShade;
  platform::draw_circle(probe_x, probe_y, kind_radius(probe_kind), platform::to_integer(shade));
  draw_color = empire_color(probe_empire);
  for (victim_number = 1; victim_number <= kNotices; victim_number = victim_number + 1) {
    message_text = empire_name(probe_empire) + kind_name(probe_kind) + messages(kDefendingText);
    message_code = kNoticeCode;
    show_message();
  }
  play_fireball();
}

}  // namespace

void return_fire() {
  load_acting_unit();
  if (acting_x == 0) return;
  const float last_empire = empire_count;
  for (probe_empire = 1; probe_empire <= last_empire; probe_empire = probe_empire + 1) {
    if (probe_empire == acting_empire) continue;
    for (int slot = 1; slot <= kLastTargetSlot; ++slot) {
      probe_kind = kind_targets(acting_kind, slot);
      // Missiles never shoot back; a kind-0 slot (cities) finds no unit records.
      if (probe_kind < 0 || is_kind(probe_kind, kind::icbm)) continue;
      const float last = max_unit_number;
      for (probe_number = 0; probe_number <= last; probe_number = probe_number + 1) {
        probe_caller = kReturnFireCaller;
        load_probe_unit();
        if (probe_x == 0 || !probe_reaches_acting_unit()) continue;
        announce_defender();
        roll_probe_shot(kRollBase, kRollDivisor, kLuckStake);
        if (hit == 0) {
          report_probe_miss(kOutcomeCode);
          // Where the acting unit stood when it was missed.
          point_x = acting_x;
          point_y = acting_y;
          return_fire_missed = 1;
          continue;
        }
        // One hit is the end of the acting unit, and of the sweep.
        shoot_down_acting_unit(kOutcomeCode);
        return;
      }
    }
  }
}

}  // namespace game
