// The panel's field layout and stock texts.
#include <string>
#include <utility>
#include <vector>

#include "display/messages.h"
#include "support/game_test.h"

namespace {

using namespace game;

// Checks the two tables that set_message_tables fills: where each panel field lies, and the stock
// texts by number. Both tests also go through the unused numbers up to 100, so a stray entry fails
// as well.
class MessageTablesTest : public testing_support::GameTest {};

struct Field {
  int field, row, column, width;
};

TEST_F(MessageTablesTest, LaysOutEveryFieldAndNoOther) {
  set_message_tables();
  // Neighbours may share cells: field 1 ends in column 26, where field 2 starts, and field 41 lies
  // across fields 4 and 5.
  std::vector<Field> laid_out = {
      {1, 23, 1, 26},  {2, 23, 26, 26},  {3, 23, 52, 28}, {4, 24, 1, 40},   {41, 24, 10, 30},
      {5, 24, 40, 20}, {27, 24, 60, 20}, {6, 25, 1, 39},  {7, 25, 40, 20},  {28, 25, 60, 20},
      {8, 26, 1, 40},  {9, 26, 40, 40},  {10, 27, 1, 40}, {11, 27, 40, 40},
  };
  // Field 12 + n covers command-bar button n.
  for (int n = 0; n <= 14; ++n) laid_out.push_back({12 + n, 28 + n / 5, 16 * (n % 5) + 1, 16});

  std::vector<bool> seen(101, false);
  for (const Field& f : laid_out) {
    SCOPED_TRACE(f.field);
    seen[f.field] = true;
    EXPECT_EQ(message_fields(f.field, 2), f.row);
    EXPECT_EQ(message_fields(f.field, 1), f.column);
    EXPECT_EQ(message_fields(f.field, 0), f.width);
    // The last column must stay on the 80-column row; button field 16 just fits, 65 + 16 - 1 = 80.
    EXPECT_LE(f.column + f.width - 1, 80);
  }
  for (int field = 0; field <= 100; ++field) {
    SCOPED_TRACE(field);
    EXPECT_EQ(message_fields(field, 3), 0);
    if (seen[field]) continue;
    EXPECT_EQ(message_fields(field, 0), 0);
    EXPECT_EQ(message_fields(field, 1), 0);
    EXPECT_EQ(message_fields(field, 2), 0);
  }
  // The values left behind fit the last button, n = 14: 27 is one past its field 26, and 4 is 14 %
  // 5.
  EXPECT_EQ(fighters_aboard, 27);
  EXPECT_EQ(field_offset, 4);
}

TEST_F(MessageTablesTest, HoldsTheStockTextsAtTheirLengths) {
  set_message_tables();
  // Number and length of every filled text; the blanks at either end count.
  const std::vector<std::pair<int, std::size_t>> lengths = {
      {1, 16},  {10, 16}, {11, 10}, {21, 32}, {22, 28}, {23, 13}, {24, 33}, {25, 21},
      {26, 25}, {27, 22}, {28, 18}, {29, 13}, {30, 10}, {31, 11}, {32, 12}, {33, 19},
      {34, 21}, {35, 15}, {36, 16}, {37, 18}, {38, 16}, {39, 20}, {40, 15}, {41, 10},
      {42, 15}, {43, 11}, {44, 27}, {45, 8},  {46, 9},  {47, 14}, {48, 15}, {49, 13},
      {50, 11}, {51, 19}, {52, 14}, {53, 15}, {54, 13},
  };
  std::vector<bool> filled(101, false);
  for (auto [number, length] : lengths) {
    SCOPED_TRACE(number);
    filled[number] = true;
    EXPECT_EQ(messages(number).size(), length);
  }
  for (int number = 0; number <= 100; ++number) {
    if (!filled[number]) {
      // An empty stock text matters to the printer, which then only erases the field, as with
      // message 2.
      EXPECT_EQ(messages(number), "") << number;
    }
  }

  EXPECT_EQ(messages(1), std::string(16, '\xdb'));
  EXPECT_EQ(messages(51)[16], '\x18');
  // Leading blanks place the text within its field: 10 blanks and 15 characters make the 25 listed
  // above.
  EXPECT_EQ(messages(26), std::string(10, ' ') + "Awaiting Orders");
  EXPECT_EQ(messages(37), "  GRD Activation  ");
  EXPECT_EQ(messages(25), " ATTACK? {GO}/{nogo} ");
  EXPECT_EQ(messages(27), "  {Targeting}/{Speedy}");
}

}  // namespace
