// How the printer takes a packed message code apart.
#include <bit>
#include <cstdint>

#include "display/messages.h"
#include "panel_fixture.h"
#include "platform/errors.h"
#include "platform/numeric.h"

namespace {

using namespace game;

// The hold of each duration digit as the printer keeps it, in delay units.
constexpr float kHold[10] = {0,          0.016666668f, 0.13333334f, 0.45f,     1.0666667f,
                             2.0833333f, 3.6f,         5.7166667f,  8.533334f, 12.15f};

struct DecodeCase {
  float code;
  int colour, field, message, duration;
};

class MessageDecodeTest : public display_test::PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    // Codes that name no laid-out field make the cursor placements fail; count, don't stop.
    install_counting_trap();
    delay_unit = 0;
  }

  void expect_decodes(const DecodeCase& c) {
    SCOPED_TRACE(testing::Message() << "code " << c.code);
    message_code = c.code;
    show_message();
    EXPECT_EQ(message_color, c.colour);
    EXPECT_EQ(path_step, c.field);
    EXPECT_EQ(message_index, c.message);
    EXPECT_EQ(message_wait, kHold[c.duration]);
    // The loops that a flash paces ask for the hold the printer itself keeps.
    EXPECT_EQ(message_hold_units(c.code), message_wait);
    EXPECT_EQ(std::bit_cast<uint32_t>(message_code), std::bit_cast<uint32_t>(c.code));
  }
};

TEST_F(MessageDecodeTest, SplitsCodesAsTheyRead) {
  const DecodeCase cases[] = {
      {2.26f, 0, 2, 26, 0},  // held as 2.2599999: only rounding the product gives 26
      {22.32f, 0, 22, 32, 0},  {3.252f, 0, 3, 25, 2},
      {3.004f, 0, 3, 0, 4},  // held as 3.0039999: 3003.9999 unrounded would be duration 3
      {3.464f, 0, 3, 46, 4},   {3.104f, 0, 3, 10, 4},
      {3.2715f, 0, 3, 27, 1},  // the fourth decimal is dropped
      {25.53f, 0, 25, 53, 0},  {4.01f, 0, 4, 1, 0},
      {206, 2, 6, 0, 0},       {227, 2, 27, 0, 0},
      {226.011f, 2, 26, 1, 1}, {1402.101f, 14, 2, 10, 1},
  };
  for (const DecodeCase& c : cases) expect_decodes(c);
  EXPECT_TRUE(trapped_errors().empty());
}

TEST_F(MessageDecodeTest, CommandBarFlashCodesNameTheButtonsField) {
  for (int n = 0; n <= 14; ++n) {
    // The command bar adds the button number to the code in the game's arithmetic.
    const float code = static_cast<float>(static_cast<platform::Real>(n) + 212.011f);
    expect_decodes({code, 2, 12 + n, 1, 1});
  }
}

TEST_F(MessageDecodeTest, CodesBeyondSinglePrecisionLoseTheirLastDigit) {
  // Some of these name no laid-out field.
  expect_error(5);
  const DecodeCase cases[] = {
      {16.001f, 0, 16, 0, 0}, {2.011f, 0, 2, 1, 0},        {1.004f, 0, 1, 0, 3},
      {4.002f, 0, 4, 0, 1},   {16384.001f, 163, 84, 0, 2},
  };
  for (const DecodeCase& c : cases) expect_decodes(c);
}

TEST_F(MessageDecodeTest, NegativeCodesGiveANegativeColourAndAPositiveRest) {
  // Some of these name no laid-out field.
  expect_error(5);
  const DecodeCase cases[] = {
      {-3.271f, -1, 96, 72, 9},
      {-1, -1, 99, 0, 0},
      {-0.001f, -1, 99, 99, 9},
  };
  for (const DecodeCase& c : cases) expect_decodes(c);
}

}  // namespace
