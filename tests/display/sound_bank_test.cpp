// The sound bank: every clip loaded in its order under its name, and files that fail to load.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "display/sounds.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "support/game_test.h"
#include "support/wav_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

struct Row {
  int32_t* handle;
  const char* file;
};

// The bank as the cues know it: the handle each file must end up in, in load order.
const std::vector<Row> kBank = {
    {&sound_shields, "Sound\\shields.wav"},
    {&sound_fireball, "Sound\\fireball.wav"},
    {&sound_glue, "sound\\glue.wav"},
    {&sound_lose, "sound\\lose.wav"},
    {&sound_power, "sound\\power.wav"},
    {&sound_death, "sound\\death.wav"},
    {&sound_fall, "sound\\fall.wav"},
    {&sound_jet, "sound\\jet.wav"},
    {&sound_plains, "sound\\plains.wav"},
    {&sound_title1, "sound\\title1.wav"},
    {&sound_moon, "sound\\moon.wav"},
    {&sound_win, "sound\\win.wav"},
    {&sound_aim, "sound\\aim.wav"},
    {&sound_booster, "sound\\booster.wav"},
    {&sound_crash, "sound\\crash.wav"},
    {&sound_crawl, "sound\\crawl.wav"},
    {&sound_digger, "sound\\digger.wav"},
    {&sound_explode, "sound\\explode.wav"},
    {&sound_title2, "sound\\title2.wav"},
    {&sound_jump, "sound\\jump.wav"},
    {&sound_launch, "sound\\launch.wav"},
    {&sound_flamer, "sound\\flamer.wav"},
    {&sound_jungle, "sound\\jungle.wav"},
    {&voice_reserve, "sound\\vreserve.wav"},
    {&voice_activated, "sound\\Vactivated.wav"},
    {&voice_selectcity, "sound\\Vselectcity.wav"},
    {&voice_onguard, "sound\\Vonguard.wav"},
    {&voice_goforlaunch, "sound\\Vgoforlaunch.wav"},
    {&voice_countingdown, "sound\\Vcountingdown.wav"},
    {&voice_fuel, "sound\\Vfuel.wav"},
    {&voice_one, "sound\\Vone.wav"},
    {&voice_two, "sound\\Vtwo.wav"},
    {&sound_arctic, "sound\\arctic.wav"},
    {&voice_intercepting, "sound\\Vintercepting.wav"},
    {&voice_embarkorder, "sound\\Vembarkorder.wav"},
    {&voice_marine, "sound\\Vmarine.wav"},
    {&voice_onboard, "sound\\Vonboard.wav"},
    {&voice_airborn, "sound\\Vairborn.wav"},
    {&voice_away, "sound\\Vaway.wav"},
    {&voice_city, "sound\\Vcity.wav"},
    {&voice_army, "sound\\Varmy.wav"},
    {&voice_ship, "sound\\Vship.wav"},
    {&voice_fighter, "sound\\Vfighter.wav"},
    {&voice_fighterbomber, "sound\\Vfighterbomber.wav"},
    {&voice_carrier, "sound\\Vcarrier.wav"},
    {&voice_sub, "sound\\Vsub.wav"},
    {&voice_bomber, "sound\\Vbomber.wav"},
    {&voice_icbm, "sound\\Vicbm.wav"},
    {&voice_boomer, "sound\\Vboomer.wav"},
    {&voice_test1, "sound\\Vtest1.wav"},
    {&voice_refueler, "sound\\Vrefueler.wav"},
    {&sound_bombaway, "sound\\bombaway.wav"},
    {&voice_command, "sound\\Vcommand.wav"},
    {&sound_digger2, "sound\\digger2.wav"},
    {&voice_production, "sound\\Vproduction.wav"},
};

using SoundBankTest = testing_support::GameTest;

