// Taking a destroyed unit or city off the board: what it is worth, who goes down with it, and
// what the callers' scans find afterwards.
#include <functional>

#include "battle_scene.h"
#include "combat/destruction.h"
#include "display/map_redraw.h"
#include "platform/errors.h"

namespace {

using namespace game;
using combat_test::BattleTest;

class RemovalTest : public BattleTest {
 protected:
  void name_victim(int empire, int kind, int number) {
    victim_empire = empire;
    victim_kind = kind;
    victim_number = number;
  }
};

TEST_F(RemovalTest, EachClearEmptiesOnlyTheRecordItsTripleNames) {
  struct Case {
    const char* name;
    void (*clear)();
    float *empire, *kind, *number;
  };
  const Case cases[] = {
      {"acting", clear_acting_unit, &acting_empire, &acting_kind, &acting_number},
      {"victim", clear_victim_unit, &victim_empire, &victim_kind, &victim_number},
      {"probe", clear_probe_unit, &probe_empire, &probe_kind, &probe_number},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    place(kHunk, kind::ship, 4, 150, 60);
    for (int f = 0; f <= 12; ++f) units(kHunk, kind::ship, 4, f) = static_cast<float>(f + 1);
    place(kHunk, kind::ship, 5, 151, 60);  // same empire and kind, another number
    place(kOgre, kind::ship, 4, 152, 60);  // same kind and number, another empire
    place(kHunk, kind::army, 4, 153, 60);  // same number, another kind
    *c.empire = kHunk;
    *c.kind = kind::ship;
    *c.number = 4;
    probe_x = 77;
    c.clear();
    EXPECT_TRUE(empty(kHunk, kind::ship, 4));
    EXPECT_EQ(units(kHunk, kind::ship, 5, unit_field::x), 151);
    EXPECT_EQ(units(kOgre, kind::ship, 4, unit_field::x), 152);
    EXPECT_EQ(units(kHunk, kind::army, 4, unit_field::x), 153);
    EXPECT_EQ(*c.empire, kHunk);
    EXPECT_EQ(*c.number, 4);
    EXPECT_EQ(probe_x, 77);  // loaded copies are not touched
  }
}

TEST_F(RemovalTest, AUnitIsPricedWithTheCargoItsLoadStandsFor) {
  struct Case {
    int kind;
    float load;
    float value;
  };
  const Case cases[] = {
      {kind::ship, 0, 2},    {kind::ship, 2, 6},    {kind::carrier, 0, 2},
      {kind::carrier, 1, 4}, {kind::carrier, 2, 6}, {kind::carrier, 3, 4},
      {kind::carrier, 4, 6}, {kind::carrier, 6, 6}, {kind::bomber, 5, 4},
      {kind::bomber, 3, 2},  {kind::icbm, 0, 1},    {kind::fighter_bomber, 2, 2},
      {kind::army, 0, 2},    {kind::sub, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " load " << c.load);
    losses(kHunk) = 10;
    force_value(kHunk) = 10;
    place(kHunk, c.kind, 7, 150, 60);
    units(kHunk, c.kind, 7, unit_field::load) = c.load;
    name_victim(kHunk, c.kind, 7);
    remove_destroyed();
    EXPECT_EQ(loss_value, c.value);
    EXPECT_EQ(victim_load, c.load);
    EXPECT_EQ(losses(kHunk), 10 + c.value);
    EXPECT_EQ(force_value(kHunk), 10 - c.value);
    EXPECT_TRUE(empty(kHunk, c.kind, 7));
  }
}

TEST_F(RemovalTest, ADestroyedCityTurnsNeutralWhereItStands) {
  struct Case {
    float owner;
    float progress;
  };
  for (Case c : {Case{kHunk, 3}, Case{kOgre, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.owner);
    cities(5, city_field::owner) = c.owner;
    cities(5, city_field::progress) = c.progress;
    cities(5, city_field::required) = 2;
    cities(5, city_field::order_kind) = kind::army;
    const float x = cities(5, city_field::x), y = cities(5, city_field::y);
    for (int e = 0; e <= 3; ++e) losses(e) = force_value(e) = 0;
    place(kRed, kind::ship, 5, 100, 60);  // a unit numbered like the city
    probe_number = 4;
    // The loss goes to the city's owner, whatever empire the caller named.
    name_victim(kRed, kind::city, 5);
    remove_destroyed();
    EXPECT_EQ(loss_value, c.progress);
    for (int f :
         {city_field::owner, city_field::progress, city_field::required, city_field::order_kind})
      EXPECT_EQ(cities(5, f), 0) << f;
    EXPECT_EQ(cities(5, city_field::x), x);
    EXPECT_EQ(cities(5, city_field::y), y);
    for (int e = 0; e <= 3; ++e) {
      EXPECT_EQ(losses(e), e == c.owner ? c.progress : 0) << e;
      EXPECT_EQ(force_value(e), 0) << e;
    }
    EXPECT_EQ(units(kRed, kind::ship, 5, unit_field::x), 100);
    EXPECT_EQ(probe_number, 4);
  }
}

TEST_F(RemovalTest, RidersGoDownWithTheirTransportAndNoOneElse) {
  struct Rider {
    int empire, kind, number, carrier_kind, carrier_number;
    bool lost;
  };
  struct Case {
    int kind, number;
    std::vector<Rider> riders;
  };
  const Case cases[] = {
      {kind::ship,
       3,
       {
           {kHunk, kind::army, 0, kind::ship, 3, true},
           {kHunk, kind::army, 10, kind::ship, 3, true},
           {kHunk, kind::army, 1, kind::ship, 4, false},    // aboard another ship
           {kHunk, kind::army, 2, kind::bomber, 3, false},  // aboard the bomber of that number
           {kHunk, kind::army, 3, 0, 0, false},             // stepped off again
           {kOgre, kind::army, 0, kind::ship, 3, false},    // another empire's
           {kHunk, kind::fighter, 0, kind::carrier, 3, false},
       }},
      {kind::carrier,
       2,
       {
           {kHunk, kind::fighter, 4, kind::carrier, 2, true},
           {kHunk, kind::fighter_bomber, 10, kind::carrier, 2, true},
           {kHunk, kind::fighter_bomber, 9, kind::carrier, 1, false},
           {kHunk, kind::army, 2, kind::ship, 2, false},
       }},
      {kind::bomber, 0, {{kHunk, kind::army, 6, kind::bomber, 0, true}}},
      // Nothing rides on anything: a unit that carries nothing takes nobody with it.
      {kind::ship, 0, {{kHunk, kind::army, 5, 0, 0, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " number " << c.number);
    units.fill(0);
    place(kHunk, c.kind, c.number, 150, 60);
    for (const Rider& r : c.riders) {
      place(r.empire, r.kind, r.number, 150, 60);
      board(r.empire, r.kind, r.number, r.carrier_kind, r.carrier_number);
    }
    name_victim(kHunk, c.kind, c.number);
    remove_destroyed();
    EXPECT_TRUE(empty(kHunk, c.kind, c.number));
    for (const Rider& r : c.riders) {
      EXPECT_EQ(empty(r.empire, r.kind, r.number), r.lost)
          << r.empire << " " << r.kind << " " << r.number;
    }
  }
}

// The interception and return-fire scans remove the acting unit from inside their own loops
// over the probe triple, and go on with their next unit afterwards.
TEST_F(RemovalTest, TheCallersScanGoesOnWhereItWas) {
  place(kHunk, kind::ship, 3, 150, 60);
  units(kHunk, kind::ship, 3, unit_field::load) = 1;
  place(kHunk, kind::army, 2, 150, 60);
  board(kHunk, kind::army, 2, kind::ship, 3);
  probe_empire = kOgre;
  probe_kind = kind::sub;
  probe_number = 4;
  name_victim(kHunk, kind::ship, 3);
  remove_destroyed();
  EXPECT_TRUE(empty(kHunk, kind::army, 2));
  EXPECT_EQ(probe_empire, kOgre);
  EXPECT_EQ(probe_kind, kind::sub);
  EXPECT_EQ(probe_number, 4);
  // The victim triple ends as the map redraw leaves it, past the last unit.
  EXPECT_EQ(victim_empire, 4);
  EXPECT_EQ(victim_kind, 11);
  EXPECT_EQ(victim_number, 11);
  EXPECT_EQ(losses(kHunk), 4);
  EXPECT_EQ(platform::pending_error_code(), 0);
}

// A rider lost on its own leaves its transport as stepping off would, so that losing the
// transport later does not book that rider a second time.
TEST_F(RemovalTest, ARiderLostOnItsOwnLeavesItsTransportsLoad) {
  struct Case {
    int transport, rider;
    float load_before, load_after, transport_value;
  };
  const Case cases[] = {
      {kind::ship, kind::army, 2, 1, 4},
      {kind::carrier, kind::fighter, 4, 3, 4},
      {kind::carrier, kind::fighter_bomber, 4, 1, 4},
      {kind::bomber, kind::army, 5, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rider << " on " << c.transport);
    units.fill(0);
    losses(kHunk) = 0;
    place(kHunk, c.transport, 6, 150, 60);
    units(kHunk, c.transport, 6, unit_field::load) = c.load_before;
    place(kHunk, c.rider, 1, 150, 60);
    board(kHunk, c.rider, 1, c.transport, 6);
    name_victim(kHunk, c.rider, 1);
    remove_destroyed();
    EXPECT_EQ(units(kHunk, c.transport, 6, unit_field::load), c.load_after);
    name_victim(kHunk, c.transport, 6);
    remove_destroyed();
    EXPECT_EQ(losses(kHunk), 2 + c.transport_value);
  }
}

// A rider whose transport is no longer on the map leaves that empty slot as it is.
TEST_F(RemovalTest, ARiderOfAGoneTransportLeavesItsSlotEmpty) {
  place(kHunk, kind::army, 1, 150, 60);
  board(kHunk, kind::army, 1, kind::ship, 6);
  name_victim(kHunk, kind::army, 1);
  remove_destroyed();
  EXPECT_TRUE(empty(kHunk, kind::ship, 6));
}

TEST_F(RemovalTest, TheMapNoLongerShowsTheRemovedUnit) {
  place(kHunk, kind::ship, 3, 400, 60);
  redraw_map_display();
  const testing_support::PixelSet with_ship = drawn(0);
  units(kHunk, kind::ship, 3, unit_field::x) = 0;
  redraw_map_display();
  const testing_support::PixelSet without = drawn(0);
  units(kHunk, kind::ship, 3, unit_field::x) = 400;
  ASSERT_NE(with_ship, without);
  name_victim(kHunk, kind::ship, 3);
  work_on_page3();
  remove_destroyed();
  EXPECT_EQ(drawn(0), without);
  EXPECT_EQ(platform::drawing_page_number(), 0);
}

}  // namespace
