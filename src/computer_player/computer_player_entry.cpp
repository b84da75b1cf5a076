// The computer player's one entry: the human test, the state prepared for every call of a
// computer empire, and the dispatch by request.
#include <cmath>
#include <cstdint>

#include "computer_player/computer_player.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "state/combat_state.h"
#include "state/empires.h"
#include "state/input_state.h"
#include "state/unit_loaders.h"
#include "state/units.h"

namespace game {

namespace {

// The request as a whole number, nearest with ties to even. What no 32-bit integer holds
// (infinities and NaN too) counts as the most negative one, as the request's own rounding does.
int64_t rounded_request(float request) {
  const double r = std::nearbyint(static_cast<double>(request));
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return INT32_MIN;
  return static_cast<int64_t>(r);
}

}  // namespace

bool is_computer_empire(platform::Real empire) {
  return empire_name(empire).find('.') != std::string::npos;
}

void run_computer_player() {
  ai_turn = 0;
  if (!is_computer_empire(acting_empire)) {
    ai_request = -1;
    return;
  }
  searched = 0;
  carrier_found = 0;
  carry_result = 0;
  found_carrier_kind = 0;
  ai_turn = 1;
  delay_unit = 0.1f;
  load_acting_unit();
  const int64_t request = rounded_request(ai_request);
  if (request == 1) {
    simulate_left_click();
    return;
  }
  if (request == 2) {
    simulate_bar_click();
    return;
  }
  if (request < 0) {
    // The trap reports a bad request before the move is planned, so nothing of the plan is
    // skipped for an error it did not make.
    platform::raise_error(5);
    platform::handle_pending_events();
  }
  ai_activate_reserve();
  ai_plan_move();
}

}  // namespace game
