// A missed attack: the miss named in the prompt's colour, then the shot's rings once more.
#include <string>

#include "battle_scene.h"
#include "combat/destruction.h"
#include "platform/random.h"

namespace {

using namespace game;
using combat_test::BattleTest;

class MissReportTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    anim_attacker = kHunk;
    anim_x = 400;
    anim_y = 60;
    hit = 0;
  }
};

TEST_F(MissReportTest, TheMissNamesTheTargetsEmpireAndKind) {
  struct Case {
    int empire, kind;
    std::string text;
  };
  const Case cases[] = {
      {0, kind::city, " m i s s e d  Neutral's CITY"},  // exactly the field's 28 cells
      {kRed, kind::ship, " m i s s e d Red.SHIP"},
      {kHunk, kind::sub, " m i s s e d HUNK SUB\xF7"},
      {kOgre, kind::carrier, " m i s s e d Ogre.n/a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    platform::copy_page(3, 0);
    victim_empire = c.empire;
    victim_kind = c.kind;
    anim_victim = c.empire;
    victim_number = 5;
    draw_color = empire_color(c.empire);
    const float luck = luck_balance(c.empire);
    std::string during;
    device.at(device.now() + 1, [&] { during = panel(23, 52, 29); });
    platform::set_random_state(99);
    const double before = device.now();
    report_miss();
    // The text, its erase, and the rings with their pause.
    EXPECT_NEAR(device.now() - before, 125.0 / 60 + 125.0 / 120 + 0.2, 0.005);
    EXPECT_EQ(during, c.text + std::string(29 - c.text.size(), ' '));
    EXPECT_EQ(panel(23, 52, 29), std::string(29, ' '));
    EXPECT_EQ(hit, 0);
    EXPECT_EQ(message_text, "");
    EXPECT_EQ(message_code, 3.005f);
    EXPECT_EQ(in_colour(0, 13).size(), 21u);  // the rings, and no burst
    EXPECT_EQ(platform::random_state(), 99u);
    EXPECT_EQ(luck_balance(c.empire), luck);
  }
}

}  // namespace
