// The 256-colour palette: the standard start palette and the game's entry changes.
#include "platform/palette.h"

#include "platform/errors.h"
#include "platform/events.h"
#include "platform/pages.h"

namespace platform {

namespace {

// The start palette is given in the card's 6-bit components, shown as c * 255 / 63 rounded.
uint32_t from_six_bits(int r, int g, int b) {
  auto eight = [](int c) { return static_cast<uint32_t>((c * 255 + 31) / 63); };
  return eight(r) << 16 | eight(g) << 8 | eight(b);
}

Palette make_standard_palette() {
  Palette p{};
  static const int kSixteen[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                      {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                      {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                      {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  for (int i = 0; i < 16; ++i) p[i] = from_six_bits(kSixteen[i][0], kSixteen[i][1], kSixteen[i][2]);
  static const int kGreys[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  for (int i = 0; i < 16; ++i) p[16 + i] = from_six_bits(kGreys[i], kGreys[i], kGreys[i]);
  // Nine ramps of 24 hues: three brightnesses, each at three saturations. A ramp is given by
  // its five component levels, low to high.
  static const int kLevels[9][5] = {
      {0, 16, 31, 47, 63}, {31, 39, 47, 55, 63}, {45, 49, 54, 58, 63},
      {0, 7, 14, 21, 28},  {14, 17, 21, 24, 28}, {20, 22, 24, 26, 28},
      {0, 4, 8, 12, 16},   {8, 10, 12, 14, 16},  {11, 12, 13, 15, 16}};
  int index = 32;
  for (const auto& lv : kLevels) {
    // Around the hue circle from blue: red rises, blue falls, green rises, red falls, ...
    for (int step = 0; step < 24; ++step) {
      const int phase = step / 4, k = step % 4;
      int r = 0, g = 0, b = 0;
      switch (phase) {
        case 0:
          r = lv[k], g = lv[0], b = lv[4];
          break;
        case 1:
          r = lv[4], g = lv[0], b = lv[4 - k];
          break;
        case 2:
          r = lv[4], g = lv[k], b = lv[0];
          break;
        case 3:
          r = lv[4 - k], g = lv[4], b = lv[0];
          break;
        case 4:
          r = lv[0], g = lv[4], b = lv[k];
          break;
        default:
          r = lv[0], g = lv[4 - k], b = lv[4];
          break;
      }
      p[index++] = from_six_bits(r, g, b);
    }
  }
  // 248 to 255 stay black.
  return p;
}

}  // namespace

const Palette& standard_palette() {
  static const Palette palette = make_standard_palette();
  return palette;
}

void set_palette_entry(Real entry, Real colour_word) {
  if (!begin_page_operation()) return;
  const int64_t word = to_integer(colour_word);
  if (word < 0 || (word & ~int64_t{0x3F3F3F}) != 0) {
    raise_error(5);
    return;
  }
  const auto w = static_cast<uint32_t>(word);
  const uint32_t r = widen_component(w & 0x3F), g = widen_component(w >> 8 & 0x3F),
                 b = widen_component(w >> 16 & 0x3F);
  const int index = static_cast<int>(to_integer(entry) & 0xFF);
  (*drawing_image().palette)[index] = r << 16 | g << 8 | b;
  note_picture_change();
}

}  // namespace platform
