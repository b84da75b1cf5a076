// The luck-weighted roll that every fight of the game makes.
#include "combat/roll.h"

#include "platform/numeric.h"
#include "state/empires.h"

namespace game {

float roll_hit(float base, float balance, float kills, int divisor, float r) {
  using platform::Real;
  Real weight = static_cast<Real>(balance) * static_cast<Real>(luck_scale);
  weight = weight * static_cast<Real>(luck_compensation);
  const Real factor = (static_cast<Real>(base) - weight) + static_cast<Real>(kills);
  const int64_t score = platform::to_integer(factor * static_cast<Real>(r));
  const int64_t quotient = score / divisor;
  return quotient >= 1 ? 1.0f : 0.0f;
}

}  // namespace game
