// One attack on an offered target: the bomb gate, the fireball, the roll and its outcome.
#include "combat/attack.h"
#include "combat/attack_roll.h"
#include "combat/destruction.h"
#include "display/sounds.h"
#include "state/game_state.h"

namespace game {

namespace {

void load_victim_from_offered_row() {
  victim_empire = targets(tgt, 0);
  victim_kind = targets(tgt, 1);
  victim_number = targets(tgt, 2);
}

}  // namespace

void attack_target() {
  // The prompt's wait may have used the victim triple for a redraw: the attack is on the row
  // that was offered, whatever the triple holds now.
  load_victim_from_offered_row();
  if (is_kind(acting_kind, kind::fighter_bomber) || is_kind(acting_kind, kind::bomber)) {
    check_bombs();
    if (carry_result == 0) return;
  }
  play_fireball();
  load_victim_from_offered_row();
  roll_attack_on_victim();
  show_shot_at_victim();
  // The miss comes first: an army that misses a city takes nothing.
  if (hit == 0) {
    report_miss();
    return;
  }
  if (is_kind(acting_kind, kind::army) && is_kind(victim_kind, kind::city)) {
    capture_city();
    return;
  }
  destroy_target();
}

}  // namespace game
