// The sound cues: which clip, tone or melody each one plays, and how long the game waits for it.
#include <string>
#include <vector>

#include "display/sounds.h"
#include "platform/errors.h"
#include "support/game_test.h"

namespace {

using namespace game;

// Calls the sound cues one by one and checks what the test device logged for them: records with a
// kind, a detail text and a start time, read together with the device's clock. Clips must return
// at once, tones queue behind one another, melodies hold the game until their last note ends, and
// the composites put a pause between a tone and a clip. Records pile up during a test, so the
// checks look at the newest one or at what was added since a mark. Octave and note length outlive
// a melody, which makes the order of the melody calls part of what is tested.
class SoundCueTest : public testing_support::GameTest {
 protected:
  // The base fixture is set up before load_sounds runs, so each test body starts with the device
  // ready and the sounds loaded.
  void SetUp() override {
    GameTest::SetUp();
    load_sounds();
  }

  // The details of every record of `kind`.
  std::vector<std::string> heard(const char* kind) const {
    // The result is a copy in the order of the records and does not follow later ones, so a test
    // calls this again after the next cue.
    std::vector<std::string> details;
    for (const auto& r : device.records_of(kind)) details.push_back(r.detail);
    return details;
  }
};

struct ClipCue {
  const char* name;
  void (*cue)();
  const char* file;
};

TEST_F(SoundCueTest, EachClipCueStartsItsClipAndReturnsAtOnce) {
  // Paths are compared letter for letter, including the mix of "Sound" and "sound". The three
  // shields cues share one clip, so only the traced name tells which of them failed.
  const ClipCue cues[] = {
      {"say_marine", say_marine, "sound\\Vmarine.wav"},
      {"say_airborne", say_airborne, "sound\\Vairborn.wav"},
      {"play_glue", play_glue, "sound\\glue.wav"},
      {"play_bomb_away", play_bomb_away, "sound\\bombaway.wav"},
      {"play_shields", play_shields, "Sound\\shields.wav"},
      {"say_fuel", say_fuel, "sound\\Vfuel.wav"},
      {"say_one", say_one, "sound\\Vone.wav"},
      {"say_two", say_two, "sound\\Vtwo.wav"},
      {"play_crash", play_crash, "sound\\crash.wav"},
      {"say_refueler", say_refueler, "sound\\Vrefueler.wav"},
      {"play_shields_2", play_shields_2, "Sound\\shields.wav"},
      {"play_shields_3", play_shields_3, "Sound\\shields.wav"},
      {"say_counting_down", say_counting_down, "sound\\Vcountingdown.wav"},
      {"say_go_for_launch", say_go_for_launch, "sound\\Vgoforlaunch.wav"},
      {"play_fireball", play_fireball, "Sound\\fireball.wav"},
      {"say_intercepting", say_intercepting, "sound\\Vintercepting.wav"},
      {"say_embark_order", say_embark_order, "sound\\Vembarkorder.wav"},
      {"say_away", say_away, "sound\\Vaway.wav"},
      {"say_select_city", say_select_city, "sound\\Vselectcity.wav"},
      {"say_production", say_production, "sound\\Vproduction.wav"},
      {"say_on_guard", say_on_guard, "sound\\Vonguard.wav"},
      {"say_reserve", say_reserve, "sound\\vreserve.wav"},
      {"say_activated", say_activated, "sound\\Vactivated.wav"},
  };
  // Taken once before the loop, so the 0.01 s allowed below covers all the cues together, not each
  // one.
  const double start = device.now();
  for (const ClipCue& c : cues) {
    SCOPED_TRACE(c.name);
    const std::size_t before = device.records().size();
    c.cue();
    // Exactly one new record means that a clip cue sounds no extra tone. The assertion also stops
    // the test before back() could read a record left by an earlier cue.
    ASSERT_EQ(device.records().size(), before + 1);
    EXPECT_EQ(device.records().back().kind, "sound");
    EXPECT_EQ(device.records().back().detail, c.file);
  }
  EXPECT_LT(device.now() - start, 0.01);  // no cue waits for its clip
  EXPECT_EQ(platform::pending_error_code(), 0);
}

struct ToneCue {
  const char* name;
  void (*cue)();
  const char* tone;
};

TEST_F(SoundCueTest, ToneCuesSoundTheirFixedTones) {
  const ToneCue cues[] = {
      {"play_tone_500hz", play_tone_500hz, "500 Hz 1 ticks"},
      {"play_tone_6000hz", play_tone_6000hz, "6000 Hz 1 ticks"},
      {"play_tone_200hz", play_tone_200hz, "200 Hz 1 ticks"},
      {"play_tone_100hz", play_tone_100hz, "100 Hz 1 ticks"},
  };
  for (const ToneCue& c : cues) {
    SCOPED_TRACE(c.name);
    c.cue();
    // back() on an empty vector is undefined, so a cue that sounded nothing has to end the test
    // here.
    ASSERT_FALSE(heard("tone").empty());
    EXPECT_EQ(heard("tone").back(), c.tone);
  }
  // Four records for four cues: a cue that sounded an extra tone before the right one would pass
  // the check of the last tone but fail here.
  EXPECT_EQ(heard("tone").size(), 4u);
}

TEST_F(SoundCueTest, TheKindToneIsTheKindTimesTenPlusFifty) {
  struct Case {
    float kind;
    const char* tone;
  };
  const Case cases[] = {
      {6, "110 Hz 1 ticks"}, {2, "70 Hz 1 ticks"},   {1, "60 Hz 1 ticks"},
      {0, "50 Hz 1 ticks"},  {10, "150 Hz 1 ticks"}, {1.5f, "65 Hz 1 ticks"},  // never rounded
  };
  for (const Case& c : cases) {
    // The cue takes no argument and works from this global, so it has to be set before the call.
    // Kind 1.5 gives 1.5 * 10 + 50 = 65 Hz; rounding the kind to 2 first would give 70.
    acting_kind = c.kind;
    play_kind_tone();
    EXPECT_EQ(heard("tone").back(), c.tone) << c.kind;
  }
}

// A tone call returns when its own tone starts, so the wait falls on the call that follows. One
// tick is 1/18.2 s, about 0.055 s, far more than the tolerances used here.
TEST_F(SoundCueTest, ASecondToneWaitsUntilTheFirstHasPlayed) {
  const double start = device.now();
  play_tone_500hz();
  const double after_first = device.now();
  play_tone_100hz();
  const auto tones = device.records_of("tone");
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_LT(after_first - start, 0.01);  // the first starts at once
  // The second begins when the first tick has played, and the game goes on then.
  EXPECT_NEAR(tones[1].at - tones[0].at, 1 / 18.2, 0.002);
  EXPECT_NEAR(device.now(), tones[1].at, 0.002);
}

TEST_F(SoundCueTest, TheThemeTuneSetsOctaveAndLengthAndHoldsTheGameUntilItEnds) {
  const double start = device.now();
  play_theme_tune();
  EXPECT_EQ(heard("note"), (std::vector<std::string>{"349.23 Hz 0.125 s", "392.00 Hz 0.125 s",
                                                     "293.66 Hz 0.5 s", "246.94 Hz 0.5 s"}));
  // 0.125 + 0.125 + 0.5 + 0.5 = 1.25 s, the whole tune: unlike a single tone, a melody returns
  // after its last note.
  EXPECT_NEAR(device.now() - start, 1.25, 0.01);
}

// Each case first plays a melody that sets the octave, then three cues that set none. The theme
// tune ends in octave 1, where C is 130.81 Hz; the low C leaves octave 2, where it is 261.63 Hz,
// twice as high. Length 64 lasts a sixteenth of a 0.5 s quarter note, 0.03125 s.
TEST_F(SoundCueTest, TheMelodiesThatSetNoOctavePlayAtTheOneTheLastMelodyLeft) {
  struct Case {
    const char* name;
    void (*before)();
    std::vector<std::string> c_d, b, a;
  };
  const Case cases[] = {
      {"after the theme tune",
       play_theme_tune,
       {"130.81 Hz 0.03125 s", "146.83 Hz 0.03125 s"},
       {"246.94 Hz 0.03125 s"},
       {"220.00 Hz 0.03125 s"}},
      {"after the low C",
       play_low_c_note,
       {"261.63 Hz 0.03125 s", "293.66 Hz 0.03125 s"},
       {"493.88 Hz 0.03125 s"},
       {"440.00 Hz 0.03125 s"}},
      {"after the target prompt's notes",
       play_high_c_a_notes,
       {"2093.00 Hz 0.03125 s", "2349.32 Hz 0.03125 s"},
       {"3951.07 Hz 0.03125 s"},
       {"3520.00 Hz 0.03125 s"}},
      {"after the rising scale",
       play_rising_scale,
       {"1046.50 Hz 0.03125 s", "1174.66 Hz 0.03125 s"},
       {"1975.53 Hz 0.03125 s"},
       {"1760.00 Hz 0.03125 s"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    // In play the B always follows a string that set length 64; the octave stays through all.
    std::size_t seen = heard("note").size();
    // Returns the notes added since the last call and moves the mark up to the end, so it must be
    // called once after each cue; a second call in a row would return nothing.
    auto notes_since = [&] {
      const auto all = heard("note");
      std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
      seen = all.size();
      return fresh;
    };
    play_notes_c_d();
    EXPECT_EQ(notes_since(), c.c_d);
    play_note_b();
    EXPECT_EQ(notes_since(), c.b);
    play_note_a();
    EXPECT_EQ(notes_since(), c.a);
    // The B string sets neither octave nor length, so the same pitch as before shows that the A in
    // between changed no octave.
    play_note_b();
    EXPECT_EQ(notes_since(), c.b);
  }
}

// The theme tune's string ends with "l4do1b", so length 4 and octave 1 are still in force when the
// bare "b" is played.
TEST_F(SoundCueTest, TheBRightAfterTheThemeTuneIsAQuarterNote) {
  play_theme_tune();
  const double start = device.now();
  play_note_b();
  EXPECT_EQ(heard("note").back(), "246.94 Hz 0.5 s");
  EXPECT_NEAR(device.now() - start, 0.5, 0.01);
}

TEST_F(SoundCueTest, MelodyCuesPlayTheirOwnStrings) {
  const std::pair<void (*)(), const char*> cues[] = {
      {play_low_c_note, "o2L8c"},
      {play_high_c_a_notes, "o5l64ca"},
      {play_rising_scale, "L64O3cdefgabO4cdefgab"},
      {play_notes_c_d, "L64cd"},
      {play_note_b, "b"},
      {play_note_a, "L64a"},
      {play_theme_tune, "l16o2fgl4do1b"},
  };
  for (const auto& [cue, melody] : cues) {
    cue();
    EXPECT_EQ(heard("melody").back(), melody);
  }
  play_rising_scale();
  // The terms follow the table, and the last 14 is the scale played again: seven notes in each of
  // two octaves. The total is 39.
  EXPECT_EQ(heard("note").size(), 1 + 2 + 14 + 2 + 1 + 1 + 4 + 14u);
  EXPECT_EQ(platform::pending_error_code(), 0);
}

TEST_F(SoundCueTest, CompositesSoundTheToneThenStartTheClipAfterTheirPause) {
  struct Case {
    const char* name;
    void (*cue)();
    const char* tone;
    double pause_units;
    const char* clip;
  };
  const Case cases[] = {
      {"say_on_board", say_on_board, "6000 Hz 5 ticks", 0.25, "sound\\Vonboard.wav"},
      {"play_title_jingle", play_title_jingle, "2000 Hz 10 ticks", 0.5, "sound\\title2.wav"},
  };
  for (const Case& c : cases) {
    // Two units show that the pause grows with delay_unit: say_on_board waits 0.25 s at unit 1 and
    // 0.5 s at unit 2, while its tone keeps its 5 ticks.
    for (float unit : {1.0f, 2.0f}) {
      SCOPED_TRACE(std::string(c.name) + " at delay unit " + std::to_string(unit));
      delay_unit = unit;
      device.sleep(5);  // every earlier tone has played
      c.cue();
      // Records of earlier rounds are still in the list, so the newest tone and the newest clip
      // are the ones this call made.
      const auto tone = device.records_of("tone").back();
      const auto clip = device.records_of("sound").back();
      EXPECT_EQ(tone.detail, c.tone);
      EXPECT_EQ(clip.detail, c.clip);
      // The clip starts when the pause ends, while a long enough tone still sounds.
      EXPECT_NEAR(clip.at - tone.at, c.pause_units * unit, 0.002);
    }
  }
}

// With unit -1 the pause would come to -0.25 s. It must count as no wait and raise no error, so
// the clip starts together with the tone.
TEST_F(SoundCueTest, ANegativeDelayUnitSkipsTheCompositesPauseButNotItsClip) {
  delay_unit = -1;
  say_on_board();
  EXPECT_EQ(platform::pending_error_code(), 0);
  ASSERT_EQ(device.records_of("sound").size(), 1u);
  EXPECT_NEAR(device.records_of("sound")[0].at, device.records_of("tone")[0].at, 0.002);
}

TEST_F(SoundCueTest, TheLimitCueIsSilentAndDoesNotWait) {
  const double start = device.now();
  const std::size_t before = device.records().size();
  play_no_sound();
  EXPECT_EQ(device.records().size(), before);
  // Compared exactly, with no tolerance, because the cue must not move the clock at all.
  EXPECT_EQ(device.now(), start);
}

}  // namespace
