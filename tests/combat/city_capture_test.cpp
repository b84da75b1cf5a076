// An army's hit on a city: the city changes hands, is announced and gets its new order.
#include <string>

#include "battle_scene.h"
#include "combat/destruction.h"

namespace {

using namespace game;
using combat_test::BattleTest;

// The human empire 2 captures with army 3, which starts with 4 kills. The tests call capture_city
// directly, so offer_city has to lay out what an attack would have ready: the target row, the
// victim and the drawing colour.
class CityCaptureTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    acting_empire = kHunk;
    acting_kind = kind::army;
    acting_number = 3;
    place(kHunk, kind::army, 3, 210, 110);
    units(kHunk, kind::army, 3, unit_field::kills) = 4;
    tgt = 2;
  }

  // Writes to the row tgt points at, so tgt must be set first. The city keeps its stored position.
  void offer_city(int owner, int city) {
    cities(city, city_field::owner) = owner;
    targets(tgt, 0) = owner;
    targets(tgt, 1) = kind::city;
    targets(tgt, 2) = city;
    victim_empire = owner;
    victim_kind = kind::city;
    victim_number = city;
    draw_color = empire_color(owner);
  }
};

TEST_F(CityCaptureTest, TheCityChangesHandsWithoutItsOrderThenGetsTheNewOwnersOrder) {
  struct Case {
    int owner;
    float progress;
    std::string text;
  };
  const Case cases[] = {
      {0, 0, " Neutral's CITY CAPTURED "},
      {kRed, 1, "Red.CITY CAPTURED "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The cases share one scene, so these counts start again at 0, while the army's kills run on
    // from case to case.
    for (int e = 0; e <= 3; ++e) hits(e) = losses(e) = 0;
    offer_city(c.owner, 7);
    cities(7, city_field::progress) = c.progress;
    cities(7, city_field::required) = 2;
    cities(7, city_field::order_kind) = kind::army;
    const float x = cities(7, city_field::x);
    std::string during;
    std::vector<float> record_during;
    // Scheduled ahead because capture_city returns only after the new order is given. The old
    // order was an army too, so only this look midway can show that it was cleared first.
    device.at(device.now() + 1, [&] {
      during = panel(23, 52, 29);
      for (int f = 0; f <= 5; ++f) record_during.push_back(cities(7, f));
    });
    // The human's order: a left press on the army's button once the pointer is put on the bar.
    device.mouse_move_at(device.now() + 10, 192, 440);
    // Press and release follow the pointer's move at 10, so the click lands on the button.
    device.mouse_button_at(device.now() + 10.5, 1, true);
    device.mouse_button_at(device.now() + 11, 1, false);
    capture_city();
    // Padding to all 29 cells makes leftover text from an earlier message fail the comparison.
    EXPECT_EQ(during, c.text + std::string(29 - c.text.size(), ' '));
    EXPECT_EQ(record_during, (std::vector<float>{kHunk, x, cities(7, 2), 0, 0, 0}));
    EXPECT_EQ(cities(7, city_field::owner), kHunk);
    EXPECT_EQ(cities(7, city_field::order_kind), kind::army);
    EXPECT_EQ(cities(7, city_field::required), kind_cost(kind::army));
    EXPECT_EQ(cities(7, city_field::progress), 0);
    EXPECT_EQ(po_city, 7);
    // The old owner's losses match the progress the city had: 0 for the neutral one, 1 for Red's.
    EXPECT_EQ(losses(c.owner), c.progress);
    EXPECT_EQ(hits(kHunk), 1);
    EXPECT_EQ(hits(c.owner), 0);
    // The army stays where its move ended.
    EXPECT_EQ(units(kHunk, kind::army, 3, unit_field::x), 210);
  }
  // One kill for each capture: 4 + 1 + 1.
  EXPECT_EQ(units(kHunk, kind::army, 3, unit_field::kills), 6);
  EXPECT_EQ(tgt, 2);
}

}  // namespace
