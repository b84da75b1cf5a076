// Return fire: which defenders shoot back, in what order, and what their shots do.
#include <string>
#include <vector>

#include "battle_scene.h"
#include "combat/return_fire.h"
#include "state/unit_loaders.h"

namespace {

using namespace game;
using combat_test::BattleTest;

struct Unit {
  int empire, kind, number;
  float x, y;
};

class ReturnFireTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    acting_empire = kRed;
    acting_kind = kind::ship;
    acting_number = 0;
    place(kRed, kind::ship, 0, 400, 60);
    load_acting_unit();
  }

  // Notes each new text of field 3 in the device's record, sampled every 20 ms for `seconds`.
  void record_field(double seconds) {
    for (double t = 0; t < seconds; t += 0.02) {
      device.at(device.now() + t, [this] {
        std::string now = panel(23, 52, 29);
        now.erase(now.find_last_not_of(' ') + 1);
        if (now != last_text_ && !now.empty()) device.record("text", now);
        last_text_ = now;
      });
    }
  }
  // The clips and texts, in the order they came.
  std::vector<std::string> sounds_and_texts() const {
    std::vector<std::string> out;
    for (const auto& r : device.records())
      if (r.kind == "sound" || r.kind == "text") out.push_back(r.kind + ": " + r.detail);
    return out;
  }

 private:
  std::string last_text_;
};

