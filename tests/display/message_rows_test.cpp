// Blanking the text panel on pages 0 to 3.
#include <vector>

#include "display/messages.h"
#include "display/pages.h"
#include "panel_fixture.h"
#include "platform/draw.h"
#include "platform/pages.h"

namespace {

using namespace game;
using display_test::PanelTest;

class MessageRowsTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    for (int p = 0; p <= 3; ++p) paint_pattern(p);
    for (int p = 0; p <= 3; ++p) map_before[p] = rows_of(p, 0, 351);
  }
  std::vector<uint8_t> map_before[4];
};

TEST_F(MessageRowsTest, BlanksThePanelOnFourPagesAndLeavesTheMap) {
  probe_number = 7;
  work_on_page2();
  clear_message_rows();
  for (int p = 0; p <= 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(rows_of(p, 352, 479), std::vector<uint8_t>(640 * 128, 0));
    EXPECT_EQ(rows_of(p, 0, 351), map_before[p]);  // nothing scrolled
    const platform::Image& page = platform::screen_page(p);
    // The last cell is filled but its line break still waits; carrying it out from row 30 would
    // scroll the page.
    EXPECT_EQ(page.text_row, 30);
    EXPECT_EQ(page.text_column, 80);
    EXPECT_TRUE(page.break_pending);
  }
  EXPECT_EQ(probe_number, 31);
  EXPECT_EQ(drawing_page(), 0);
  EXPECT_EQ(visible_page(), 0);
}

TEST_F(MessageRowsTest, RowTwentyThreeOfPageZeroTakesItsBackgroundWhenNothingSwitches) {
  work_on_page0();
  platform::set_color(15, 20);
  clear_message_rows();
  const std::vector<uint8_t> row_23 = rows_of(0, 352, 367);
  EXPECT_EQ(row_23, std::vector<uint8_t>(640 * 16, 20));
  EXPECT_EQ(rows_of(0, 368, 479), std::vector<uint8_t>(640 * 112, 0));
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(rows_of(p, 352, 479), std::vector<uint8_t>(640 * 128, 0));
}

}  // namespace
