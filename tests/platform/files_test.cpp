// Finding the game's files by their names, whatever the letter case on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

TEST(GameFiles, ComponentsMatchWithoutRegardToCase) {
  const fs::path root = fs::temp_directory_path() / "game_files_test";
  fs::remove_all(root);
  fs::create_directories(root / "sound");
  std::ofstream(root / "sound" / "Varmy.wav") << "x";
  std::ofstream(root / "sound" / "shields.wav") << "x";
  platform::set_extra_search_root(root.string());
  EXPECT_EQ(platform::resolve_game_file("Sound\\shields.wav"),
            (root / "sound/shields.wav").string());
  EXPECT_EQ(platform::resolve_game_file("sound\\varmy.WAV"), (root / "sound/Varmy.wav").string());
  EXPECT_EQ(platform::resolve_game_file("sound\\missing.wav"), "");
  EXPECT_EQ(platform::resolve_game_file("sound\\..\\sound\\shields.wav"), "");
  EXPECT_EQ(platform::resolve_game_file("sound"), "");  // a folder is not a file
  platform::set_extra_search_root("");
  fs::remove_all(root);
}

}  // namespace
