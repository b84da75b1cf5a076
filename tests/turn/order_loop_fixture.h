// A human empire's unit on the land block of the map fixture, readied for its orders as the
// unit phase leaves it, with ways to steer the pointer and read back the panel.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/map_fixture.h"
#include "display/messages.h"
#include "display/symbols.h"
#include "platform/mouse.h"
#include "platform/text.h"
#include "state/built_in_tables.h"
#include "state/game_state.h"
#include "state/unit_loaders.h"
#include "turn/turn_loop.h"
#include "turn/unit_take_up.h"

namespace turn_test {

class OrderLoopTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    game::set_message_tables();
    game::define_symbols();
    game::define_unit_types();
    game::define_names();
    game::pi = 3.1415927410125732421875f;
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
    units(1, kind, number, unit_field::x) = x;
    units(1, kind, number, unit_field::y) = y;
    units(1, kind, number, unit_field::start_x) = x;
    units(1, kind, number, unit_field::start_y) = y;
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

  // A click the order loop cannot miss: a pass takes a good part of a second, and a press and
  // release that both fall between two of its pointer reads leave no trace.
  void held_click_at(double seconds, int mouse_button) {
    device.mouse_button_at(seconds, mouse_button, true);
    device.mouse_button_at(seconds + 1, mouse_button, false);
  }

  // `length` characters of text row `row` of page `page` from column `column`.
  static std::string text_at(int page, int row, int column, int length) {
    return platform::read_page_text_row(page, row).substr(static_cast<std::size_t>(column - 1),
                                                          static_cast<std::size_t>(length));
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
