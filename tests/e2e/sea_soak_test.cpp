// The default deal of six with every empire put to sea as the first turn begins: two ships, two
// subs and an army aboard, played by the computer for a hundred turns with no error, no message
// box, no wait for the player and the shared table rules kept at every empire turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "computer_game.h"
#include "platform/errors.h"
#include "platform/headless/headless_device.h"
#include "state/game_state.h"
#include "state/turn_hook.h"
#include "support/invariants.h"
#include "support/placers.h"

namespace {

using namespace game;

constexpr int kEmpires = 6;
constexpr int kSlots = 11;  // numbers 0 to 10
constexpr int kSeaKinds[] = {kind::ship, kind::sub};

std::vector<std::string>* g_findings = nullptr;

void note(const std::string& what) {
  if (!g_findings) return;
  std::ostringstream line;
  line << "turn " << turn_number << " empire " << acting_empire << ": " << what;
  g_findings->push_back(line.str());
}

// Every error the game would report, with the unit that acted; the game then goes on.
void noting_trap() {
  std::ostringstream what;
  what << "error " << platform::get_error_code() << " at line " << platform::get_error_line()
       << " (acting " << acting_empire << "," << acting_kind << "," << acting_number << ")";
  note(what.str());
}

// What became of the ships and subs, seen from one empire-turn moment to the next: the hits
// they made, and the ones that left the map other than into the reserve. A ship or sub that
// appears was given by the harness or called up from the reserve, as no city orders one.
class SeaWar {
 public:
  void look() {
    for (int e = 1; e <= kEmpires; ++e) {
      for (std::size_t i = 0; i < std::size(kSeaKinds); ++i) {
        const int k = kSeaKinds[i];
        int gone = 0, appeared = 0;
        for (int n = 0; n < kSlots; ++n) {
          const bool live = units(e, k, n, unit_field::x) != 0;
          const float kills = live ? units(e, k, n, unit_field::kills) : 0;
          Slot& was = slots_[e][i][n];
          if (live && was.live && kills > was.kills)
            hits_[i] += static_cast<int>(kills - was.kills);
          gone += was.live && !live;
          appeared += !was.live && live;
          was = {live, kills};
        }
        const int reserve = static_cast<int>(reserve_count(e, k));
        const int reserved = reserve - reserve_[e][i] + appeared;
        reserve_[e][i] = reserve;
        if (gone > reserved) lost_[i] += gone - reserved;
        reserved_[i] += std::min(gone, std::max(reserved, 0));
      }
    }
  }
  std::string summary() const {
    std::ostringstream out;
    out << "the sea war: ships made " << hits_[0] << " hits and subs " << hits_[1] << "; "
        << lost_[0] << " ships and " << lost_[1] << " subs were lost, " << reserved_[0]
        << " ships and " << reserved_[1] << " subs went into the reserve";
    return out.str();
  }

 private:
  struct Slot {
    bool live = false;
    float kills = 0;
  };
  std::array<std::array<std::array<Slot, kSlots>, 2>, kEmpires + 1> slots_{};
  std::array<std::array<int, 2>, kEmpires + 1> reserve_{};
  std::array<int, 2> hits_{};
  std::array<int, 2> lost_{};
  std::array<int, 2> reserved_{};
};

// The city of another empire nearest to any of `empire`'s: its fleet goes to sea toward it.
void nearest_enemy_city(int empire, float& x, float& y) {
  float best = 1e9f;
  for (int own = 1; own <= static_cast<int>(city_count); ++own) {
    if (cities(own, city_field::owner) != empire || cities(own, city_field::x) == 0) continue;
    for (int other = 1; other <= static_cast<int>(city_count); ++other) {
      const float owner = cities(other, city_field::owner);
      if (owner == empire || owner == 0 || cities(other, city_field::x) == 0) continue;
      const float d = std::hypot(cities(other, city_field::x) - cities(own, city_field::x),
                                 cities(other, city_field::y) - cities(own, city_field::y));
      if (d < best) {
        best = d;
        x = cities(other, city_field::x);
        y = cities(other, city_field::y);
      }
    }
  }
}

TEST(Soak, TheDefaultDealOfSixWithFleetsAtSeaPlaysAHundredTurns) {
  constexpr float kTurns = 100;
  platform::HeadlessDevice device;
  // The clock seeds the deal: in this one subs intercept ships, and armies go ashore from them.
  device.set_time_of_day(777);
  computer_game::script_default_deal(device);
  std::vector<std::string> findings;
  g_findings = &findings;
  SeaWar war;
  bool given = false;
  const computer_game::Outcome outcome =
      computer_game::play_until(device, kTurns, noting_trap, [&](TurnMoment moment) {
        if (!given) {
          given = true;
          for (int e = 1; e <= kEmpires; ++e) {
            float x = 0, y = 0;
            nearest_enemy_city(e, x, y);
            if (!testing_support::give_fleet(e, x, y)) note("no open sea by the empire's cities");
          }
        }
        for (const std::string& broken : testing_support::table_invariant_violations())
          note(broken + (moment == TurnMoment::Start ? " at the start" : " at the end"));
        war.look();
      });
  g_findings = nullptr;
  for (const auto& box : device.records_of("box")) findings.push_back("message box " + box.detail);
  EXPECT_EQ(outcome.failure, "");
  EXPECT_EQ(outcome.exit_code, 0);
  EXPECT_EQ(outcome.last_turn, kTurns + 1);
  std::string report;
  for (std::size_t i = 0; i < findings.size() && i < 40; ++i) report += findings[i] + "\n";
  EXPECT_TRUE(findings.empty()) << findings.size() << " findings\n" << report;
  // No empire here builds aircraft: every interception is of a ship.
  int interceptions = 0;
  for (const auto& clip : device.records_of("sound"))
    interceptions += clip.detail == "sound\\Vintercepting.wav";
  const std::string summary =
      war.summary() + "; " + std::to_string(interceptions) + " interceptions";
  std::cout << summary << "\n";
  RecordProperty("sea_war", summary);
}

}  // namespace
