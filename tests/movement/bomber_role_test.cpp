// The bomber's two roles on command-bar button 13: refueler and bomber, by one game-wide flag.
#include <gtest/gtest.h>

#include <string>

#include "carrying_fixture.h"
#include "movement/fuel.h"
#include "platform/text.h"

namespace {

using namespace game;

// Tests put a unit into the table, load it as the acting unit, set its landing state and call
// toggle_bomber_role. They then check the shared role flag, the unit's fuel and load, the clips
// played and the text on the load line. The flag belongs to the game and not to a bomber, so the
// result of a press depends on the presses before it.
class BomberRoleTest : public movement_test::CarryingTest {
 protected:
  void SetUp() override {
    CarryingTest::SetUp();
    fuel_warned = 1;
  }
  // A bomber of `empire`, number `number`, in the state the landing check left.
  void landed_bomber(int empire, int number, float state) {
    act(empire, kind::bomber, number, 250, 140);
    units(empire, kind::bomber, number, unit_field::fuel) = 5;
    units(empire, kind::bomber, number, unit_field::load) = 3;
    // Fuel and load are written to the table first, so that this load carries them into the acting
    // copy that the tests also check.
    load_acting_unit();
    landing_state = state;
  }
  static std::string load_line() { return platform::read_page_text_row(0, 24).substr(0, 40); }
};

TEST_F(BomberRoleTest, OnlyABomberLandedAtABaseSwitches) {
  struct Case {
    int kind;
    float state;
  };
  // Kind and state are both needed: other kinds fail even in state 2, which a bomber is accepted
  // in, and a bomber fails in states 0, 1 and 3.
  const Case cases[] = {{kind::army, 2},   {kind::ship, 2},   {kind::sub, 2},   {kind::fighter, 2},
                        {kind::bomber, 0}, {kind::bomber, 1}, {kind::bomber, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " state " << c.state);
    act(1, c.kind, 2, 250, 140);
    units(1, c.kind, 2, unit_field::fuel) = 5;
    units(1, c.kind, 2, unit_field::load) = 3;
    load_acting_unit();
    landing_state = c.state;
    toggle_bomber_role();
    EXPECT_EQ(bomber_role, 0);
    EXPECT_EQ(acting_fuel, 5);
    EXPECT_EQ(field(1, c.kind, 2, unit_field::load), 3);
  }
  // Checked once after the loop, so a sound or a line from any of the refusals would show up here.
  EXPECT_TRUE(clips().empty());
  EXPECT_EQ(load_line(), std::string(40, ' '));
}

// Each role sets fixed amounts whatever the bomber had: from fuel 5 and load 3, the first press
// gives 10 and 0, the second 6 and 4.
TEST_F(BomberRoleTest, AcceptedPressesAlternateTheRoleWhicheverBomberIsPressed) {
  landed_bomber(1, 4, 2);
  toggle_bomber_role();
  EXPECT_EQ(bomber_role, 1);
  EXPECT_EQ(acting_fuel, 10);
  EXPECT_EQ(acting_load, 0);
  EXPECT_EQ(field(1, kind::bomber, 4, unit_field::fuel), 10);
  EXPECT_EQ(field(1, kind::bomber, 4, unit_field::load), 0);
  EXPECT_EQ(clips(), std::vector<std::string>{"sound\\Vrefueler.wav"});
  EXPECT_EQ(load_line().substr(0, 22), "Fuel= 10     A-bombs 0");

  landed_bomber(2, 7, 2);  // another empire's bomber: the next role, not a refueler
  toggle_bomber_role();
  EXPECT_EQ(bomber_role, 0);
  EXPECT_EQ(field(2, kind::bomber, 7, unit_field::fuel), 6);
  EXPECT_EQ(field(2, kind::bomber, 7, unit_field::load), 4);
  // Still the one clip of the first press: switching back to the bomber role plays none.
  EXPECT_EQ(clips().size(), 1u);
  EXPECT_EQ(load_line().substr(0, 21), "Fuel= 6     A-bombs 4");
  EXPECT_EQ(field(1, kind::bomber, 4, unit_field::fuel), 10);  // the first stays a refueler
}

}  // namespace
