// The small world of the map tests with the unit rules and pointer shapes, and a way to put
// units on it, for the movement tests.
#pragma once

#include <cstdint>

#include "display/map_fixture.h"
#include "display/messages.h"
#include "display/symbols.h"
#include "platform/mouse.h"
#include "state/built_in_tables.h"
#include "state/game_state.h"
#include "state/unit_kinds.h"
#include "state/unit_loaders.h"

namespace movement_test {

// Sea everywhere but land at x 200-299, y 100-179. Two empires (colours 4 and 13), empire 1
// acting with army 0 on the land at (250, 140); thirty empty city rows.
class MovementTest : public testing_support::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    game::pi = 3.1415927410125732421875f;
    game::define_unit_types();
    game::define_symbols();
    game::set_message_tables();
    game::empire_count = 2;
    game::city_count = 30;
    game::empire_color(1) = 4;
    game::empire_color(2) = 13;
    game::delay_unit = 1;
    act(1, game::kind::army, 0, 250, 140);
  }

  // Writes a unit into its slot of the table, its move starting where it stands.
  static void place(int empire, int kind, int number, float x, float y) {
    using game::units;
    namespace f = game::unit_field;
    units(empire, kind, number, f::x) = x;
    units(empire, kind, number, f::y) = y;
    units(empire, kind, number, f::start_x) = x;
    units(empire, kind, number, f::start_y) = y;
  }
  static float field(int empire, int kind, int number, int which) {
    return game::units(empire, kind, number, which);
  }

  // Makes the placed unit the acting one, loaded as the unit phase loads it, with its kind's
  // blocking colour and step length.
  static void act(int empire, int kind, int number, float x, float y) {
    place(empire, kind, number, x, y);
    game::acting_empire = static_cast<float>(empire);
    game::acting_kind = static_cast<float>(kind);
    game::acting_number = static_cast<float>(number);
    game::blocking_color = kind == game::kind::army ? 1 : 8;
    game::step_length = game::kind_speed(kind);
    game::load_acting_unit();
  }

  // Mouse records queued now, read by the next mouse read, as the window would queue them.
  static void move_pointer(int x, int y) {
    const platform::MouseEvent from = platform::newest_mouse_event();
    platform::queue_mouse_motion(x, y, x - from.x, y - from.y);
  }
  static void press(uint32_t bit, bool down) {
    const platform::MouseEvent at = platform::newest_mouse_event();
    platform::queue_mouse_button(bit, down, at.x, at.y);
  }

  static void city(int index, int owner, float x, float y) {
    namespace c = game::city_field;
    game::cities(index, c::owner) = static_cast<float>(owner);
    game::cities(index, c::x) = x;
    game::cities(index, c::y) = y;
  }
};

}  // namespace movement_test
