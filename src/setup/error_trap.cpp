// The game's error trap: a report of the failed statement on the text panel, then the game goes on.
#include "setup/error_trap.h"

#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/format.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "platform/tones.h"
#include "state/game_state.h"

namespace game {

namespace {

constexpr int kFirstReportRow = 23;
constexpr int kLastPanelRow = 30;
constexpr int kColumns = 80;

// What a page switch and the report's printing change on a page, put back afterwards so that
// the failing routine draws on as before.
struct PageSettings {
  platform::Image* image = nullptr;
  int foreground = 0, background = 0, pen = 0;
  int text_row = 1, text_column = 1;
  bool break_pending = false;
  int window_top = 1, window_bottom = 29;
  platform::GraphicsState g;

  static PageSettings of(platform::Image* image) {
    return {image,
            image->foreground,
            image->background,
            image->pen,
            image->text_row,
            image->text_column,
            image->break_pending,
            image->window_top,
            image->window_bottom,
            image->g};
  }
  void restore() const {
    image->foreground = foreground;
    image->background = background;
    image->pen = pen;
    image->text_row = text_row;
    image->text_column = text_column;
    image->break_pending = break_pending;
    image->window_top = window_top;
    image->window_bottom = window_bottom;
    image->g = g;
  }
};

std::string item(float value) {
  return platform::format_single(value) + " ";
}

std::vector<std::string> report_lines() {
  return {
      "LINE=" + platform::format_integer(platform::get_error_line()) + " ",
      "ERR" + platform::format_integer(platform::get_error_code()) + " ",
      "pea" + item(acting_empire) + item(acting_kind) + item(acting_number) + "pea1" +
          item(victim_empire) + item(victim_kind) + item(victim_number) + "pea2" +
          item(probe_empire) + item(probe_kind) + item(probe_number) + "tgt" + item(tgt),
      "SLEEPING",
  };
}

}  // namespace

void report_error_and_resume() {
  platform::play_alert_tone();

  // The report goes on page 0 of the game's screen, the visible page, whatever page the failing
  // routine was drawing on; before the screen exists, on the start-up screen's page 0.
  const int32_t screen =
      platform::find_image(screen_image) != nullptr ? screen_image : platform::current_screen();
  const int32_t was_screen = platform::current_screen();
  const int was_drawing = platform::drawing_page_number();
  const int was_visible = platform::visible_page_number();
  const PageSettings was_target = PageSettings::of(&platform::drawing_image());
  const PageSettings was_page0 = PageSettings::of(platform::find_image(screen));

  platform::select_pages(screen, 0, 0);
  // Within the panel rows alone, so that a long report can never scroll the map above it.
  platform::set_text_window(kFirstReportRow, kLastPanelRow);
  platform::set_color(15, 0);
  for (const std::string& line : report_lines()) {
    // Each line fills its rows to the end, so no older panel text stands beside it.
    const std::size_t rows = (line.size() + kColumns - 1) / kColumns;
    platform::print_text(line + std::string(rows * kColumns - line.size(), ' '), false);
  }

  platform::wait_key_or_seconds();
  // The key that dismissed the report, and any repeats of it, must not become the game's next
  // input.
  platform::clear_keys();

  platform::select_pages(was_screen, was_drawing, was_visible);
  was_page0.restore();
  was_target.restore();
}

}  // namespace game