TEST_F(SoundBankTest, LoadsEveryFileInOrderIntoItsOwnHandle) {
  load_sounds();
  const auto& asked = device.sound_requests();
  ASSERT_EQ(asked.size(), kBank.size());
  for (std::size_t i = 0; i < kBank.size(); ++i) {
    SCOPED_TRACE(kBank[i].file);
    EXPECT_EQ(asked[i].file, kBank[i].file);
    EXPECT_EQ(asked[i].requirements, "sync,vol");
    // Handles follow the load order, so each one is the clip of its own row.
    EXPECT_EQ(*kBank[i].handle, static_cast<int32_t>(2 + i));
    platform::play_sound(*kBank[i].handle);
    const auto heard = device.records_of("sound");
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().detail, kBank[i].file);
  }
  EXPECT_EQ(platform::pending_error_code(), 0);
}

// A sound folder searched before the game's own, holding one damaged "glue.wav".
class BrokenClip {
 public:
  explicit BrokenClip(const std::string& content)
      : root_(fs::temp_directory_path() / ("bank_test_" + std::to_string(getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "sound");
    std::ofstream(root_ / "sound" / "glue.wav", std::ios::binary) << content;
    platform::set_extra_search_root(root_.string());
  }
  ~BrokenClip() {
    platform::set_extra_search_root("");
    fs::remove_all(root_);
  }

 private:
  fs::path root_;
};

// A whole WAV file of `samples`, interleaved over `channels` channels at 22050 Hz.
std::string wav_bytes(const std::vector<int16_t>& samples, int channels = 2) {
  const fs::path path = fs::temp_directory_path() / ("bank_wav_" + std::to_string(getpid()));
  testing_support::write_wav(path, samples, channels);
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  fs::remove(path);
  return bytes;
}

struct Damage {
  const char* what;
  std::string content;
};

void PrintTo(const Damage& damage, std::ostream* out) {
  *out << damage.what << " (" << damage.content.size() << " bytes)";
}

// `bytes` with the `size`-byte little-endian `value` written over them at `offset`.
std::string patched(std::string bytes, std::size_t offset, int size, uint32_t value) {
  for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

std::vector<Damage> damaged_files() {
  const std::string sound = wav_bytes(std::vector<int16_t>(200, 500));
  // As the game's shortest clips are made: 0.3 s of mono at 22050 Hz, 13230 bytes of samples.
  const std::string clip = wav_bytes(std::vector<int16_t>(6615, 500), 1);
  return {
      {"NoSoundAtAll", "not a sound at all"},
      {"EmptyDataChunk", wav_bytes({})},
      {"CutInsideTheFormatChunk", sound.substr(0, 30)},
      {"CutBeforeTheDataChunk", sound.substr(0, 36)},
      // Damaged header fields. A few hertz would stretch the clip over hours of output: at 1 Hz
      // its conversion would need more than SDL's int sizes hold.
      {"SampleRateOf1Hz", patched(clip, 24, 4, 1)},
      {"SampleRateOf2Hz", patched(clip, 24, 4, 2)},
      {"SampleRateOf34Hz", patched(clip, 24, 4, 34)},
      {"NoChannels", patched(clip, 22, 2, 0)},
      {"Channels255", patched(clip, 22, 2, 255)},
      {"NoBitsPerSample", patched(clip, 34, 2, 0)},
      {"BitsPerSample7", patched(clip, 34, 2, 7)},
      {"NoBlockAlign", patched(clip, 32, 2, 0)},
      {"DataSizePastTheFile", patched(clip, 40, 4, 0xFFFFFFF0)},
  };
}

class DamagedClipTest : public SoundBankTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedClipTest, LeavesItsHandleZeroAndTheRestLoad) {
  BrokenClip broken(GetParam().content);
  load_sounds();
  EXPECT_EQ(sound_glue, 0);
  EXPECT_EQ(device.sound_requests().size(), kBank.size());
  EXPECT_EQ(sound_fireball, 3);
  EXPECT_EQ(sound_lose, 4);  // the next row takes the slot the failed one left
  EXPECT_EQ(voice_production, 55);
  EXPECT_EQ(platform::pending_error_code(), 0);
  EXPECT_TRUE(device.records().empty());  // nothing said about it

  // Its cue is silent and does not stop the game; the others still sound.
  play_glue();
  EXPECT_TRUE(device.records_of("sound").empty());
  EXPECT_EQ(platform::pending_error_code(), 0);
  play_crash();
  EXPECT_EQ(device.records_of("sound").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(SoundBank, DamagedClipTest, ::testing::ValuesIn(damaged_files()),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
