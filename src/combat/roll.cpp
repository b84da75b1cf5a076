// The luck-weighted roll that every fight of the game makes.
#include "combat/roll.h"

#include "platform/numeric.h"
#include "state/empires.h"
#include "state/input_state.h"

namespace game {

float roll_hit(float base, float balance, float kills, int divisor, float r) {
  using platform::Real;
  Real weight = static_cast<Real>(balance) * static_cast<Real>(luck_scale);
  weight = weight * static_cast<Real>(luck_compensation);
  const Real factor = (static_cast<Real>(base) - weight) + static_cast<Real>(kills);
  // With base 10, divisor 5, zero balance and no kills, r = 0.46 gives 4.6, rounded to 5: a hit. r
  // = 0.44 rounds to 4, and 4 / 5 truncates to 0: a miss.
  const int64_t score = platform::to_integer(factor * static_cast<Real>(r));
  const int64_t quotient = score / divisor;
  return quotient >= 1 ? 1.0f : 0.0f;
}

void move_luck(float shooter, float target, float stake) {
  using platform::Real;
  // Reads the shared hit, so the caller must store the roll's result there first.
  const Real swing = Real{hit} * 100;
  // At a stake of 33, a hit changes the target by 33 - 100 = -67 and the shooter by +67.
  luck_balance(target) = static_cast<float>((Real{luck_balance(target)} + stake) - swing);
  luck_balance(shooter) = static_cast<float>((Real{luck_balance(shooter)} - stake) + swing);
}

}  // namespace game
