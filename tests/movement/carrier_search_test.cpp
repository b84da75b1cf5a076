// The carrier search: which of the acting empire's units could take the acting unit at the aim.
#include <gtest/gtest.h>

#include "carrying_fixture.h"
#include "platform/draw.h"
#include "platform/pages.h"

namespace {

using namespace game;

// Runs find_carrier_in_reach on small scenes and checks which transport it names. A test places
// transports near a point, sets that point with aim_at and calls search, which fills the three
// results with stale values first, so a miss has to clear them. The ground is read from page 3, so
// a test that needs other terrain draws it there and goes back to page 0 before it searches.
class CarrierSearchTest : public movement_test::CarryingTest {
 protected:
  void aim_at(float x, float y) {
    aim_x = x;
    aim_y = y;
  }
  void search() {
    carrier_found = 1;  // whatever an earlier search left
    found_carrier_kind = 9;
    found_carrier_number = 9;
    find_carrier_in_reach();
  }
};

TEST_F(CarrierSearchTest, TheKindSearchedForFollowsTheActingKindAndTheGroundAtTheAim) {
  // A coast pixel beside the land block.
  work_on_page3();
  platform::plot_pixel(300, 140, 2);
  work_on_page0();
  struct Case {
    int acting;
    float x, y;  // the aim, and where one transport of each kind waits
    float found;
  };
  const Case cases[] = {
      {kind::army, 320, 140, kind::ship},
      {kind::army, 295, 140, kind::bomber},
      {kind::fighter, 320, 140, kind::carrier},
      {kind::fighter_bomber, 320, 140, kind::carrier},
      {kind::army, 300, 140, 0},
      {kind::fighter, 295, 140, 0},
      {kind::ship, 320, 140, 0},
      {kind::sub, 320, 140, 0},
      {kind::carrier, 320, 140, 0},
      {kind::bomber, 295, 140, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.acting << " aim " << c.x << "," << c.y);
    act(1, c.acting, 0, 290, 140);
    // One transport of each kind waits on the aim itself, so neither distance nor absence can
    // decide the result. All three have number 4, which leaves the kind as the sign of which one
    // was looked for.
    for (int k : {kind::ship, kind::carrier, kind::bomber}) place(1, k, 4, c.x, c.y);
    aim_at(c.x, c.y);
    search();
    EXPECT_EQ(found_carrier_kind, c.found);
    EXPECT_EQ(carrier_found, c.found == 0 ? 0 : 1);
    EXPECT_EQ(found_carrier_number, c.found == 0 ? 0 : 4);
  }
}

TEST_F(CarrierSearchTest, ReachIsInclusiveAtTwelveForShipsAndFiveForBombers) {
  struct Case {
    int carrier;
    float aim_x, dx, dy;
    bool found;
  };
  // Distance is measured along the straight line: a bomber off by 3 and 4 is exactly 5 away and
  // still counts, though the two offsets add up to 7.
  const Case cases[] = {
      {kind::ship, 330, 12, 0, true},  {kind::ship, 330, 12.5f, 0, false},
      {kind::ship, 330, 0, -12, true}, {kind::bomber, 280, 5, 0, true},
      {kind::bomber, 280, 3, 4, true}, {kind::bomber, 280, 6, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.carrier << " off by " << c.dx << "," << c.dy);
    act(1, kind::army, 0, 275, 140);
    place(1, c.carrier, 2, c.aim_x + c.dx, 140 + c.dy);
    aim_at(c.aim_x, 140);
    search();
    EXPECT_EQ(carrier_found, c.found ? 1 : 0);
    // An x of 0 marks an empty slot, so this takes the transport out before the next search.
    units(1, c.carrier, 2, unit_field::x) = 0;
  }
  // Across the seam a ship is a world away.
  act(1, kind::army, 0, 275, 140);
  // From 636 to 3 is 7 pixels across the edge of the 640-wide world, which would be in reach, but
  // the plain difference of 633 is what counts.
  place(1, kind::ship, 2, 3, 60);
  aim_at(636, 60);
  search();
  EXPECT_EQ(carrier_found, 0);
}

TEST_F(CarrierSearchTest, FullTransportsArePassedOver) {
  struct Case {
    int acting, carrier;
    float aim_x, load;
    bool found;
  };
  // A fighter adds 1 to a carrier's load and a fighter-bomber 3, so 1 and 3 mean one aircraft and
  // room for another, while 2, 4 and 6 mean two aircraft. That is why 3 passes and the smaller 2
  // does not. For a bomber, 5 stands for an army aboard.
  const Case cases[] = {
      {kind::army, kind::ship, 320, 0, true},
      {kind::army, kind::ship, 320, 1, true},
      {kind::army, kind::ship, 320, 2, false},
      {kind::fighter, kind::carrier, 320, 0, true},
      {kind::fighter, kind::carrier, 320, 1, true},
      {kind::fighter, kind::carrier, 320, 3, true},
      {kind::fighter, kind::carrier, 320, 2, false},
      {kind::fighter_bomber, kind::carrier, 320, 4, false},
      {kind::fighter, kind::carrier, 320, 6, false},
      {kind::army, kind::bomber, 290, 0, true},
      {kind::army, kind::bomber, 290, 4, true},
      {kind::army, kind::bomber, 290, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.carrier << " load " << c.load);
    act(1, c.acting, 0, 285, 140);
    place(1, c.carrier, 6, c.aim_x, 140);
    set_load(1, c.carrier, 6, c.load);
    aim_at(c.aim_x, 140);
    search();
    EXPECT_EQ(carrier_found, c.found ? 1 : 0);
    units(1, c.carrier, 6, unit_field::x) = 0;
  }
}

TEST_F(CarrierSearchTest, EveryOneAcceptedIsCircledAndTheHighestNumberWins) {
  // Ships 3 and 8 both lie 5 pixels from the aim, so the number decides between them and not the
  // distance.
  place(1, kind::ship, 3, 325, 140);
  place(1, kind::ship, 8, 315, 140);
  place(1, kind::ship, 9, 326, 140);  // full
  set_load(1, kind::ship, 9, 2);
  place(2, kind::ship, 10, 320, 140);  // another empire's
  aim_at(320, 140);
  const double start = device.now();
  search();
  EXPECT_EQ(found_carrier_kind, kind::ship);
  EXPECT_EQ(found_carrier_number, 8);
  EXPECT_NEAR(device.now() - start, 0.1, 0.005);  // two pauses of 0.05 delay units
  EXPECT_EQ(pixel(0, 332, 140), 2);               // the circle around the aim, on the screen
  // Page 3 keeps its value because a circle drawn there would alter the ground that later searches
  // read.
  EXPECT_EQ(pixel(3, 332, 140), 1);
  EXPECT_EQ(platform::drawing_page_number(), 0);
}

TEST_F(CarrierSearchTest, NoBomberIsTakenWhenTheWayToItCrossesTheSea) {
  // Land apart from the block: the army stands on it, the bomber waits on the block.
  work_on_page3();
  platform::draw_line(304, 130, 320, 150, 8, platform::LineKind::FilledBox);
  work_on_page0();
  // The bomber is 2 pixels from the aim, well within its reach of 5. What rules it out is the
  // strip of sea at x 300 to 303, between the block and the army's own land.
  place(1, kind::bomber, 1, 298, 140);
  act(1, kind::army, 0, 310, 140);
  aim_at(296, 140);
  search();
  EXPECT_EQ(carrier_found, 0);
  EXPECT_EQ(path_clear, 0);

  aim_at(306, 140);
  place(1, kind::bomber, 1, 308, 141);
  search();
  EXPECT_EQ(carrier_found, 1);
}

}  // namespace
