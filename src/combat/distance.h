// The straight distance across the map that combat measures reach by.
#pragma once

#include "platform/numeric.h"

namespace game {

// sqrt(dx^2 + dy^2): the squares and their sum in extended precision, the sum handed to the root
// as a double, the result stored as a single. The world's east-west seam plays no part: a unit
// just across it is far away.
inline float straight_distance(platform::Real dx, platform::Real dy) {
  const platform::Real sum = platform::compute_power(dx, 2) + platform::compute_power(dy, 2);
  return static_cast<float>(platform::compute_square_root(static_cast<double>(sum)));
}

}  // namespace game
