// Every empire's statistics in rows 25 to 27, in slots of five columns, on one page or all four.
#include <string>

#include "display/messages.h"
#include "display/pages.h"
#include "display/panels.h"
#include "panel_fixture.h"
#include "platform/errors.h"
#include "platform/pages.h"

namespace {

using namespace game;
using display_test::blanks;
using display_test::PanelTest;

class EmpireStatsTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    install_counting_trap();
    for (int e = 1; e <= 10; ++e) empire_color(e) = static_cast<float>(e + 2);
  }

  static void expect_text(int row, int column, const std::string& text) {
    EXPECT_EQ(text_at(0, row, column, static_cast<int>(text.size())), text)
        << "row " << row << " column " << column;
  }
};

TEST_F(EmpireStatsTest, OneEmpiresFiguresBesideTheirLabels) {
  empire_count = 1;
  hits(1) = 3;
  rd_points(1) = 10;
  luck_balance(1) = 12.5f;
  equipment_count(1) = 12;
  force_value(1) = 30;
  losses(1) = 4;
  draw_empire_stats();
  expect_text(25, 40, "Hits  3 ");
  expect_text(26, 1, "Act# 12.3");
  expect_text(26, 40, "Rip$  4 ");
  expect_text(27, 1, "R&D#  10 ");
  expect_text(27, 40, "R&R% -12 ");
  EXPECT_EQ(text_at(0, 25, 1, 39), blanks(39));  // the logistics line's half
  struct Label {
    int row, column, colour;
  } labels[] = {{25, 40, 2}, {26, 1, 4}, {26, 40, 7}, {27, 1, 2}, {27, 40, 14}};
  for (const Label& l : labels) {
    EXPECT_EQ(cell_colours(0, l.row, l.column), (std::set<int>{0, l.colour})) << l.row;
    const int value_column = l.column == 1 ? 7 : 46;
    EXPECT_EQ(cell_colours(0, l.row, value_column), (std::set<int>{0, 3})) << l.row;
  }
  EXPECT_EQ(platform::pending_error_code(), 0);
}

TEST_F(EmpireStatsTest, LuckShowsAsMinusItsIntegerPartAndEquipmentAsTwoUnsignedNumbers) {
  empire_count = 1;
  struct Case {
    float luck, equipment, force;
    std::string luck_text, act_text;
  } cases[] = {
      {0, 12, 20, " 0 ", "12.2"},  // 10 - 12: the sign is dropped
      {0.5f, 0, 0, " 0 ", "0.0"},   {12.5f, 0, 5, "-12 ", "0.2"},
      {-3.2f, 0, -3, " 4 ", "0.1"}, {1, 3, 2.5f, "-1 ", "3.2"},  // 2.5 rounds to 2, halves to 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.luck);
    clear_message_rows();
    luck_balance(1) = c.luck;
    equipment_count(1) = c.equipment;
    force_value(1) = c.force;
    draw_empire_stats();
    expect_text(27, 45, c.luck_text);
    expect_text(26, 6, c.act_text + " ");
  }
}

TEST_F(EmpireStatsTest, SixEmpiresTakeFiveColumnsEach) {
  empire_count = 6;
  for (int e = 1; e <= 6; ++e) {
    hits(e) = static_cast<float>(e);
    rd_points(e) = static_cast<float>(10 * e);
  }
  draw_empire_stats();
  for (int e = 1; e <= 6; ++e) {
    SCOPED_TRACE(e);
    expect_text(25, 5 * e + 40, " " + std::to_string(e) + " ");
    expect_text(27, 5 * e + 1, " " + std::to_string(10 * e) + " ");
    EXPECT_EQ(cell_colours(0, 25, 5 * e + 41), (std::set<int>{0, e + 2}));
  }
  expect_text(25, 75, blanks(6));
}

TEST_F(EmpireStatsTest, AnEighthEmpiresRightHandFiguresMoveToTheNextRow) {
  empire_count = 8;
  luck_balance(8) = -12.5f;
  losses(8) = 77;
  hits(8) = 5;
  draw_empire_stats();
  expect_text(26, 1, "Act#");                    // over the hits figure moved here
  expect_text(27, 1, " 77 ");                    // the losses figure over the "R&D#" label
  expect_text(28, 1, " 13 ");                    // the luck figure on the first row of the bar
  expect_text(26, 40, "Rip$");                   // over the eighth empire's equipment
  EXPECT_EQ(text_at(0, 29, 1, 80), blanks(80));  // nothing scrolled
  EXPECT_TRUE(trapped_errors().empty());
}

TEST_F(EmpireStatsTest, NineOrTenEmpiresSkipTheFiguresPastColumnEighty) {
  empire_count = 10;
  equipment_count(9) = 7;
  force_value(9) = 20;
  hits(10) = 9;
  paint_pattern(0);
  const auto map_before = rows_of(0, 0, 351);
  clear_message_rows();
  draw_empire_stats();
  platform::handle_pending_events();
  EXPECT_TRUE(trapped_errors().empty());
  expect_text(26, 46, "7.3");  // the ninth empire's left half over the first's right half
  // Only the eighth empire's luck figure reaches the bar, as with eight empires.
  EXPECT_EQ(text_at(0, 28, 1, 80), " 0 " + blanks(77));
  EXPECT_EQ(text_at(0, 29, 1, 80), blanks(80));
  EXPECT_EQ(rows_of(0, 0, 351), map_before);
}

TEST_F(EmpireStatsTest, NoEmpireDrawsNothingAndEndsOnPageZero) {
  for (float count : {0.0f, -2.0f}) {
    empire_count = count;
    platform::select_pages(screen_image, 2, 0);
    draw_empire_stats();
    for (int row = 25; row <= 27; ++row) EXPECT_EQ(text_at(2, row, 1, 80), blanks(80)) << row;
    EXPECT_EQ(drawing_page(), 0);
  }
}

TEST_F(EmpireStatsTest, AllPagesCarryTheSamePanelAndPageZeroEndsSelected) {
  empire_count = 3;
  for (int e = 1; e <= 3; ++e) {
    hits(e) = static_cast<float>(7 * e);
    losses(e) = static_cast<float>(e);
    luck_balance(e) = -2.5f * static_cast<float>(e);
  }
  platform::select_pages(screen_image, 3, 1);
  show_empire_stats_all_pages();
  EXPECT_EQ(drawing_page(), 0);
  EXPECT_EQ(visible_page(), 0);
  EXPECT_EQ(foreground(0), 15);
  EXPECT_EQ(background(0), 0);
  const auto panel = rows_of(0, 24 * 16, 27 * 16 - 1);
  EXPECT_NE(text_at(0, 25, 45, 4), blanks(4));
  for (int page = 1; page <= 3; ++page)
    EXPECT_EQ(rows_of(page, 24 * 16, 27 * 16 - 1), panel) << "page " << page;
}

}  // namespace
