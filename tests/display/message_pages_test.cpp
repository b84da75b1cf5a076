// The printer aimed at one page, and at pages 3, 2, 1 and 0 in turn.
#include <string>
#include <vector>

#include "display/messages.h"
#include "display/pages.h"
#include "panel_fixture.h"
#include "platform/errors.h"
#include "platform/pages.h"

namespace {

using namespace game;
using display_test::PanelTest;

class MessagePagesTest : public PanelTest {};

TEST_F(MessagePagesTest, EachWrapperPrintsOnItsPageAlone) {
  struct Case {
    void (*routine)();
    int page;
  };
  const Case cases[] = {{show_message_on_page0, 0},
                        {show_message_on_page1, 1},
                        {show_message_on_page2, 2},
                        {show_message_on_page3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    SetUp();
    work_on_page5_show5();  // the computer player's view may be on screen
    draw_color = 9;
    message_code = 27;
    message_text = "Delay .5";
    c.routine();
    for (int p = 0; p <= 3; ++p)
      EXPECT_EQ(text_at(p, 24, 60, 8), p == c.page ? "Delay .5" : std::string(8, ' ')) << p;
    EXPECT_EQ(drawing_page(), 0);
    EXPECT_EQ(visible_page(), 0);
    EXPECT_EQ(message_text, "");
    EXPECT_EQ(message_code, 27);
  }
}

TEST_F(MessagePagesTest, OnPageZeroTheMessagesColoursStayForWhatFollows) {
  draw_color = 13;
  message_code = 2;
  message_text = "x";
  show_message_on_page0();
  EXPECT_EQ(foreground(0), 13);
  show_message_on_page2();
  EXPECT_EQ(foreground(0), 15);  // the printer's return from page 2 resets page 0
}

TEST_F(MessagePagesTest, AllPagesGetTheSameTextAndTheCallersTextIsKept) {
  draw_color = 9;
  message_code = 1;
  message_text = "Red.ARMY 3 **";
  show_message_on_all_pages();
  for (int p = 0; p <= 3; ++p) EXPECT_EQ(text_at(p, 23, 1, 13), "Red.ARMY 3 **") << p;
  EXPECT_EQ(message_text, "");
  EXPECT_EQ(message_text_saved, "Red.ARMY 3 **");
  EXPECT_EQ(message_code, 1);
  EXPECT_EQ(drawing_page(), 0);
  EXPECT_EQ(visible_page(), 0);

  // A following request with only a code prints its own stock text, not the last one's.
  message_code = 22.32f;
  show_message_on_all_pages();
  for (int p = 0; p <= 3; ++p) EXPECT_EQ(text_at(p, 30, 1, 16), " PO's {new}/    ") << p;
  EXPECT_EQ(message_text_saved, "");
}

TEST_F(MessagePagesTest, ATimedRequestHoldsOnEveryPageAndLeavesTheFieldBlank) {
  delay_unit = 1;
  message_code = 3.271f;
  const double before = device.now();
  show_message_on_all_pages();
  // Four passes of a 16 ms hold and an 8 ms pause.
  EXPECT_NEAR(device.now() - before, 0.096, 1e-6);
  for (int p = 0; p <= 3; ++p) EXPECT_EQ(text_at(p, 23, 52, 28), std::string(28, ' ')) << p;
}

std::vector<int> g_report_pages;
void note_report_page() {
  g_report_pages.push_back(platform::drawing_page_number());
}

// A request the printer cannot place is reported once per pass, from that pass's page.
TEST_F(MessagePagesTest, AllPagesGoInTheOrderThreeTwoOneZero) {
  g_report_pages.clear();
  platform::install_error_trap(note_report_page);
  message_code = 0;
  show_message_on_all_pages();
  ASSERT_FALSE(g_report_pages.empty());
  std::vector<int> passes;
  for (int p : g_report_pages)
    if (passes.empty() || passes.back() != p) passes.push_back(p);
  EXPECT_EQ(passes, (std::vector<int>{3, 2, 1, 0}));
}

}  // namespace
