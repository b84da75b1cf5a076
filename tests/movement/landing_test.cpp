// The landing check: bases that land an aircraft, bases near its aim point, and the refill.
#include <gtest/gtest.h>

#include <string>

#include "carrying_fixture.h"
#include "movement/fuel.h"

namespace {

using namespace game;

class LandingTest : public movement_test::CarryingTest {
 protected:
  void SetUp() override {
    CarryingTest::SetUp();
    units(1, kind::army, 0, unit_field::x) = 0;  // no army of the fixture's stands by
    fuel_warned = 1;
  }
  // Fighter 0 of empire 1 over the land block at (250, 140), aiming at `aim`, fuel 1.
  void fly(int kind, float x, float y, float to_x, float to_y) {
    act(1, kind, 0, x, y);
    units(1, kind, 0, unit_field::fuel) = 1;
    units(1, kind, 0, unit_field::load) = 1;
    acting_fuel = 1;
    acting_load = 1;
    aim_x = to_x;
    aim_y = to_y;
    landed = 0;
  }
  // An own army riding on nothing, or a city, somewhere about.
  static void army_at(float x, float y) { place(1, kind::army, 6, x, y); }
};

TEST_F(LandingTest, BasesLandAnAircraftStrictlyWithinSixteenAndMarkAnAimNearThem) {
  struct Case {
    const char* what;
    float unit_x, aim_x;  // on row 140; land lies at x 200-299
    bool army;            // an own army, else an own city
    float base_x;
    float state;
  };
  const Case cases[] = {
      {"army at 15", 250, 250, true, 265, 2},
      {"army at 16 from unit and aim", 250, 250, true, 266, 1},  // the aim test includes 16
      {"city at 15", 250, 250, false, 265, 2},
      {"city at 16 from unit and aim", 250, 250, false, 266, 0},  // the city's is strict
      {"army, aim at sea", 250, 320, true, 265, 2},
      {"city, aim at sea", 250, 320, false, 265, 0},
      {"army, aircraft over sea", 310, 310, true, 298, 1},
      {"city, aircraft over sea, aim on land", 310, 295, false, 298, 1},
      {"army near the aim only", 230, 280, true, 290, 1},
      {"nothing near", 230, 230, true, 120, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cities.fill(0);
    units(1, kind::army, 6, unit_field::x) = 0;
    fly(kind::fighter, c.unit_x, 140, c.aim_x, 140);
    if (c.army) {
      army_at(c.base_x, 140);
    } else {
      city(9, 1, c.base_x, 140);
    }
    check_landing();
    EXPECT_EQ(landing_state, c.state);
    EXPECT_EQ(landed, c.state == 2 ? 1 : 0);
    EXPECT_EQ(acting_fuel, c.state == 2 ? 3 : 1);
    // Near a base the record is left as the move had it; otherwise fuel and load are stored.
    EXPECT_EQ(field(1, kind::fighter, 0, unit_field::load), c.state == 2 ? 0 : 1);
  }
}

TEST_F(LandingTest, NeitherRidingArmiesNorOtherEmpiresCitiesAreBases) {
  place(1, kind::ship, 1, 310, 140);
  aboard(kind::army, 2, kind::ship, 1);
  units(1, kind::army, 2, unit_field::x) = 252;
  city(3, 2, 250, 142);
  city(4, 0, 251, 141);
  fly(kind::fighter, 250, 140, 250, 140);
  check_landing();
  EXPECT_EQ(landing_state, 0);
  EXPECT_EQ(landed, 0);
}

TEST_F(LandingTest, ALandedAircraftIsRefilledFromItsKindAndHearsTheScale) {
  struct Case {
    int kind;
    float load_before, fuel_before;
    float state, fuel, load;
  };
  const Case cases[] = {
      {kind::fighter, 0, 1, 2, 3, 0}, {kind::fighter_bomber, 0, 1, 2, 4, 2},
      {kind::bomber, 1, 2, 2, 6, 4},  {kind::bomber, 0, 10, 2, 6, 4},  // a refueler
      {kind::bomber, 5, 2, 3, 6, 5},  // carrying an army: fuel only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " load " << c.load_before);
    city(9, 1, 252, 140);
    fly(c.kind, 250, 140, 250, 140);
    acting_load = c.load_before;
    acting_fuel = c.fuel_before;
    const std::size_t melodies = device.records_of("melody").size();
    check_landing();
    EXPECT_EQ(landing_state, c.state);
    EXPECT_EQ(acting_fuel, c.fuel);
    EXPECT_EQ(acting_load, c.load);
    EXPECT_EQ(field(1, c.kind, 0, unit_field::fuel), c.fuel);
    EXPECT_EQ(field(1, c.kind, 0, unit_field::load), c.load);
    EXPECT_EQ(landed, 1);
    ASSERT_EQ(device.records_of("melody").size(), melodies + 1);
    EXPECT_EQ(device.records_of("melody").back().detail, "L64O3cdefgabO4cdefgab");
  }
}

TEST_F(LandingTest, AboardACarrierAnAircraftIsServicedAnywhereWithoutLanding) {
  place(1, kind::carrier, 2, 450, 300);
  aboard(kind::fighter_bomber, 0, kind::carrier, 2);
  fly(kind::fighter_bomber, 450, 300, 470, 300);
  acting_carrier_kind = kind::carrier;
  check_landing();
  EXPECT_EQ(landing_state, 2);
  EXPECT_EQ(acting_fuel, 4);
  EXPECT_EQ(acting_load, 2);
  EXPECT_EQ(landed, 0);
  EXPECT_TRUE(device.records_of("melody").empty());
}

TEST_F(LandingTest, OnlyFightersFighterBombersAndBombersLandAndOnlyOnTheMap) {
  city(9, 1, 252, 140);
  for (int k : {kind::army, kind::ship, kind::carrier, kind::sub, kind::icbm, kind::boomer}) {
    SCOPED_TRACE(k);
    fly(k, 250, 140, 250, 140);
    landing_state = 2;
    check_landing();
    EXPECT_EQ(landing_state, 0);
    EXPECT_EQ(acting_fuel, 1);
    EXPECT_EQ(field(1, k, 0, unit_field::load), 1);
  }
  fly(kind::fighter, 250, 140, 250, 140);
  acting_x = 0;
  check_landing();
  EXPECT_EQ(landing_state, 0);
  EXPECT_EQ(landed, 0);
}

}  // namespace
