// The movement world with the game's sounds loaded, and riders put aboard their carriers, for
// the carrying tests.
#pragma once

#include <string>
#include <vector>

#include "display/sounds.h"
#include "movement/carrying.h"
#include "movement_fixture.h"

namespace movement_test {

class CarryingTest : public MovementTest {
 protected:
  void SetUp() override {
    MovementTest::SetUp();
    game::load_sounds();
    game::draw_color = game::empire_color(1);
  }

  // Puts a unit of empire 1 aboard carrier (kind, number), at the carrier's position.
  static void aboard(int kind, int number, int carrier_kind, int carrier_number) {
    namespace f = game::unit_field;
    place(1, kind, number, game::units(1, carrier_kind, carrier_number, f::x),
          game::units(1, carrier_kind, carrier_number, f::y));
    game::units(1, kind, number, f::carrier_kind) = static_cast<float>(carrier_kind);
    game::units(1, kind, number, f::carrier_number) = static_cast<float>(carrier_number);
  }
  static void set_load(int empire, int kind, int number, float load) {
    game::units(empire, kind, number, game::unit_field::load) = load;
  }

  // The clips started so far, by the file each was loaded from.
  std::vector<std::string> clips() const {
    std::vector<std::string> out;
    for (const auto& r : device.records_of("sound")) out.push_back(r.detail);
    return out;
  }
};

}  // namespace movement_test
