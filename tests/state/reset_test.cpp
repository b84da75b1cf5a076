// The game state's bounds and its reset to the start.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/audio_output.h"
#include "platform/errors.h"
#include "platform/pages.h"
#include "platform/sound.h"
#include "state/game_state.h"
#include "support/game_test.h"

namespace {

using testing_support::GameTest;
using ResetTest = GameTest;

// Walks the table's flat storage through data() and size(), so one check serves a table of any
// number of dimensions. Text must be empty; a number must be zero with its sign bit clear, because
// -0.0f compares equal to 0 and would otherwise pass.
template <class Table>
bool all_cleared(const Table& table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& cell = table.data()[i];
    // decltype(cell) is a reference to const, so it is decayed before the comparison; without that
    // a text table would fall into the numeric branch, which does not compile for strings.
    if constexpr (std::is_same_v<std::decay_t<decltype(cell)>, std::string>) {
      if (!cell.empty()) return false;
    } else if (cell != 0 || std::signbit(cell)) {
      return false;
    }
  }
  return true;
}

// Upper subscripts are inclusive: cities(30, 5) is the last element, and 31 or 6 is one too far.
// The last case is a refused one and leaves code 9 pending, which the fixture's TearDown would
// report as a failure without expect_error(9).
TEST_F(ResetTest, TablesAcceptTheirLastElementsAndRefuseOnePast) {
  expect_error(9);
  struct Case {
    const char* what;
    std::function<void()> touch;
    bool ok;
  } cases[] = {
      {"cities(30, 5)", [] { game::cities(30, 5) = 1; }, true},
      {"cities(0, 0)", [] { game::cities(0, 0) = 1; }, true},
      {"cities(31, 0)", [] { game::cities(31, 0) = 1; }, false},
      {"cities(0, 6)", [] { game::cities(0, 6) = 1; }, false},
      {"cities(-1, 0)", [] { game::cities(-1, 0) = 1; }, false},
      {"units(11, 11, 11, 12)", [] { game::units(11, 11, 11, 12) = 1; }, true},
      {"units(12, 0, 0, 0)", [] { game::units(12, 0, 0, 0) = 1; }, false},
      {"units(0, 0, 0, 13)", [] { game::units(0, 0, 0, 13) = 1; }, false},
      {"terrain(640, 352)", [] { game::terrain(640, 352) = 1; }, true},
      {"terrain(641, 0)", [] { game::terrain(641, 0) = 1; }, false},
      {"terrain(0, 353)", [] { game::terrain(0, 353) = 1; }, false},
      {"targets(20, 2)", [] { game::targets(20, 2) = 1; }, true},
      {"targets(21, 0)", [] { game::targets(21, 0) = 1; }, false},
      {"message_fields(100, 3)", [] { game::message_fields(100, 3) = 1; }, true},
      {"message_fields(100, 4)", [] { game::message_fields(100, 4) = 1; }, false},
      {"messages(100)", [] { game::messages(100) = "x"; }, true},
      {"messages(101)", [] { game::messages(101) = "x"; }, false},
      {"kind_shape(10, 10)", [] { game::kind_shape(10, 10) = "x"; }, true},
      {"kind_shape(11, 0)", [] { game::kind_shape(11, 0) = "x"; }, false},
      {"outline_piece(56)", [] { game::outline_piece(56) = "x"; }, true},
      {"outline_piece(57)", [] { game::outline_piece(57) = "x"; }, false},
      {"banner_image(5376)", [] { game::banner_image(5376) = 1; }, true},
      {"banner_image(5377)", [] { game::banner_image(5377) = 1; }, false},
      {"unit_count(10, 10)", [] { game::unit_count(10, 10) = 1; }, true},
      {"unit_count(11, 0)", [] { game::unit_count(11, 0) = 1; }, false},
      {"empire_name(10)", [] { game::empire_name(10) = "x"; }, true},
      {"empire_name(11)", [] { game::empire_name(11) = "x"; }, false},
      {"owned_count(30)", [] { game::owned_count(30) = 1; }, true},
      {"owned_count(31)", [] { game::owned_count(31) = 1; }, false},
  };
  for (const auto& c : cases) {
    // A refused access leaves its code pending, so it is cleared before each touch; otherwise the
    // next accepted case would seem to have failed.
    platform::reset_error_state();
    c.touch();
    EXPECT_EQ(platform::pending_error_code(), c.ok ? 0 : 9) << c.what;
  }
}

