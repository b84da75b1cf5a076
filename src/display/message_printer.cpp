// The message printer: one packed request, printed into its field of the text panel.
#include <functional>
#include <string>

#include "display/messages.h"
#include "display/pages.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/numeric.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "state/game_delay.h"
#include "state/game_state.h"

namespace game {

namespace {

using platform::Real;

// Every store of the decode rounds to single precision, and a quotient goes to floor as a
// double: that is what makes 2.26 come apart as field 2, message 26.
float single(Real x) {
  return static_cast<float>(x);
}
float floor_of(Real x) {
  return single(platform::floor(static_cast<double>(x)));
}

// The parts of a packed request. Every store rounds to single precision, as the game's
// variables do.
struct DecodedCode {
  float color, field, index, duration, hold;
};

DecodedCode decode(float code) {
  DecodedCode d{};
  code = single(Real{code} * 1000);
  d.color = floor_of(Real{code} / 100000);
  code = single(Real{code} - Real{d.color} * 100000);
  d.field = floor_of(Real{code} / 1000);
  code = single(Real{code} - Real{d.field} * 1000);
  d.index = floor_of(Real{code} / 10);
  d.duration = floor_of(Real{code} - Real{d.index} * 10);
  d.hold = single(platform::compute_power(d.duration, 3) / 60);
  return d;
}

// Splits `message_code` into colour, field, message number and duration; the duration digit
// is left in `message_code` itself.
void decode_message_code() {
  const DecodedCode d = decode(message_code);
  message_color = d.color;
  path_step = d.field;
  message_index = d.index;
  message_code = d.duration;
  message_wait = d.hold;
}

// Where a print began and how many cells it took.
struct PrintedCells {
  int row = 0, column = 0;
  std::size_t length = 0;
};

// Prints without a line end, as every print of the game does, except that a text running
// past the last cell the page can take without scrolling is cut there: a line break from the
// text window's bottom row, or from row 30 below it, would move the map up on that page.
PrintedCells print_in_panel(std::string text) {
  const platform::Image& page = platform::drawing_image();
  int row = page.text_row;
  int column = page.text_column;
  const int last_row = row <= page.window_bottom ? page.window_bottom : row;
  if (page.break_pending && !text.empty()) {
    // A line break held back at column 80 is taken before the text.
    if (row >= last_row) return {};
    ++row;
    column = 1;
  }
  const auto rest_of_row = static_cast<std::size_t>(81 - column);
  std::size_t room = rest_of_row + 80 * static_cast<std::size_t>(last_row - row);
  // A text that does not fit the rest of its row starts on the next row instead.
  if (text.size() > rest_of_row && column > 1 && row < last_row) room -= rest_of_row;
  if (text.size() > room) text.resize(room);
  platform::wrap_before_print(text.size());
  const PrintedCells printed{page.text_row, page.text_column, text.size()};
  platform::print_text(text, false);
  return printed;
}

std::string blanks(float width) {
  const auto n = platform::to_integer(width);
  return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string();
}

void place_cursor_on_field() {
  platform::set_text_cursor(message_row, message_column);
}

}  // namespace

float message_hold_units(float code) {
  return decode(code).hold;
}

namespace {

// The field a print blanks when its flash ends: kept apart from the printer's globals, which a
// print made during the player's wait would set anew.
struct FlashedField {
  float row, column, width;
  PrintedCells printed;
};

void erase_flashed(const FlashedField& field) {
  platform::set_text_cursor(field.row, field.column);
  print_in_panel(blanks(field.width));
  // A text longer than its field, or sent on to the next row, is erased with it.
  if (field.printed.length > 0) {
    platform::set_text_cursor(field.printed.row, field.printed.column);
    print_in_panel(std::string(field.printed.length, ' '));
  }
  platform::set_text_cursor(field.row, field.column);
}

// The request in `message_code`; `wait_for_player`, where there is one, is the caller's wait
// that follows the flash, or that takes the place of its hold where the hold is empty.
void print_request(const std::function<void()>* wait_for_player) {
  saved_message_code = message_code;
  set_message_tables();
  decode_message_code();
  message_row = message_fields(path_step, 2);
  message_column = message_fields(path_step, 1);
  message_width = message_fields(path_step, 0);

  // The first erase takes the page's colours as the caller left them.
  place_cursor_on_field();
  print_in_panel(blanks(message_width));
  platform::set_color(message_color > 0 ? message_color : draw_color, 0);
  if (message_text.empty()) message_text = messages(message_index);
  place_cursor_on_field();
  const FlashedField field{message_row, message_column, message_width,
                           print_in_panel(message_text)};
  message_text.clear();

  if (message_wait != 0) {
    const float hold = message_wait;
    if (wait_for_player != nullptr && pause_is_empty(hold)) {
      // A flash this short would be gone before the screen showed it: the prompt stays drawn
      // while the game waits for the player, and is erased after, on the page it was printed
      // on whatever the wait drew meanwhile.
      const float code = saved_message_code;
      const int page = platform::drawing_page_number();
      (*wait_for_player)();
      wait_for_player = nullptr;
      saved_message_code = code;
      platform::select_pages(platform::current_screen(), page, platform::visible_page_number());
    } else {
      wait_delay_units(hold);
    }
    erase_flashed(field);
    wait_delay_units(Real{hold} / 2);
  }

  // A failed placement or colour is reported here, from the page printed on; the printer
  // then still ends on page 0.
  platform::handle_pending_events();
  work_on_page0();
  message_code = saved_message_code;
  if (wait_for_player != nullptr) (*wait_for_player)();
}

}  // namespace

void show_message() {
  print_request(nullptr);
}

void show_prompt(const std::function<void()>& wait_for_player) {
  print_request(&wait_for_player);
}

}  // namespace game
