// Combat routines that other subsystems call before the combat work has built them.
#include "combat/destruction.h"
#include "combat/interception.h"
#include "combat/roll.h"
#include "combat/threat_rings.h"
#include "display/map_redraw.h"
#include "display/messages.h"
#include "display/sounds.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

// No rings yet: the map shows no threats until the combat work draws them.
void draw_threat_rings() {}

// Until the destruction work lands: the kill is credited and reported, the victim removed.
void destroy_target() {
  units(acting_empire, acting_kind, acting_number, unit_field::kills) += 1;
  hits(acting_empire) += 1;
  play_fireball();
  draw_color = empire_color(victim_empire);
  message_text = messages(31) + empire_name(victim_empire);
  if (victim_kind > 0)
    message_text += kind_name(victim_kind) + platform::format_single(victim_number);
  else
    message_text += city_name(victim_number);
  message_code = 3.005f;
  show_message();
  draw_color = empire_color(acting_empire);
  remove_destroyed();
}

// Until the destruction work lands: the record is cleared (a city turns neutral) and the map
// redrawn, which leaves the victim triple changed as the real removal does.
void remove_destroyed() {
  if (victim_kind > 0) {
    for (int f = 0; f <= 12; ++f) units(victim_empire, victim_kind, victim_number, f) = 0;
  } else {
    cities(victim_number, city_field::owner) = 0;
  }
  redraw_map_display();
}

// Clears the acting unit's slot.
void clear_acting_unit() {
  for (int f = 0; f <= 12; ++f) units(acting_empire, acting_kind, acting_number, f) = 0;
}

// Until the animation lands: nothing is drawn.
void animate_combat() {}

// Until the miss report lands: nothing is shown.
void report_miss() {
  hit = 0;
}

// Until the capture lands: the city changes hands and the kill is credited.
void capture_city() {
  units(acting_empire, acting_kind, acting_number, unit_field::kills) += 1;
  hits(acting_empire) += 1;
  cities(targets(tgt, 2), city_field::owner) = acting_empire;
  redraw_map_display();
}

// Until interception lands: every threatening enemy in reach rolls, unannounced, until one hits.
void check_interception() {
  load_acting_unit();
  if (acting_x == 0) return;
  for (int e = 1; e <= empire_count; ++e) {
    if (e == acting_empire) continue;
    for (int s = 1; s <= 10; ++s) {
      const float k = kind_threats(acting_kind, s);
      if (k < 0) continue;
      for (int n = 0; n <= max_unit_number; ++n) {
        if (acting_x == 0) return;
        const float x = units(e, k, n, unit_field::x);
        if (x == 0) continue;
        const platform::Real dx = x - acting_x;
        const platform::Real dy = units(e, k, n, unit_field::y) - acting_y;
        if (platform::compute_square_root(dx * dx + dy * dy) > kind_radius(k)) continue;
        const float r = platform::generate_random();
        hit = roll_hit(10, luck_balance(e), units(e, k, n, unit_field::kills), 5, r);
        if (hit == 0) continue;
        units(e, k, n, unit_field::kills) += 1;
        hits(e) += 1;
        acting_x = 0;
        acting_y = 0;
        victim_empire = acting_empire;
        victim_kind = acting_kind;
        victim_number = acting_number;
        remove_destroyed();
      }
    }
  }
}

}  // namespace game
