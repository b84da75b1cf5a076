// The computer player's search counts threats and targets from a note made once per search: at
// any aim point the counts must be the ones the threat rings and the target list give.
#include <gtest/gtest.h>

#include "battle_scene.h"
#include "combat/targets.h"
#include "combat/threat_rings.h"

namespace {

using namespace game;
using combat_test::BattleTest;

// A crowded corner of the map: every empire's units of every kind, some aboard carriers, bombers
// with and without their bombs, and cities of every owner with various orders.
void crowd_the_map() {
  platform::set_random_state(2024);
  for (int e = 1; e <= 3; ++e)
    for (int k = kind::army; k <= kind::boomer; ++k)
      for (int n = 0; n <= 10; ++n) {
        if (platform::generate_random() < 0.3f) continue;  // some slots stay empty
        units(e, k, n, unit_field::x) = 150 + platform::generate_random() * 200;
        units(e, k, n, unit_field::y) = 80 + platform::generate_random() * 120;
        units(e, k, n, unit_field::load) = platform::generate_random() < 0.5f ? 0.0f : 5.0f;
        if (platform::generate_random() < 0.2f) {
          units(e, k, n, unit_field::carrier_kind) = kind::ship;
          units(e, k, n, unit_field::carrier_number) = 0;
        }
      }
  for (int c = 1; c <= 30; ++c) {
    cities(c, city_field::owner) = static_cast<float>(c % 4);
    cities(c, city_field::x) = c % 7 == 0 ? 0 : 150 + platform::generate_random() * 200;
    cities(c, city_field::y) = 80 + platform::generate_random() * 120;
    cities(c, city_field::order_kind) = static_cast<float>(c % 10);
  }
  city_count = 30;
}

TEST_F(BattleTest, PreparedCountsMatchTheRingsAndTheListAtEveryAimPoint) {
  crowd_the_map();
  ai_turn = 1;
  for (int k : {kind::army, kind::ship, kind::sub, kind::fighter, kind::bomber}) {
    SCOPED_TRACE(k);
    acting_kind = static_cast<float>(k);
    acting_load = k == kind::bomber ? 5.0f : 0.0f;
    prepare_threat_count();
    prepare_target_count();
    for (int i = 0; i < 400; ++i) {
      aim_x = 120 + platform::generate_random() * 260;
      aim_y = 60 + platform::generate_random() * 160;
      draw_threat_rings();
      build_target_list();
      const float threats = threat_count, gain = spot_gain;
      threat_count = -1;
      spot_gain = -1;
      count_prepared_threats();
      count_prepared_targets();
      ASSERT_EQ(threat_count, threats) << aim_x << "," << aim_y;
      ASSERT_EQ(spot_gain, gain) << aim_x << "," << aim_y;
    }
  }
}

}  // namespace
