// The error trap: its report on the panel, one report per boundary, and the game going on.
#include <gtest/gtest.h>

#include <string>

#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/keyboard.h"
#include "platform/pages.h"
#include "platform/text.h"
#include "setup/error_trap.h"
#include "state/game_state.h"
#include "support/game_screen.h"

namespace {

// Each test scripts its key first, then makes an error and calls handle_pending_events, the
// boundary at which a waiting error is reported. The report holds the game until a key comes, so
// without the scripted key it would wait in vain.
class ErrorTrapTest : public testing_support::GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    platform::install_error_trap(game::report_error_and_resume);
    // The three triples differ from each other, so one printed in another's place shows up in row
    // 25.
    game::acting_empire = 1, game::acting_kind = 6, game::acting_number = 3;
    game::victim_empire = 2, game::victim_kind = 0, game::victim_number = 17;
    game::probe_empire = 1, game::probe_kind = 1, game::probe_number = 10;
    game::tgt = 4;
  }

  static std::string row(int r) { return platform::read_page_text_row(0, r); }
  // Takes at most 80 characters: the size is unsigned, so a longer text would ask for a huge run
  // of blanks.
  static std::string padded(const std::string& text) {
    return text + std::string(80 - text.size(), ' ');
  }
};

TEST_F(ErrorTrapTest, ReportsLineCodeTriplesAndTargetRowOnThePanel) {
  // Text above the panel and below the report must survive it.
  platform::set_text_cursor(1, 1);
  platform::print_text("MAP", false);
  platform::set_text_cursor(28, 1);
  platform::print_text("older panel text", false);
  platform::set_text_cursor(23, 1);
  // A full row of # shows that the report blanks the rest of the row behind its shorter text.
  platform::print_text(std::string(80, '#'), false);
  device.key_at(5, platform::plain_key('x'));

  // The report must name the line of the failing access, so the read has to stay directly below
  // this one.
  const int line = __LINE__ + 1;
  const float read = game::units(12, 0, 0, 0);
  EXPECT_EQ(read, 0);
  platform::handle_pending_events();

  EXPECT_EQ(row(23), padded("LINE= " + std::to_string(line) + " "));
  EXPECT_EQ(row(24), padded("ERR 9 "));
  // Each number has a blank for its sign in front and another behind it, which puts two blanks
  // between neighbours.
  EXPECT_EQ(row(25), padded("pea 1  6  3 pea1 2  0  17 pea2 1  1  10 tgt 4 "));
  EXPECT_EQ(row(26), padded("SLEEPING"));
  EXPECT_EQ(row(27), std::string(80, ' '));
  EXPECT_EQ(row(28), padded("older panel text"));
  EXPECT_EQ(row(1), padded("MAP"));
  EXPECT_EQ(platform::screen_page(0).foreground, 15);
}

TEST_F(ErrorTrapTest, TwoErrorsBeforeABoundaryGiveOneReportOfTheFirst) {
  device.key_at(5, platform::plain_key('x'));  // one key: a second report would wait in vain
  game::cities(31, 0) = 1;
  // Comes while error 9 still waits, and must neither replace it nor queue up behind it.
  platform::raise_error(5);
  platform::handle_pending_events();
  EXPECT_EQ(row(24), padded("ERR 9 "));
  EXPECT_EQ(platform::pending_error_code(), 0);
  EXPECT_FALSE(platform::handling_error());
}

TEST_F(ErrorTrapTest, TheGameGoesOnAfterTheKeyAsIfNothingHadHappened) {
  device.key_at(5, platform::plain_key('x'));
  device.key_at(20, platform::plain_key('y'));
  platform::select_pages(game::screen_image, 1, 0);
  platform::set_color(4, 1);
  platform::set_text_cursor(5, 7);
  // Page 0, where the report is printed, gets a cursor unlike page 1's 5 and 7, so mixing up the
  // two would fail below.
  platform::screen_page(0).text_row = 12;
  platform::screen_page(0).text_column = 33;

  game::targets(0, 3) = 1;
  platform::handle_pending_events();

  EXPECT_GE(device.now(), 5);
  EXPECT_EQ(platform::read_key(), "");  // the dismissing key was taken
  // The failing routine draws on where it was, in its own colours.
  EXPECT_EQ(platform::drawing_page_number(), 1);
  EXPECT_EQ(platform::visible_page_number(), 0);
  const platform::Image& page1 = platform::screen_page(1);
  EXPECT_EQ(page1.foreground, 4);
  EXPECT_EQ(page1.background, 1);
  EXPECT_EQ(page1.text_row, 5);
  EXPECT_EQ(page1.text_column, 7);
  EXPECT_EQ(platform::screen_page(0).text_row, 12);
  EXPECT_EQ(platform::screen_page(0).text_column, 33);
  EXPECT_EQ(platform::screen_page(0).window_top, 1);
  // The report changed no game variable.
  EXPECT_EQ(game::acting_number, 3);
  EXPECT_EQ(game::victim_number, 17);
  EXPECT_EQ(game::tgt, 4);

  // The next error is trapped again.
  game::acting_number = 9;
  // An index below the table is trapped too. This report waits for the key at 20 s and shows the 9
  // just stored.
  game::units(0, 0, 0, -1) = 1;
  platform::handle_pending_events();
  EXPECT_GE(device.now(), 20);
  EXPECT_EQ(row(25), padded("pea 1  6  9 pea1 2  0  17 pea2 1  1  10 tgt 4 "));
}

TEST_F(ErrorTrapTest, ALongReportStaysInThePanelAndLeavesTheMapStill) {
  device.key_at(5, platform::plain_key('x'));
  platform::set_text_cursor(1, 1);
  platform::print_text("MAP", false);
  // Ten numbers of 14 characters and 14 characters of labels make 154, too many for a row of 80,
  // so the report runs on into row 26 and SLEEPING moves down to row 27.
  game::acting_empire = -1.234568e7f, game::acting_kind = -1.234568e7f;
  game::acting_number = -1.234568e7f, game::victim_empire = -1.234568e7f;
  game::victim_kind = -1.234568e7f, game::victim_number = -1.234568e7f;
  game::probe_empire = -1.234568e7f, game::probe_kind = -1.234568e7f;
  game::probe_number = -1.234568e7f, game::tgt = -1.234568e7f;
  game::units(0, 0, 0, 13) = 1;
  platform::handle_pending_events();
  EXPECT_EQ(row(1), padded("MAP"));
  EXPECT_EQ(row(25).substr(0, 18), "pea-1.234568E+07 -");
  EXPECT_EQ(row(27), padded("SLEEPING"));
}

}  // namespace
