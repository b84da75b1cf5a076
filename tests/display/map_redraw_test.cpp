// The map redraw: cities, units, tracks and missile markers composed over the background.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "display/map_redraw.h"
#include "display/symbols.h"
#include "map_fixture.h"
#include "platform/errors.h"
#include "state/game_state.h"

namespace {

using game::units;
using testing_support::Pixel;
using testing_support::PixelSet;

// Symbols must be defined before the first redraw. The tests write city and unit records, call
// redraw_map_display and read page 0, using page 3 as the untouched background. Empire 1 draws in
// 4 and empire 2 in 13, so a pixel's colour tells its owner.
class MapRedrawTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    game::define_symbols();
    game::empire_count = 2;
    game::empire_color(1) = 4;
    game::empire_color(2) = 13;
  }

  // Puts a unit on the map, standing on the start of its move unless told otherwise.
  static void place(int empire, int kind, int number, float x, float y) {
    units(empire, kind, number, game::unit_field::x) = x;
    units(empire, kind, number, game::unit_field::y) = y;
    // With start and position equal, the move has length 0 and leaves no track to disturb the
    // symbol's pixels.
    units(empire, kind, number, game::unit_field::start_x) = x;
    units(empire, kind, number, game::unit_field::start_y) = y;
  }

  // Call this after place, which would overwrite the start again.
  static void start_at(int empire, int kind, int number, float x, float y) {
    units(empire, kind, number, game::unit_field::start_x) = x;
    units(empire, kind, number, game::unit_field::start_y) = y;
  }

  // Keeps the pixels in a square around (x, y) and returns them as offsets from it, so the
  // expected shapes can be written around {0, 0}.
  static PixelSet around(const PixelSet& set, int x, int y, int reach) {
    PixelSet out;
    for (auto [px, py] : set) {
      if (std::abs(px - x) <= reach && std::abs(py - y) <= reach) out.insert({px - x, py - y});
    }
    return out;
  }
};

TEST_F(MapRedrawTest, OwnedCityGetsADoubleCrossAndANeutralOneTheSmallCross) {
  game::city_count = 2;
  // City 1 is given no owner and takes the colour of empire 0, which the map fixture sets to 2.
  game::cities(1, game::city_field::x) = 50;
  game::cities(1, game::city_field::y) = 50;
  game::cities(2, game::city_field::owner) = 1;
  game::cities(2, game::city_field::x) = 80;
  game::cities(2, game::city_field::y) = 50;
  game::redraw_map_display();

  const PixelSet small = {{0, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  const PixelSet large = {{0, 0}, {0, -1}, {0, -2}, {1, 0}, {2, 0},
                          {0, 1}, {0, 2},  {-1, 0}, {-2, 0}};
  EXPECT_EQ(around(in_colour(0, 2), 50, 50, 5), small);
  EXPECT_EQ(around(in_colour(0, 4), 80, 50, 5), large);
  // Both pages must end up with the same picture. The scale and angle used for symbols must also
  // be back at 1 and 0, or they would carry over into later macro drawing.
  EXPECT_EQ(drawn(0), drawn(1));
  EXPECT_EQ(platform::drawing_page_number(), 0);
  EXPECT_EQ(platform::visible_page_number(), 0);
  EXPECT_EQ(platform::drawing_image().g.macro_scale, 1);
  EXPECT_EQ(platform::drawing_image().g.macro_angle, 0);
}

TEST_F(MapRedrawTest, GuardedUnitsShowTheirEmpireColourLessEightKeptToEightBits) {
  struct Case {
    float colour, guard;
    int shown;
  };
  // A guard value of 1 takes 8 off the colour: 13 becomes 5 and 9 becomes 1. For 4 the result is
  // -4, which kept to eight bits is 252.
  for (const Case c : {Case{13, 0, 13}, Case{13, 1, 5}, Case{4, 1, 252}, Case{9, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.colour) + " guard " + std::to_string(c.guard));
    game::empire_color(1) = c.colour;
    place(1, 1, 0, 250, 140);  // on land, where a dark shade of 1 shows too
    units(1, 1, 0, game::unit_field::guard) = c.guard;
    game::redraw_map_display();
    PixelSet block;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) block.insert({dx, dy});
    }
    EXPECT_EQ(around(in_colour(0, c.shown), 250, 140, 4), block);
  }
}

