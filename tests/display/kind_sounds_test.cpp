// The clips chosen by number: the movement sound of each kind and the voice of an ordered kind.
#include <string>

#include "display/sounds.h"
#include "platform/errors.h"
#include "support/game_test.h"

namespace {

using namespace game;

// Loads the clips on top of the base set-up. The tests set the global that holds a kind, run a cue
// through clip_of and compare the name of the clip the device recorded.
class KindSoundTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    load_sounds();
  }
  // The clip the cue started, "" for none.
  std::string clip_of(void (*cue)()) {
    // The device keeps the records of earlier cues, so the count taken here is what tells a new
    // clip from an old one. Without it a silent cue would return the previous case's clip.
    const std::size_t before = device.records_of("sound").size();
    cue();
    const auto heard = device.records_of("sound");
    if (heard.size() == before) return "";
    EXPECT_EQ(heard.size(), before + 1) << "one clip at most";
    return heard.back().detail;
  }
};

TEST_F(KindSoundTest, MovementSoundsByKind) {
  struct Case {
    float kind;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {1, "sound\\digger.wav", "sound\\digger2.wav"},
      {2, "sound\\crawl.wav", "sound\\crawl.wav"},
      {3, "sound\\jet.wav", "sound\\jet.wav"},
      {4, "sound\\power.wav", "sound\\power.wav"},
      {5, "sound\\crawl.wav", "sound\\crawl.wav"},  // a carrier sounds like a ship
      {6, "sound\\plains.wav", "sound\\plains.wav"},
      {7, "sound\\arctic.wav", "sound\\arctic.wav"},
      {8, "sound\\flamer.wav", "sound\\flamer.wav"},
      {9, "sound\\moon.wav", "sound\\moon.wav"},
      // Rounded to nearest, ties to even; what lies outside 1 to 9 takes the army's clip.
      {8.5f, "sound\\flamer.wav", "sound\\flamer.wav"},
      {9.5f, "sound\\digger.wav", "sound\\digger2.wav"},
      {0, "sound\\digger.wav", "sound\\digger2.wav"},
      {0.5f, "sound\\digger.wav", "sound\\digger2.wav"},
      {-0.5f, "sound\\digger.wav", "sound\\digger2.wav"},
      {11, "sound\\digger.wav", "sound\\digger2.wav"},
  };
  // The kind is rounded before it is matched: 8.5 becomes 8 and plays the flamer, while 9.5
  // becomes 10, which is outside 1 to 9, and falls back to the digger. -0.5 becomes 0, so it
  // raises no error.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    acting_kind = c.kind;
    EXPECT_EQ(clip_of(play_move_sound), c.first);
    EXPECT_EQ(clip_of(play_move_sound_2), c.second);
    EXPECT_EQ(platform::pending_error_code(), 0);
  }
}

// The trap below is a lambda without captures, so it can reach its counters only if they live
// outside the test body.
int g_trapped = 0;
int g_trapped_code = 0;

TEST_F(KindSoundTest, ANegativeKindIsReportedAndThenTheArmysClipPlays) {
  g_trapped = g_trapped_code = 0;
  platform::install_error_trap([] {
    ++g_trapped;
    g_trapped_code = platform::get_error_code();
  });
  acting_kind = -1;
  // The error does not cut the cue short: error 5 reaches the trap once and the fallback clip
  // still starts. The second cue brings the count to 2, so the trap stays installed after it has
  // fired.
  EXPECT_EQ(clip_of(play_move_sound_2), "sound\\digger2.wav");
  EXPECT_EQ(g_trapped, 1);
  EXPECT_EQ(g_trapped_code, 5);
  EXPECT_EQ(clip_of(play_move_sound), "sound\\digger.wav");
  EXPECT_EQ(g_trapped, 2);
  platform::remove_error_trap();
}

TEST_F(KindSoundTest, TheOrderedKindIsSpokenByItsClass) {
  struct Case {
    float announce;
    const char* clip;
  };
  const Case cases[] = {
      {1, "sound\\Vcity.wav"},
      {2, "sound\\Varmy.wav"},
      {3, "sound\\Vship.wav"},
      {4, "sound\\Vfighter.wav"},
      {5, "sound\\Vfighterbomber.wav"},
      {6, "sound\\Vcarrier.wav"},
      {7, "sound\\Vsub.wav"},
      {8, "sound\\Vbomber.wav"},
      {9, "sound\\Vicbm.wav"},
      {10, "sound\\Vboomer.wav"},
      // The range is tested before rounding.
      {2.5f, "sound\\Varmy.wav"},
      {9.5f, "sound\\Vboomer.wav"},
      {0, ""},
      {0.5f, ""},
      {10.5f, ""},
      {11, ""},
      {-3, ""},
  };
  // 10.5 would round to 10 and speak the boomer if rounding came first, yet it must stay silent.
  // 9.5 passes the range test and then rounds to 10. Negative values are out of range too and
  // leave no error pending, unlike a negative kind in the movement sounds.
  for (const Case& c : cases) {
    announce_kind = c.announce;
    EXPECT_EQ(clip_of(say_unit_class), c.clip) << c.announce;
  }
  EXPECT_EQ(platform::pending_error_code(), 0);
}

}  // namespace
