// A computer army's near step ends where its target list will find the city it steps to, however
// the stored position rounds, and a pixel outside an enemy army's reach, as the rules have it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "approach_fixture.h"
#include "combat/targets.h"
#include "computer_player/computer_player.h"
#include "movement/aiming.h"
#include "platform/numeric.h"
#include "state/game_state.h"
#include "turn/unit_phase_fixture.h"

namespace {

using namespace game;
using platform::Real;

// Placings on the land block (x 200..299, y 100..179) at which the step that ends exactly on the
// 16-pixel radius stores a position a rounding outside it, or, in the last rows, inside it.
struct Placing {
  const char* what;
  float x, y, target_x, target_y;
  bool rounds_outside;
};
constexpr Placing kPlacings[] = {
    {"north-east, 25.3 away", 271.125f, 130.25f, 289.025f, 112.35f, true},
    {"south-west, 25.3 away", 271.125f, 130.25f, 253.225f, 148.15f, true},
    {"south-east, 29.1 away", 250.75f, 150.75f, 271.35f, 171.35f, true},
    {"south-west, 21.1 away", 250.75f, 150.75f, 236.05f, 165.85f, true},
    {"south-east, 18.8 away", 250.75f, 130.25f, 264.05f, 143.55f, true},
    {"off the diagonal, 20.8 away", 240.3f, 140.7f, 259.4f, 149.05f, true},
    {"north-west, 17.3 away", 233.25f, 150.75f, 221, 138.5f, false},
    {"north-east, 16.3 away", 233.25f, 130.25f, 244.75f, 118.75f, false},
};

float distance(float x, float y, float to_x, float to_y) {
  return static_cast<float>(std::hypot(Real{x} - to_x, Real{y} - to_y));
}

// Empire 2 (".Pinky ", which steers without rating its spots) moves army 0; the target stands
// in empire 1's colours or is the neutral city 9.
class NearStepReachTest : public computer_player_test::ApproachTest {
 protected:
  static void act_from(const Placing& p) { act(kind::army, p.x, p.y); }
  // The step the rule gives: the distance the approach measured, less the radius and the margin.
  static float rule_step(float margin) {
    return static_cast<float>(Real{vector_len} - 16 - margin);
  }
  // The aim point stored as the unit's position, and the list drawn up there.
  static void commit_and_list() {
    units(2, kind::army, 0, unit_field::x) = aim_x;
    units(2, kind::army, 0, unit_field::y) = aim_y;
    build_target_list();
  }
};

TEST_F(NearStepReachTest, TheStepToACityEndsWhereTheListFindsTheCity) {
  for (const Placing& p : kPlacings) {
    SCOPED_TRACE(p.what);
    SetUp();
    act_from(p);
    target_city(p.target_x, p.target_y, 20);

    ai_move_to_target();

    ASSERT_EQ(ai_moved, 1);
    EXPECT_EQ(speed_mode, 0);
    // The rule's own stop where it already lies inside; else a hair farther, never a pixel,
    // and no shorter single would do: one less stores the position outside again.
    if (p.rounds_outside) {
      EXPECT_GT(step_length, rule_step(0));
      const float shorter = std::nextafter(step_length, 0.0f);
      const float x = static_cast<float>(Real{p.x} + shorter * (delta_x / vector_len));
      const float y = static_cast<float>(Real{p.y} + shorter * (delta_y / vector_len));
      EXPECT_FALSE(in_strike_reach(x, y, p.target_x, p.target_y, 16));
    } else {
      EXPECT_EQ(step_length, rule_step(0));
    }
    EXPECT_NEAR(distance(aim_x, aim_y, p.target_x, p.target_y), 16, 1e-4);

    commit_and_list();
    EXPECT_EQ(targets(1, 0), 0);
    EXPECT_EQ(targets(1, 1), kind::city);
    EXPECT_EQ(targets(1, 2), 9);
  }
}

// Army and city at random on the land block, the city 16 to 30 pixels off in any direction and
// every coordinate a fraction of a pixel, from a fixed seed. Where a step ends on the radius,
// sums of the same distance rounded otherwise than the list's disagree on a hair's breadth: the
// set is large enough to land on such hairs.
struct Spot {
  float x, y, target_x, target_y;
};
std::vector<Spot> seeded_placings(int count) {
  std::mt19937 generator(4909);
  auto unit = [&generator] { return (generator() + 0.5) / 4294967296.0; };
  std::vector<Spot> out;
  for (int i = 0; i < count; ++i) {
    const double x = 230 + 40 * unit(), y = 125 + 30 * unit();
    const double d = 16 + 14 * unit(), angle = 2 * std::numbers::pi * unit();
    out.push_back({static_cast<float>(x), static_cast<float>(y),
                   static_cast<float>(x + d * std::cos(angle)),
                   static_cast<float>(y + d * std::sin(angle))});
  }
  return out;
}

// A distance summed and rooted in singles, as a careless reach test would take it.
float single_sum_distance(float x, float y, float to_x, float to_y) {
  const float dx = x - to_x, dy = y - to_y;
  return std::sqrt(dx * dx + dy * dy);
}

// What the player sees after the step: the list drawn up at the stored position offers the city
// first. Each placing sets the army and the city afresh on the one scene.
TEST_F(NearStepReachTest, TheListDrawnUpWhereTheStepEndsFindsTheCityFirst) {
  const std::vector<Spot> placings = seeded_placings(400);
  std::vector<std::string> missed;
  int single_sums_fooled = 0;
  for (const Spot& p : placings) {
    act(kind::army, p.x, p.y);
    target_city(p.target_x, p.target_y, distance(p.x, p.y, p.target_x, p.target_y));

    ai_move_to_target();
    const bool moved = ai_moved == 1;
    commit_move();
    aim_x = units(2, kind::army, 0, unit_field::x);
    aim_y = units(2, kind::army, 0, unit_field::y);
    build_target_list();

    if (!moved || targets(1, 0) != 0 || targets(1, 1) != kind::city || targets(1, 2) != 9) {
      std::ostringstream line;
      line.precision(9);
      line << "army " << p.x << "," << p.y << " to city " << p.target_x << "," << p.target_y
           << ": stored at " << aim_x << "," << aim_y << ", first row " << targets(1, 0) << ","
           << targets(1, 1) << "," << targets(1, 2);
      missed.push_back(line.str());
      continue;
    }
    // Whether the set holds placings that tell the two measures apart: one single shorter, the
    // step would store a point that singles put within 16 and the list does not.
    const float shorter = std::nextafter(step_length, 0.0f);
    aim_x = static_cast<float>(Real{p.x} + shorter * dir_x);
    aim_y = static_cast<float>(Real{p.y} + shorter * dir_y);
    build_target_list();
    if (targets(1, 0) == -1 && single_sum_distance(aim_x, aim_y, p.target_x, p.target_y) <= 16)
      ++single_sums_fooled;
  }
  std::string first;
  for (std::size_t i = 0; i < missed.size() && i < 10; ++i) first += missed[i] + "\n";
  EXPECT_TRUE(missed.empty()) << missed.size() << " of " << placings.size()
                              << " steps end where the list misses the city\n"
                              << first;
  EXPECT_GT(single_sums_fooled, 0) << "no placing tells a sum of singles from the list's";
}

TEST_F(NearStepReachTest, AnArmyTargetIsStillMetAPixelOutsideItsReach) {
  for (const Placing& p : kPlacings) {
    SCOPED_TRACE(p.what);
    SetUp();
    act_from(p);
    units(1, kind::army, 3, unit_field::x) = p.target_x;
    units(1, kind::army, 3, unit_field::y) = p.target_y;
    target_army_at(p.target_x, p.target_y, 20);

    ai_move_to_target();

    ASSERT_EQ(ai_moved, 1);
    EXPECT_EQ(step_length, rule_step(1));
    EXPECT_NEAR(distance(aim_x, aim_y, p.target_x, p.target_y), 17, 1e-4);
    commit_and_list();
    EXPECT_EQ(targets(1, 0), -1) << "the enemy army stays out of the list";
  }
}

// The whole move of the unit phase: the choice, the step and the combat after it.
class NearStepAttackTest : public turn_test::UnitPhaseTest {};

TEST_F(NearStepAttackTest, AnArmyThatStepsToACityAttacksItInTheSameMove) {
  const char* names[] = {".Pinky ", "Red."};
  for (const Placing& p : kPlacings) {
    for (const char* name : names) {
      SCOPED_TRACE(testing::Message() << p.what << ", " << name);
      SetUp();
      empire_name(kComputer) = name;
      city_count = 30;
      cities(9, city_field::x) = p.target_x;
      cities(9, city_field::y) = p.target_y;
      place(kComputer, kind::army, 0, p.x, p.y);

      run_phase(kComputer, kind::army);

      const float x = units(kComputer, kind::army, 0, unit_field::x);
      const float y = units(kComputer, kind::army, 0, unit_field::y);
      EXPECT_TRUE(in_strike_reach(x, y, p.target_x, p.target_y, 16)) << x << "," << y;
      // The shot at the city is shown whether the roll takes it or misses (the command bar
      // after the move reuses anim_y).
      EXPECT_EQ(anim_attacker, kComputer);
      EXPECT_EQ(anim_victim, 0);
      EXPECT_EQ(anim_x, p.target_x);
    }
  }
}

}  // namespace