TEST_F(MapRedrawTest, HeadingsAreClearedForKindsThatAreDrawnUnturned) {
  place(1, 3, 0, 100, 100);  // fighter
  units(1, 3, 0, game::unit_field::heading) = 45;
  place(1, 2, 0, 150, 100);  // ship
  units(1, 2, 0, game::unit_field::heading) = 90;
  units(1, 2, 1, game::unit_field::heading) = 90;  // an empty ship slot
  place(1, 1, 0, 150, 100);                        // an army aboard the ship
  units(1, 1, 0, game::unit_field::heading) = 180;
  units(1, 1, 0, game::unit_field::carrier_kind) = 2;
  // The redraw writes to the unit records as well as to the pages. Ship and army headings are set
  // to 0, even in an empty slot or aboard a carrier, while the fighter keeps its 45 because its
  // symbol is turned by it.
  game::redraw_map_display();

  EXPECT_EQ(units(1, 3, 0, game::unit_field::heading), 45);
  EXPECT_EQ(units(1, 2, 0, game::unit_field::heading), 0);
  EXPECT_EQ(units(1, 2, 1, game::unit_field::heading), 0);
  EXPECT_EQ(units(1, 1, 0, game::unit_field::heading), 0);
  // The fighter is turned: its nose, 2 up when unturned, points up-left.
  const PixelSet fighter = around(in_colour(0, 4), 100, 100, 4);
  EXPECT_FALSE(fighter.count({0, -2}));
  EXPECT_FALSE(fighter.empty());
  // The carried army is hidden: its block would light the ship's bare deck beside the position.
  EXPECT_FALSE(in_colour(0, 4).count({149, 100}));
}

TEST_F(MapRedrawTest, TheSelectedUnitAndSlotsBeyondTheLastNumberAreLeftOut) {
  place(2, 6, 3, 100, 100);
  units(2, 6, 3, game::unit_field::heading) = 90;
  // max_unit_number is 10, so slot 11 lies past the scan even though its record has a position.
  // Unit 4 is the control, whose 22 pixels show that this kind is drawn at all.
  place(2, 6, 11, 150, 100);
  place(2, 6, 4, 200, 60);
  game::selected_empire = 2;
  game::selected_kind = 6;
  game::selected_number = 3;
  game::redraw_map_display();
  EXPECT_TRUE(around(in_colour(0, 13), 100, 100, 6).empty());
  // The selected unit is skipped entirely: its heading is left alone as well as its symbol.
  EXPECT_EQ(units(2, 6, 3, game::unit_field::heading), 90);
  EXPECT_TRUE(around(in_colour(0, 13), 150, 100, 6).empty());
  EXPECT_EQ(around(in_colour(0, 13), 200, 60, 6).size(), 22u);
}

TEST_F(MapRedrawTest, LaterEmpiresCoverEarlierOnesAndUnitsCoverCities) {
  game::city_count = 1;
  game::cities(1, game::city_field::owner) = 1;
  game::cities(1, game::city_field::x) = 100;
  game::cities(1, game::city_field::y) = 100;
  place(1, 1, 0, 100, 100);
  place(2, 1, 0, 100, 100);
  // Cities are drawn first, then the units empire by empire. Empire 2's block hides empire 1's,
  // and the city shows only where its arms reach 2 pixels out, past the 3 by 3 block.
  game::redraw_map_display();
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(pixel(0, 100 + dx, 100 + dy), 13);
  }
  EXPECT_EQ(pixel(0, 102, 100), 4);  // the city's large cross outside the armies' block
}

TEST_F(MapRedrawTest, TracksAreDrawnUpTo240MapPixelsWithoutWrapAround) {
  struct Case {
    float start_x, start_y, x, y;
    bool drawn;
  };
  const Case cases[] = {
      {100, 100, 244, 292, true},   // exactly 240
      {100, 100, 340, 101, false},  // about 240.002
      {630, 100, 15, 100, false},   // across the east-west edge: 615 as the crow flies
      {0, 0, 100, 100, true},       // a start never set, near the corner
      {0, 0, 300, 100, false},
  };
  // The limit includes 240 itself: offsets of 144 and 192 give exactly 240, while 240 and 1 give
  // about 240.002 and no track. A start of (0, 0) gets no special treatment: 100, 100 is about 141
  // away and drawn, 300, 100 about 316 and not.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    place(1, 1, 0, c.x, c.y);
    start_at(1, 1, 0, c.start_x, c.start_y);
    game::redraw_map_display();
    const int mid_x = static_cast<int>(std::nearbyint((c.start_x + c.x) / 2));
    const int mid_y = static_cast<int>(std::nearbyint((c.start_y + c.y) / 2));
    const bool crosses = c.start_x < c.x;
    // The midpoint is tested only for moves to the right. The case from 630 to 15 relies on the
    // search below, which wants no pixel of colour 16 anywhere on the map.
    if (crosses) {
      EXPECT_EQ(pixel(0, mid_x, mid_y) == 16, c.drawn);
    }
    EXPECT_EQ(!in_colour(0, 16).empty(), c.drawn);
  }
}

TEST_F(MapRedrawTest, TrackColoursByKindAndTheDottedSeaTrack) {
  const std::pair<int, int> colours[] = {{1, 16}, {3, 18}, {4, 18}, {7, 18}, {8, 19}};
  for (auto [kind, colour] : colours) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    // Clears the previous kind's unit, which would otherwise still be drawn at the same place.
    units.fill(0);
    place(1, kind, 0, 340, 40);
    start_at(1, kind, 0, 300, 40);
    game::redraw_map_display();
    // The check ends 15 pixels short of the unit, clear of its symbol. Kind 8 has target 0 here,
    // and its track must stay 19 even from 320 to 325, where a tail of 20 would show the empire's
    // colour.
    for (int x = 300; x <= 325; ++x) EXPECT_EQ(pixel(0, x, 40), colour) << x;
  }
  for (int kind : {2, 5, 6, 9}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    units.fill(0);
    place(1, kind, 0, 340, 40);
    start_at(1, kind, 0, 300, 40);
    game::redraw_map_display();
    // Pixel 0 is the move's start; every odd-numbered pixel is drawn.
    for (int x = 300; x <= 325; ++x) EXPECT_EQ(pixel(0, x, 40) == 17, (x - 300) % 2 == 1) << x;
  }
}

