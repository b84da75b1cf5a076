// The kind sets the rules test: which kinds move where, and which show their heading.
#include <gtest/gtest.h>

#include "state/unit_kinds.h"

namespace {

using namespace game;

// Every unit kind moves in exactly one element: the army on land, the rest at sea or in the air.
TEST(UnitKindSets, EveryUnitKindMovesOnLandAtSeaOrInTheAirAndNoTwo) {
  for (int k = kind::army; k <= kind::boomer; ++k) {
    const int places = (k == kind::army) + is_sea_kind(k) + is_air_kind(k);
    EXPECT_EQ(places, 1) << "kind " << k;
  }
  EXPECT_FALSE(is_sea_kind(kind::city) || is_air_kind(kind::city));
}

// Only aircraft turn their symbol to the heading; the missile flies but is drawn as it stands.
TEST(UnitKindSets, OnlyAircraftShowTheirHeadingAndOnlyTheMissileIsNoEquipment) {
  for (int k = kind::army; k <= kind::boomer; ++k) {
    EXPECT_NE(is_drawn_unturned(k), is_aircraft_kind(k)) << "kind " << k;
    EXPECT_EQ(counts_as_equipment(k), k != kind::icbm) << "kind " << k;
  }
  EXPECT_TRUE(is_air_kind(kind::icbm) && !is_aircraft_kind(kind::icbm));
}

// A stored kind with a fraction names no kind, as a comparison of the stored number does.
TEST(UnitKindSets, AFractionalKindBelongsToNoSet) {
  for (float k : {2.5f, 3.0001f, 8.5f}) {
    EXPECT_FALSE(is_sea_kind(k) || is_air_kind(k) || is_drawn_unturned(k)) << k;
  }
}

}  // namespace
