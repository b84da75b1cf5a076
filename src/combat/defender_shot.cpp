// What an interceptor's or a defender's shot does to the acting unit.
#include "combat/defender_shot.h"

#include "combat/destruction.h"
#include "combat/roll.h"
#include "display/messages.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "state/game_state.h"

namespace game {

namespace {

constexpr int kDestroyedText = 31;  // " DESTROYED "
constexpr int kMissedText = 45;     // " missed "

}  // namespace

bool probe_reaches_acting_unit() {
  using platform::Real;
  const Real sum = platform::compute_power(Real{acting_x} - probe_x, 2) +
                   platform::compute_power(Real{acting_y} - probe_y, 2);
  probe_dist = static_cast<float>(platform::compute_square_root(static_cast<double>(sum)));
  // A distance equal to the radius still counts as in reach: offsets of 3 and 4 give 5, which a
  // radius of 5 covers.
  return !(probe_dist > kind_radius(probe_kind));
}

void roll_probe_shot(float base, int divisor, float stake) {
  const float r = platform::generate_random();
  hit = roll_hit(base, luck_balance(probe_empire), probe_kills, divisor, r);
  move_luck(probe_empire, acting_empire, stake);
  anim_attacker = probe_empire;
  anim_victim = acting_empire;
  anim_x = acting_x;
  anim_y = acting_y;
  // The animation sizes its burst by victim_kind, so the kind is set here even when the shot
  // misses; victim_empire and victim_number are not set until the unit is shot down.
  victim_kind = acting_kind;
  animate_combat();
}

void report_probe_miss(float code) {
  message_text = empire_name(probe_empire) + kind_name(probe_kind) + messages(kMissedText);
  message_code = code;
  show_message();
}

void shoot_down_acting_unit(float code) {
  units(probe_empire, probe_kind, probe_number, unit_field::kills) =
      units(probe_empire, probe_kind, probe_number, unit_field::kills) + 1;
  hits(probe_empire) = hits(probe_empire) + 1;
  message_text = messages(kDestroyedText) + empire_name(acting_empire) + kind_name(acting_kind) +
                 platform::format_single(acting_number);
  message_code = code;
  show_message();
  // The position is saved before it is cleared, since acting_x and acting_y no longer hold it
  // afterwards.
  point_x = acting_x;
  point_y = acting_y;
  // A zero acting_x is how callers learn of the loss: fire_boomer_missile tests it after the
  // interception and then skips the blast.
  acting_x = 0;
  acting_y = 0;
  // The acting unit becomes the victim before remove_destroyed runs, replacing whatever target the
  // triple held.
  victim_empire = acting_empire;
  victim_kind = acting_kind;
  victim_number = acting_number;
  remove_destroyed();
}

}  // namespace game
