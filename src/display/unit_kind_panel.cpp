// Rows 28 and 29: each unit kind's label with the acting empire's units, orders and reserve.
#include <string>

#include "display/panels.h"
#include "platform/draw.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace game {

namespace {

using platform::Real;

void print_at(Real row, Real column, Real foreground, Real background, const std::string& text) {
  platform::set_color(foreground, background);
  platform::set_text_cursor(row, column);
  platform::wrap_before_print(text.size());
  platform::print_text(text, false);
}

void print_count(Real row, Real column, Real colour, float count) {
  print_at(row, column, colour, 0, platform::format_single(count) + " ");
}

}  // namespace

// Kind k's cell is the face of command-bar button k: 16 columns from 16 x (k mod 5) + 1, kinds
// 0 to 4 on row 28 and 5 to 9 on row 29. The city cell shows cities held, with an order and
// without one.
void count_and_draw_unit_panel() {
  recount_holdings();
  for (scan_index = kind::city; scan_index <= kind::boomer; ++scan_index) {
    const Real k = scan_index;
    const Real row = k < 5 ? 28 : 29;
    const Real left = 16 * (k < 5 ? k : k - 5);
    print_at(row, left + 1, kind_name_color(k), 20, kind_name(k));
    // A count that has dropped to 0 prints nothing, and a shorter figure does not cover a longer
    // one, so the figures' cells are blanked first.
    print_at(row, left + 6, 4, 0, std::string(11, ' '));
    if (k == kind::city) print_count(28, 6, 4, cities_held(acting_empire));
    if (unit_count(acting_empire, k) > 0)
      print_count(row, left + 6, 4, unit_count(acting_empire, k));
    if (order_count(k) > 0) print_count(row, left + 9, 9, order_count(k));
    if (reserve_count(acting_empire, k) > 0)
      print_count(row, left + 12, 2, reserve_count(acting_empire, k));
  }
}

}  // namespace game
