// The built-in world outline as a string: its pieces, its length and its ends.
#include <string>

#include "setup/map_choice.h"
#include "support/game_test.h"

namespace {

using OutlineTest = testing_support::GameTest;

TEST_F(OutlineTest, JoinsEveryPieceOnceInOrder) {
  game::build_world_outline();

  EXPECT_EQ(game::outline_piece(0), "");
  EXPECT_EQ(game::outline_piece(19), "");
  EXPECT_EQ(game::outline_piece(56), "");
  EXPECT_EQ(game::outline_piece(55).size(), 167u);
  EXPECT_EQ(game::outline_piece(55)[0], ' ');

  std::string joined;
  for (int i = 0; i <= 56; ++i) joined += game::outline_piece(i);
  EXPECT_EQ(game::world_map_macro, joined);
  EXPECT_EQ(game::world_map_macro.size(), 3701u);
  EXPECT_TRUE(game::world_map_macro.starts_with("BM+-141,-65C2"));
  EXPECT_TRUE(game::world_map_macro.ends_with("BD27BR16p8,1s4"));
  EXPECT_EQ(game::acting_number, 56);
}

TEST_F(OutlineTest, HoldsTheFillsAndNoAbsoluteMove) {
  game::build_world_outline();
  const std::string& macro = game::world_map_macro;

  auto count = [&](const std::string& what) {
    int n = 0;
    for (auto at = macro.find(what); at != std::string::npos; at = macro.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("p1,2"), 83);
  EXPECT_EQ(count("p8,1"), 14);
  // Every move to a point names a signed first number, so the prefix alone places the world.
  for (std::size_t at = 0; at < macro.size(); ++at) {
    if (macro[at] != 'M') continue;
    std::size_t next = macro.find_first_not_of(' ', at + 1);
    ASSERT_NE(next, std::string::npos);
    EXPECT_EQ(macro[next], '+') << "absolute move at " << at;
  }
}

}  // namespace
