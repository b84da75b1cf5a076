// A game ready for the turn loop: the built-in tables, a human empire 1 ("HUNK ") and a computer
// empire 2 ("Red."), on the small world of sea around one land block.
#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/turn_hook.h"
#include "support/placers.h"
#include "turn/turn_loop.h"
#include "turn_fixture.h"

namespace turn_test {

class UnitPhaseTest : public TurnTest {
 protected:
  static constexpr int kHuman = 1, kComputer = 2;
  // Points at sea west of the land block and on it, at a height that crosses both.
  static constexpr int kSeaX = 120, kLandX = 250, kY = 140;

  void SetUp() override {
    TurnTest::SetUp();
    load_built_in_tables();
    make_small_world();
    game::empire_count = 2;
    game::empire_color(0) = 2;
    game::empire_color(kHuman) = 4;
    game::empire_color(kComputer) = 9;
  }

  // A unit on the map whose last move started where it stands.
  static void place(int empire, int kind, int number, float x, float y) {
    testing_support::place_unit(empire, kind, number, x, y);
  }
  static void guard(int empire, int kind, int number) {
    game::units(empire, kind, number, game::unit_field::guard) = 1;
  }
  static void ride(int empire, int kind, int number, int carrier_kind, int carrier_number) {
    using namespace game;
    units(empire, kind, number, unit_field::carrier_kind) = static_cast<float>(carrier_kind);
    units(empire, kind, number, unit_field::carrier_number) = static_cast<float>(carrier_number);
  }

  // One unit phase of `empire` and `kind`, with its blocking colour.
  static void run_phase(int empire, int kind) {
    game::acting_empire = static_cast<float>(empire);
    game::acting_kind = static_cast<float>(kind);
    game::blocking_color = game::is_sea_kind(static_cast<float>(kind)) ? 8 : 1;
    game::run_unit_phase();
  }

  // The production voice's starts from the device's record `from` on, each as the number of
  // slots taken up before it since then (a slot's take-up centres the pointer once).
  std::vector<int> voice_after_take_ups(std::size_t from = 0) const {
    std::vector<int> out;
    int take_ups = 0;
    const auto& records = device.records();
    for (std::size_t i = from; i < records.size(); ++i) {
      const auto& r = records[i];
      if (r.kind == "warp") ++take_ups;
      if (r.kind == "sound" && r.detail == "sound\\Vproduction.wav") out.push_back(take_ups);
    }
    return out;
  }
  // How often the clip loaded by the name `clip` has been started.
  int heard(const std::string& clip) const {
    int n = 0;
    for (const auto& r : device.records_of("sound")) n += r.detail == clip;
    return n;
  }
  int take_ups() const { return static_cast<int>(device.records_of("warp").size()); }
};

}  // namespace turn_test
