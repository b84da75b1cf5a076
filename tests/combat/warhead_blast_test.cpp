// The warhead blast: its flash, its reach, whom it spares, and the order of its attacks.
#include <string>
#include <vector>

#include "combat/missiles.h"
#include "combat_fixture.h"

namespace {

using namespace game;
using combat_test::CombatTest;

// Detonates a warhead for empire 1 and reads what the blast did from the luck balances, the board,
// the message field and the screen. SetUp leaves an arrived ICBM as the acting unit and the blast
// centre at (300, 200), so a test places its targets relative to that point before it calls
// detonate_warhead. An extreme luck balance for empire 1 settles the rolls beforehand, which makes
// the results exact.
class WarheadBlastTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    empire_count = 8;
    for (int e = 4; e <= 8; ++e) {
      empire_name(e) = "E" + std::to_string(e) + " ";
      empire_color(e) = static_cast<float>(40 + e);
    }
    // An ICBM that has arrived: its slot is already empty.
    act_as(1, kind::icbm, 0);
    goal_x = 300;
    goal_y = 200;
  }
  // With a balance this high every roll of the attacker misses; this low, every roll hits.
  static void every_roll_misses() { luck_balance(1) = 10000; }
  static void every_roll_hits() { luck_balance(1) = -10000; }
};

// Each roll that misses moves 66 from the attacker's balance to the defender's, and each empire
// here has one target, so a balance names the thing attacked. Offsets (16, 1) give 16.03 and stay
// out, (11, 11) give 15.56 and are in. Five attacks leave empire 1 with 10000 - 330 = 9670.
TEST_F(WarheadBlastTest, OneRollForEachForeignThingWithinSixteenPixels) {
  every_roll_misses();
  struct Case {
    const char* what;
    int empire;
    bool attacked;
  };
  place(2, kind::army, 0, 316, 200);
  place(3, kind::army, 0, 316, 201);
  place(4, kind::army, 0, 311, 211);
  place(5, kind::army, 0, 312, 212);
  place(6, kind::army, 0, 300, 200);  // aboard a ship: struck all the same
  board(6, kind::army, 0, kind::ship, 0);
  place(7, kind::sub, 0, 300, 200);
  units(7, kind::sub, 0, unit_field::guard) = 1;
  place_city(5, 8, 300, 216);
  place(1, kind::army, 0, 300, 200);
  place_city(3, 1, 300, 200);
  place_city(4, 0, 300, 200);
  const Case cases[] = {
      {"unit 16 east", 2, true},  {"unit at 16.03", 3, false},
      {"unit at 15.56", 4, true}, {"unit at 16.97", 5, false},
      {"carried unit", 6, true},  {"guarded sub", 7, true},
      {"city 16 south", 8, true}, {"neutral city at the centre", 0, false},
  };
  detonate_warhead();
  int rolls = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(luck_balance(c.empire), c.attacked ? 66 : 0) << c.what;
    rolls += c.attacked;
  }
  EXPECT_EQ(luck_balance(1), 10000 - 66 * rolls);
  EXPECT_TRUE(on_map(1, kind::army, 0));
  EXPECT_EQ(cities(3, city_field::owner), 1);
}

TEST_F(WarheadBlastTest, NothingAcrossTheSeamNorInAnEmptySlot) {
  every_roll_misses();
  goal_x = 635;
  goal_y = 100;
  place(2, kind::army, 0, 5, 100);
  // Empty slots lie at (0, 0); a blast near there finds nothing in them.
  const uint32_t state = platform::random_state();
  detonate_warhead();
  goal_x = 4;
  goal_y = 4;
  detonate_warhead();
  // An unchanged random state shows that no roll was even drawn, though (4, 4) is under 6 pixels
  // from the empty slots' (0, 0).
  EXPECT_EQ(platform::random_state(), state);
  EXPECT_EQ(luck_balance(1), 10000);
}

TEST_F(WarheadBlastTest, CitiesFirstThenUnitsRidersBeforeTheirTransport) {
  every_roll_hits();
  // Empire 3's ship is placed first yet reported last, so the order comes from the blast and not
  // from the placing.
  place(3, kind::ship, 1, 305, 200);
  place(2, kind::ship, 0, 300, 205);
  units(2, kind::ship, 0, unit_field::load) = 1;
  place(2, kind::army, 4, 300, 205);
  board(2, kind::army, 4, kind::ship, 0);
  place_city(2, 4, 300, 195);
  auto shown = watch_field3(60);
  detonate_warhead();
  EXPECT_EQ(trimmed(*shown), (std::vector<std::string>{
                                 " DESTROYED E4 " + city_name(2),
                                 " DESTROYED MIKE ARMY 4",
                                 " DESTROYED MIKE SHIP 0",
                                 " DESTROYED Red.SHIP 1",
                             }));
  EXPECT_EQ(hits(1), 4);
  EXPECT_EQ(cities(2, city_field::owner), 0);
}

TEST_F(WarheadBlastTest, TheFlashStandsOnTheVisiblePageWhenNothingIsDestroyed) {
  detonate_warhead();
  EXPECT_EQ(pixel(0, 300, 200), 15);
  EXPECT_EQ(pixel(0, 316, 200), 14);
  // Two pixels past the flash's edge the visible page still matches the map on page 3.
  EXPECT_EQ(pixel(0, 318, 200), pixel(3, 318, 200));
  const auto tones = device.records_of("tone");
  ASSERT_FALSE(tones.empty());
  EXPECT_EQ(tones.back().detail, "2000 Hz 10 ticks");
}

}  // namespace
