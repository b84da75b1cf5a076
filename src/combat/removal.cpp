// Taking a destroyed unit or city off the board and booking what its empire lost with it.
#include "combat/destruction.h"
#include "display/map_redraw.h"
#include "movement/carrying.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

// What a carrier's load adds up to per aircraft aboard, and a bomber's load while an airborne
// army rides in it.
constexpr float kFighterLoad = 1;
constexpr float kFighterBomberLoad = 3;
constexpr float kAirborneArmyLoad = 5;

// The production value that a unit's load stands for. A carrier holds at most two aircraft,
// so its loads are 0, 1, 2, 3, 4 or 6; a bomber's other loads are bombs, which are worth nothing.
float cargo_value(float kind, float load) {
  if (is_kind(kind, kind::ship)) return load * kind_cost(kind::army);
  if (is_kind(kind, kind::carrier)) {
    const float fighter = kind_cost(kind::fighter);
    const float fighter_bomber = kind_cost(kind::fighter_bomber);
    if (load == kFighterLoad) return fighter;
    if (load == 2 * kFighterLoad) return 2 * fighter;
    if (load == kFighterBomberLoad) return fighter_bomber;
    if (load == kFighterLoad + kFighterBomberLoad) return fighter + fighter_bomber;
    if (load == 2 * kFighterBomberLoad) return 2 * fighter_bomber;
  }
  if (is_kind(kind, kind::bomber) && load == kAirborneArmyLoad) return kind_cost(kind::army);
  return 0;
}

// A rider lost on its own (struck aboard its carrier, caught in a blast) leaves its transport
// as stepping off would, so that the transport's load no longer counts it and a later loss of
// the transport does not book it a second time. A transport no longer on the map is left alone.
void release_from_transport() {
  const float carrier = units(victim_empire, victim_kind, victim_number, unit_field::carrier_kind);
  if (!(carrier > 0)) return;
  const float number = units(victim_empire, victim_kind, victim_number, unit_field::carrier_number);
  if (units(victim_empire, carrier, number, unit_field::x) == 0) return;
  drop_from_carrier_load(victim_empire, victim_kind, carrier, number);
}

// The armies, fighters and fighter-bombers of the victim's empire that ride on the victim go
// down with it. Their value is already in the victim's price. The scans that call the removal
// walk the probe triple themselves, so it is handed back as it was.
void clear_riders() {
  const float was_empire = probe_empire;
  const float was_kind = probe_kind;
  const float was_number = probe_number;
  for (int rider : {kind::army, kind::fighter, kind::fighter_bomber}) {
    const float last = max_unit_number;
    for (probe_number = 0; probe_number <= last; probe_number = probe_number + 1) {
      probe_empire = victim_empire;
      probe_kind = static_cast<float>(rider);
      load_probe_unit();
      if (probe_carrier_kind == victim_kind && probe_carrier_number == victim_number)
        clear_probe_unit();
    }
  }
  probe_empire = was_empire;
  probe_kind = was_kind;
  probe_number = was_number;
}

// A destroyed city stays where it is, neutral and without an order; its owner loses the turns
// invested in it.
void neutralise_city() {
  loss_value = cities(victim_number, city_field::progress);
  victim_empire = cities(victim_number, city_field::owner);
  for (int field :
       {city_field::owner, city_field::progress, city_field::required, city_field::order_kind})
    cities(victim_number, field) = 0;
}

void remove_unit() {
  victim_load = units(victim_empire, victim_kind, victim_number, unit_field::load);
  loss_value = kind_cost(victim_kind) + cargo_value(victim_kind, victim_load);
  release_from_transport();
  clear_victim_unit();
  clear_riders();
}

}  // namespace

void remove_destroyed() {
  const bool city = is_kind(victim_kind, kind::city);
  if (city) {
    neutralise_city();
  } else {
    remove_unit();
  }
  losses(victim_empire) = losses(victim_empire) + loss_value;
  // A unit was part of its empire's forces; a city never was.
  if (victim_kind > 0) force_value(victim_empire) = force_value(victim_empire) - loss_value;
  redraw_map_display();
}

}  // namespace game
