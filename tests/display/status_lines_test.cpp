// The acting unit's status line, date, delay, carrier and zoom lines, order prompts and speed
// label.
#include <string>

#include "display/messages.h"
#include "display/pages.h"
#include "display/status_lines.h"
#include "panel_fixture.h"
#include "platform/errors.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "state/built_in_tables.h"

namespace {

using namespace game;
using display_test::blanks;
using display_test::PanelTest;

// Sets the globals that describe the acting unit, calls one status-line routine and reads the text
// back from the video pages. Most lines must appear alike on pages 0 to 3, while the carrier line
// and the awaiting-orders prompt belong to page 2 alone. Expected texts are padded with blanks to
// the full width of their field, so leftovers of a longer earlier text make a test fail. Pauses
// are measured on the device clock and scale with delay_unit, which the set-up makes 1 so that
// units and seconds agree.
class StatusLinesTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    define_names();
    // The name carries no trailing blank, and the status line adds none: name and kind run
    // together as "Red.SHIP 3".
    empire_name(1) = "Red.";
    empire_color(1) = 4;
    acting_empire = 1;
    acting_kind = 2;
    acting_number = 3;
    delay_unit = 1;
  }

  // The same text at (row, column) on each of pages 0 to 3.
  static void expect_on_all_pages(int row, int column, const std::string& text) {
    // The length of the text decides how many columns are read, so a caller that wants the rest of
    // a field checked must pad the text itself.
    for (int page = 0; page <= 3; ++page)
      EXPECT_EQ(text_at(page, row, column, static_cast<int>(text.size())), text) << "page " << page;
  }
};

TEST_F(StatusLinesTest, StatusLineShowsAStarForEveryFiveKillsAndAPlusForEachOver) {
  // 23 kills give four stars for 20 and three pluses for the rest. Going from 4 kills to 5
  // shortens the marks from "++++" to "*", so the three old pluses must be erased.
  struct Case {
    float kills;
    std::string marks;
  } cases[] = {{0, ""}, {4, "++++"}, {5, "*"}, {7, "*++"}, {10, "**"}, {23, "****+++"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kills);
    acting_kills = c.kills;
    show_unit_status();
    const std::string line = "Red.SHIP 3" + c.marks;
    expect_on_all_pages(23, 1, line + blanks(26 - static_cast<int>(line.size())));
    // The routine leaves both counts in globals, and together they must give back the kills: 4 * 5
    // + 3 = 23.
    EXPECT_EQ(kill_stars * 5 + kill_pluses, c.kills);
  }
}

TEST_F(StatusLinesTest, StatusLineSetsTheEmpireColourAndShowsTheDate) {
  // A colour other than the empire's 4, so the check below proves that the routine set it.
  draw_color = 9;
  empire_name(1) = "Hal ";  // a typed name keeps the blank the dialog appends
  acting_kind = 6;
  acting_number = 10;
  turn_number = 1;
  show_unit_status();
  EXPECT_EQ(draw_color, 4);
  expect_on_all_pages(23, 1, "Hal SUB\xf7 10 ");
  expect_on_all_pages(24, 60, "DATE 1" + blanks(14));
  for (int page = 0; page <= 3; ++page)
    EXPECT_EQ(cell_colours(page, 23, 1), (std::set<int>{0, 4})) << "page " << page;
  // Although it writes to four pages, the routine must return with page 0 as the drawing page.
  EXPECT_EQ(drawing_page(), 0);
  EXPECT_EQ(message_code, 27);
  EXPECT_EQ(message_text, "");
}

TEST_F(StatusLinesTest, DelayTextTakesTheDatesPlaceAndPausesATenthOfADelayUnit) {
  struct Case {
    float delay_unit;
    std::string text;
    double pause;
  } cases[] = {{1, "Delay 1", 0.1},
               {0.5f, "Delay .5", 0.05},
               {0, "Delay 0", 0},
               // The pause is kept to what the platform accepts: a negative delay waits not at all.
               {-2, "Delay-2", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    delay_unit = c.delay_unit;
    turn_number = 12;
    // Puts "DATE 12" into the field first, so that the delay text has something to replace. The
    // clock is read after this call to time show_delay alone.
    show_unit_status();
    const double before = device.now();
    show_delay();
    EXPECT_NEAR(device.now() - before, c.pause, 0.005);
    expect_on_all_pages(24, 60, c.text + blanks(20 - static_cast<int>(c.text.size())));
    EXPECT_EQ(platform::pending_error_code(), 0);
  }
}

TEST_F(StatusLinesTest, ZoomLineCountsLevelsFromZeroAndMarksTheOverlay) {
  struct Case {
    float zoom_level, msr_on;
    std::string line;
  } cases[] = {{1, 1, " Zoom 0\x17 MSR on"}, {2, 0, " Zoom 1\x17"}, {5, 1, " Zoom 4\x17 MSR on"}};
  // The shown level is one less than zoom_level, so 5 reads as "Zoom 4". The second case follows a
  // longer line and must erase its " MSR on".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    zoom_level = c.zoom_level;
    msr_on = c.msr_on;
    show_carrier_and_zoom();
    expect_on_all_pages(24, 40, c.line + blanks(20 - static_cast<int>(c.line.size())));
  }
}