TEST_F(MapRedrawTest, UnitOnItsStartShowsNoTrackOutsideItsSymbol) {
  place(1, 2, 0, 300, 40);
  place(1, 1, 0, 350, 40);
  game::redraw_map_display();
  EXPECT_TRUE(in_colour(0, 17).empty());
  EXPECT_TRUE(in_colour(0, 16).empty());
  EXPECT_FLOAT_EQ(game::probe_dist, 0);
}

TEST_F(MapRedrawTest, LaunchedMissileGetsATailTwentyBackAlongItsMove) {
  place(1, 8, 0, 100, 100);
  start_at(1, 8, 0, 97, 96);
  units(1, 8, 0, game::unit_field::target_x) = 250;
  units(1, 8, 0, game::unit_field::target_y) = 250;
  game::redraw_map_display();
  // The move is (3, 4), of length 5. Stretched to 20 it is (12, 16), and taken from (100, 100)
  // that gives (88, 84). The start at (97, 96) lies on this stretch, so the tail hides it.
  EXPECT_FLOAT_EQ(game::delta_x, 88);
  EXPECT_FLOAT_EQ(game::delta_y, 84);
  EXPECT_EQ(pixel(0, 88, 84), 4);
  EXPECT_EQ(pixel(0, 97, 96), 4);  // the stub covers the colour-19 track from the start

  // A guard value of 1 removes the tail but not the track: the far end shows background again and
  // the start shows 19.
  units(1, 8, 0, game::unit_field::guard) = 1;
  game::redraw_map_display();
  EXPECT_EQ(pixel(0, 88, 84), pixel(3, 88, 84));
  EXPECT_EQ(pixel(0, 97, 96), 19);
}

TEST_F(MapRedrawTest, MissileOnItsStartHasNoTailAndRaisesNoError) {
  place(1, 8, 0, 100, 100);
  units(1, 8, 0, game::unit_field::target_x) = 250;
  game::redraw_map_display();
  // The move has length 0, so its direction is 0 divided by 0. The result must stay a quiet NaN
  // and not become a pending error.
  EXPECT_TRUE(std::isnan(game::delta_x));
  EXPECT_TRUE(std::isnan(game::delta_y));
  EXPECT_EQ(platform::pending_error_code(), 0);
}

TEST_F(MapRedrawTest, TargetRingOnlyWhileTheOverlayIsOn) {
  place(1, 8, 0, 100, 100);
  units(1, 8, 0, game::unit_field::target_x) = 250;
  units(1, 8, 0, game::unit_field::target_y) = 60;
  // The start is 300 pixels away in x alone, beyond the track limit of 240. The ring's colour 252
  // is the empire's 4 less 8, kept to eight bits.
  units(1, 8, 0, game::unit_field::start_x) = 400;  // far from its start: no track, no tail
  game::msr_on = 1;
  game::redraw_map_display();
  const PixelSet ring = around(in_colour(0, 252), 250, 60, 14);
  EXPECT_EQ(ring.size(), 81u);  // the 80-pixel octagon and the target pixel
  EXPECT_TRUE(ring.count({0, -14}));
  EXPECT_TRUE(ring.count({0, 0}));
  EXPECT_EQ(platform::drawing_image().g.macro_scale, 1);

  game::msr_on = 0;
  game::redraw_map_display();
  EXPECT_TRUE(in_colour(0, 252).empty());

  game::msr_on = 1;
  // A target x of 0 counts as no target, even with a y of 77, so the overlay being on is not
  // enough.
  units(1, 8, 0, game::unit_field::target_x) = 0;
  units(1, 8, 0, game::unit_field::target_y) = 77;
  game::redraw_map_display();
  EXPECT_TRUE(in_colour(0, 252).empty());
}

TEST_F(MapRedrawTest, LeavesItsLoopVariablesPastTheirLimits) {
  game::city_count = 30;
  place(2, 9, 10, 300, 300);
  units(2, 9, 10, game::unit_field::load) = 0;
  game::redraw_map_display();
  // The counters are globals and stop one past their limits: 2 empires leave 3, and numbers up to
  // 10 leave 11.
  EXPECT_EQ(game::victim_empire, 3);
  EXPECT_EQ(game::victim_kind, 11);
  EXPECT_EQ(game::victim_number, 11);
  EXPECT_EQ(game::point_x, 0);
  EXPECT_EQ(game::point_y, 300);

  // The city loop and the unit loop share victim_number. Without empires the unit loop does not
  // run, so the value left by 30 cities, 31, is still there.
  game::empire_count = 0;
  game::redraw_map_display();
  EXPECT_EQ(game::victim_empire, 1);
  EXPECT_EQ(game::victim_number, 31);
}

}  // namespace
