// Text cells: the held line break at column 80, scrolling of the text window, the cursor
// rules, opaque cells and reading rows back.
#include <gtest/gtest.h>

#include <string>

#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "support/platform_test.h"

namespace {

using namespace platform;

class TextTest : public testing_support::PlatformTest {
 protected:
  // The message panel: rows 23 to 30, with recognisable text on every row of it.
  void SetUp() override {
    set_text_window(23, 30);
    for (int row = 23; row <= 30; ++row) {
      set_text_cursor(row, 1);
      print_text("row " + std::to_string(row), false);
    }
  }
  static std::string row_text(int row) {
    std::string r = read_text_row(row);
    return r.substr(0, r.find_last_not_of(' ') + 1);
  }
  static int row() { return drawing_image().text_row; }
  static int column() { return drawing_image().text_column; }
};

TEST_F(TextTest, APrintEndingInColumn80HoldsItsLineBreakUntilTheNextText) {
  set_text_cursor(30, 75);
  print_text("ABCDEF", false);
  EXPECT_EQ(row(), 30);
  EXPECT_EQ(column(), 80);
  EXPECT_EQ(row_text(29), "row 29");  // nothing scrolled yet
  EXPECT_EQ(read_text_row(30).substr(74), "ABCDEF");
  print_text("", false);  // an empty print does not perform it
  EXPECT_EQ(row_text(29), "row 29");
  print_text("G", false);
  EXPECT_EQ(read_text_row(29).substr(0, 6), "row 30");
  EXPECT_EQ(read_text_row(29).substr(74), "ABCDEF");
  EXPECT_EQ(row_text(30), "G");
  EXPECT_EQ(row_text(22), "");  // the rows above the window stay
  EXPECT_EQ(row_text(23), "row 24");
}

TEST_F(TextTest, SettingTheCursorDropsAHeldLineBreak) {
  set_text_cursor(30, 80);
  print_text("X", false);
  set_text_cursor(30, 1);
  print_text("Y", false);
  EXPECT_EQ(row_text(29), "row 29");
  EXPECT_EQ(read_text_row(30).substr(0, 6), "Yow 30");
}

TEST_F(TextTest, LineEndsAfterColumn80AreMadeOnce) {
  // A held break and an empty print with a line end: one line end in all.
  set_text_cursor(29, 80);
  print_text("X", false);
  print_text("", true);
  EXPECT_EQ(row(), 30);
  EXPECT_EQ(column(), 1);
  // The last character in column 80 with a line end asked for: one line end too.
  set_text_cursor(28, 79);
  print_text("PQ", true);
  EXPECT_EQ(row(), 29);
  EXPECT_EQ(column(), 1);
  // A text that runs on past column 80 continues at column 1 of the next row.
  set_text_cursor(27, 79);
  print_text("abcd", false);
  EXPECT_EQ(row_text(28).substr(0, 2), "cd");
  EXPECT_EQ(column(), 3);
}

TEST_F(TextTest, ALineEndOnTheBottomRowScrollsTheWindowOnly) {
  set_color(15, 4);
  set_text_cursor(30, 1);
  print_text("last", true);
  EXPECT_EQ(row(), 30);
  EXPECT_EQ(row_text(29), "last30");
  EXPECT_EQ(row_text(22), "");
  EXPECT_EQ(row_text(23), "row 24");
  // The freed row is painted in the background colour across the page.
  EXPECT_EQ(screen_page(0).pixels[(29 * 16 + 5) * 640 + 639], 4);
}

TEST_F(TextTest, TheCursorAcceptsTheWindowRowsAndTheLastRow) {
  struct Case {
    int row, column;
    bool ok;
  };
  const Case cases[] = {{23, 1, true},  {30, 80, true}, {22, 1, false},
                        {31, 1, false}, {25, 0, false}, {25, 81, false}};
  for (const Case& c : cases) {
    set_text_cursor(24, 2);
    set_text_cursor(c.row, c.column);
    EXPECT_EQ(pending_error_code(), c.ok ? 0 : 5) << c.row << "," << c.column;
    EXPECT_EQ(row(), c.ok ? c.row : 24);
    handle_pending_events();
  }
  set_text_window(1, 29);
  set_text_cursor(30, 1);  // the last row is reachable under any window
  EXPECT_EQ(pending_error_code(), 0);
  set_text_window(5, 4);
  EXPECT_EQ(pending_error_code(), 5);
}

TEST_F(TextTest, WrapBeforePrintMovesOnlyItemsThatWouldPassColumn80) {
  set_text_cursor(24, 75);
  wrap_before_print(6);
  EXPECT_EQ(row(), 24);
  wrap_before_print(7);
  EXPECT_EQ(row(), 25);
  EXPECT_EQ(column(), 1);
  wrap_before_print(200);  // from column 1 nothing moves
  EXPECT_EQ(row(), 25);
}

TEST_F(TextTest, CellsArePaintedWholeWithoutTheViewport) {
  set_viewport(100, 100, 200, 200, true);
  set_color(14, 4);
  set_text_cursor(23, 1);
  print_text("  ", false);
  const Image& page = screen_page(0);
  for (int y = 22 * 16; y < 23 * 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(page.pixels[y * 640 + x], 4) << x << "," << y;
  print_text(std::string("\x18\xDB", 2), false);  // glyphs, not control codes
  EXPECT_EQ(read_text_row(23).substr(0, 4), std::string("  \x18\xDB", 4));
}

TEST_F(TextTest, Byte7IsNotDrawn) {
  set_text_cursor(24, 1);
  print_text("a\ab", false);
  EXPECT_EQ(row_text(24), "abw 24");
  EXPECT_EQ(column(), 3);
}

TEST_F(TextTest, NothingIsPrintedWhileAnErrorIsPending) {
  raise_error(9);
  set_text_cursor(24, 1);
  print_text("zz", false);
  EXPECT_EQ(row_text(24), "row 24");
}

}  // namespace
