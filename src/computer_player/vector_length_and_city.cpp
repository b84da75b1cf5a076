// The computer player's two small lookups: the length of a vector and a city's owner and place.
#include "computer_player/computer_player.h"
#include "platform/numeric.h"
#include "state/combat_state.h"
#include "state/empires.h"
#include "state/input_state.h"
#include "state/setup_state.h"
#include "state/units.h"

namespace game {

void compute_vector_length() {
  using platform::Real;
  // The squares are exact; their sum is kept to double before the root is taken.
  const double sum = static_cast<double>(static_cast<Real>(delta_x) * delta_x +
                                         static_cast<Real>(delta_y) * delta_y);
  vector_len = static_cast<float>(platform::compute_square_root(sum));
}

void get_city() {
  victim_color = cities(city_index, city_field::owner);
  point_x = cities(city_index, city_field::x);
  point_y = cities(city_index, city_field::y);
}

}  // namespace game
