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
  for (int kind = 1; kind <= 9; ++kind) {
    const KindRules& rules = kRules[kind - 1];
    kind_cost(kind) = rules.cost;
    kind_speed(kind) = rules.speed;
    if (kind != 8) kind_top_speed(kind) = rules.top_speed;
    kind_fuel(kind) = rules.fuel;
    kind_load(kind) = rules.load;
    kind_radius(kind) = rules.half_radius;
  }
  for (acting_number = 1; acting_number <= 10; ++acting_number) {
    platform::handle_pending_events();
    kind_radius(acting_number) = kind_radius(acting_number) * 2;
  }

  // -1 marks an empty slot; every reader passes over it and reads on.
  for (acting_number = 0; acting_number <= 10; ++acting_number) {
    for (placement_spread = 0; placement_spread <= 10; ++placement_spread) {
      platform::handle_pending_events();
      kind_threats(acting_number, placement_spread) = -1;
      kind_targets(acting_number, placement_spread) = -1;
    }
  }

  // Kinds whose units intercept a moving unit of the row's kind.
  set_list(kind_threats, 2, {6, 9});
  set_list(kind_threats, 4, {3});
  set_list(kind_threats, 5, {6, 9});
  set_list(kind_threats, 7, {3, 4});
  set_list(kind_threats, 8, {3});
  set_list(kind_threats, 9, {6});

  // Kinds a unit of the row's kind may attack; 0 stands for cities. Row 0 is an owned city with
  // nothing on order.
  set_list(kind_targets, 0, {1});
  set_list(kind_targets, 1, {1, 2, 0});
  set_list(kind_targets, 2, {2, 5, 6, 1});
  set_list(kind_targets, 3, {3, 4, 7, 8});
  set_list(kind_targets, 4, {3, 4, 7, 8, 1, 5, 2, 0, 6});
  set_list(kind_targets, 5, {2, 5, 6});
  set_list(kind_targets, 6, {2, 5, 6, 9});
  set_list(kind_targets, 7, {3, 4, 7, 8, 1, 5, 2, 0, 6});
  set_list(kind_targets, 8, {0, 3, 4, 7, 8, 1, 2, 5});
  set_list(kind_targets, 9, {2, 5, 6, 9});
}

}  // namespace game
