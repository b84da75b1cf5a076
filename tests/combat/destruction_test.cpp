// A destruction: the kill credited, the loss announced in the loser's colour, the victim gone.
#include <string>

#include "battle_scene.h"
#include "combat/destruction.h"

namespace {

using namespace game;
using combat_test::BattleTest;

// Sets up an attacker and a victim, then runs destroy_target() once per case and checks the
// report, the colours, the tallies and the emptied slot. SetUp makes Hunk's ship 2 the acting unit
// with four kills. Because destroy_target() returns only after the report is erased, the text has
// to be sampled by a callback scheduled beforehand.
class DestructionTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    acting_empire = kHunk;
    acting_kind = kind::ship;
    acting_number = 2;
    place(kHunk, kind::ship, 2, 300, 60);
    units(kHunk, kind::ship, 2, unit_field::kills) = 4;
  }

  // The report as it stands one delay unit into its hold, with the colours of its first cell.
  void read_report_during_hold() {
    device.at(device.now() + 1, [this] {
      report = panel(23, 52, 29);
      // Column 52 holds the report's leading blank, so the colours come from column 53, where the
      // first letter stands.
      colours = cell_colours(23, 53);
    });
  }

  std::string report;
  std::set<int> colours;
};

TEST_F(DestructionTest, ADestroyedUnitIsCreditedNamedAndRemoved) {
  struct Case {
    int empire, number;
    std::string text;
  };
  const Case cases[] = {
      {kRed, 3, " DESTROYED Red.SHIP 3"},
      {kOgre, 10, " DESTROYED Ogre.SHIP 10"},
      {kRed, 0, " DESTROYED Red.SHIP 0"},
  };
  // The attacker is not reset between cases, so its kills run 5, 6, 7.
  float kills = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    place(c.empire, kind::ship, c.number, 310, 60);
    victim_empire = c.empire;
    victim_kind = kind::ship;
    victim_number = c.number;
    // 99 is a marker: finding Hunk's colour afterwards proves the call set it.
    draw_color = 99;
    read_report_during_hold();
    const double before = device.now();
    destroy_target();
    EXPECT_NEAR(device.now() - before, 2.083 + 1.041, 0.01);
    EXPECT_EQ(report, c.text + std::string(29 - c.text.size(), ' '));
    EXPECT_EQ(colours, (std::set<int>{0, static_cast<int>(empire_color(c.empire))}));
    EXPECT_EQ(panel(23, 52, 29), std::string(29, ' '));
    EXPECT_EQ(draw_color, empire_color(kHunk));
    EXPECT_EQ(units(kHunk, kind::ship, 2, unit_field::kills), ++kills);
    EXPECT_TRUE(empty(c.empire, kind::ship, c.number));
  }
  EXPECT_EQ(hits(kHunk), 3);
  EXPECT_EQ(hits(kRed) + hits(kOgre), 0);
  // Two Red ships make 4, so a ship counts as two losses, while the city below counts as one.
  EXPECT_EQ(losses(kRed), 4);
  EXPECT_EQ(clips(), std::vector<std::string>(3, "Sound\\fireball.wav"));
}

TEST_F(DestructionTest, ADestroyedCityIsNamedAndTurnsNeutral) {
  cities(1, city_field::owner) = kRed;
  cities(1, city_field::progress) = 1;
  victim_empire = kRed;
  victim_kind = kind::city;
  victim_number = 1;
  read_report_during_hold();
  destroy_target();
  EXPECT_EQ(report, " DESTROYED Red.Alaska" + std::string(8, ' '));
  EXPECT_EQ(colours, (std::set<int>{0, 4}));
  EXPECT_EQ(cities(1, city_field::owner), 0);
  EXPECT_EQ(losses(kRed), 1);
  EXPECT_EQ(hits(kHunk), 1);
}

}  // namespace
