// The move check: which steps are refused, stored or taken back, and where each sends the move,
// for armies on their own, armies aboard a ship, and computer empires' units.
#include <gtest/gtest.h>

#include <string>

#include "state/unit_loaders.h"
#include "unit_phase_fixture.h"

namespace {

using namespace game;
using turn_test::UnitPhaseTest;

class MoveCheckTest : public UnitPhaseTest {};

// What the acting army's record holds after the check.
enum class Record {
  Unchanged,    // as before the step: nothing stored, or the step taken back
  AtAim,        // the step stored
  AtCarrier,    // back where its move began, at its carrier
  AboardFound,  // on the carrier that the search found, and linked to it
};

TEST_F(MoveCheckTest, EachStepGoesWhereItsGroundCarrierClickAndPathSend) {
  struct Row {
    const char* name;
    int empire;
    bool carried;  // aboard ship 3, which stands at sea
    int aim_x;     // kSeaX or kLandX: the army's blocking colour or not
    float found_kind, speed, left, right, found, path, click_phase;
    Next next;
    Record record;
  };
  const float ship = kind::ship, bomber = kind::bomber;
  const Row rows[] = {
      {"a step onto the sea is refused", kHuman, false, kSeaX, 0, 0, 1, 0, 0, 1, 0, Next::Orders,
       Record::Unchanged},
      {"an army at sea boards a ship in speed mode", kHuman, false, kSeaX, ship, 1, 1, 0, 1, 0, 0,
       Next::Advance, Record::AboardFound},
      {"an army boards a bomber along a clear path", kHuman, false, kLandX, bomber, 1, 1, 0, 1, 1,
       0, Next::Advance, Record::AboardFound},
      {"a click on a clear path ends a speed run", kHuman, false, kLandX, 0, 1, 1, 0, 0, 1, 0,
       Next::EndMove, Record::AtAim},
      {"an ordinary step on a clear path fights", kHuman, false, kLandX, 0, 0, 1, 0, 0, 1, 0,
       Next::Combat, Record::AtAim},
      // A space pressed now leaves the unit where it stood before the step.
      {"a step across the sea is not kept", kHuman, false, kLandX, 0, 0, 1, 0, 0, 0, 0,
       Next::Orders, Record::Unchanged},
      {"a speed-mode pass steps on without fighting", kHuman, false, kLandX, 0, 1, 0, 0, 0, 1, 0,
       Next::Orders, Record::AtAim},
      {"a speed-mode click across the sea neither stops nor stays", kHuman, false, kLandX, 0, 1, 1,
       0, 0, 0, 0, Next::Orders, Record::Unchanged},
      {"a rider leaves with an ordinary step", kHuman, true, kLandX, 0, 0, 1, 0, 0, 1, 0,
       Next::Combat, Record::AtAim},
      {"a rider not yet decided goes back to its orders", kHuman, true, kLandX, 0, 0, 0, 0, 0, 1, 0,
       Next::Orders, Record::AtAim},
      {"a rider that stays aboard ends its move at its carrier", kHuman, true, kLandX, 0, 1, 0, 1,
       0, 1, 2, Next::Advance, Record::AtCarrier},
      {"a rider leaves in speed mode", kHuman, true, kLandX, 0, 1, 1, 0, 0, 1, 0, Next::EndMove,
       Record::AtAim},
      {"a computer's step onto its blocking colour holds", kComputer, false, kSeaX, 0, 0, 1, 0, 0,
       1, 0, Next::EndMove, Record::Unchanged},
      {"a computer's speed-mode step across the sea holds", kComputer, false, kLandX, 0, 1, 1, 0, 0,
       0, 0, Next::EndMove, Record::Unchanged},
      {"a computer's rider not yet decided holds at its carrier", kComputer, true, kLandX, 0, 1, 0,
       0, 0, 1, 0, Next::EndMove, Record::AtCarrier},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    units.fill(0);
    acting_empire = static_cast<float>(r.empire);
    acting_kind = kind::army;
    acting_number = 0;
    blocking_color = 1;
    // The army's move began at its carrier at sea, or on land; its record still says so.
    const float start_x = r.carried ? 310 : kLandX - 10;
    place(r.empire, kind::army, 0, start_x, kY);
    units(r.empire, kind::army, 0, unit_field::heading) = 90;
    if (r.carried) {
      place(r.empire, kind::ship, 3, start_x, kY);
      units(r.empire, kind::ship, 3, unit_field::load) = 1;
      ride(r.empire, kind::army, 0, kind::ship, 3);
    }
    load_acting_unit();
    const float target_y = kY + 10;
    if (r.found_kind != 0)
      place(r.empire, static_cast<int>(r.found_kind), 3, r.aim_x + 2, target_y);
    aim_x = static_cast<float>(r.aim_x);
    aim_y = target_y;
    acting_heading = 45;
    pole_crossed = 0;
    found_carrier_kind = r.found_kind;
    found_carrier_number = 3;
    speed_mode = r.speed;
    mouse_left = r.left;
    mouse_right = r.right;
    carrier_found = r.found;
    path_clear = r.path;
    carry_click_phase = r.click_phase;
    const std::size_t records_before = device.records().size();

    EXPECT_EQ(check_and_commit_move(), r.next);

    const float x = units(r.empire, kind::army, 0, unit_field::x);
    const float y = units(r.empire, kind::army, 0, unit_field::y);
    switch (r.record) {
      case Record::Unchanged:
        EXPECT_EQ(x, start_x);
        EXPECT_EQ(y, kY);
        EXPECT_EQ(units(r.empire, kind::army, 0, unit_field::heading), 90);
        break;
      case Record::AtAim:
        EXPECT_EQ(x, r.aim_x);
        EXPECT_EQ(y, target_y);
        break;
      case Record::AtCarrier:
        EXPECT_EQ(x, start_x);
        EXPECT_EQ(y, kY);
        EXPECT_EQ(units(r.empire, kind::army, 0, unit_field::carrier_kind), kind::ship);
        break;
      case Record::AboardFound:
        EXPECT_EQ(units(r.empire, kind::army, 0, unit_field::carrier_kind), r.found_kind);
        EXPECT_EQ(units(r.empire, kind::army, 0, unit_field::carrier_number), 3);
        EXPECT_EQ(x, r.aim_x + 2);
        EXPECT_EQ(y, target_y);
        break;
    }
    if (r.empire == kComputer) {
      EXPECT_EQ(speed_mode, 0);
    }
    // A refusal is silent.
    if (r.record == Record::Unchanged && r.aim_x == kSeaX) {
      EXPECT_EQ(device.records().size(), records_before);
    }
  }
}

}  // namespace
