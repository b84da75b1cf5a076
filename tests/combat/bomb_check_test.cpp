// The bomb check: which victims a bomber may attack, and what each attack costs it.
#include <string>

#include "combat/attack.h"
#include "combat_fixture.h"

namespace {

using namespace game;
using combat_test::CombatTest;

// Empire 2 offers a fighter, an ICBM on guard and an army, and city 7 is neutral: one victim for
// each way the bomb check can answer. The tests set the victim variables themselves and call
// check_bombs directly, without a target list or a roll.
class BombCheckTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    place(2, kind::fighter, 0, 120, 100);
    place(2, kind::icbm, 1, 125, 100);
    // Set after place, which zeroes the whole record, guard included.
    units(2, kind::icbm, 1, unit_field::guard) = 1;
    place(2, kind::army, 2, 130, 100);
    place_city(7, 0, 135, 100);
  }
};

// Air victims may be attacked at any load and cost no bomb, while a guarded ICBM is refused
// without a word. Against an enemy on the ground the tested loads 1, 2 and 4 each spend one bomb
// (4 becomes 3), but 0.999 is too little and 5 counts as no bombs. A neutral city is refused at
// every load, with the message only where the load itself would be refused.
TEST_F(BombCheckTest, EachLoadAgainstEachVictim) {
  enum Victim { Air, GuardedIcbm, Enemy, NeutralCity };
  struct Case {
    float load;
    Victim victim;
    float go;
    std::string shown;  // in field 3 while the message stands
    std::string clip;   // started by the check
    float load_after;
  };
  const std::string none;
  const Case cases[] = {
      {0, Air, 1, " AIM fired", "shields.wav", 0},
      {0.999f, Air, 1, " AIM fired", "shields.wav", 0.999f},
      {1, Air, 1, " AIM fired", "shields.wav", 1},
      {5, Air, 1, " AIM fired", "shields.wav", 5},
      {0, GuardedIcbm, 0, none, none, 0},
      {2, GuardedIcbm, 0, none, none, 2},
      {5, GuardedIcbm, 0, none, none, 5},
      {0, Enemy, 0, "NO BOMBS", none, 0},
      {0.999f, Enemy, 0, "NO BOMBS", none, 0.999f},
      {1, Enemy, 1, "BOMBS AWAY", "bombaway.wav", 0},
      {2, Enemy, 1, "BOMBS AWAY", "bombaway.wav", 1},
      {4, Enemy, 1, "BOMBS AWAY", "bombaway.wav", 3},
      {5, Enemy, 0, "NO BOMBS", none, 5},
      {0, NeutralCity, 0, "NO BOMBS", none, 0},
      {1, NeutralCity, 0, none, none, 1},
      {4, NeutralCity, 0, none, none, 4},
      {5, NeutralCity, 0, "NO BOMBS", none, 5},
  };
  // Indexed by the Victim enum, so the rows must keep its order.
  const Row victims[] = {
      {2, kind::fighter, 0}, {2, kind::icbm, 1}, {2, kind::army, 2}, {0, kind::city, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "load " << c.load << " victim " << c.victim);
    SetUp();
    place(1, kind::bomber, 0, 100, 100);
    units(1, kind::bomber, 0, unit_field::load) = c.load;
    units(1, kind::bomber, 0, unit_field::fuel) = 20;
    act_as(1, kind::bomber, 0);
    acting_load = 3;  // a stale copy: the record decides
    // No case expects 2, so a check that left carry_result untouched would fail.
    carry_result = 2;
    const Row v = victims[c.victim];
    victim_empire = static_cast<float>(v.empire);
    victim_kind = static_cast<float>(v.kind);
    victim_number = static_cast<float>(v.number);
    // The watch must be scheduled before the call, because the message comes and goes while
    // check_bombs runs the virtual clock.
    auto shown = watch_field3(device.now() + 3);
    const std::size_t heard_before = device.records_of("sound").size();
    check_bombs();
    EXPECT_EQ(carry_result, c.go);
    EXPECT_EQ(field(1, kind::bomber, 0, unit_field::load), c.load_after);
    // The copy has to match the record even after a refusal: with a load of 0 the stale 3 must
    // become 0.
    EXPECT_EQ(acting_load, c.load_after);
    if (c.shown.empty())
      EXPECT_TRUE(shown->empty());
    else
      EXPECT_EQ(trimmed(*shown), std::vector<std::string>{c.shown});
    if (c.clip.empty())
      EXPECT_TRUE(clips_since(heard_before).empty());
    else
      EXPECT_EQ(clips_since(heard_before), std::vector<std::string>{c.clip});
    // Only a spent bomb redraws the load line.
    const std::string load_line = platform::read_page_text_row(0, 24);
    EXPECT_EQ(load_line.find("A-bombs") != std::string::npos, c.clip == "bombaway.wav");
  }
}

// The unit is not loaded again between the two checks, so the second one depends on what the first
// wrote back. The result must drop from 1 to 0, and the load must stay at 0 instead of going below
// it.
TEST_F(BombCheckTest, AFighterBomberSpendsItsLastBombAndIsThenRefused) {
  place(1, kind::fighter_bomber, 0, 100, 100);
  units(1, kind::fighter_bomber, 0, unit_field::load) = 1;
  act_as(1, kind::fighter_bomber, 0);
  victim_empire = 2;
  victim_kind = kind::army;
  victim_number = 2;
  check_bombs();
  EXPECT_EQ(carry_result, 1);
  EXPECT_EQ(acting_load, 0);
  check_bombs();
  EXPECT_EQ(carry_result, 0);
  EXPECT_EQ(field(1, kind::fighter_bomber, 0, unit_field::load), 0);
}

}  // namespace
