// Every empire's statistics in rows 25 to 27: hits, equipment, research, losses and luck.
#include <string>

#include "display/pages.h"
#include "display/panels.h"
#include "platform/draw.h"
#include "platform/format.h"
#include "platform/numeric.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace game {

namespace {

using platform::format_single;
using platform::Real;

void print_item(const std::string& text) {
  platform::wrap_before_print(text.size());
  platform::print_text(text, false);
}

void print_label(Real row, Real column, Real colour, const char* label) {
  platform::set_text_cursor(row, column);
  platform::set_color(colour, 0);
  print_item(label);
}

// An empire's figure sits in its own slot of five columns. With nine or ten empires the slots of
// the right half lie past column 80: such a figure is left out rather than sent to the trap.
bool place_value(Real row, Real column) {
  if (platform::to_integer(column) > 80) return false;
  platform::set_text_cursor(row, column);
  platform::set_color(empire_color(stats_empire));
  return true;
}

void print_number(float value) {
  print_item(format_single(value) + " ");
}

// A number's text without its first character: the blank, or the minus sign.
std::string without_sign(const std::string& text) {
  kill_stars = static_cast<float>(text.size());
  return text.substr(1);
}

}  // namespace

void draw_empire_stats() {
  const float last = empire_count;
  for (stats_empire = 1; stats_empire <= last; stats_empire = stats_empire + 1) {
    const Real e = stats_empire;
    print_label(25, 40, 2, "Hits");
    if (place_value(25, 5 * e + 40)) print_number(hits(e));

    print_label(27, 1, 2, "R&D#");
    if (place_value(27, 5 * e + 1)) print_number(rd_points(e));

    print_label(27, 40, 14, "R&R%");
    if (place_value(27, 5 * e + 40))
      print_number(static_cast<float>(-platform::floor(luck_balance(e))));

    // Units on the map, then what half the force value buys beyond them.
    print_label(26, 1, 4, "Act#");
    built_count = static_cast<float>(platform::int_divide(force_value(e), 2));
    work_text = without_sign(format_single(equipment_count(e)));
    stats_text = without_sign(
        format_single(static_cast<float>(Real{built_count} - Real{equipment_count(e)})));
    if (place_value(26, 5 * e + 1)) {
      print_item(work_text);
      print_item(".");
      print_item(stats_text);
    }

    print_label(26, 40, 7, "Rip$");
    if (place_value(26, 5 * e + 40)) print_number(losses(e));
  }
  work_on_page0();
}

void show_empire_stats_all_pages() {
  work_on_page0();
  draw_empire_stats();
  work_on_page1();
  draw_empire_stats();
  work_on_page2();
  draw_empire_stats();
  work_on_page3();
  draw_empire_stats();
}

}  // namespace game
