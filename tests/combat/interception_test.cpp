// The interception check: who intercepts, in what order, the alarm, the roll and its outcome.
#include <string>
#include <vector>

#include "battle_scene.h"
#include "combat/interception.h"

namespace {

using namespace game;
using combat_test::BattleTest;

struct Unit {
  int empire, kind, number;
  float x, y;
};

class InterceptionTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    acting_empire = kRed;
    acting_kind = kind::ship;
    acting_number = 3;
    place(kRed, kind::ship, 3, 100, 100);
  }

  // The texts field 3 shows one after another, sampled every 20 ms for `seconds`.
  void watch_field(double seconds) {
    for (double t = 0; t < seconds; t += 0.02) {
      device.at(device.now() + t, [this] {
        const std::string now = panel(23, 52, 29);
        if (shown.empty() || shown.back() != now) shown.push_back(now);
      });
    }
  }
  std::vector<std::string> texts_shown() const {
    std::vector<std::string> out;
    for (const std::string& s : shown)
      if (s != std::string(29, ' ')) out.push_back(s.substr(0, s.find_last_not_of(' ') + 1));
    return out;
  }

  std::vector<std::string> shown;
};

TEST_F(InterceptionTest, AnEnemyInterceptsWithinItsOwnRadius) {
  struct Case {
    const char* name;
    int acting_kind;
    float acting_x;
    Unit enemy;
    bool engages;
  };
  const Case cases[] = {
      {"a sub at its radius", kind::ship, 100, {kHunk, kind::sub, 0, 116, 100}, true},
      {"a sub one pixel further", kind::ship, 100, {kHunk, kind::sub, 0, 117, 100}, false},
      {"a boomer", kind::ship, 100, {kOgre, kind::boomer, 1, 100, 110}, true},
      {"an own sub", kind::ship, 100, {kRed, kind::sub, 0, 100, 100}, false},
      {"across the seam", kind::ship, 3, {kHunk, kind::sub, 0, 637, 100}, false},
      {"a ship is no interceptor", kind::ship, 100, {kHunk, kind::ship, 0, 105, 100}, false},
      {"an army is never intercepted", kind::army, 100, {kHunk, kind::sub, 0, 105, 100}, false},
      {"nor is a sub", kind::sub, 100, {kHunk, kind::sub, 0, 105, 100}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    units.fill(0);
    for (int e = 0; e <= 3; ++e) luck_balance(e) = 0;
    acting_kind = c.acting_kind;
    place(kRed, c.acting_kind, 3, c.acting_x, 100);
    place(c.enemy.empire, c.enemy.kind, c.enemy.number, c.enemy.x, c.enemy.y);
    // Too lucky to hit: the check runs to its end.
    if (c.enemy.empire != kRed) luck_balance(c.enemy.empire) = 90;
    platform::set_random_state(77);
    const std::size_t clips_before = clips().size();
    check_interception();
    EXPECT_EQ(platform::random_state() != 77, c.engages);
    EXPECT_EQ(luck_balance(kRed), c.engages ? 50 : 0);
    EXPECT_EQ(clips().size() - clips_before, c.engages ? 2u : 0u);
    EXPECT_EQ(acting_x, c.acting_x);
  }
}

// The first interceptor in empire, threat-slot and number order fires first; its hit ends the
// check, so no later one rolls.
TEST_F(InterceptionTest, TheFirstInterceptorToHitEndsTheCheck) {
  struct Case {
    const char* name;
    std::vector<Unit> enemies;  // the first is the one that fires
  };
  const Case cases[] = {
      {"sub 2 before sub 4", {{kHunk, kind::sub, 2, 110, 100}, {kHunk, kind::sub, 4, 90, 100}}},
      {"empire 2 before empire 3",
       {{kHunk, kind::sub, 9, 110, 100}, {kOgre, kind::sub, 0, 90, 100}}},
      {"subs before boomers", {{kHunk, kind::sub, 5, 110, 100}, {kHunk, kind::boomer, 0, 90, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    units.fill(0);
    for (int e = 0; e <= 3; ++e) hits(e) = losses(e) = luck_balance(e) = 0;
    place(kRed, kind::ship, 3, 100, 100);
    for (const Unit& u : c.enemies) place(u.empire, u.kind, u.number, u.x, u.y);
    units(c.enemies[0].empire, c.enemies[0].kind, c.enemies[0].number, unit_field::kills) = 4;
    const std::size_t clips_before = clips().size();
    next_draw_is(0.5);
    check_interception();
    const Unit& first = c.enemies[0];
    const Unit& second = c.enemies[1];
    EXPECT_EQ(units(first.empire, first.kind, first.number, unit_field::kills), 5);
    EXPECT_EQ(units(second.empire, second.kind, second.number, unit_field::kills), 0);
    EXPECT_EQ(hits(first.empire), 1);
    if (second.empire != first.empire) {
      EXPECT_EQ(hits(second.empire), 0);
    }
    EXPECT_EQ(luck_balance(kRed), -50);
    EXPECT_EQ(luck_balance(first.empire), 50);
    EXPECT_EQ(losses(kRed), 2);
    EXPECT_TRUE(empty(kRed, kind::ship, 3));
    EXPECT_EQ(acting_x, 0);
    EXPECT_EQ(acting_y, 0);
    EXPECT_EQ(clips().size() - clips_before, 2u);  // the voice and the shields, once
  }
}

// The first sub's luck leaves it a base of 4, below the divisor: it misses whatever it draws.
// Its miss moves 50 of luck, and the second sub's base of 10 - 40/15 hits from a draw of 0.62.
TEST_F(InterceptionTest, AfterAMissTheNextInterceptorRolls) {
  struct Case {
    double second_draw;
    bool second_hits;
  };
  for (const Case c : {Case{0.5, false}, Case{0.9, true}}) {
    SCOPED_TRACE(c.second_draw);
    const auto clips_before = static_cast<std::ptrdiff_t>(clips().size());
    place(kRed, kind::ship, 3, 100, 100);
    place(kHunk, kind::sub, 2, 110, 100);
    place(kHunk, kind::sub, 4, 90, 100);
    luck_balance(kHunk) = 90;
    luck_balance(kRed) = 10;
    next_draw_is(c.second_draw, 1);
    check_interception();
    EXPECT_EQ(luck_balance(kRed), c.second_hits ? 10 : 110);
    EXPECT_EQ(luck_balance(kHunk), c.second_hits ? 90 : -10);
    const std::vector<std::string> heard = clips();
    EXPECT_EQ(std::vector<std::string>(heard.begin() + clips_before, heard.end()),
              (std::vector<std::string>{"sound\\Vintercepting.wav", "Sound\\shields.wav",
                                        "sound\\Vintercepting.wav", "Sound\\shields.wav"}));
    EXPECT_EQ(units(kHunk, kind::sub, 2, unit_field::kills), 0);
    EXPECT_EQ(units(kHunk, kind::sub, 4, unit_field::kills), c.second_hits ? 1 : 0);
    EXPECT_EQ(acting_x, c.second_hits ? 0 : 100);
    EXPECT_EQ(units(kRed, kind::ship, 3, unit_field::x), c.second_hits ? 0 : 100);
  }
}

TEST_F(InterceptionTest, TheAlarmBlinksTenTimesThenTheOutcomeStandsInTheInterceptorsColour) {
  struct Case {
    double r;
    std::string outcome;
  };
  const Case cases[] = {
      {0.25, "HUNK SUB\xF7 missed"},
      {0.5, " DESTROYED Red.SHIP 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    shown.clear();
    place(kRed, kind::ship, 3, 100, 100);
    place(kHunk, kind::sub, 1, 100, 90);
    watch_field(8);
    std::set<int> colours;
    // The ring's pause, ten blinks of 0.2, the shot (0.2 or 0.705): the outcome stands by 4.
    device.at(device.now() + 4, [&] { colours = cell_colours(23, 53); });
    next_draw_is(c.r);
    const double before = device.now();
    check_interception();
    std::vector<std::string> expected(10, "HUNK SUB\xF7 Intercepting");
    expected.push_back(c.outcome);
    EXPECT_EQ(texts_shown(), expected);
    EXPECT_EQ(colours, (std::set<int>{0, 13}));
    EXPECT_EQ(draw_color, 13);
    EXPECT_NEAR(device.now() - before, 1 + 2 + (c.r == 0.5 ? 0.705 : 0.2) + 1.6, 0.05);
  }
}

// A rich interceptor's roll goes below zero: that is a miss, which moves the miss stake and
// draws no burst.
TEST_F(InterceptionTest, ALuckyEmpiresNegativeScoreIsAMiss) {
  place(kHunk, kind::sub, 1, 100, 90);
  luck_balance(kHunk) = 300;
  luck_balance(kRed) = -300;
  next_draw_is(0.5);
  const uint32_t after_roll = platform::random_state() * 16598013u + 12820163u;
  check_interception();
  EXPECT_EQ(platform::random_state(), after_roll & 0xFFFFFFu);
  EXPECT_EQ(luck_balance(kHunk), 250);
  EXPECT_EQ(luck_balance(kRed), -250);
  EXPECT_EQ(hit, 0);
  EXPECT_EQ(acting_x, 100);
  EXPECT_TRUE(in_colour(0, 4).empty());  // no burst in the victim's colour
}

TEST_F(InterceptionTest, AnEmptyActingSlotIsNotChecked) {
  units(kRed, kind::ship, 3, unit_field::x) = 0;
  place(kHunk, kind::sub, 1, 0, 0);
  draw_color = 7;
  platform::set_random_state(5);
  check_interception();
  EXPECT_EQ(platform::random_state(), 5u);
  EXPECT_EQ(draw_color, 7);
  EXPECT_TRUE(clips().empty());
}

}  // namespace
