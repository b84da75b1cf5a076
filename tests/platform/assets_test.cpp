// The sounds and pictures the game opens are all there, decode, and have the shape it needs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/palette.h"
#include "platform/png.h"
#include "platform/sound.h"
#include "support/platform_test.h"

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = GAME_ASSETS_DIR;

// The clips exactly as the game names them when it loads its sound bank.
const char* const kSoundFiles[] = {
    "Sound\\shields.wav",       "Sound\\fireball.wav",
    "sound\\glue.wav",          "sound\\lose.wav",
    "sound\\power.wav",         "sound\\death.wav",
    "sound\\fall.wav",          "sound\\jet.wav",
    "sound\\plains.wav",        "sound\\title1.wav",
    "sound\\moon.wav",          "sound\\win.wav",
    "sound\\aim.wav",           "sound\\booster.wav",
    "sound\\crash.wav",         "sound\\crawl.wav",
    "sound\\digger.wav",        "sound\\explode.wav",
    "sound\\title2.wav",        "sound\\jump.wav",
    "sound\\launch.wav",        "sound\\flamer.wav",
    "sound\\jungle.wav",        "sound\\vreserve.wav",
    "sound\\Vactivated.wav",    "sound\\Vselectcity.wav",
    "sound\\Vonguard.wav",      "sound\\Vgoforlaunch.wav",
    "sound\\Vcountingdown.wav", "sound\\Vfuel.wav",
    "sound\\Vone.wav",          "sound\\Vtwo.wav",
    "sound\\arctic.wav",        "sound\\Vintercepting.wav",
    "sound\\Vembarkorder.wav",  "sound\\Vmarine.wav",
    "sound\\Vonboard.wav",      "sound\\Vairborn.wav",
    "sound\\Vaway.wav",         "sound\\Vcity.wav",
    "sound\\Varmy.wav",         "sound\\Vship.wav",
    "sound\\Vfighter.wav",      "sound\\Vfighterbomber.wav",
    "sound\\Vcarrier.wav",      "sound\\Vsub.wav",
    "sound\\Vbomber.wav",       "sound\\Vicbm.wav",
    "sound\\Vboomer.wav",       "sound\\Vtest1.wav",
    "sound\\Vrefueler.wav",     "sound\\bombaway.wav",
    "sound\\Vcommand.wav",      "sound\\digger2.wav",
    "sound\\Vproduction.wav",
};

struct PictureFile {
  const char* name;
  int width;
  int height;
};

// The instruction pages at the sizes of their bands in the viewer, so that none is
// stretched; the end picture covers the whole screen.
const PictureFile kPictureFiles[] = {
    {"page1.png", 641, 387}, {"page2.png", 641, 356}, {"page3.png", 641, 481},
    {"page4.png", 641, 377}, {"page5.png", 641, 481}, {"end-screen.png", 640, 480},
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t le16(std::string_view b, size_t at) {
  return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8;
}
uint32_t le32(std::string_view b, size_t at) {
  return le16(b, at) | le16(b, at + 2) << 16;
}

struct Wav {
  std::string error;  // empty when the file is a well-formed WAV
  uint32_t format = 0, channels = 0, rate = 0, bits = 0;
  std::string samples;
};

Wav parse_wav(std::string_view b) {
  Wav w;
  if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
    w.error = "not a RIFF WAVE file";
    return w;
  }
  if (le32(b, 4) + 8 > b.size()) {
    w.error = "RIFF size runs past the end";
    return w;
  }
  bool have_format = false, have_data = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const std::string_view id = b.substr(at, 4);
    const uint32_t size = le32(b, at + 4);
    if (at + 8 + size > b.size()) {
      w.error = "chunk " + std::string(id) + " runs past the end";
      return w;
    }
    if (id == "fmt " && size >= 16) {
      w.format = le16(b, at + 8);
      w.channels = le16(b, at + 10);
      w.rate = le32(b, at + 12);
      w.bits = le16(b, at + 22);
      if (le16(b, at + 20) != w.channels * w.bits / 8 ||
          le32(b, at + 16) != w.rate * le16(b, at + 20)) {
        w.error = "block size or byte rate disagree with the format";
        return w;
      }
      have_format = true;
    } else if (id == "data") {
      w.samples = std::string(b.substr(at + 8, size));
      have_data = true;
    }
    at += 8 + size + (size & 1);
  }
  if (!have_format || !have_data) w.error = "no fmt or no data chunk";
  return w;
}

// The file name as stored on disk: the part after the folder.
std::string file_part(std::string_view game_name) {
  return std::string(game_name.substr(game_name.find('\\') + 1));
}

TEST(GameSounds, EveryClipIsStoredUnderTheNameTheGameUses) {
  for (const char* name : kSoundFiles) {
    SCOPED_TRACE(name);
    // Stored in exactly the letter case the game writes, so no look-up has to guess.
    EXPECT_TRUE(fs::is_regular_file(kAssets / "sound" / file_part(name)));
    EXPECT_NE(platform::resolve_game_file(name), "");
  }
}

