// The start palette and the widening of the game's 6-bit palette entries.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/pages.h"
#include "platform/palette.h"
#include "support/platform_test.h"

namespace {

using namespace platform;
using PaletteTest = testing_support::PlatformTest;

// Colours are 0xRRGGBB with 8 bits a component, so entry 4, 0xAA0000, is a red.
TEST_F(PaletteTest, StartPaletteHoldsTheStandardColours) {
  const Palette& p = standard_palette();
  const std::pair<int, uint32_t> cases[] = {
      {0, 0x000000},  {2, 0x00AA00},  {4, 0xAA0000},  {6, 0xAA5500},  {8, 0x555555},
      {14, 0xFFFF55}, {15, 0xFFFFFF}, {17, 0x141414}, {19, 0x2D2D2D}, {21, 0x454545},
      {31, 0xFFFFFF}, {32, 0x0000FF}, {40, 0xFF0000}, {248, 0},       {255, 0}};
  for (auto [entry, rgb] : cases) EXPECT_EQ(p[entry], rgb) << "entry " << entry;
}

// The six bits move up by two and their top two bits fill the gap: 48 gives 192 + 3 = 195, where
// scaling by 255/63 and rounding would give 194. A bare shift would leave 63 at 252.
TEST_F(PaletteTest, ComponentsWidenSoThatTheTopValueIsFullBrightness) {
  const std::pair<uint32_t, uint32_t> cases[] = {{0, 0},    {1, 4},    {16, 65}, {32, 130},
                                                 {48, 195}, {62, 251}, {63, 255}};
  for (auto [six, eight] : cases) {
    set_palette_entry(30, six + 256 * six + 65536 * six);
    EXPECT_EQ((*drawing_image().palette)[30], eight << 16 | eight << 8 | eight) << six;
  }
  // Red is in the lowest byte of the word and blue in the third. Here blue is 0, and 40 widens to
  // 160 + 2 = 0xA2.
  set_palette_entry(256 + 6, 40 + 256 * 40);  // the entry keeps its low 8 bits
  EXPECT_EQ((*drawing_image().palette)[6], 0xA2A200u);
}

// 64 is the first value past six bits. The entry must still hold its start colour, so nothing of a
// refused word is stored.
TEST_F(PaletteTest, AWordWithStrayBitsIsRefused) {
  set_palette_entry(3, 64);
  EXPECT_EQ(pending_error_code(), 5);
  EXPECT_EQ((*drawing_image().palette)[3], 0x00AAAAu);
}

}  // namespace
