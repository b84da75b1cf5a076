// Fuel in the air: the refueler near the aim point, and the offer that moves one unit a click.
#include <gtest/gtest.h>

#include <string>

#include "carrying_fixture.h"
#include "movement/fuel.h"
#include "platform/mouse.h"
#include "platform/text.h"

namespace {

using namespace game;

class RefuelingTest : public movement_test::CarryingTest {
 protected:
  void SetUp() override {
    CarryingTest::SetUp();
    fuel_warned = 1;
    empire_name(1) = "HUNK ";
    empire_name(2) = "Red.";
    refueler_number = -1;
  }
  // Fighter 3 of `empire` at (400, 60) with `fuel`, aiming at (420, 60).
  void fighter(int empire, float fuel) {
    act(empire, kind::fighter, 3, 400, 60);
    units(empire, kind::fighter, 3, unit_field::fuel) = fuel;
    acting_fuel = fuel;
    aim_x = 420;
    aim_y = 60;
    landed = 0;
  }
  static void bomber(int empire, int number, float x, float y, float fuel) {
    place(empire, kind::bomber, number, x, y);
    units(empire, kind::bomber, number, unit_field::fuel) = fuel;
  }
  // A left click `at` seconds from now, held long enough for a mouse read to see it down (each
  // read takes 50 ms of the test device's clock), or a right press.
  void left_click(double at) {
    device.mouse_button_at(device.now() + at, 1, true);
    device.mouse_button_at(device.now() + at + 0.2, 1, false);
  }
  void right_press(double at) { device.mouse_button_at(device.now() + at, 2, true); }
  std::size_t tones() const { return device.records_of("tone").size(); }
  // Reads every record queued so far, as a later mouse read would pass over them.
  static void drain_mouse() {
    while (platform::advance_mouse_event() != 0) {
    }
  }
  static std::string row(int r) { return platform::read_page_text_row(0, r); }
};

TEST_F(RefuelingTest, ABomberWithinEightOfTheAimIsARefueler) {
  struct Case {
    float dx, dy;
    bool found;
  };
  const Case cases[] = {{8, 0, true},  {-8, 0, true}, {0, 8, true}, {0, -8, true},
                        {8, 1, false}, {6, 6, false}, {5, 6, true}};
  fighter(1, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
    bomber(1, 5, 420 + c.dx, 60 + c.dy, 6);
    refueler_number = 9;
    find_refueler();
    EXPECT_EQ(refueler_number, c.found ? 5 : -1);
  }
}

TEST_F(RefuelingTest, TheHighestNumberedOtherOwnBomberIsTakenAndItsFuelShown) {
  fighter(1, 2);
  bomber(1, 2, 421, 60, 3);  // nearest
  bomber(1, 5, 423, 60, 6);
  bomber(1, 9, 424, 62, 7);
  bomber(2, 10, 420, 60, 1);  // another empire's
  const double start = device.now();
  find_refueler();
  EXPECT_EQ(refueler_number, 9);
  EXPECT_NEAR(device.now() - start, 0.3, 0.01);  // a pause after each of the three
  EXPECT_EQ(row(24).substr(39, 10), "B fuel = 7");
  EXPECT_EQ(pixel(0, 432, 62), 9);  // a circle around bomber 9

  act(1, kind::bomber, 9, 400, 60);  // a bomber never refuels from itself
  aim_x = 424;
  aim_y = 62;
  find_refueler();
  EXPECT_EQ(refueler_number, 5);

  for (int k : {kind::army, kind::ship, kind::carrier, kind::sub}) {
    act(1, k, 0, 400, 60);
    refueler_number = 3;
    find_refueler();
    EXPECT_EQ(refueler_number, 3) << k;
  }
}

TEST_F(RefuelingTest, EachLeftClickMovesOneUnitUntilTheTankIsFull) {
  fighter(1, 1);
  bomber(1, 4, 420, 60, 6);
  refueler_number = 4;
  left_click(1);
  left_click(2);
  left_click(3);
  transfer_fuel();
  EXPECT_EQ(acting_fuel, 3);
  EXPECT_EQ(field(1, kind::fighter, 3, unit_field::fuel), 3);
  EXPECT_EQ(field(1, kind::bomber, 4, unit_field::fuel), 4);
  EXPECT_EQ(tones(), 2u);  // the third click ended the offer without one
  EXPECT_EQ(device.records_of("tone").front().detail, "783.99 Hz 0.2 s");
  EXPECT_EQ(row(23).substr(25, 22), " Fuel Transfer {1/0} ?");
  EXPECT_EQ(row(24).substr(39, 19), "  Refueler fuel = 4");
  EXPECT_TRUE(device.script_done());
}

TEST_F(RefuelingTest, TheOfferEndsOnTheRightButtonOrOnADryRefueler) {
  struct Case {
    const char* what;
    float donor_fuel;
    bool right;
  };
  const Case cases[] = {{"declined", 6, true}, {"dry", 0, false}, {"below dry", -2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fighter(1, 1);
    bomber(1, 4, 420, 60, c.donor_fuel);
    refueler_number = 4;
    const std::size_t before = tones();
    if (c.right) {
      right_press(1);
    } else {
      left_click(1);
    }
    transfer_fuel();
    EXPECT_EQ(acting_fuel, 1);
    EXPECT_EQ(field(1, kind::fighter, 3, unit_field::fuel), 1);
    EXPECT_EQ(field(1, kind::bomber, 4, unit_field::fuel), c.donor_fuel);
    EXPECT_EQ(tones(), before);
    if (c.right) press(platform::kMouseRight, false);
    drain_mouse();
  }
}

TEST_F(RefuelingTest, NoOfferIsMadeWhereNoneCanBeTaken) {
  struct Case {
    const char* what;
    int empire;
    float fuel, refueler, landed, x;
  };
  const Case cases[] = {
      {"no refueler", 1, 1, -1, 0, 400},       {"full tank", 1, 3, 4, 0, 400},
      {"above a full tank", 1, 10, 4, 0, 400}, {"landed this move", 1, 1, 4, 1, 400},
      {"removed from the map", 1, 1, 4, 0, 0}, {"a computer empire", 2, 1, 4, 0, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fighter(c.empire, c.fuel);
    bomber(c.empire, 4, 420, 60, 6);
    units(c.empire, kind::fighter, 3, unit_field::x) = c.x;
    refueler_number = c.refueler;
    landed = c.landed;
    move_pointer(300, 200);  // a record nobody reads
    press(platform::kMouseLeft, true);
    transfer_fuel();
    EXPECT_EQ(platform::advance_mouse_event(), -1);  // still unread: the mouse was not asked
    EXPECT_EQ(acting_fuel, c.fuel);
    EXPECT_EQ(row(23), std::string(80, ' '));
    press(platform::kMouseLeft, false);
    drain_mouse();
  }
}

}  // namespace