TEST_F(StatusLinesTest, CarrierLineGoesToPageTwoAlone) {
  acting_kind = 1;
  // The same routine also writes the zoom line, so the level is given a plain value here.
  zoom_level = 1;
  struct Case {
    float carrier_kind;
    std::string line;
  } cases[] = {{2, " On SHIP Ready to GO "}, {7, " On n/a Ready to GO "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.carrier_kind);
    acting_carrier_kind = c.carrier_kind;
    show_carrier_and_zoom();
    EXPECT_EQ(text_at(2, 23, 26, 26), c.line + blanks(26 - static_cast<int>(c.line.size())));
    // The same 26 columns must stay blank on the other pages, as the routine may write the carrier
    // line to page 2 only.
    for (int page : {0, 1, 3}) EXPECT_EQ(text_at(page, 23, 26, 26), blanks(26)) << page;
  }
}

TEST_F(StatusLinesTest, OrderPromptsOfAnUncarriedUnitTakeATenthOfADelayUnitPerPass) {
  acting_kind = 1;
  acting_carrier_kind = 0;
  // With delay unit 1 each page takes 1/60 + 1/120 = 0.025 s, so the pass over four pages takes
  // 0.1 s.
  const double before = device.now();
  show_order_prompts();
  // The targeting prompt shows for 1/60 and leaves 1/120 more on each of the four pages.
  EXPECT_NEAR(device.now() - before, 0.1, 0.005);
  EXPECT_EQ(text_at(2, 23, 26, 26), "          Awaiting Orders ");
  EXPECT_EQ(text_at(0, 23, 26, 26), blanks(26));
  // The targeting prompt is temporary: after the pass its 28 columns must be blank again on all
  // the pages.
  for (int page = 0; page <= 3; ++page) EXPECT_EQ(text_at(page, 23, 52, 28), blanks(28)) << page;
  EXPECT_EQ(text_at(0, 30, 49, 16), blanks(16));
  EXPECT_EQ(drawing_page(), 0);
}

TEST_F(StatusLinesTest, OrderPromptsByKindCarrierLandingAndSpeedMode) {
  struct Case {
    const char* what;
    float kind, carrier_kind, landing, speed_mode;
    bool awaiting;  // message 26 on page 2
    bool refueler;  // message 53 on all pages
    double pause;   // in delay units
  } cases[] = {
      {"carried army", 1, 2, 0, 0, false, false, 0.1},
      {"landed bomber", 7, 0, 2, 0, true, true, 0.1},
      {"bomber landed with an army", 7, 0, 3, 0, true, false, 0.1},
      {"ICBM", 8, 0, 0, 0, true, false, 0.2},  // the launch prompt on page 0 alone
      {"speed mode", 1, 0, 0, 1, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the refueler prompt of the landed bomber would still stand in the next case,
    // which expects none.
    clear_message_rows();
    acting_kind = c.kind;
    acting_carrier_kind = c.carrier_kind;
    landing_state = c.landing;
    speed_mode = c.speed_mode;
    const double before = device.now();
    show_order_prompts();
    EXPECT_NEAR(device.now() - before, c.pause, 0.005);
    // Comparing the match with the flag checks both ways: the prompt must be there when awaited
    // and absent otherwise.
    EXPECT_EQ(text_at(2, 23, 26, 26) == "          Awaiting Orders ", c.awaiting);
    for (int page = 0; page <= 3; ++page)
      EXPECT_EQ(text_at(page, 30, 49, 16), c.refueler ? " REFUELER{1}/ ? " : blanks(16)) << page;
  }
}

TEST_F(StatusLinesTest, SpeedLabelByKind) {
  struct Case {
    float kind;
    std::string label;
  } cases[] = {{1, "     S P E E D Y  "},
               {2, " F L A N K - S P E E D "},
               {6, " F L A N K - S P E E D "},
               {9, " F L A N K - S P E E D "},
               {3, "   S U P E R S O N I C"},
               {7, "   S U P E R S O N I C"},
               {0, ""},
               {8, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Fills the 26 columns with X on each page, so that even the empty labels of kinds 0 and 8
    // must overwrite the whole field with blanks.
    for (int page = 0; page <= 3; ++page) {
      platform::select_pages(screen_image, page, 0);
      platform::set_text_cursor(23, 26);
      platform::print_text(std::string(26, 'X'), false);
    }
    acting_kind = c.kind;
    show_speed_label();
    expect_on_all_pages(23, 26, c.label + blanks(26 - static_cast<int>(c.label.size())));
  }
}

}  // namespace