TEST_F(ReturnFireTest, DefendersOfTheKindsTheActingKindMayAttackShootWithinTheirOwnRadius) {
  struct Case {
    const char* name;
    Unit defender;
    float carrier_kind = 0, guard = 0;
    bool fires;
  };
  const Case cases[] = {
      {"a ship at 14", {kHunk, kind::ship, 1, 414, 60}, 0, 0, true},
      {"a ship at its radius", {kHunk, kind::ship, 1, 416, 60}, 0, 0, true},
      {"a ship a little further", {kHunk, kind::ship, 1, 416, 61}, 0, 0, false},
      {"a carrier at 14", {kHunk, kind::carrier, 1, 414, 60}, 0, 0, false},
      {"a carrier at 12", {kHunk, kind::carrier, 1, 412, 60}, 0, 0, true},
      {"a sub", {kOgre, kind::sub, 10, 400, 70}, 0, 0, true},
      {"an army aboard a ship", {kHunk, kind::army, 2, 400, 60}, kind::ship, 0, true},
      {"a ship on guard", {kHunk, kind::ship, 2, 400, 60}, 0, 1, true},
      {"a missile", {kHunk, kind::icbm, 2, 400, 60}, 0, 0, false},
      {"a fighter, no target of a ship", {kHunk, kind::fighter, 2, 400, 60}, 0, 0, false},
      {"an own ship", {kRed, kind::ship, 4, 400, 60}, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    units.fill(0);
    for (int e = 0; e <= 3; ++e) luck_balance(e) = 0;
    place(kRed, kind::ship, 0, 400, 60);
    const Unit& d = c.defender;
    place(d.empire, d.kind, d.number, d.x, d.y);
    units(d.empire, d.kind, d.number, unit_field::carrier_kind) = c.carrier_kind;
    units(d.empire, d.kind, d.number, unit_field::guard) = c.guard;
    next_draw_is(0.25);  // a miss
    return_fire();
    EXPECT_EQ(luck_balance(kRed), c.fires ? 33 : 0);
    if (d.empire != kRed) {
      EXPECT_EQ(luck_balance(d.empire), c.fires ? -33 : 0);
    }
    EXPECT_EQ(acting_x, 400);
  }
}

TEST_F(ReturnFireTest, CitiesNeverShootBack) {
  acting_kind = kind::army;
  place(kRed, kind::army, 0, 250, 150);
  units(kRed, kind::ship, 0, unit_field::x) = 0;
  cities(3, city_field::owner) = kHunk;
  cities(3, city_field::x) = 250;
  cities(3, city_field::y) = 150;
  platform::set_random_state(8);
  return_fire();
  EXPECT_EQ(platform::random_state(), 8u);
  EXPECT_TRUE(clips().empty());
}

// A ship's list offers ships before subs: the enemy ship fires first, whatever the numbers.
TEST_F(ReturnFireTest, AFirstHitEndsTheSweepAndTheLossIsBookedOnce) {
  place(kHunk, kind::sub, 0, 410, 60);
  place(kHunk, kind::ship, 9, 390, 60);
  place(kOgre, kind::ship, 0, 400, 50);
  force_value(kRed) = 10;
  next_draw_is(0.75);  // 9 x 0.75 = 6.75: a hit
  return_fire();
  EXPECT_EQ(units(kHunk, kind::ship, 9, unit_field::kills), 1);
  EXPECT_EQ(units(kHunk, kind::sub, 0, unit_field::kills), 0);
  EXPECT_EQ(hits(kHunk), 1);
  EXPECT_EQ(hits(kOgre), 0);
  EXPECT_EQ(luck_balance(kRed), -67);
  EXPECT_EQ(luck_balance(kHunk), 67);
  EXPECT_EQ(luck_balance(kOgre), 0);
  EXPECT_EQ(losses(kRed), 2);
  EXPECT_EQ(force_value(kRed), 8);
  EXPECT_TRUE(empty(kRed, kind::ship, 0));
  EXPECT_EQ(acting_x, 0);
  EXPECT_EQ(acting_y, 0);
  EXPECT_EQ(clips(), std::vector<std::string>{"Sound\\fireball.wav"});
}

// The ship's luck leaves it a base of 5, below the divisor: it misses whatever it draws. Its
// miss moves 33 of luck, and the sub's base of 9 - 27/15 hits from a draw of 0.77.
TEST_F(ReturnFireTest, AfterAMissTheNextDefenderFires) {
  struct Case {
    double second_draw;
    bool second_hits;
  };
  for (const Case c : {Case{0.5, false}, Case{0.9, true}}) {
    SCOPED_TRACE(c.second_draw);
    const auto clips_before = static_cast<std::ptrdiff_t>(clips().size());
    place(kRed, kind::ship, 0, 400, 60);
    load_acting_unit();
    place(kHunk, kind::ship, 1, 410, 60);
    place(kHunk, kind::sub, 0, 390, 60);
    luck_balance(kRed) = 0;
    luck_balance(kHunk) = 60;
    force_value(kRed) = 10;
    next_draw_is(c.second_draw, 1);
    return_fire();
    EXPECT_EQ(luck_balance(kRed), c.second_hits ? -34 : 66);
    EXPECT_EQ(luck_balance(kHunk), c.second_hits ? 94 : -6);
    const std::vector<std::string> heard = clips();
    EXPECT_EQ(std::vector<std::string>(heard.begin() + clips_before, heard.end()),
              std::vector<std::string>(2, "Sound\\fireball.wav"));
    EXPECT_EQ(units(kHunk, kind::ship, 1, unit_field::kills), 0);
    EXPECT_EQ(units(kHunk, kind::sub, 0, unit_field::kills), c.second_hits ? 1 : 0);
    EXPECT_EQ(units(kRed, kind::ship, 0, unit_field::x), c.second_hits ? 0 : 400);
  }
}

TEST_F(ReturnFireTest, TheRingIsTheDefendersDarkShadeAndItsTextsItsColour) {
  struct Case {
    float colour;
    int shade;  // as the page stores it
  };
  for (Case c : {Case{4, 252}, Case{4.5f, 252}, Case{5.5f, 254}, Case{13, 5}}) {
    SCOPED_TRACE(c.colour);
    platform::copy_page(3, 0);
    place(kRed, kind::ship, 0, 400, 60);
    place(kHunk, kind::carrier, 0, 400, 70);
    empire_color(kHunk) = c.colour;
    luck_balance(kHunk) = 150;  // never hits
    std::set<int> colours;
    device.at(device.now() + 0.05, [&] { colours = cell_colours(23, 53); });
    return_fire();
    // The carrier's radius, 12, around it; the ship stands inside.
    EXPECT_EQ(pixel(0, 400 + 12, 70), c.shade);
    EXPECT_EQ(pixel(0, 400, 70 + 12), c.shade);
    EXPECT_EQ(pixel(0, 400 - 12, 70), c.shade);
    EXPECT_EQ(colours, (std::set<int>{0, static_cast<int>(platform::to_integer(c.colour) & 0xFF)}));
    EXPECT_EQ(draw_color, c.colour);
  }
}

// An own ship beside an enemy sub, with the generator set so that the sub's roll draws 0.75:
// ten notices of two delay units, the fireball, the roll (9 x 0.75 = 6.75, rounded 7, over 6
// is a hit), the burst, and the loss reported in the sub's colour before the ship is removed.
TEST_F(ReturnFireTest, AShipBesideAnEnemySubIsSunkByItsReturnFire) {
  place(kHunk, kind::sub, 2, 406, 68);  // 10 pixels off
  luck_balance(kRed) = 10;
  luck_balance(kHunk) = -10;
  record_field(8);
  next_draw_is(0.75);
  const double before = device.now();
  return_fire();
  std::vector<std::string> expected(10, "text: HUNK SUB\xF7 Defending");
  expected.push_back("sound: Sound\\fireball.wav");
  expected.push_back("text:  DESTROYED Red.SHIP 0");
  EXPECT_EQ(sounds_and_texts(), expected);
  EXPECT_NEAR(device.now() - before, 2 + 0.705 + 125.0 / 60 + 125.0 / 120, 0.05);
  EXPECT_EQ(luck_balance(kRed), -57);
  EXPECT_EQ(luck_balance(kHunk), 57);
  EXPECT_EQ(hits(kHunk), 1);
  EXPECT_EQ(hits(kRed), 0);
  EXPECT_EQ(losses(kRed), 2);
  EXPECT_EQ(losses(kHunk), 0);
  EXPECT_EQ(units(kHunk, kind::sub, 2, unit_field::kills), 1);
}

TEST_F(ReturnFireTest, AMissIsNamedInTheDefendersColour) {
  place(kOgre, kind::carrier, 4, 400, 70);
  record_field(8);
  next_draw_is(0.25);
  return_fire();
  const std::vector<std::string> texts = sounds_and_texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "text: Ogre.n/a missed");
  EXPECT_EQ(draw_color, 6);
  EXPECT_EQ(hit, 0);
}

TEST_F(ReturnFireTest, AnActingUnitNoLongerOnTheMapDrawsNoFire) {
  units(kRed, kind::ship, 0, unit_field::x) = 0;
  place(kHunk, kind::ship, 1, 0, 60);
  platform::set_random_state(3);
  return_fire();
  EXPECT_EQ(platform::random_state(), 3u);
  EXPECT_TRUE(clips().empty());
}

}  // namespace
