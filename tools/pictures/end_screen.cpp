// The closing picture: the sun going down over the sea, a harbour city and a ship coming
// home. It is drawn straight in entries of the standard palette that the game's screen
// leaves as they are, so it looks the same in the game as in the file.
#include "end_screen.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

namespace tools {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kHorizon = 300;
// The top of the prompt's line; the sun's road on the water fades out above it.
constexpr int kPromptTop = 452;
constexpr int kRoadEnd = kPromptTop - 8;

// Palette entries used.
constexpr uint8_t kBlack = 248, kWhite = 15, kStarGrey = 29, kMoon = 92;
constexpr uint8_t kWindow = 14, kHarbourLight = 12, kSmoke = 132, kWake = 130;
constexpr uint8_t kTitle = 14, kNote = 82;

// The sky from the top down in bands of 12 rows: night blue, purple, then the glow.
constexpr uint8_t kSkyBands[] = {176, 176, 177, 177, 178, 178, 179, 179, 105, 105, 106, 106, 107,
                                 107, 108, 108, 109, 110, 111, 39,  40,  41,  41,  42,  42};
// The sea from the horizon down in bands of 10 rows.
constexpr uint8_t kSeaBands[] = {108, 107, 107, 106, 106, 105, 105, 104, 104,
                                 104, 177, 177, 177, 176, 176, 176, 176, 176};
// The sun from its top down.
constexpr uint8_t kSunBands[] = {92, 68, 67, 66, 65};

class Canvas {
 public:
  Canvas(const PageStyle& style) : style_(style) {
    picture_.width = kWidth;
    picture_.height = kHeight;
    picture_.palette = style.palette;
    picture_.pixels.assign(size_t(kWidth) * kHeight, kBlack);
  }

  void set(int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) picture_.pixels[size_t(y) * kWidth + x] = c;
  }
  void fill(int x1, int y1, int x2, int y2, uint8_t c) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) set(x, y, c);
  }
  void disc(int cx, int cy, int r, uint8_t c) {
    for (int y = -r; y <= r; ++y)
      for (int x = -r; x <= r; ++x)
        if (x * x + y * y <= r * r) set(cx + x, cy + y, c);
  }

  // Words in the game's font, each glyph pixel a square of `scale`, with a drop shadow.
  void words(std::string_view text, int left, int top, int scale, uint8_t color) {
    for (const auto& [offset, shade] : {std::pair{scale / 2 + 1, kBlack}, std::pair{0, color}})
      for (size_t i = 0; i < text.size(); ++i) {
        const std::array<uint8_t, 16> glyph = style_.glyph(uint8_t(text[i]));
        for (int y = 0; y < 16; ++y)
          for (int x = 0; x < 8; ++x)
            if (glyph[y] & (0x80 >> x)) {
              const int px = left + offset + (int(i) * 8 + x) * scale,
                        py = top + offset + y * scale;
              fill(px, py, px + scale - 1, py + scale - 1, shade);
            }
      }
  }
  void centred_words(std::string_view text, int top, int scale, uint8_t color) {
    words(text, (kWidth - int(text.size()) * 8 * scale) / 2, top, scale, color);
  }

  IndexedPicture take() { return std::move(picture_); }

 private:
  const PageStyle& style_;
  IndexedPicture picture_;
};

// The same scene every run: a fixed little generator for stars, windows and glints.
struct Scatter {
  uint32_t state;
  int next(int range) {
    state = state * 1103515245u + 12345u;
    return int((state >> 16) % uint32_t(range));
  }
};

void sky(Canvas& c) {
  for (int y = 0; y < kHorizon; ++y) c.fill(0, y, kWidth - 1, y, kSkyBands[y / 12]);
  Scatter s{7};
  for (int i = 0; i < 140; ++i) {
    const int x = s.next(kWidth), y = s.next(170);
    c.set(x, y, s.next(4) == 0 ? kWhite : kStarGrey);
  }
  // A thin new moon high on the left.
  for (int y = -22; y <= 22; ++y)
    for (int x = -22; x <= 22; ++x)
      if (x * x + y * y <= 22 * 22 && (x - 8) * (x - 8) + (y + 4) * (y + 4) > 20 * 20)
        c.set(90 + x, 60 + y, kMoon);
}

