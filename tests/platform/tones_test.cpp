// Tones and melodies on the test device: what sounds, when it starts, and how long the game waits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/runtime.h"
#include "platform/tone_queue.h"
#include "platform/tones.h"
#include "support/platform_test.h"

namespace {

using testing_support::PlatformTest;

constexpr double kFrame = 1.0 / platform::kSampleRate;

struct Heard {
  double at;
  double frequency;
  double seconds;
};

// The notes on record, read back from their "261.63 Hz 0.25 s" details.
std::vector<Heard> notes_of(const platform::HeadlessDevice& device) {
  std::vector<Heard> out;
  for (const auto& r : device.records_of("note")) {
    Heard h{r.at, 0, 0};
    std::sscanf(r.detail.c_str(), "%lf Hz %lf s", &h.frequency, &h.seconds);
    out.push_back(h);
  }
  return out;
}

class ToneTest : public PlatformTest {};

TEST_F(ToneTest, FrequencyAndTicksOutsideTheirRangesRaiseError5AndPlayNothing) {
  struct Case {
    double frequency, ticks;
    bool plays;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {{36, 1, false},   {32768, 1, false}, {36.99, 1, false},
                        {-440, 1, false}, {440, -1, false},  {440, 65536, false},
                        {nan, 1, false},  {440, nan, false}, {37, 1, true},
                        {32767, 1, true}, {0, 1, true},      {440, 65535, true}};
  for (const Case& c : cases) {
    platform::reset_runtime();
    const std::size_t before = device.records_of("tone").size();
    platform::play_tone(c.frequency, c.ticks);
    EXPECT_EQ(platform::pending_error_code(), c.plays ? 0 : 5) << c.frequency << " " << c.ticks;
    EXPECT_EQ(device.records_of("tone").size() - before, c.plays ? 1u : 0u) << c.frequency;
  }
}

TEST_F(ToneTest, ZeroTicksPlaysNothingAndDoesNotWait) {
  platform::play_music_macro("MB L4 c");
  platform::play_tone(440, 0);
  EXPECT_EQ(device.now(), 0);
  EXPECT_TRUE(device.records_of("tone").empty());
  EXPECT_EQ(platform::pending_error_code(), 0);
}

TEST_F(ToneTest, EachToneStartsWhenTheOneBeforeHasEndedAndTheGameWaitsForThatStart) {
  // One tick is 1211 frames; cut to whole periods 200 Hz and 100 Hz both keep 1103, a rest all.
  platform::play_tone(200, 1);
  EXPECT_EQ(device.now(), 0);  // started at once: no wait for its end
  platform::play_tone(100, 1);
  EXPECT_NEAR(device.now(), 1103 * kFrame, 1e-12);
  platform::play_tone(0, 1);
  EXPECT_NEAR(device.now(), 2206 * kFrame, 1e-12);
  platform::play_tone(500, 2);
  EXPECT_NEAR(device.now(), 3417 * kFrame, 1e-12);
  const auto tones = device.records_of("tone");
  ASSERT_EQ(tones.size(), 4u);
  EXPECT_EQ(tones[0].detail, "200 Hz 1 ticks");
  EXPECT_EQ(tones[3].detail, "500 Hz 2 ticks");
  EXPECT_NEAR(tones[3].at, 3417 * kFrame, 1e-12);
}

TEST_F(ToneTest, WithAnErrorPendingATonePlaysNothingButMelodyAndAlertStillSound) {
  platform::raise_error(9);
  platform::play_tone(440, 1);
  EXPECT_TRUE(device.records_of("tone").empty());
  platform::raise_error(9);
  platform::play_alert_tone();
  platform::raise_error(9);
  platform::play_music_macro("L64a");
  EXPECT_EQ(device.records_of("tone").size(), 1u);
  EXPECT_EQ(device.records_of("melody").size(), 1u);
}

TEST_F(ToneTest, TheAlertToneIsQueuedWithoutWaitingThenAFixedQuarterSecondPause) {
  platform::play_music_macro("MB L8 c");  // 0.25 s still to play
  platform::play_alert_tone();
  EXPECT_DOUBLE_EQ(device.now(), 0.25);
  const auto tones = device.records_of("tone");
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_EQ(tones[0].detail, "783.99 Hz 0.2 s");
  EXPECT_NEAR(tones[0].at, 0.25, kFrame);  // after the melody, during the pause's end
  platform::play_tone(100, 1);             // waits for the alert tone's 0.2 s, cut to periods
  EXPECT_NEAR(device.now(), 0.45, 0.002);
}

TEST_F(ToneTest, AWaitTakesTheBoundarySoClosingEndsTheGameDuringAMelody) {
  device.close_at(0.3);
  EXPECT_THROW(platform::play_music_macro("L1 c"), platform::ProgramExit);
  EXPECT_LT(device.now(), 0.35);
}

// Melodies: the notes, their pitches and how long the game waits, settings carried over.
struct MelodyCase {
  const char* name;
  const char* before;  // played first, for the settings it leaves
  const char* macro;
  double seconds;
  std::vector<double> pitches;
};

void PrintTo(const MelodyCase& c, std::ostream* out) {
  *out << '"' << c.before << "\" then \"" << c.macro << '"';
}

class MelodyTest : public PlatformTest, public ::testing::WithParamInterface<MelodyCase> {};

TEST_P(MelodyTest, PlaysItsNotesAndHoldsTheGameUntilTheyHavePlayed) {
  const MelodyCase& c = GetParam();
  platform::play_music_macro(c.before);
  const double start = device.now();
  const std::size_t notes_before = notes_of(device).size();
  platform::play_music_macro(c.macro);
  EXPECT_EQ(platform::pending_error_code(), 0);
  EXPECT_NEAR(device.now() - start, c.seconds, 2 * kFrame);
  const auto notes = notes_of(device);
  ASSERT_EQ(notes.size() - notes_before, c.pitches.size());
  for (std::size_t i = 0; i < c.pitches.size(); ++i)
    EXPECT_NEAR(notes[notes_before + i].frequency, c.pitches[i], 0.01) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Melodies, MelodyTest,
    ::testing::Values(
        // The theme tune: sixteenths, then quarters.
        MelodyCase{"ThemeTune", "", "l16o2fgl4do1b", 1.25, {349.23, 392.00, 293.66, 246.94}},
        MelodyCase{"TwoOctavesOfSixtyFourths",
                   "",
                   "L64O3cdefgabO4cdefgab",
                   0.4375,
                   {523.25, 587.33, 659.26, 698.46, 783.99, 880.00, 987.77, 1046.50, 1174.66,
                    1318.51, 1396.91, 1567.98, 1760.00, 1975.53}},
        MelodyCase{"TopOctave", "", "o5l64ca", 0.0625, {2093.00, 3520.00}},
        // Start values: O4, L4, T120.
        MelodyCase{"StartValues", "", "c", 0.5, {1046.50}},
        // Dots each add half the addition before.
        MelodyCase{"OneDot", "", "o2c.", 0.75, {261.63}},
        MelodyCase{"TwoDots", "", "o2c4..", 0.875, {261.63}},
        MelodyCase{"DottedEighthThenSixteenth", "", "o2c8.c16", 0.5, {261.63, 261.63}},
        // Sharps, flats, case and blanks.
        MelodyCase{"SharpsAndFlats", "", "o2 a# A+ a-", 1.5, {466.16, 466.16, 415.30}},
        MelodyCase{"CapitalsAndBlanks", "", "O 2 L 8 C", 0.25, {261.63}},
        MelodyCase{"Tempo60", "", "T60 o2 a", 1.0, {440.00}},
        // The octave and length carry over from the string before.
        MelodyCase{"OctaveAfterTheTheme", "l16o2fgl4do1b", "L64a", 0.03125, {220.00}},
        MelodyCase{"OctaveAfterO2", "o2L8c", "L64a", 0.03125, {440.00}},
        MelodyCase{"OctaveAfterO5", "o5l64ca", "L64cd", 0.0625, {2093.00, 2349.32}},
        MelodyCase{
            "OctaveAndLengthAfterTwoOctaves", "L64O3cdefgabO4cdefgab", "b", 0.03125, {1975.53}},
        MelodyCase{"OctaveAndLengthAfterTheTheme", "l16o2fgl4do1b", "b", 0.5, {246.94}},
        // Tempo and articulation carry over too; MS and ML change the gap, not the length.
        MelodyCase{"TempoAndStaccatoCarryOver", "T240 MS", "o2 a", 0.25, {440.00}},
        MelodyCase{"LegatoKeepsTheLength", "ML", "o2 L8 a", 0.25, {440.00}},
        // Nothing to play: no wait.
        MelodyCase{"NothingToPlay", "", "O3 L8", 0.0, {}}),
    [](const ::testing::TestParamInfo<MelodyCase>& info) { return std::string(info.param.name); });

TEST_F(ToneTest, InTheBackgroundTheGameGoesOnAndTheNextForegroundWaitCoversIt) {
  platform::play_music_macro("MB o2 L4 c d");
  EXPECT_EQ(device.now(), 0);
  platform::play_tone(500, 1);  // starts when the melody has played
  EXPECT_NEAR(device.now(), 1.0, kFrame);
  platform::play_music_macro("MF L64 e");
  EXPECT_NEAR(device.now(), 1.0 + 1191 * kFrame + 0.03125, 2 * kFrame);
  const auto melodies = device.records_of("melody");
  ASSERT_EQ(melodies.size(), 2u);
  EXPECT_NEAR(melodies[1].at, 1.0 + 1191 * kFrame, kFrame);
}

TEST_F(ToneTest, AFullQueueHoldsTheGameUntilTheFirstPieceHasPlayed) {
  std::string melody = "MB L64 o2 ";
  melody.append(platform::kToneQueueCapacity + 1, 'c');
  const uint64_t before = platform::tone_pieces_queued();
  platform::play_music_macro(melody);
  EXPECT_NEAR(device.now(), 0.03125, kFrame);  // room for the last note once the first ended
  EXPECT_EQ(platform::tone_pieces_queued() - before, platform::kToneQueueCapacity + 1);
}

TEST_F(ToneTest, AStringItCannotReadRaisesError5AfterPlayingWhatCameBefore) {
  const char* bad[] = {"O7",  "O",  "L0", "L65", "T31", "T256",     "V101",
                       "c65", "c0", "X",  "MX",  "M",   "o2 c ; d", "P4"};
  for (const char* macro : bad) {
    platform::reset_runtime();
    platform::play_music_macro(macro);
    EXPECT_EQ(platform::pending_error_code(), 5) << macro;
  }
  platform::reset_runtime();
  const double start = device.now();
  platform::play_music_macro("o2 L8 c d Q e");
  EXPECT_EQ(platform::pending_error_code(), 5);
  EXPECT_NEAR(device.now() - start, 0.5, 2 * kFrame);  // c and d, not e
  platform::handle_pending_events();
  platform::play_music_macro("c");  // the octave and length the string set before its fault
  EXPECT_NEAR(notes_of(device).back().frequency, 261.63, 0.01);
  EXPECT_NEAR(notes_of(device).back().seconds, 0.25, 1e-9);
}

}  // namespace
