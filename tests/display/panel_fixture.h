// A game screen with pages 0 to 3 for the panel tests, and ways to read the panel back.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/game_screen.h"

namespace display_test {

// n blanks: how an erased stretch of a text row reads back.
inline std::string blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

class PanelTest : public testing_support::GameScreenTest {
 protected:
  void SetUp() override;

  // Fills page `page` with a pattern of map colours, so that what is not redrawn shows.
  static void paint_pattern(int page);
  static int drawing_page();
  static int visible_page();
  // The foreground and background colours of page `page`.
  static int foreground(int page);
  static int background(int page);
};

}  // namespace display_test
