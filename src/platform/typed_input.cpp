// Typed answers: the player types a line after the game's "? " prompt.
#include "platform/typed_input.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "platform/device.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/presentation.h"
#include "platform/text.h"
#include "platform/timing.h"
#include "platform/tones.h"
#include "platform/typed_answer.h"

namespace platform {

namespace {

// The shortest wait between two looks at the ring while the player types.
constexpr double kPoll = 0.010;
// The cursor bar is shown for the first half of every 1024 ms.
constexpr double kBlinkPeriodMs = 1024;

// The drawing page as the answer found it, to redraw the answer from after Backspace.
struct PageAtStart {
  std::vector<uint8_t> pixels;
  int row = 1, column = 1;
  bool break_pending = false;
};

PageAtStart keep_page(const Image& page) {
  PageAtStart kept;
  try {
    kept.pixels = page.pixels;
  } catch (const std::bad_alloc&) {
    device().message_box("Critical Error #16", "Out of memory", MessageBoxKind::Ok);
    throw ProgramExit{0};
  }
  kept.row = page.text_row;
  kept.column = page.text_column;
  kept.break_pending = page.break_pending;
  return kept;
}

// The bar where the next character goes: one pixel wide at the left of its cell, drawn by
// exclusive-or with the foreground colour so that drawing it twice takes it away.
void toggle_bar(Image& page) {
  int row = page.text_row, column = page.text_column;
  if (page.break_pending) {
    if (row >= page.window_bottom) return;  // the next character scrolls first
    ++row;
    column = 1;
  }
  const int x = (column - 1) * kCellWidth, y0 = (row - 1) * kCellHeight;
  if (x >= page.width || y0 + kCellHeight > page.height) return;
  for (int y = y0; y < y0 + kCellHeight; ++y)
    page.row(y)[x] ^= static_cast<uint8_t>(page.foreground);
  note_picture_change(page);
}

bool ignored_key(uint16_t key) {
  if (key & 0x100u) return true;  // cursor keys and the like: there is no editing in the line
  return key == 10 || key == 11 || key == 12 || (key >= 28 && key <= 31);
}

// The characters the echo can take from where the answer starts to the end of that row: an
// answer that wrapped would scroll the page, map included, once it reached the window's bottom.
std::size_t room_on_row(const Image& page) {
  if (page.break_pending)  // the answer starts on the next row, unless that scrolls
    return page.text_row < page.window_bottom ? static_cast<std::size_t>(page.text_columns()) : 0;
  return static_cast<std::size_t>(std::max(page.text_columns() - page.text_column + 1, 0));
}

class Answer {
 public:
  Answer(AnswerKind kind, std::size_t longest)
      : kind_(kind),
        longest_(longest),
        page_(drawing_image()),
        kept_(keep_page(page_)),
        room_(room_on_row(page_)) {}

  // Runs until Enter (true) or the program closing (false).
  bool read() {
    Device& dev = device();
    for (;;) {
      if (exit_ready()) {
        show_bar(false);
        return false;
      }
      dev.poll();
      const uint64_t seen = player_input_count();
      uint16_t key = 0;
      if (take_key(key)) {
        show_bar(false);
        if (key == 13) return true;
        handle(key);
        continue;
      }
      const double phase = std::fmod(milliseconds_now(), kBlinkPeriodMs);
      show_bar(phase < kBlinkPeriodMs / 2);
      dev.waiting("typed input");
      // Until the bar's next change, or the next key, close or pause.
      const double to_change_ms = kBlinkPeriodMs / 2 - std::fmod(phase, kBlinkPeriodMs / 2);
      nap_serving_frames(std::max(kPoll, to_change_ms / 1000), seen);
    }
  }

  const std::string& line() const { return line_; }

 private:
  void handle(uint16_t key) {
    if (ignored_key(key)) return;
    if (key == 7) {
      play_alert_tone();
    } else if (key == 8) {
      if (line_.empty()) return;
      line_.pop_back();
      redraw();
    } else if (key == 9) {
      const std::size_t blanks = 8 - line_.size() % 8;
      for (std::size_t i = 0; i < blanks; ++i) type(' ');
    } else {
      type(static_cast<char>(key));
    }
  }

  bool full() const { return line_.size() >= room_; }

  void type(char c) {
    if (full()) return;
    std::string longer = line_ + c;
    if (!answer_acceptable(longer, kind_)) return;
    if (kind_ == AnswerKind::Text && text_answer_value(longer).size() > longest_) return;
    line_ = std::move(longer);
    print_text(std::string_view(&c, 1), false);
  }

  // The page as it was at the start, and the answer on it again.
  void redraw() {
    page_.pixels = kept_.pixels;
    page_.text_row = kept_.row;
    page_.text_column = kept_.column;
    page_.break_pending = kept_.break_pending;
    note_picture_change(page_);
    print_text(line_, false);
  }

  void show_bar(bool on) {
    // A full row takes no more characters, so there is no cell for the bar to stand in.
    if (full()) on = false;
    if (on == bar_) return;
    toggle_bar(page_);
    bar_ = on;
  }

  AnswerKind kind_;
  std::size_t longest_;  // of the text stored
  Image& page_;
  PageAtStart kept_;
  std::size_t room_;
  std::string line_;
  bool bar_ = false;
};

// Runs one answer, handing its value to `store` after every accepted key.
template <class Store>
void run_answer(AnswerKind kind, std::size_t longest, bool newline, Store store) {
  // The error belongs to the statement that called: the trap takes it when that ends.
  if (pending_error_code() != 0) return;
  if (!exit_ready()) handle_pending_events();
  const bool was_auto = auto_present();
  set_auto_present(true);
  Answer answer(kind, longest);
  const bool ended = answer.read();
  store(answer.line());
  if (ended && newline) print_text("", true);
  if (!was_auto) {
    present_now();
    set_auto_present(false);
  }
}

}  // namespace

void input_values(float& target, bool newline) {
  if (pending_error_code() == 0) target = 0;
  run_answer(AnswerKind::Number, kAnswerMaxLength, newline,
             [&target](const std::string& line) { target = number_answer_value(line); });
}

void input_values(std::string& target, bool newline, std::size_t longest) {
  if (pending_error_code() == 0) target.clear();
  run_answer(AnswerKind::Text, longest, newline,
             [&target](const std::string& line) { target = text_answer_value(line); });
}

}  // namespace platform
