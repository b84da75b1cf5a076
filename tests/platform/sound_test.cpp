// Sound effects: finding and loading the clips, handles, and what the mixer makes of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/mixer.h"
#include "platform/runtime.h"
#include "platform/sdl/wav_decoder.h"
#include "platform/sound.h"
#include "platform/tone_queue.h"
#include "platform/tones.h"
#include "support/platform_test.h"
#include "support/wav_writer.h"

namespace {

namespace fs = std::filesystem;
using testing_support::write_wav;

// Stereo frames whose both samples count up from `first`: where a clip is, is plain to see.
std::vector<int16_t> ramp(int frames, int first = 1) {
  std::vector<int16_t> s;
  for (int i = 0; i < frames; ++i) s.insert(s.end(), 2, static_cast<int16_t>(first + i));
  return s;
}

// A sound folder whose names differ in letter case from those the game asks for.
class SoundFolder {
 public:
  SoundFolder() : root_(fs::temp_directory_path() / ("sound_test_" + std::to_string(getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "SOUND");
    write_wav(root_ / "SOUND" / "Shields.WAV", ramp(300));
    write_wav(root_ / "SOUND" / "VReserve.wav", ramp(400));
    write_wav(root_ / "SOUND" / "varmy.wav", ramp(500));
    write_wav(root_ / "SOUND" / "long.wav", ramp(3000, 1000));
    write_wav(root_ / "SOUND" / "short.wav", ramp(100, 32000));
    std::vector<int16_t> mono(1102, 1000);  // 0.1 s at 11025 Hz, one channel
    write_wav(root_ / "SOUND" / "mono.wav", mono, 1, 11025);
    std::ofstream(root_ / "SOUND" / "broken.wav") << "RIFF but no sound in here";
    platform::set_extra_search_root(root_.string());
  }
  ~SoundFolder() {
    platform::set_extra_search_root("");
    fs::remove_all(root_);
  }
  fs::path path(const char* name) const { return root_ / "SOUND" / name; }

 private:
  fs::path root_;
};

class SoundTest : public testing_support::PlatformTest {
 protected:
  SoundFolder folder;
};

TEST_F(SoundTest, NamesFindTheirFilesWhateverTheLetterCase) {
  const int32_t shields = platform::load_sound("Sound\\shields.wav", "sync,vol");
  const int32_t reserve = platform::load_sound("sound\\vreserve.wav", "sync,vol");
  const int32_t army = platform::load_sound("sound\\Varmy.wav", "sync,vol");
  EXPECT_GE(shields, 2);
  EXPECT_GE(reserve, 2);
  EXPECT_GE(army, 2);
  EXPECT_NE(shields, reserve);
  EXPECT_NE(reserve, army);
  EXPECT_NE(shields, army);
}

TEST_F(SoundTest, UnreadableFilesGiveHandleZeroSilentlyAndTheNextStillLoads) {
  EXPECT_EQ(platform::load_sound("sound\\missing.wav", "sync,vol"), 0);
  EXPECT_EQ(platform::load_sound("sound\\broken.wav", "sync,vol"), 0);
  EXPECT_GE(platform::load_sound("sound\\varmy.wav", "sync,vol"), 2);
  EXPECT_EQ(platform::pending_error_code(), 0);
  EXPECT_TRUE(device.records().empty());
}

TEST_F(SoundTest, PlayingRecordsTheClipAtOnceAndHandleZeroDoesNothing) {
  const int32_t army = platform::load_sound("sound\\Varmy.wav", "sync,vol");
  device.sleep(1.5);
  platform::play_sound(army);
  platform::play_sound(0);
  EXPECT_DOUBLE_EQ(device.now(), 1.5);  // returns without waiting for the clip
  const auto sounds = device.records_of("sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0].detail, "sound\\Varmy.wav");
  EXPECT_DOUBLE_EQ(sounds[0].at, 1.5);
  EXPECT_EQ(platform::pending_error_code(), 0);
}

TEST_F(SoundTest, AHandleThatIsNoLoadedClipRaisesError5) {
  for (int32_t handle : {1, 2, 257, -3}) {
    platform::play_sound(handle);
    EXPECT_EQ(platform::pending_error_code(), 5) << handle;
    platform::reset_runtime();
  }
}

TEST_F(SoundTest, TheSlotsHold256ClipsAndFreeingEmptiesThem) {
  std::vector<int32_t> handles;
  for (int i = 0; i < 256; ++i)
    handles.push_back(platform::load_sound("sound\\short.wav", "sync,vol"));
  EXPECT_EQ(handles.front(), 2);
  EXPECT_EQ(handles.back(), 257);
  EXPECT_EQ(platform::load_sound("sound\\short.wav", "sync,vol"), 0);
  platform::free_all_sounds();
  platform::play_sound(2);
  EXPECT_EQ(platform::pending_error_code(), 5);  // freed: no longer a clip
  platform::reset_runtime();
  EXPECT_EQ(platform::load_sound("sound\\short.wav", "sync,vol"), 2);
}

TEST_F(SoundTest, WithAnErrorPendingLoadingAndPlayingDoNothing) {
  const int32_t army = platform::load_sound("sound\\varmy.wav", "sync,vol");
  platform::raise_error(9);
  EXPECT_EQ(platform::load_sound("sound\\varmy.wav", "sync,vol"), 0);
  platform::raise_error(9);
  platform::play_sound(army);
  EXPECT_TRUE(device.records_of("sound").empty());
}

// Damaged files hold no sound to decode; each leaves its clip silent. A chunk of odd length
// before the data, padded to even as sound editors write their notes, is no damage.
TEST(WavDecoder, FilesWithoutSoundGiveNoFrames) {
  SoundFolder folder;
  write_wav(folder.path("empty.wav"), {});  // the 44-byte header, data size 0
  // 5 s of the mix, but far more than the working buffer while it is converted from 2 MHz.
  write_wav(folder.path("too_fast.wav"), std::vector<int16_t>(5 * 2000000, 700), 1, 2000000);
  const std::string whole = [&] {
    std::ifstream in(folder.path("short.wav"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  const auto u32 = [](uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  // The data size at byte 40 claims a megabyte more than the file holds.
  const std::string past_end = whole.substr(0, 40) +
                               u32(static_cast<uint32_t>(whole.size()) + (1u << 20)) +
                               whole.substr(44);
  // Five bytes of notes and their pad byte between the format and the data.
  const std::string list = "LIST" + u32(5) + "INFO!" + std::string(1, '\0');
  const std::string with_notes = "RIFF" +
                                 u32(static_cast<uint32_t>(whole.size() - 8 + list.size())) +
                                 whole.substr(8, 28) + list + whole.substr(36);
  const struct {
    const char* name;
    std::string bytes;  // the file; empty for a file written apart
    bool plays = false;
  } cases[] = {
      {"empty.wav", ""},
      {"broken.wav", ""},
      {"nothing.wav", ""},
      {"no_data.wav", whole.substr(0, 36)},
      {"cut_fmt.wav", whole.substr(0, 30)},
      {"cut_chunk.wav", whole.substr(0, 40)},
      {"half_frame.wav", whole.substr(0, 46)},
      {"too_fast.wav", ""},
      {"past_end.wav", past_end},
      {"with_notes.wav", with_notes, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.bytes.empty()) std::ofstream(folder.path(c.name), std::ios::binary) << c.bytes;
    std::vector<int16_t> frames{1, 2};
    EXPECT_EQ(platform::decode_wav_file(folder.path(c.name).string(), frames), c.plays);
    if (c.plays) {
      EXPECT_EQ(frames, ramp(100, 32000));  // short.wav's own frames
    } else {
      EXPECT_TRUE(frames.empty());
    }
  }
}

TEST(WavDecoder, AnyPcmFormatBecomesStereoAt22050) {
  SoundFolder folder;
  std::vector<int16_t> frames;
  ASSERT_TRUE(platform::decode_wav_file(folder.path("mono.wav").string(), frames));
  const std::size_t count = frames.size() / 2;
  EXPECT_NEAR(static_cast<double>(count), 2204.0, 8.0);  // 0.1 s either way
  EXPECT_NEAR(frames[2 * (count / 2)], 1000, 2);
  EXPECT_NEAR(frames[2 * (count / 2) + 1], 1000, 2);
}

// A clip may come out at most a minute long in the mixer's format, however it gets there: a
// low sample rate stretches a short clip, or the file itself is that long.
TEST(WavDecoder, AClipLongerThanAMinuteOfTheMixIsNoSound) {
  SoundFolder folder;
  const struct {
    const char* name;
    int channels;
    int rate;
    int frames;
    bool plays;
  } cases[] = {
      {"slow_short.wav", 1, 111, 6615, true},     // 59.6 s of the mix
      {"slower_short.wav", 1, 110, 6615, false},  // 60.1 s
      {"under_a_minute.wav", 2, 22050, 59 * 22050, true},
      {"over_a_minute.wav", 2, 22050, 61 * 22050, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write_wav(folder.path(c.name),
              std::vector<int16_t>(static_cast<std::size_t>(c.frames) * c.channels, 700),
              c.channels, c.rate);
    std::vector<int16_t> frames{1, 2};
    ASSERT_EQ(platform::decode_wav_file(folder.path(c.name).string(), frames), c.plays);
    const double seconds = static_cast<double>(frames.size() / 2) / platform::kSampleRate;
    if (c.plays) {
      EXPECT_NEAR(seconds, static_cast<double>(c.frames) / c.rate, 0.01);
      EXPECT_LE(seconds, 60.0);
      EXPECT_NEAR(frames[frames.size() / 2], 700, 2);
    } else {
      EXPECT_TRUE(frames.empty());
    }
  }
}

// A device that pulls the mix the way an audio callback does, its clock counting the frames.
class MixingDevice final : public platform::Device {
 public:
  MixingDevice() {
    platform::reset_runtime();
    platform::set_device(this);
  }
  ~MixingDevice() override {
    platform::set_device(nullptr);
    platform::reset_runtime();
  }
  double now() override { return static_cast<double>(out.size() / 2) / platform::kSampleRate; }
  double time_of_day() override { return 0; }
  void sleep(double seconds) override {
    render(static_cast<int>(std::ceil(seconds * platform::kSampleRate)));
  }
  bool message_box(const std::string&, const std::string&, platform::MessageBoxKind) override {
    return true;
  }
  platform::AudioOutput open_audio() override { return platform::AudioOutput::Mixing; }
  bool decode_sound(const std::string& path, std::vector<int16_t>& frames) override {
    return platform::decode_wav_file(path, frames);
  }
  void render(int frames) {
    std::vector<int16_t> block(2 * static_cast<std::size_t>(frames));
    platform::mix_audio(block.data(), frames);
    out.insert(out.end(), block.begin(), block.end());
  }
  int16_t left(std::size_t frame) const { return out[2 * frame]; }
  std::vector<int16_t> out;  // every frame mixed so far, interleaved
};

class MixerTest : public ::testing::Test {
 protected:
  SoundFolder folder;
  MixingDevice mixing;
};

TEST_F(MixerTest, AClipStartedAgainWhileSoundingStartsFromItsBeginning) {
  const int32_t clip = platform::load_sound("sound\\long.wav", "sync,vol");
  platform::play_sound(clip);
  mixing.render(500);
  platform::play_sound(clip);
  mixing.render(3500);
  EXPECT_EQ(mixing.left(0), 1000);
  EXPECT_EQ(mixing.left(499), 1499);
  EXPECT_EQ(mixing.left(500), 1000);  // cut off and from the start
  EXPECT_EQ(mixing.left(3499), 3999);
  EXPECT_EQ(mixing.left(3500), 0);  // played once, then silent
}

TEST_F(MixerTest, ClipsSoundTogetherAndTheSumIsClipped) {
  for (const char* name : {"sound\\long.wav", "sound\\varmy.wav", "sound\\short.wav"})
    platform::play_sound(platform::load_sound(name, "sync,vol"));
  mixing.render(700);
  EXPECT_EQ(mixing.left(0), 32767);  // 1000 + 1 + 32000 would overflow 16 bits
  EXPECT_EQ(mixing.left(150), 1150 + 151);
  EXPECT_EQ(mixing.left(600), 1600);
}

TEST_F(MixerTest, AToneIsATriangleOfWholePeriodsAtFullAmplitude) {
  platform::play_tone(200, 1);
  mixing.render(1300);
  // 1 tick is 1211 frames; 200 Hz has 110.25 frames a period, so ten periods remain.
  EXPECT_EQ(mixing.left(0), 0);
  EXPECT_GT(mixing.left(1), 0);  // rising from zero
  std::size_t last = 0;
  int16_t peak = 0;
  for (std::size_t i = 0; i < 1300; ++i) {
    if (mixing.left(i) != 0) last = i;
    peak = std::max(peak, mixing.left(i));
    EXPECT_EQ(mixing.out[2 * i], mixing.out[2 * i + 1]);
  }
  EXPECT_EQ(last, 1102u);  // ends just before the wave would rise in its eleventh period
  EXPECT_GT(peak, 32600);
}

TEST_F(MixerTest, ArticulationSilencesTheEndOfEveryNote) {
  struct Case {
    const char* macro;
    std::size_t sounding;  // frames of the quarter note (11025) that sound
  };
  const Case cases[] = {{"MN L4 O2 A", 9646}, {"MS L4 O2 A", 8268}, {"ML L4 O2 A", 11025}};
  for (const Case& c : cases) {
    const std::size_t from = mixing.out.size() / 2;
    platform::play_music_macro(c.macro);  // waits: the mix runs while it does
    mixing.render(400);
    std::size_t last = 0;
    int16_t peak = 0;
    for (std::size_t i = 0; i < 11125; ++i) {
      if (mixing.left(from + i) != 0) last = i;
      peak = std::max(peak, mixing.left(from + i));
    }
    EXPECT_LT(last, c.sounding) << c.macro;
    EXPECT_GT(last + 50, c.sounding) << c.macro;  // sounds up to the gap (440 Hz: 50 frames)
    EXPECT_NEAR(peak, 16384, 80) << c.macro;      // V50: half a tone's amplitude
  }
}

TEST_F(MixerTest, FreeingStopsTheClipsAndDropsThePiecesNotYetStarted) {
  const int32_t clip = platform::load_sound("sound\\long.wav", "sync,vol");
  platform::play_music_macro("MB L4 cdefg");
  platform::play_sound(clip);
  mixing.render(100);
  platform::free_all_sounds();
  mixing.render(1000);
  for (std::size_t i = 100; i < 1100; ++i) ASSERT_EQ(mixing.left(i), 0) << i;
  platform::play_tone(440, 1);  // the queue goes on from where it was emptied
  mixing.render(100);
  EXPECT_GT(mixing.left(1101), 0);
}

}  // namespace
