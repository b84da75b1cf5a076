// Typed answers on the page: echo, refused keys, Backspace, Tab, the cursor bar, closing.
#include "platform/typed_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/presentation.h"
#include "platform/table.h"
#include "platform/text.h"
#include "support/platform_test.h"

namespace {

using platform::plain_key;
using platform::scan_key;

// Tests put their keys on the device's timetable first and then call input_values, which comes
// back only once Enter, a close or a pending error ends it. Whatever has to be seen during the
// typing is therefore looked at from a device.at callback.
class TypedInputTest : public testing_support::PlatformTest {
 protected:
  // The prompt the game prints before every answer, at row 25 column 1.
  void prompt() {
    // The prompt fills columns 1 to 3 and prints no new line, so an answer starts at column 4.
    platform::set_text_cursor(25, 1);
    platform::print_text("Q? ", false);
  }
  std::string row(int r, std::size_t length = 20) {
    // Rows and columns count from 1 but the string from 0: column 4 of the page is index 3 here.
    return platform::read_text_row(r).substr(0, length);
  }
  void expect_cursor(int r, int c) {
    EXPECT_EQ(platform::drawing_image().text_row, r);
    EXPECT_EQ(platform::drawing_image().text_column, c);
  }
};

// Of the first keys "12.5e" is kept: the plus, comma, blank and x are refused. The 1 typed with
// Enter completes 12.5e1, which is 125. The cursor then stands at the start of row 26.
TEST_F(TypedInputTest, NumberEchoesOnlyTheKeysItTakesAndEndsTheLine) {
  float target = 99;
  prompt();
  device.type_at(0.1, "+1,2 x.5e");
  device.key_at(0.5, scan_key(platform::kScanLeft));  // no editing in the line
  device.key_at(0.6, plain_key(10));
  device.key_at(0.7, plain_key(31));
  device.line_at(0.8, "1");
  platform::input_values(target);
  EXPECT_EQ(row(25), "Q? 12.5e1           ");
  EXPECT_EQ(target, 125);
  expect_cursor(26, 1);
}

// Two Backspaces empty "42" and the third finds nothing to take, so the prompt's three columns
// stay as printed.
TEST_F(TypedInputTest, BackspaceTakesBackTheLastCharacterOnlyAndNeverThePrompt) {
  float target = 0;
  prompt();
  device.type_at(0.1, "42");
  device.key_at(0.2, plain_key(8));
  device.key_at(0.3, plain_key(8));
  device.key_at(0.4, plain_key(8));  // on an empty answer: nothing
  device.line_at(0.5, "7");
  platform::input_values(target);
  EXPECT_EQ(row(25), "Q? 7                ");
  EXPECT_EQ(target, 7);
}

// Tab counts from the start of the answer, not of the page: "ab" gets six blanks to reach eight
// characters, although the answer starts at column 4. Esc is an ordinary character here, and the
// comma is refused as it stands outside quotes.
TEST_F(TypedInputTest, TextKeepsBlanksAndEscAndExpandsTabToMultiplesOfEight) {
  std::string name = "old";
  prompt();
  device.type_at(0.1, "ab\t");
  device.key_at(0.2, plain_key(27));
  device.key_at(0.3, plain_key(7));  // Ctrl+G: the alert, nothing typed
  device.line_at(0.9, " z,");
  platform::input_values(name);
  EXPECT_EQ(name, "ab      \x1b z");
  EXPECT_EQ(device.records_of("tone").size(), 1u);
  EXPECT_EQ(platform::read_text_row(25).substr(3, 11), "ab      \x1b z");
}

TEST_F(TypedInputTest, KeysAlreadyWaitingCountAsTyped) {
  float target = 0;
  // Nothing is on the device's timetable, so the answer and its Enter have to come from the keys
  // pushed before the call.
  for (char c : std::string("12\r")) platform::push_key(plain_key(c));
  platform::input_values(target);
  EXPECT_EQ(target, 12);
}

TEST_F(TypedInputTest, EnterAloneClearsTheTarget) {
  float number = 5;
  std::string text = "kept?";
  // One Enter for each of the two calls below. The old values must not survive: an empty answer
  // stores 0 or an empty string.
  device.key_at(0.1, plain_key(13));
  device.key_at(0.2, plain_key(13));
  platform::input_values(number);
  platform::input_values(text);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(text, "");
}

TEST_F(TypedInputTest, WithoutNewlineTheCursorStaysBehindTheAnswer) {
  float target = 0;
  prompt();
  device.line_at(0.1, "3");
  platform::input_values(target, false);
  // "Q? 3" takes columns 1 to 4, so the cursor stands at column 5 of the same row.
  expect_cursor(25, 5);
}

// Every row of the page filled with its own character, row r with character 64 + r, so that a
// scroll or a wrap shows.
void fill_rows() {
  // Each row is placed by its own cursor call, so no row depends on where the cursor went after a
  // full one.
  for (int r = 1; r <= 30; ++r) {
    platform::set_text_cursor(r, 1);
    platform::print_text(std::string(80, static_cast<char>('@' + r)), false);
  }
}

// The page's pixels outside text row `row` (none when 0).
std::vector<uint8_t> outside_row(int row) {
  const platform::Image& page = platform::drawing_image();
  std::vector<uint8_t> kept;
  // Pixel line y belongs to text row y / kCellHeight + 1. Rows start at 1, so a row of 0 matches
  // none and the whole page is kept.
  for (int y = 0; y < page.height; ++y)
    if (y / platform::kCellHeight + 1 != row)
      kept.insert(kept.end(), page.pixels.begin() + y * page.width,
                  page.pixels.begin() + (y + 1) * page.width);
  return kept;
}

// An answer ends at column 80 of the row it starts on. From column 75 six characters fit, 75 to
// 80, so "0123456789" keeps "012345". A prompt that filled row 10 sends the answer to row 11, but
// after one that filled row 29 nothing fits and the stored text is empty.
TEST_F(TypedInputTest, AnAnswerTakesNoMoreThanItsRowHoldsAndNeverScrolls) {
  const struct {
    const char* what;
    int row, column;
    std::string prompt;  // printed at (row, column) before the answer
    std::string typed;
    std::string kept;
    int answer_row;  // 0: no character fits
  } cases[] = {
      {"from the first column", 12, 1, "", std::string(300, 'w'), std::string(80, 'w'), 12},
      {"near the end of the window's last row", 29, 75, "", "0123456789", "012345", 29},
      {"in the last column", 20, 80, "", "xyz", "x", 20},
      {"after a prompt that filled its row", 10, 78, "Q? ", "abc", "abc", 11},
      {"after a prompt that filled the window's last row", 29, 78, "Q? ", "abc", "", 0},
      {"below the window", 30, 70, "", std::string(20, 'b'), std::string(11, 'b'), 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fill_rows();
    platform::set_text_cursor(c.row, c.column);
    platform::print_text(c.prompt, false);
    // Taken after the prompt is printed, so that only the answer's own changes can make a
    // difference.
    const std::vector<uint8_t> before = outside_row(c.answer_row);
    bool unchanged_before_enter = false;
    device.type_at(device.now() + 0.1, c.typed);
    // The times allow 0.02 s for each key. With 300 keys from 0.1 s the look comes at 6.2 s and
    // Enter at 6.3 s, so a scroll during the typing shows before Enter could hide it.
    device.at(device.now() + 0.1 + 0.02 * c.typed.size() + 0.1,
              [&] { unchanged_before_enter = outside_row(c.answer_row) == before; });
    device.line_at(device.now() + 0.3 + 0.02 * c.typed.size(), "");
    std::string text = "old";
    platform::input_values(text, false);
    EXPECT_EQ(text, c.kept);
    EXPECT_TRUE(unchanged_before_enter);
    EXPECT_EQ(outside_row(c.answer_row), before);
    if (c.answer_row != 0) {
      // An answer on the prompt's row starts at the case's column, one that went on to the next
      // row at column 1.
      const int first = c.answer_row == c.row ? c.column : 1;
      EXPECT_EQ(row(c.answer_row, 80).substr(first - 1, c.kept.size()), c.kept);
    }
  }
}

// Six characters fit from column 75, so 6 to 9 are refused. Backspace takes the 5, and the 9 typed
// with Enter fills the freed cell. Columns 71 to 74 must still show the row's own character.
TEST_F(TypedInputTest, BackspaceOnAFullRowRedrawsFromTheStartPicture) {
  std::string text;
  fill_rows();
  platform::set_text_cursor(29, 75);
  device.type_at(0.1, "0123456789");
  device.key_at(0.5, plain_key(8));
  device.line_at(0.6, "9");
  platform::input_values(text, false);
  EXPECT_EQ(text, "012349");
  EXPECT_EQ(row(29, 80).substr(70), std::string(4, '@' + 29) + "012349");
  EXPECT_EQ(row(28, 80), std::string(80, '@' + 28));  // nothing scrolled
}

// The limit of 5 counts stored characters, so the quotes take none of it: a quoted "abcdefg" still
// stores "abcde".
TEST_F(TypedInputTest, ATextStoresNoMoreThanItsLongestWithOrWithoutQuotes) {
  for (const auto& [typed, kept] :
       {std::pair{"abcdefgh", "abcde"}, std::pair{"\"abcdefg\"", "abcde"}, std::pair{"ab", "ab"}}) {
    SCOPED_TRACE(typed);
    std::string text;
    prompt();
    device.line_at(device.now() + 0.1, typed);
    platform::input_values(text, true, 5);
    EXPECT_EQ(text, kept);
  }
}

TEST_F(TypedInputTest, CursorBarBlinksByExclusiveOrWithTheForeground) {
  float target = 0;
  prompt();
  platform::Image& page = platform::drawing_image();
  // The first cell of the answer: column 4 of row 25, counted from 0 in pixels.
  const int x = 3 * platform::kCellWidth, y = 24 * platform::kCellHeight;
  std::vector<int> seen;
  // 0.1 and 0.3 fall in the shown half, 0.6 and 0.9 in the hidden one, and 1.1 in the next period,
  // which starts at 1.024. Exclusive or of 15 with 0 gives 15, and a second one brings back 0.
  for (double t : {0.1, 0.3, 0.6, 0.9, 1.1})
    device.at(t, [&] { seen.push_back(page.row(y + 7)[x]); });
  device.line_at(1.2, "");
  platform::input_values(target);
  // Shown for the first 512 ms of every 1024, foreground 15 on background 0.
  EXPECT_EQ(seen, (std::vector<int>{15, 15, 0, 0, 15}));
  EXPECT_EQ(page.row(y + 7)[x], 0);  // taken away at the end
}

TEST_F(TypedInputTest, ClosingReturnsAtOnceWithTheAnswerSoFarAndNoNewLine) {
  float target = 0;
  prompt();
  device.type_at(0.1, "-2.5");
  device.close_at(1.0);
  platform::input_values(target);
  // The return may lag the close at 1.0 by about 11 ms at most, without an Enter.
  EXPECT_LE(device.now(), 1.011);
  EXPECT_TRUE(platform::exit_ready());
  EXPECT_EQ(target, -2.5f);
  // Four characters behind the three of the prompt leave the cursor at column 8, still on row 25.
  expect_cursor(25, 8);
}

// Element 11 of a table of 10 raises error 9 before input_values runs. The call must then take no
// key, so the k pushed earlier is still there to be read at the end, and the cursor stays behind
// the prompt.
TEST_F(TypedInputTest, PendingErrorLeavesTargetPageAndRingAlone) {
  platform::Table<std::string, 10> names;
  names(3) = "three";
  platform::push_key(plain_key('k'));
  prompt();
  platform::input_values(names(11));  // the subscript's error is pending at the call
  EXPECT_EQ(platform::pending_error_code(), 9);
  EXPECT_EQ(names(3), "three");
  expect_cursor(25, 4);
  platform::reset_error_state();
  EXPECT_EQ(platform::read_key(), "k");
}

TEST_F(TypedInputTest, TableElementIsATarget) {
  platform::Table<float, 10> colours;
  device.line_at(0.1, "7.5");
  // The element goes in directly as the target, and the second colours(4) shows that the table
  // itself was written.
  platform::input_values(colours(4));
  EXPECT_EQ(colours(4), 7.5f);
}

TEST_F(TypedInputTest, PauseWhileTypingOnlySwallowsTheNextKey) {
  float target = 0;
  device.type_at(0.1, "1");
  device.pause_at(0.2);
  device.type_at(0.3, "2");  // ends the pause, lost
  device.line_at(0.4, "3");
  platform::input_values(target);
  // The 2 went to ending the pause, so the line is "13" and not "123".
  EXPECT_EQ(target, 13);
}

TEST_F(TypedInputTest, AutomaticPresentationIsOnWhileTypingAndPutBackAfter) {
  platform::set_auto_present(false);
  float target = 0;
  bool on_while_typing = false;
  // Read from inside the wait, since the setting is put back to off by the time input_values
  // returns.
  device.at(0.1, [&] { on_while_typing = platform::auto_present(); });
  device.line_at(0.2, "1");
  const int frames = device.frames_presented();
  platform::input_values(target);
  EXPECT_TRUE(on_while_typing);
  EXPECT_FALSE(platform::auto_present());
  // The whole input adds a single frame to the count taken before it.
  EXPECT_EQ(device.frames_presented(), frames + 1);
}

// With no key on the timetable the wait can't end, and the device throws. The message has to say
// which wait ran dry, so that a script with a missing key is easy to trace.
TEST_F(TypedInputTest, ExhaustedScriptNamesTheTypedInput) {
  float target = 0;
  try {
    platform::input_values(target);
    FAIL() << "the answer ended";
  } catch (const platform::ScriptExhausted& e) {
    EXPECT_NE(std::string(e.what()).find("typed input"), std::string::npos) << e.what();
  }
}

}  // namespace
