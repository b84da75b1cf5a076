// Computer-player routines whose own work is still to come; each does only what its callers
// need now.
#include "computer_player/computer_player.h"
#include "state/game_state.h"

namespace game {

// Until the reserve use exists no army comes out of the reserve.
void ai_activate_reserve() {}

// Until the planning exists every unit of a computer empire holds its position.
void ai_plan_move() {
  ai_moved = 0;
}

}  // namespace game

namespace game {

// Until the approach work lands, the city fetch it owns is done here.
void get_city() {
  victim_color = cities(city_index, city_field::owner);
  point_x = cities(city_index, city_field::x);
  point_y = cities(city_index, city_field::y);
}

}  // namespace game

namespace game {

// Until the approach work lands, the vector length it owns is worked here.
void compute_vector_length() {
  const platform::Real sum =
      platform::compute_power(delta_x, 2) + platform::compute_power(delta_y, 2);
  vector_len = static_cast<float>(platform::compute_square_root(sum));
}

}  // namespace game
