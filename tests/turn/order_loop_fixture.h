// A human empire's unit on the small world's land block, readied for its orders as the unit
// phase leaves it, with ways to steer the pointer and read what was recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mouse.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"
#include "support/game_screen.h"
#include "support/placers.h"
#include "turn/turn_loop.h"
#include "turn/unit_take_up.h"

namespace turn_test {

class OrderLoopTest : public testing_support::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    load_built_in_tables();
    make_small_world();
    game::max_unit_number = 10;
    game::empire_color(0) = 2;
    game::empire_count = 2;
    game::empire_name(1) = "HUNK ";
    game::empire_name(2) = "Red.";
    game::empire_color(1) = 4;
    game::empire_color(2) = 13;
    game::draw_color = 4;
    game::human_delay = 1;
    game::delay_unit = 1;
    game::zoom_level = 1;
    act(game::kind::army, 0, 250, 140);
    move_to(320, 160);
  }

  // The unit of empire 1 as the unit phase hands it to the order loop: loaded, its move's
  // start stored, the per-unit values at their start.
  static void act(int kind, int number, float x, float y) {
    using namespace game;
    acting_empire = 1;
    acting_kind = static_cast<float>(kind);
    acting_number = static_cast<float>(number);
    testing_support::place_unit(1, kind, number, x, y);
    units(1, kind, number, unit_field::guard) = 0;
    load_acting_unit();
    blocking_color = is_sea_kind(acting_kind) ? 8 : 1;
    reset_move_state();
    speed_mode = 0;
    step_length = kind_speed(acting_kind);
    bar_button = -1;
  }

  // Records queued now, read by the next mouse read.
  static void move_to(int x, int y) {
    const platform::MouseEvent from = platform::newest_mouse_event();
    platform::queue_mouse_motion(x, y, x - from.x, y - from.y);
  }
  static void button(uint32_t bit, bool down) {
    const platform::MouseEvent at = platform::newest_mouse_event();
    platform::queue_mouse_button(bit, down, at.x, at.y);
  }

  std::vector<std::string> details(const char* kind) const {
    std::vector<std::string> out;
    for (const auto& r : device.records_of(kind)) out.push_back(r.detail);
    return out;
  }
  // How often `detail` was recorded as `kind`, from record number `from` on.
  int count(const char* kind, const std::string& detail, std::size_t from = 0) const {
    int n = 0;
    const auto& all = device.records();
    for (std::size_t i = from; i < all.size(); ++i)
      n += all[i].kind == kind && all[i].detail == detail;
    return n;
  }
};

}  // namespace turn_test
