// The rules of each unit kind: cost, speeds, fuel, load, strike radius, and who fights whom.
#include "platform/events.h"
#include "state/built_in_tables.h"
#include "state/game_state.h"

namespace game {
namespace {

struct KindRules {
  float cost, speed, top_speed, fuel, load, half_radius;
};

// Kinds 1 to 9. The ICBM has no speed mode; its 0 top speed is never read.
constexpr KindRules kRules[] = {
    {2, 20, 40, 1000, 0, 8},  // 1 army
    {2, 20, 40, 1000, 0, 8},  // 2 ship
    {2, 60, 90, 3, 0, 8},     // 3 fighter
    {2, 55, 80, 4, 2, 6},     // 4 fighter-bomber
    {2, 20, 40, 1000, 0, 6},  // 5 carrier
    {2, 30, 45, 1000, 0, 8},  // 6 sub
    {2, 50, 70, 6, 4, 6},     // 7 bomber
    {1, 90, 0, 10, 0, 8},     // 8 ICBM
    {2, 30, 45, 100, 0, 8},   // 9 boomer
};

void set_list(platform::Table<float, 10, 10>& lists, int kind, std::initializer_list<int> entries) {
  int slot = 1;
  for (int entry : entries) lists(kind, slot++) = static_cast<float>(entry);
}

}  // namespace

void define_unit_types() {
  for (int k = kind::army; k <= kind::boomer; ++k) {
    const KindRules& rules = kRules[k - kind::army];
    kind_cost(k) = rules.cost;
    kind_speed(k) = rules.speed;
    if (k != kind::icbm) kind_top_speed(k) = rules.top_speed;
    kind_fuel(k) = rules.fuel;
    kind_load(k) = rules.load;
    kind_radius(k) = rules.half_radius;
  }
  for (acting_number = kind::army; acting_number <= kind::last_slot; ++acting_number) {
    platform::handle_pending_events();
    kind_radius(acting_number) = kind_radius(acting_number) * 2;
  }

  // -1 marks an empty slot; every reader passes over it and reads on.
  for (acting_number = kind::city; acting_number <= kind::last_slot; ++acting_number) {
    for (placement_spread = 0; placement_spread <= 10; ++placement_spread) {
      platform::handle_pending_events();
      kind_threats(acting_number, placement_spread) = -1;
      kind_targets(acting_number, placement_spread) = -1;
    }
  }

  // Kinds whose units intercept a moving unit of the row's kind.
  set_list(kind_threats, kind::ship, {kind::sub, kind::boomer});
  set_list(kind_threats, kind::fighter_bomber, {kind::fighter});
  set_list(kind_threats, kind::carrier, {kind::sub, kind::boomer});
  set_list(kind_threats, kind::bomber, {kind::fighter, kind::fighter_bomber});
  set_list(kind_threats, kind::icbm, {kind::fighter});
  set_list(kind_threats, kind::boomer, {kind::sub});

  // Kinds a unit of the row's kind may attack; 0 stands for cities. Row 0 is an owned city with
  // nothing on order.
  set_list(kind_targets, kind::city, {kind::army});
  set_list(kind_targets, kind::army, {kind::army, kind::ship, kind::city});
  set_list(kind_targets, kind::ship, {kind::ship, kind::carrier, kind::sub, kind::army});
  set_list(kind_targets, kind::fighter,
           {kind::fighter, kind::fighter_bomber, kind::bomber, kind::icbm});
  set_list(kind_targets, kind::fighter_bomber,
           {kind::fighter, kind::fighter_bomber, kind::bomber, kind::icbm, kind::army,
            kind::carrier, kind::ship, kind::city, kind::sub});
  set_list(kind_targets, kind::carrier, {kind::ship, kind::carrier, kind::sub});
  set_list(kind_targets, kind::sub, {kind::ship, kind::carrier, kind::sub, kind::boomer});
  set_list(kind_targets, kind::bomber,
           {kind::fighter, kind::fighter_bomber, kind::bomber, kind::icbm, kind::army,
            kind::carrier, kind::ship, kind::city, kind::sub});
  set_list(kind_targets, kind::icbm,
           {kind::city, kind::fighter, kind::fighter_bomber, kind::bomber, kind::icbm, kind::army,
            kind::ship, kind::carrier});
  set_list(kind_targets, kind::boomer, {kind::ship, kind::carrier, kind::sub, kind::boomer});
}

}  // namespace game
