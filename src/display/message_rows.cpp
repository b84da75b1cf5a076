// Blanking the text panel on the four pages before a unit is shown.
#include <string>

#include "display/messages.h"
#include "display/pages.h"
#include "platform/text.h"
#include "state/game_state.h"

namespace game {

namespace {

// Eighty blanks from column 1 end on column 80 with the line break held back, so even row
// 30, below the text window, is blanked without scrolling the map.
void blank_row() {
  platform::set_text_cursor(probe_number, 1);
  const std::string row(80, ' ');
  platform::wrap_before_print(row.size());
  platform::print_text(row, false);
}

}  // namespace

// Row by row, each row on pages 0 to 3; every selection but perhaps the first switches
// pages, which resets the page to 15 on 0, so the cells are blanked in colour 0.
void clear_message_rows() {
  for (probe_number = 23; probe_number <= 30; ++probe_number) {
    work_on_page0();
    blank_row();
    work_on_page1();
    blank_row();
    work_on_page2();
    blank_row();
    work_on_page3();
    blank_row();
  }
  work_on_page0();
}

}  // namespace game
