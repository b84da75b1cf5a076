// The luck pool shared out at the start of each empire's turn.
#include "combat/destruction.h"
#include "state/game_state.h"

namespace game {

namespace {

// Adds victim_number to the balance of every empire present.
void hand_out_share() {
  const float last = empire_count;
  for (victim_empire = 1; victim_empire <= last; victim_empire = victim_empire + 1) {
    if (presence(victim_empire) > 0)
      luck_balance(victim_empire) = luck_balance(victim_empire) + victim_number;
  }
}

}  // namespace

void share_luck_pool() {
  // Present: holding units or cities as last counted in the empire's own turn.
  alive_count = 0;
  const float last = empire_count;
  for (victim_empire = 1; victim_empire <= last; victim_empire = victim_empire + 1) {
    presence(victim_empire) = equipment_count(victim_empire) + cities_held(victim_empire);
    if (presence(victim_empire) > 0) alive_count = alive_count + 1;
  }
  // With nobody to receive it, the luck stays where it is for a later share.
  if (alive_count == 0) return;

  victim_number = luck_balance(0) / alive_count;
  luck_balance(0) = 0;
  hand_out_share();

  // An empire that holds nothing hands its own balance out the same way.
  if (presence(acting_empire) > 0 || luck_balance(acting_empire) == 0) return;
  victim_number = luck_balance(acting_empire) / alive_count;
  luck_balance(acting_empire) = 0;
  hand_out_share();
}

}  // namespace game
