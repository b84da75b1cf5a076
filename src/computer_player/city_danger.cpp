// The city danger survey: how hard the armies around each city press on it, and a coloured
// square on every city that other empires outweigh.
#include "computer_player/computer_player.h"
#include "movement/aiming.h"
#include "platform/draw.h"
#include "platform/graphics_macro.h"
#include "platform/numeric.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"

namespace game {

namespace {

using platform::Real;

constexpr float kCitySlots = 30;
constexpr float kArmySlots = 10;
constexpr float kSeaColor = 1;

// The weight of an army by its path length d: 64 within one move's reach (the reach itself
// included), then 16, 4 and 1 for each top-speed step farther out, and 0 beyond three steps.
void weigh_army() {
  probe_dist = kind_radius(probe_kind) + kind_speed(probe_kind);
  zoom_divisor = kind_top_speed(probe_kind);
  const Real reach = probe_dist;
  const Real step = zoom_divisor;
  const Real d = dir_length;
  if (d <= reach) danger_weight = 64;
  if (d > reach) danger_weight = 16;
  if (d > reach + step) danger_weight = 4;
  if (d > reach + 2 * step) danger_weight = 1;
  if (d > reach + 3 * step) danger_weight = 0;
  if (victim_color == probe_empire) {
    own_weight_sum = static_cast<float>(static_cast<Real>(own_weight_sum) + danger_weight);
  } else {
    enemy_weight_sum = static_cast<float>(static_cast<Real>(enemy_weight_sum) + danger_weight);
  }
}

// Every army of every empire with a clear straight path to the city (`point_x`, `point_y`)
// adds its weight to the owner's sum or to the others'.
void tally_city() {
  danger_weight = 0;
  own_weight_sum = 0;
  enemy_weight_sum = 0;
  const float empires = empire_count;
  for (probe_empire = 1; probe_empire <= empires; probe_empire = probe_empire + 1) {
    for (probe_kind = kind::army; probe_kind <= kind::army; probe_kind = probe_kind + 1) {
      for (probe_number = 0; probe_number <= kArmySlots; probe_number = probe_number + 1) {
        load_probe_unit();
        if (probe_x == 0) continue;
        acting_x = point_x;
        acting_y = point_y;
        aim_x = probe_x;
        aim_y = probe_y;
        check_path();
        if (path_clear == 0) continue;
        weigh_army();
      }
    }
  }
  city_enemy_strength(city_index) = enemy_weight_sum;
  city_own_strength(city_index) = own_weight_sum;
}

}  // namespace

void mark_city_danger() {
  enemy_weight_sum = static_cast<float>(static_cast<Real>(city_enemy_strength(city_index)) -
                                        static_cast<Real>(city_own_strength(city_index)));
  const float d = enemy_weight_sum;
  if (d < 1) danger_color = 0;
  if (d > 0) danger_color = 9;
  if (d > 2) danger_color = 2;
  if (d > 8) danger_color = 14;
  if (d > 32) danger_color = 4;
  if (d > 0) {
    platform::plot_pixel(point_x, point_y, static_cast<double>(platform::to_integer(danger_color)));
    platform::draw_graphics_macro(square_shape);
    placement_spread = 1;
  }
}

void finish_city_danger() {
  if (placement_spread == 1) placement_spread = 0;
}

void show_city_danger() {
  // The path tests are an army's, whatever phase the survey is called from: sea blocks them, and
  // no aim is wrapped. The caller gets its own values back.
  const float saved_blocking_color = blocking_color;
  const float saved_acting_kind = acting_kind;
  const float saved_aim_wrapped = aim_wrapped;
  blocking_color = kSeaColor;
  acting_kind = kind::army;
  aim_wrapped = 0;

  for (city_index = 1; city_index <= kCitySlots; city_index = city_index + 1) {
    city_enemy_strength(city_index) = 0;
    city_own_strength(city_index) = 0;
  }
  for (city_index = 1; city_index <= kCitySlots; city_index = city_index + 1) {
    get_city();
    tally_city();
  }
  for (city_index = 1; city_index <= kCitySlots; city_index = city_index + 1) {
    get_city();
    mark_city_danger();
  }
  finish_city_danger();

  blocking_color = saved_blocking_color;
  acting_kind = saved_acting_kind;
  aim_wrapped = saved_aim_wrapped;
}

}  // namespace game
