// The game as start-up leaves it in front of the new-game dialog: the built-in tables, the
// screen with its pages, the map viewport and the thirty neutral cities; answers are scripted.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/draw.h"
#include "platform/pages.h"
#include "state/game_state.h"
#include "support/game_screen.h"

namespace setup_test {

class DialogTest : public testing_support::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    load_built_in_tables();
    for (int p = 1; p <= 3; ++p) platform::copy_page(0, p);
    platform::set_viewport(1, 1, 638, 350, true);
  }

  // Each answer typed and ended with Enter, one a second from `start`; gives the next free time.
  double answer(std::initializer_list<std::string_view> lines, double start = 0.5) {
    for (std::string_view line : lines) {
      device.line_at(start, line);
      start += 1;
    }
    return start;
  }

  static int cities_kept() {
    int kept = 0;
    for (int c = 1; c <= 30; ++c) kept += game::cities(c, game::city_field::x) != 0;
    return kept;
  }
};

}  // namespace setup_test
