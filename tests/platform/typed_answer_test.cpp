// What typed answers may hold, key by key, and what they store.
#include "platform/typed_answer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using platform::AnswerKind;

// Types `keys` one at a time, each kept only when the whole line stays acceptable.
std::string type(const std::string& keys, AnswerKind kind) {
  // A refused key is dropped and the rest go on from the unchanged line, so "1d2" leaves "12": the
  // d after 1 is refused, the 2 is then tried against "1".
  std::string line;
  for (char c : keys)
    if (platform::answer_acceptable(line + c, kind)) line += c;
  return line;
}

// Half-typed lines such as "-", "." and "&H" have to stay acceptable, since a longer number may
// grow out of them, and they are worth 0 until it does. Values are compared exactly, so the
// expected ones are float literals.
TEST(TypedAnswer, NumberKeysThatWouldSpoilTheNumberAreRefused) {
  struct Case {
    const char* keys;
    const char* line;  // what stands after typing
    float value;
  } cases[] = {
      {"", "", 0},
      {"0", "0", 0},
      {"-0", "-0", 0},
      {"-", "-", 0},
      {".", ".", 0},
      {"-.", "-.", 0},
      {"0.4", "0.4", 0.4f},
      {".5", ".5", 0.5f},
      {"-3", "-3", -3},
      {"50", "50", 50},
      {"1e1", "1e1", 10},
      {"+3", "3", 3},
      {"05", "0", 0},
      {"07", "0", 0},
      {"00", "0", 0},
      {"1d2", "12", 12},
      {"2,5", "25", 25},
      {"3 ", "3", 3},
      {"\t3", "3", 3},
      {"abc12", "12", 12},
      {"1.2.3", "1.23", 1.23f},
      {"3-", "3", 3},
      {"4E38", "4E3", 4000},
      {"1.23456789", "1.2345678", 1.2345678f},
      {"12345678.0", "12345678.0", 12345678},
      {"123456789.5", "123456789.", 123456789.0f},
      {".000000001234567899", ".0000000012345678", 1.2345678e-9f},
      {"1.e5", "1.5", 1.5f},
      {"0e5", "0", 0},
      {"0.0e5", "0.05", 0.05f},
      {"1e05", "1e0", 1},
      {"1e-0", "1e-0", 1},
      {"1e+-5", "1e+5", 1e5f},
      {"1E", "1E", 1},
      {"1E-", "1E-", 1},
      {"3.402823E38", "3.402823E38", 3.402823E38f},
      {"3.402824E38", "3.402824E3", 3402.824f},
      {"1.401298E-45", "1.401298E-45", 1.401298E-45f},
      {"1E-46", "1E-4", 1E-4f},
      // The leading seven digits pass it, but it would store infinity.
      {"340282360000000000000000000000000000000", "34028236000000000000000000000000000000",
       3.4028236e37f},
      {"&", "&", 0},
      {"&H", "&H", 0},
      {"&O", "&O", 0},
      {"&H10", "&H10", 16},
      {"&o17", "&o17", 15},
      {"&hFFFFFFFFFFFFFFFFF", "&hFFFFFFFFFFFFFFFF", 18446744073709551615.0f},
      {"&O2777777777777777777777", "&O277777777777777777777", 3.4587645e18f},
      {"&O1777777777777777777777", "&O1777777777777777777777", 18446744073709551615.0f},
      {"&X", "&", 0},
      {"-&H1", "-1", -1},
      {"\"12\"3", "\"12\"", 12},
      {"\"-4.5", "\"-4.5", -4.5f},
      {"1\"", "1", 1},
  };
  for (const auto& c : cases) {
    const std::string line = type(c.keys, AnswerKind::Number);
    EXPECT_EQ(line, c.line) << "typed " << c.keys;
    // The value is that of the kept line, not of the keys: "4E38" is worth 4000, because its 8 was
    // refused.
    EXPECT_EQ(platform::number_answer_value(line), c.value) << "typed " << c.keys;
  }
  // At most 43 zeros straight after the point.
  const std::string zeros43 = "." + std::string(43, '0');
  // The zero typed after the 43rd is refused while the 1 behind it is taken, which leaves 43 zeros
  // and a 1, that is 1e-44, still above zero as a float.
  EXPECT_EQ(type(zeros43 + "01", AnswerKind::Number), zeros43 + "1");
  EXPECT_EQ(platform::number_answer_value(zeros43 + "1"), 1e-44f);
}

// A quote opens a quoted answer only as the first character. In "say "hi", ok" the quotes are
// plain text and the comma is refused. The stored value drops the opening quote, and the closing
// one if there is one.
TEST(TypedAnswer, TextRefusesCommasOutsideQuotesAndNothingFollowsAClosingQuote) {
  struct Case {
    const char* keys;
    const char* line;
    const char* value;
  } cases[] = {
      {"Rome, Italy", "Rome Italy", "Rome Italy"},
      {"\"Rome, Italy\"", "\"Rome, Italy\"", "Rome, Italy"},
      {"\"Rome\", x", "\"Rome\"", "Rome"},
      {"\"open, end", "\"open, end", "open, end"},
      {"say \"hi\", ok", "say \"hi\" ok", "say \"hi\" ok"},
      {"  both ends  ", "  both ends  ", "  both ends  "},
      {"\x1b"
       "esc",
       "\x1b"
       "esc",
       "\x1b"
       "esc"},
      {"\"\"", "\"\"", ""},
  };
  for (const auto& c : cases) {
    const std::string line = type(c.keys, AnswerKind::Text);
    EXPECT_EQ(line, c.line) << "typed " << c.keys;
    EXPECT_EQ(platform::text_answer_value(line), c.value) << "typed " << c.keys;
  }
}

TEST(TypedAnswer, NoKeySequenceLeavesANumberFieldHoldingANonNumber) {
  // Zero stands four times among the 31 characters, so long runs of zeros come up more often.
  const std::string alphabet = "0123456789000.-+eEdD&hHoOfF\" ,x";
  // The fixed start value makes every run type the same keys, so a failure can be repeated.
  uint32_t state = 12345;
  auto next = [&state](uint32_t n) {
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short periods, so they are shifted out before
    // the remainder is taken.
    return (state >> 8) % n;
  };
  for (int run = 0; run < 3000; ++run) {
    std::string line;
    // next(70) gives 0 to 69, so a run has 1 to 70 keys.
    const int length = 1 + static_cast<int>(next(70));
    for (int k = 0; k < length; ++k) {
      const std::string longer = line + alphabet[next(alphabet.size())];
      if (platform::answer_acceptable(longer, AnswerKind::Number)) line = longer;
      // Checked after every key, refused or not, because Enter could come at any point of the
      // typing.
      ASSERT_TRUE(std::isfinite(platform::number_answer_value(line))) << line;
    }
  }
}

TEST(TypedAnswer, NoAnswerGrowsPast255Characters) {
  EXPECT_EQ(type(std::string(300, 'x'), AnswerKind::Text).size(), 255u);
  // The opening quote counts towards the 255, which leaves room for 254 commas.
  EXPECT_EQ(type("\"" + std::string(300, ','), AnswerKind::Text).size(), 255u);
  // 38 sevens are about 7.8e37 and fit a float. A 39th would make 7.8e38, past the largest float
  // of about 3.4e38, so it and those after it are refused.
  EXPECT_EQ(type(std::string(300, '7'), AnswerKind::Number).size(), 38u);  // the range first
}

}  // namespace
