// The unit-kind panel and the command row, alike on every page the map redraw copies.
#include "display/pages.h"
#include "display/panels.h"

namespace game {

// The logistics line reads the counts of the recount just before it; page 0 gets the panel
// again last, after the command row.
void show_unit_panel_all_pages() {
  work_on_page0();
  count_and_draw_unit_panel();
  work_on_page1();
  count_and_draw_unit_panel();
  work_on_page2();
  count_and_draw_unit_panel();
  work_on_page3();
  count_and_draw_unit_panel();
  show_command_row();
  count_and_draw_unit_panel();
}

}  // namespace game
