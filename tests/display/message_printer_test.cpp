// The message printer: where, in what colours and for how long a request is shown.
#include <string>

#include "display/messages.h"
#include "display/pages.h"
#include "panel_fixture.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/pages.h"
#include "platform/presentation.h"

namespace {

using namespace game;
using display_test::blanks;
using display_test::PanelTest;

class MessagePrinterTest : public PanelTest {};

TEST_F(MessagePrinterTest, PrintsTheTextInItsFieldAndLeavesItStanding) {
  draw_color = 13;
  message_code = 2;
  message_text = " On SHIP Ready to GO ";
  show_message();
  EXPECT_EQ(text_at(0, 23, 26, 26), " On SHIP Ready to GO " + blanks(5));
  EXPECT_EQ(text_at(0, 23, 1, 25), blanks(25));
  EXPECT_EQ(message_text, "");
  EXPECT_EQ(message_code, 2);
  // Drawn on the visible page: the final selection changes nothing, so the page keeps the
  // message's colours and the cursor stays behind the text.
  EXPECT_EQ(foreground(0), 13);
  EXPECT_EQ(background(0), 0);
  EXPECT_EQ(platform::screen_page(0).text_row, 23);
  EXPECT_EQ(platform::screen_page(0).text_column, 26 + 21);
}

TEST_F(MessagePrinterTest, ColourPartWinsOverTheDrawingColour) {
  struct Case {
    float code;
    float draw_color;
    int expected;
  };
  for (Case c : {Case{206, 13, 2}, Case{6, 13, 13}}) {
    SCOPED_TRACE(c.code);
    draw_color = c.draw_color;
    message_code = c.code;
    message_text = "[ENTER] # of Empires";
    show_message();
    EXPECT_EQ(text_at(0, 25, 1, 39), "[ENTER] # of Empires" + blanks(19));
    EXPECT_EQ(foreground(0), c.expected);
    EXPECT_EQ(platform::screen_page(0).text_column, 21);
  }
}

TEST_F(MessagePrinterTest, TheCallersTextReplacesTheStockText) {
  struct Case {
    float code;
    std::string text;
    std::string field;  // field 2 afterwards
  };
  const Case cases[] = {
      {2.26f, "", "          Awaiting Orders "},
      {2.26f, " ", blanks(26)},  // a single blank is a text of the caller's
      {2.02f, "", blanks(26)},   // message 2 is empty: the field is only erased
      {2.25f, "Mine", "Mine" + blanks(22)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    message_code = 2;
    message_text = "XXXXXXXXXXXXXXXXXXXXXXXXXX";
    show_message();
    message_code = c.code;
    message_text = c.text;
    show_message();
    EXPECT_EQ(text_at(0, 23, 26, 26), c.field);
  }
}

TEST_F(MessagePrinterTest, FirstEraseTakesThePagesColoursTheTextIsOnBackgroundZero) {
  work_on_page3();
  platform::set_color(7, 20);  // as a panel drawn on page 3 leaves it
  draw_color = 14;
  message_code = 27;
  message_text = "DATE 5";
  show_message();
  // The text's cells are on 0; the rest of the field was erased in background 20.
  const int y = 16 * 23 + 8;               // the middle of text row 24
  EXPECT_EQ(pixel(3, 8 * 63 + 1, y), 0);   // column 64, the blank inside the text
  EXPECT_EQ(pixel(3, 8 * 78 + 1, y), 20);  // column 79, erased only
  EXPECT_EQ(text_at(3, 24, 60, 20), "DATE 5" + blanks(14));
  EXPECT_EQ(text_at(0, 24, 60, 20), blanks(20));  // nothing on the visible page
  EXPECT_EQ(drawing_page(), 0);
  EXPECT_EQ(visible_page(), 0);
  EXPECT_EQ(foreground(0), 15);
  EXPECT_EQ(background(0), 0);
}

TEST_F(MessagePrinterTest, ATextIsNeitherCutNorPaddedToItsField) {
  message_code = 12;
  message_text = " [ENTER] delay (0-5, 1 is default)";
  show_message();
  EXPECT_EQ(text_at(0, 28, 1, 40), " [ENTER] delay (0-5, 1 is default)" + blanks(6));
}

TEST_F(MessagePrinterTest, ATextPastColumn80StartsOnTheNextRow) {
  message_code = 3;
  message_text = std::string(30, 'A');  // field 3 starts in column 52: 29 cells to column 80
  show_message();
  EXPECT_EQ(text_at(0, 23, 52, 29), blanks(29));
  EXPECT_EQ(text_at(0, 24, 1, 31), std::string(30, 'A') + " ");

  // Sixteen blocks in field 16 end exactly on column 80 and stay on row 28.
  message_code = 16.01f;
  show_message();
  EXPECT_EQ(text_at(0, 28, 65, 16), std::string(16, '\xdb'));
  EXPECT_EQ(text_at(0, 29, 1, 16), blanks(16));
}

// A line break from row 29 (the bottom of the text window every page switch sets) or from row
// 30 below it would scroll the map up by a text row on that page; the printer cuts instead.
TEST_F(MessagePrinterTest, ALongTextOnTheLastRowsNeverScrollsTheMap) {
  struct Case {
    float code;
    int row, column;
    std::size_t length;
  };
  const Case cases[] = {
      {26, 30, 65, 20},  // the command row's last field
      {21, 29, 65, 20},  // the bottom row of the text window
      {22, 30, 1, 100},  // more than a whole row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    for (int p = 0; p <= 3; ++p) paint_pattern(p);
    const auto map_before = rows_of(1, 0, 351);
    const auto row_28 = text_row(1, 28);
    work_on_page1();
    message_code = c.code;
    message_text = std::string(c.length, 'Z');
    show_message();
    EXPECT_EQ(rows_of(1, 0, 351), map_before);
    EXPECT_EQ(text_row(1, 28), row_28);
    const std::size_t fits = static_cast<std::size_t>(81 - c.column);
    EXPECT_EQ(text_at(1, c.row, c.column, static_cast<int>(fits)), std::string(fits, 'Z'));
    EXPECT_EQ(platform::pending_error_code(), 0);
  }
}

TEST_F(MessagePrinterTest, PrintsOnTheDrawingPageAndEndsOnPageZero) {
  work_on_page3();
  message_code = 1;
  message_text = "Red.ARMY 0";
  show_message();
  EXPECT_EQ(text_at(3, 23, 1, 10), "Red.ARMY 0");
  for (int p : {0, 1, 2}) EXPECT_EQ(text_at(p, 23, 1, 10), blanks(10)) << p;
  EXPECT_EQ(drawing_page(), 0);
  EXPECT_EQ(visible_page(), 0);
}

struct HoldCase {
  float code;
  float delay_unit;
  double seconds;  // the hold and the pause after the erase, whole milliseconds each
};

TEST_F(MessagePrinterTest, ADurationHoldsErasesAndPausesAgain) {
  const HoldCase cases[] = {
      {3.004f, 1, 1.066 + 0.533},
      {3.004f, 0.1f, 0.106 + 0.053},
      {3.003f, 1, 0.449 + 0.224},  // 27/60 is held just below 0.45
      {3.001f, 1, 0.016 + 0.008},
      {3.009f, 1, 12.149 + 6.074},
      {3.000f, 1, 0},
      {3.004f, -1, 0},  // a negative speed erases without a hold, and raises nothing
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " at " << c.delay_unit);
    delay_unit = c.delay_unit;
    draw_color = 13;
    message_code = c.code;
    message_text = " NO Reserves";
    const double before = device.now();
    show_message();
    EXPECT_NEAR(device.now() - before, c.seconds, 1e-6);
    const bool timed = c.code != 3.000f;
    EXPECT_EQ(text_at(0, 23, 52, 28), timed ? blanks(28) : " NO Reserves" + blanks(16));
    if (timed) {
      EXPECT_EQ(platform::screen_page(0).text_row, 23);
      EXPECT_EQ(platform::screen_page(0).text_column, 52);
    }
    EXPECT_EQ(message_code, c.code);
    EXPECT_EQ(platform::pending_error_code(), 0);
  }
  EXPECT_TRUE(device.records_of("box").empty());
}

// A timed message takes every cell it printed with it, also those past its field: the 29th
// character in column 80 and a text sent on to the next row.
TEST_F(MessagePrinterTest, ATimedMessageErasesWhatItPrintedBeyondItsField) {
  struct Case {
    std::size_t length;
    int row, column;  // where the text stood
  };
  for (Case c : {Case{29, 23, 52}, Case{30, 24, 1}, Case{45, 24, 1}}) {
    SCOPED_TRACE(c.length);
    delay_unit = 1;
    message_code = 3.005f;
    message_text = std::string(c.length, 'W');
    std::string during;
    device.at(device.now() + 1, [&] { during = text_at(0, c.row, c.column, 1); });
    show_message();
    EXPECT_EQ(during, "W");
    EXPECT_EQ(text_row(0, 23), blanks(80));
    EXPECT_EQ(text_row(0, 24), blanks(80));
    EXPECT_EQ(platform::screen_page(0).text_row, 23);
    EXPECT_EQ(platform::screen_page(0).text_column, 52);
  }
}

TEST_F(MessagePrinterTest, TheHeldTextIsOnTheVisiblePageDuringTheHold) {
  delay_unit = 1;
  message_code = 3.004f;
  message_text = " NO Reserves";
  // A frame asked for during the hold is taken there, with the text on it.
  device.at(device.now() + 0.5, [] { platform::request_frame(); });
  show_message();
  platform::Frame frame;
  uint64_t seen = 0;
  ASSERT_TRUE(platform::take_frame(frame, seen));
  int lit = 0;
  for (int y = 16 * 22; y < 16 * 23; ++y)
    for (int x = 8 * 51; x < 8 * 64; ++x) lit += frame.pixels[y * 640 + x] != 0;
  EXPECT_GT(lit, 0);
  EXPECT_EQ(text_at(0, 23, 52, 28), blanks(28));
}

TEST_F(MessagePrinterTest, AFieldWithoutLayoutIsReportedAndThePrinterGoesOn) {
  expect_error(5);
  install_counting_trap();
  work_on_page2();
  message_code = 0;
  message_text = "lost";
  show_message();
  EXPECT_FALSE(trapped_errors().empty());
  EXPECT_EQ(message_code, 0);
  EXPECT_EQ(message_text, "");
  EXPECT_EQ(drawing_page(), 0);
  EXPECT_EQ(visible_page(), 0);
}

}  // namespace