void sun(Canvas& c) {
  const int cx = 420, cy = kHorizon, r = 78;
  for (int y = cy - r; y < cy; ++y) {
    // The lower half is cut by widening gaps, the haze over the water.
    const int below = y - (cy - r / 2);
    if (below > 0 && (below / 6) % 2 == 1 && below % 6 < 1 + below / 12) continue;
    const uint8_t color = kSunBands[(y - (cy - r)) * 5 / r];
    for (int x = cx - r; x <= cx + r; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) c.set(x, y, color);
  }
}

void sea(Canvas& c) {
  for (int y = kHorizon; y < kHeight; ++y)
    c.fill(0, y, kWidth - 1, y, kSeaBands[(y - kHorizon) / 10]);
  // The sun's road on the water: short strokes that widen towards the viewer, then thin
  // out, one stroke fewer every 10 rows, and end a few rows above the prompt, so that its
  // words stand on calm water. A stroke left out still draws its numbers, so the strokes
  // above stay where they were.
  Scatter s{11};
  for (int y = kHorizon + 3; y < kRoadEnd; y += 5) {
    const int spread = 70 - (y - kHorizon) / 4, strokes = 1 + (kRoadEnd - 1 - y) / 10;
    for (int i = 0; i < 4; ++i) {
      const int x = 420 - spread + s.next(2 * spread + 1), len = 6 + s.next(18);
      if (i < strokes) c.fill(x, y, x + len, y, y < 360 ? kSunBands[3] : kSunBands[4]);
    }
  }
}

void harbour_city(Canvas& c) {
  // A headland on the left, its shore running back towards the harbour.
  for (int x = 0; x < 300; ++x) {
    const int top = kHorizon - 20 + int(14 * std::sin(x / 37.0)) + x * x / 2600;
    const int shore = x < 140 ? kHeight - 1 : kHorizon + (300 - x) * 9 / 8;
    c.fill(x, top, x, shore, kBlack);
  }
  Scatter s{3};
  for (int x = 10; x < 230;) {
    const int w = 14 + s.next(18), h = 30 + s.next(90), base = kHorizon - 10;
    c.fill(x, base - h, x + w, base, kBlack);
    for (int wy = base - h + 6; wy < base - 4; wy += 9)
      for (int wx = x + 3; wx < x + w - 3; wx += 6)
        if (s.next(3) == 0) c.fill(wx, wy, wx + 2, wy + 3, kWindow);
    x += w + 2 + s.next(6);
  }
  // The harbour wall and its light.
  c.fill(230, kHorizon + 12, 330, kHorizon + 18, kBlack);
  c.fill(324, kHorizon - 14, 328, kHorizon + 12, kBlack);
  c.fill(323, kHorizon - 19, 329, kHorizon - 15, kHarbourLight);
}

void ship(Canvas& c) {
  const int x0 = 470, waterline = 352;
  // Smoke drifting back from the funnel.
  for (int i = 0; i < 6; ++i) c.disc(x0 + 40 + i * 14, waterline - 52 - i * 5, 5 + i * 2, kSmoke);
  // Hull: long and low, its bow to the left, heading for the harbour.
  for (int y = waterline - 12; y <= waterline; ++y) {
    const int slope = (y - (waterline - 12)) * 2;
    c.fill(x0 - 60 + slope, y, x0 + 70 - slope / 2, y, kBlack);
  }
  c.fill(x0 - 10, waterline - 26, x0 + 40, waterline - 12, kBlack);
  c.fill(x0 + 4, waterline - 38, x0 + 24, waterline - 26, kBlack);
  c.fill(x0 + 12, waterline - 56, x0 + 14, waterline - 38, kBlack);
  c.fill(x0 + 30, waterline - 44, x0 + 37, waterline - 26, kBlack);
  // Its guns lie level.
  c.fill(x0 - 40, waterline - 16, x0 - 12, waterline - 14, kBlack);
  for (int x = x0 - 70; x < x0 + 90; x += 7) c.fill(x, waterline + 3, x + 3, waterline + 3, kWake);
}

}  // namespace

IndexedPicture draw_end_screen(const PageStyle& style) {
  Canvas c(style);
  sky(c);
  sun(c);
  sea(c);
  harbour_city(c);
  ship(c);
  c.centred_words("THE WAR IS OVER", 96, 3, kTitle);
  c.words("Press any key to leave the field.", 360, kPromptTop, 1, kNote);
  return c.take();
}

}  // namespace tools
