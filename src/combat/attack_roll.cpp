// The roll of an attack on the victim and the shot shown at it.
#include "combat/attack_roll.h"

#include "combat/destruction.h"
#include "combat/roll.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "state/game_state.h"

namespace game {

namespace {

using platform::Real;

constexpr float kAttackBase = 15;
constexpr int kAttackDivisor = 5;
constexpr Real kMissStake = 66;
constexpr Real kHitSwing = 100;

}  // namespace

void roll_attack_on_victim() {
  const float r = platform::generate_random();
  // The roll reads the attacker's luck before the two statements below move it, so this shot's
  // outcome affects later rolls only.
  hit = roll_hit(kAttackBase, luck_balance(acting_empire), acting_kills, kAttackDivisor, r);
  // From balances of 0 and 0, a miss leaves -66 here and 66 for the victim's empire; a hit leaves
  // 34 and -34.
  luck_balance(acting_empire) =
      static_cast<float>((Real{luck_balance(acting_empire)} - kMissStake) + Real{hit} * kHitSwing);
  luck_balance(victim_empire) =
      static_cast<float>((Real{luck_balance(victim_empire)} + kMissStake) - Real{hit} * kHitSwing);
}

void show_shot_at_victim() {
  anim_attacker = acting_empire;
  anim_victim = victim_empire;
  if (victim_kind > 0) {
    anim_x = units(victim_empire, victim_kind, victim_number, unit_field::x);
    anim_y = units(victim_empire, victim_kind, victim_number, unit_field::y);
  }
  if (victim_kind == kind::city) {
    anim_x = cities(victim_number, city_field::x);
    anim_y = cities(victim_number, city_field::y);
  }
  // The animation also reads `hit` and victim_kind, so the roll must come first: a zero `hit` ends
  // it after the flash, without the burst.
  animate_combat();
}

}  // namespace game
