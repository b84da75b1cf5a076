// One attack on an offered row: the roll's luck stake and the three endings.
#include "combat/attack.h"
#include "combat_fixture.h"

namespace {

using namespace game;
using combat_test::CombatTest;

// The first two tests attack as empire 3, against rows of empire 2 and of the neutral side 0. Each
// test fills the target list, picks row 1 through tgt, calls attack_target and reads the result
// from luck, owners and counts.
class AttackTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    place_city(5, 0, 150, 100);  // neutral
    place_city(6, 2, 160, 100);
    place(2, kind::ship, 4, 170, 100);
    place(2, kind::army, 1, 180, 100);
  }
};

TEST_F(AttackTest, TheRollMovesLuckAndEndsInOneOfThreeWays) {
  enum class End { Missed, Captured, Destroyed };
  struct Case {
    const char* what;
    int attacker;  // kind
    Row row;
    double draw;
    End end;
    // The two sides move by equal and opposite amounts, 34 on a hit and 66 on a miss, so their sum
    // stays 0. At 66 hits in 100 attacks the stakes cancel: 66 x 34 = 34 x 66.
    float attacker_luck, victim_luck;
  };
  // The empire attacking is the computer's, so that a captured city orders its own production.
  const Case cases[] = {
      {"army hits a neutral city", kind::army, {0, kind::city, 5}, 0.9, End::Captured, 34, -34},
      {"army misses a neutral city", kind::army, {0, kind::city, 5}, 0.1, End::Missed, -66, 66},
      {"army hits an enemy city", kind::army, {2, kind::city, 6}, 0.9, End::Captured, 34, -34},
      {"army hits an enemy army", kind::army, {2, kind::army, 1}, 0.9, End::Destroyed, 34, -34},
      {"ship hits an enemy ship", kind::ship, {2, kind::ship, 4}, 0.9, End::Destroyed, 34, -34},
      {"ship misses an enemy ship", kind::ship, {2, kind::ship, 4}, 0.29, End::Missed, -66, 66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The expected luck and counts are those of one attack, not running sums, so each case needs a
    // fresh scene: city 5, captured in the first case, must be neutral again for the second.
    SetUp();
    place(3, c.attacker, 0, 140, 100);
    act_as(3, c.attacker, 0);
    set_targets({c.row});
    tgt = 1;
    next_draw_is(c.draw);
    attack_target();
    EXPECT_EQ(luck_balance(3), c.attacker_luck);
    EXPECT_EQ(luck_balance(c.row.empire), c.victim_luck);
    EXPECT_EQ(tgt, 1);
    const float kills = field(3, c.attacker, 0, unit_field::kills);
    if (c.row.kind == kind::city) {
      const float owner = cities(c.row.number, city_field::owner);
      // A miss must leave the old owner, which for a neutral city is 0.
      EXPECT_EQ(owner, c.end == End::Captured ? 3 : c.row.empire);
    } else {
      EXPECT_EQ(on_map(c.row.empire, c.row.kind, c.row.number), c.end == End::Missed);
    }
    EXPECT_EQ(kills, c.end == End::Missed ? 0 : 1);
    EXPECT_EQ(hits(3), c.end == End::Missed ? 0 : 1);
  }
}

// The draw of 0.9 that wins an army the city leaves its owner at 0 here, the neutral side's
// number, not the ship's 3.
TEST_F(AttackTest, AShipsHitOnACityDestroysItInsteadOfTakingIt) {
  place(3, kind::ship, 0, 140, 100);
  act_as(3, kind::ship, 0);
  set_targets({{2, kind::city, 6}});
  tgt = 1;
  next_draw_is(0.9);
  attack_target();
  EXPECT_EQ(cities(6, city_field::owner), 0);
  EXPECT_EQ(hits(3), 1);
}

TEST_F(AttackTest, ARefusedBombingDrawsNoNumberAndMovesNoLuck) {
  place(1, kind::bomber, 0, 140, 100);  // a refueler: no bombs aboard
  act_as(1, kind::bomber, 0);
  set_targets({{2, kind::army, 1}});
  tgt = 1;
  // An unchanged generator state shows that the refusal comes before the roll; luck alone would
  // not reveal a number drawn and then dropped.
  const uint32_t state = platform::random_state();
  attack_target();
  EXPECT_EQ(carry_result, 0);
  EXPECT_EQ(platform::random_state(), state);
  for (int e = 0; e <= 3; ++e) EXPECT_EQ(luck_balance(e), 0) << e;
  EXPECT_TRUE(on_map(2, kind::army, 1));
  for (const auto& clip : clips()) EXPECT_EQ(clip.find("fireball"), std::string::npos);
}

}  // namespace