// Leaves a mark in the last element of the large tables, in scalars of every kind and in the
// run-time state, as a game in progress would.
void dirty_the_state() {
  game::units(11, 11, 11, 12) = 5;
  // A negative zero passes a comparison with 0, so only the sign test in all_cleared can tell that
  // the reset missed it.
  game::units(0, 0, 0, 0) = -0.0f;
  game::terrain(640, 352) = 8;
  game::kind_shape(10, 10) = "BU2";
  game::messages(100) = "text";
  game::banner_image(5376) = 3;
  game::cities(30, 5) = 9;
  game::acting_empire = 3;
  game::tgt = 4;
  game::delay_unit = -0.0f;
  game::message_text = "a message long enough to live outside the string itself";
  game::voice_production = 17;
  game::end_screen_image = -1;
  game::data_read_position = 42;
  // The trap does nothing; it is there so that expect_start_state can see the reset remove it.
  platform::install_error_trap([] {});
}

// Looks at everything that dirty_the_state marks, and also that no error is being handled. A mark
// added there needs its check here, or a variable the reset misses goes unnoticed.
void expect_start_state() {
  EXPECT_TRUE(all_cleared(game::units));
  EXPECT_TRUE(all_cleared(game::terrain));
  EXPECT_TRUE(all_cleared(game::kind_shape));
  EXPECT_TRUE(all_cleared(game::messages));
  EXPECT_TRUE(all_cleared(game::banner_image));
  EXPECT_TRUE(all_cleared(game::cities));
  EXPECT_EQ(game::acting_empire, 0);
  EXPECT_EQ(game::tgt, 0);
  EXPECT_FALSE(std::signbit(game::delay_unit));
  EXPECT_EQ(game::message_text, "");
  EXPECT_EQ(game::voice_production, 0);
  EXPECT_EQ(game::end_screen_image, 0);
  EXPECT_EQ(game::data_read_position, 0);
  EXPECT_FALSE(platform::error_trap_installed());
  EXPECT_FALSE(platform::handling_error());
}

TEST_F(ResetTest, ResetClearsEveryKindOfVariableToTheLastElement) {
  dirty_the_state();
  // Taken after the long message has made the string grow and before the reset, so that the
  // comparison below shows whether the storage was kept.
  const auto capacity = game::message_text.capacity();
  game::reset_all_variables();
  expect_start_state();
  // An emptied string keeps its storage for the next assignment.
  EXPECT_EQ(game::message_text.capacity(), capacity);
  game::message_text = "again";
  EXPECT_EQ(game::message_text, "again");
}

TEST_F(ResetTest, ASecondResetChangesNothing) {
  dirty_the_state();
  game::reset_all_variables();
  game::reset_all_variables();
  expect_start_state();
}

TEST_F(ResetTest, BoundsSurviveTheReset) {
  expect_error(9);
  dirty_the_state();
  game::reset_all_variables();
  // The write inside the bounds comes first, since the code left by the refused one would still be
  // pending when the accepted one is checked.
  game::cities(30, 5) = 1;
  EXPECT_EQ(platform::pending_error_code(), 0);
  game::cities(31, 0) = 1;
  EXPECT_EQ(platform::pending_error_code(), 9);
}

TEST_F(ResetTest, ResetReleasesImagesAndSoundsButOpensNoAudio) {
  expect_error(5);
  game::reset_all_variables();
  // Checked before any sound is loaded, so that nothing but resets can have opened the audio.
  EXPECT_EQ(platform::audio_mode(), platform::AudioMode::Closed);

  game::screen_image = platform::create_image(640, 480, 256);
  game::sound_shields = platform::load_sound("Sound\\shields.wav", "sync,vol");
  ASSERT_GE(game::sound_shields, 2);
  // The reset sets both variables to 0, so the numbers are copied first; they are what is left to
  // ask the platform about the released image and clip.
  const int32_t image = game::screen_image, sound = game::sound_shields;
  game::reset_all_variables();
  EXPECT_EQ(game::screen_image, 0);
  EXPECT_EQ(game::sound_shields, 0);
  EXPECT_EQ(platform::find_image(image), nullptr);
  platform::play_sound(sound);  // no longer a loaded clip
  EXPECT_EQ(platform::pending_error_code(), 5);
}

}  // namespace