using GameSoundBank = testing_support::PlatformTest;

// Each clip loads through the game's own loader, under the name the game gives it.
TEST_F(GameSoundBank, EveryClipLoads) {
  for (const char* name : kSoundFiles) EXPECT_GE(platform::load_sound(name, "sync,vol"), 2) << name;
}

TEST(GameSounds, EveryClipIsShort22050Hz16BitSound) {
  for (const char* name : kSoundFiles) {
    SCOPED_TRACE(name);
    const Wav w = parse_wav(read_file(kAssets / "sound" / file_part(name)));
    ASSERT_EQ(w.error, "");
    EXPECT_EQ(w.format, 1u);  // plain PCM
    EXPECT_EQ(w.rate, 22050u);
    EXPECT_EQ(w.bits, 16u);
    ASSERT_GE(w.channels, 1u);
    const size_t frames = w.samples.size() / (2 * w.channels);
    EXPECT_GE(frames, 0.2 * 22050);
    EXPECT_LE(frames, 2.0 * 22050);
    int peak = 0;
    for (size_t i = 0; i + 1 < w.samples.size(); i += 2)
      peak = std::max(peak, std::abs(int(int16_t(le16(w.samples, i)))));
    EXPECT_GT(peak, 8000) << "the clip is all but silent";
  }
}

TEST(GameSounds, NoTwoClipsAreTheSame) {
  std::map<std::string, std::string> seen;
  for (const char* name : kSoundFiles) {
    const std::string samples = parse_wav(read_file(kAssets / "sound" / file_part(name))).samples;
    const auto [it, fresh] = seen.emplace(samples, name);
    EXPECT_TRUE(fresh) << name << " sounds exactly like " << it->second;
  }
}

// Through the same decoder the game loads its pictures with.
platform::RgbaPicture decoded(const char* name) {
  platform::RgbaPicture picture;
  EXPECT_TRUE(platform::decode_png((kAssets / name).string(), picture)) << name;
  return picture;
}

uint32_t colour_at(const platform::RgbaPicture& p, int x, int y) {
  const uint8_t* px = &p.rgba[(size_t(y) * p.width + x) * 4];
  return uint32_t(px[0]) << 16 | px[1] << 8 | px[2];
}

TEST(GamePictures, EveryPictureDecodesOpaqueAtItsSize) {
  for (const PictureFile& picture : kPictureFiles) {
    SCOPED_TRACE(picture.name);
    EXPECT_NE(platform::resolve_game_file(picture.name), "");
    const platform::RgbaPicture p = decoded(picture.name);
    EXPECT_EQ(p.width, picture.width);
    EXPECT_EQ(p.height, picture.height);
    bool opaque = true;
    for (size_t at = 3; at < p.rgba.size(); at += 4) opaque = opaque && p.rgba[at] == 255;
    EXPECT_TRUE(opaque) << "transparent pixels would show the picture beneath";
  }
}

// The viewer pastes its banner over columns 236 to 403, rows 1 to 15, of the first page.
TEST(GamePictures, FirstPageLeavesTheBannerStripBlank) {
  const platform::RgbaPicture p = decoded("page1.png");
  ASSERT_GE(p.height, 16);
  std::set<uint32_t> colours;
  for (int y = 1; y <= 15; ++y)
    for (int x = 236; x <= 403; ++x) colours.insert(colour_at(p, x, y));
  EXPECT_EQ(colours.size(), 1u) << "something is drawn where the banner goes";
}

// The viewer matches every page colour to the standard palette; a colour outside it
// would come out as some other colour.
TEST(GamePictures, PagesUseOnlyStandardColours) {
  const platform::Palette& standard = platform::standard_palette();
  const std::set<uint32_t> allowed(standard.begin(), standard.end());
  for (const char* name : {"page1.png", "page2.png", "page3.png", "page4.png", "page5.png"}) {
    SCOPED_TRACE(name);
    const platform::RgbaPicture p = decoded(name);
    std::set<uint32_t> strays;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (!allowed.contains(colour_at(p, x, y))) strays.insert(colour_at(p, x, y));
    EXPECT_TRUE(strays.empty()) << strays.size() << " colours outside the standard palette";
  }
}

// The sound checks are only as good as the reader, so it must refuse damaged files.
TEST(GameSounds, ReaderRefusesDamagedFiles) {
  const std::string wav = read_file(kAssets / "sound" / "jet.wav");
  ASSERT_EQ(parse_wav(wav).error, "");
  EXPECT_NE(parse_wav(wav.substr(0, wav.size() - 10)).error, "");
  EXPECT_NE(parse_wav(read_file(kAssets / "page1.png")).error, "");
}

}  // namespace
