// The low-fuel voice: once in a unit's move, for aircraft with 2 fuel or less.
#include <string>
#include <vector>

#include "display/load_status.h"
#include "platform/errors.h"
#include "platform/sound.h"
#include "state/game_state.h"
#include "support/game_test.h"

namespace {

using namespace game;

// The clips are loaded into the globals the warning plays from, and a delay unit of half a second
// makes its pauses measurable on the device clock. The tests compare the names and start times
// that the device recorded.
class LowFuelWarningTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    voice_fuel = platform::load_sound("sound\\Vfuel.wav", "sync,vol");
    voice_one = platform::load_sound("sound\\Vone.wav", "sync,vol");
    voice_two = platform::load_sound("sound\\Vtwo.wav", "sync,vol");
    ASSERT_GT(voice_two, 0);
    delay_unit = 0.5f;
  }

  struct Heard {
    std::string clip;
    double at;
  };
  // Returns the whole log since the test began; callers that loop over cases must cut off what was
  // there before.
  std::vector<Heard> heard() const {
    std::vector<Heard> out;
    for (const auto& r : device.records_of("sound")) out.push_back({r.detail, r.at});
    return out;
  }
  static std::vector<std::string> names(const std::vector<Heard>& h) {
    std::vector<std::string> out;
    // Drops the folder up to the backslash. In a name without one, find returns npos, and npos + 1
    // wraps to 0, which keeps the whole name.
    for (const auto& x : h) out.push_back(x.clip.substr(x.clip.find('\\') + 1));
    return out;
  }
};

TEST_F(LowFuelWarningTest, FirstCallOfAMoveSpeaksTheFuelThenTheNumber) {
  using Clips = std::vector<std::string>;
  struct Case {
    float kind, fuel;
    Clips clips;
  } cases[] = {
      {3, 2, {"Vfuel.wav", "Vtwo.wav"}},
      {4, 1, {"Vfuel.wav", "Vone.wav"}},
      {7, 0, {"Vfuel.wav"}},
      {7, -1, {"Vfuel.wav"}},
      {3, 1.5f, {"Vfuel.wav"}},
      {3, 3, {}},
      {4, 2.5f, {}},
      {2, 1, {}},
      {5, 1, {}},
      {8, 1, {}},
  };
  // Only exact 2 and 1 have a number clip, so 1.5, 0 and -1 speak the fuel clip alone. 2.5 is
  // above the limit and silent, and kinds 2, 5 and 8 are silent even with 1 fuel. The flag ends at
  // 1 in the silent cases too.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " fuel " << c.fuel);
    const std::size_t before = heard().size();
    fuel_warned = 0;
    acting_kind = c.kind;
    acting_fuel = c.fuel;
    const double start = device.now();
    warn_low_fuel_once();
    std::vector<Heard> now = heard();
    now.erase(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(names(now), c.clips);
    EXPECT_EQ(fuel_warned, 1);
    // The fuel clip and the number are a delay unit apart; a silent call takes no time.
    EXPECT_NEAR(device.now() - start, c.clips.empty() ? 0 : 0.5, 0.005);
    if (now.size() == 2) {
      EXPECT_NEAR(now[1].at - now[0].at, 0.5, 0.005);
    }
  }
}

TEST_F(LowFuelWarningTest, OnlyTheFirstCallOfAMoveCounts) {
  acting_kind = 3;
  acting_fuel = 3;
  // This silent call with 3 fuel uses up the move's one check, so the drop to 2 goes unspoken
  // until the flag is cleared.
  warn_low_fuel_once();
  acting_fuel = 2;  // burnt down later in the same move
  warn_low_fuel_once();
  EXPECT_TRUE(heard().empty());

  fuel_warned = 0;  // the next unit's move
  warn_low_fuel_once();
  warn_low_fuel_once();
  EXPECT_EQ(names(heard()), (std::vector<std::string>{"Vfuel.wav", "Vtwo.wav"}));
}

TEST_F(LowFuelWarningTest, NoGameSpeedStopsTheNumberClip) {
  acting_kind = 4;
  acting_fuel = 1;
  for (float delay : {0.0f, -1.0f}) {
    SCOPED_TRACE(delay);
    const std::size_t before = heard().size();
    delay_unit = delay;
    fuel_warned = 0;
    warn_low_fuel_once();
    std::vector<Heard> now = heard();
    // This must stop the test on failure, because now[before], the first new clip, is indexed
    // next.
    ASSERT_EQ(now.size(), before + 2);
    // With a delay of 0 or -1 the pause vanishes, so both clips start at the same moment; a
    // negative delay must not raise an error.
    EXPECT_NEAR(now.back().at, now[before].at, 0.005);
    EXPECT_EQ(platform::pending_error_code(), 0);
  }
}

}  // namespace
