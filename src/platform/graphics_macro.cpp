// The graphics macro: a string of drawing commands run from the graphics cursor.
#include "platform/graphics_macro.h"

#include <cctype>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/coordinates.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/pages.h"

namespace platform {

namespace {

class MacroReader {
 public:
  explicit MacroReader(std::string_view text) : text_(text) {}

  bool done() const { return at_ >= text_.size(); }
  char peek() const { return done() ? '\0' : text_[at_]; }
  char take() { return done() ? '\0' : text_[at_++]; }

  void skip_blanks() {
    while (!done() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
  }
  void skip_separators() {
    while (!done() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == ';')) ++at_;
  }

  // Whether a number starts here, after blanks.
  bool number_follows() {
    skip_blanks();
    const char c = peek();
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-';
  }

  // A number: signs (each "-" turns it over), digits with at most one point; blanks and
  // tabs skipped throughout. Empty on a sign without digits or a point after the digits.
  std::optional<Real> number() {
    bool negative = false;
    skip_blanks();
    while (peek() == '+' || peek() == '-') {
      negative ^= take() == '-';
      skip_blanks();
    }
    Real value = 0, place = 0;
    bool digits = false, point = false, digits_after_point = false;
    for (;;) {
      skip_blanks();
      const char c = peek();
      if (std::isdigit(static_cast<unsigned char>(c))) {
        take();
        digits = true;
        if (point) {
          place /= 10;
          value += (c - '0') * place;
          digits_after_point = true;
        } else {
          value = value * 10 + (c - '0');
        }
      } else if (c == '.' && !point) {
        take();
        point = true;
        place = 1;
      } else {
        break;
      }
    }
    if (!digits || (point && !digits_after_point)) return std::nullopt;
    return negative ? -value : value;
  }

  // A whole number (C and P); empty when missing or fractional.
  std::optional<int64_t> whole_number() {
    auto n = number();
    if (!n || *n != std::floor(*n) || std::fabs(*n) > 1e15L) return std::nullopt;
    return static_cast<int64_t>(*n);
  }

  bool comma() {
    skip_blanks();
    if (peek() != ',') return false;
    take();
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// Cosine and sine of the macro angle, exact at quarter turns so that U, D, L and R stay on
// whole pixels there.
void turning(Real degrees, Real& c, Real& s) {
  const Real quarters = degrees / 90;
  if (quarters == std::floor(quarters) && std::fabs(quarters) < 1e15L) {
    static constexpr int kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
    const int q = static_cast<int>(std::fmod(quarters, 4.0L) + 4) % 4;
    c = kCos[q];
    s = kSin[q];
    return;
  }
  constexpr Real kDegree = std::numbers::pi_v<long double> / 180;
  c = std::cos(degrees * kDegree);
  s = std::sin(degrees * kDegree);
}

struct Pen {
  Real x, y;  // page pixels, unrounded
};

}  // namespace

void draw_graphics_macro(std::string_view commands) {
  if (!begin_page_operation()) return;
  Image& image = drawing_image();
  GraphicsState& g = image.g;
  Pen pen{map_x(g, g.cursor_x), map_y(g, g.cursor_y)};
  bool moved = false;
  bool blind = false, return_after = false;  // B and N, pending until the next move
  MacroReader in(commands);

  auto fail = [&] {
    raise_error(5);
    // The graphics cursor keeps its value from before the string, but what was drawn before
    // the bad command stays drawn and must reach the window.
    note_picture_change(image);
  };

  // A move by (dx, dy) units, scaled and turned; `to` is an absolute page pixel instead.
  auto move = [&](std::optional<Pen> to, Real dx, Real dy) {
    Pen target;
    if (to) {
      target = *to;
    } else {
      Real c, s;
      turning(g.macro_angle, c, s);
      dx *= g.macro_scale;
      dy *= g.macro_scale;
      target = {pen.x + dx * c + dy * s, pen.y + dy * c - dx * s};
    }
    if (!blind) {
      int x0, y0, x1, y1;
      if (to_pixel(pen.x, x0) && to_pixel(pen.y, y0) && to_pixel(target.x, x1) &&
          to_pixel(target.y, y1))
        draw_pixel_line(x0, y0, x1, y1, image.pen);
    }
    if (!return_after) {
      pen = target;
      moved = true;
    }
    blind = return_after = false;
  };

  for (;;) {
    // A long string (the world outline is 1,300 commands) stays open to pause and close.
    handle_pending_events();
    in.skip_separators();
    if (in.done()) break;
    const char command = static_cast<char>(std::toupper(static_cast<unsigned char>(in.take())));
    switch (command) {
      case 'B':
        blind = true;
        continue;
      case 'N':
        return_after = true;
        continue;
      case 'U':
      case 'D':
      case 'L':
      case 'R':
      case 'E':
      case 'F':
      case 'G':
      case 'H': {
        static constexpr struct {
          char letter;
          int dx, dy;
        } kDirections[] = {{'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0},
                           {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1}};
        Real count = 1;
        if (in.number_follows()) {
          auto n = in.number();
          if (!n) return fail();
          count = *n;
        }
        for (const auto& d : kDirections)
          if (d.letter == command) move(std::nullopt, d.dx * count, d.dy * count);
        continue;
      }
      case 'M': {
        in.skip_blanks();
        if (in.done()) return fail();
        const bool relative = in.peek() == '+' || in.peek() == '-';
        auto x = in.number();
        if (!x || !in.comma()) return fail();
        auto y = in.number();
        if (!y) return fail();
        if (relative)
          move(std::nullopt, *x, *y);
        else
          move(Pen{*x, *y}, 0, 0);
        continue;
      }
      case 'C': {
        auto n = in.whole_number();
        if (!n) return fail();
        image.pen = static_cast<int>(*n & 0xFF);
        continue;
      }
      case 'P': {
        auto f = in.whole_number();
        if (!f || !in.comma()) return fail();
        auto b = in.whole_number();
        if (!b) return fail();
        const int fill = static_cast<int>(*f & 0xFF), border = static_cast<int>(*b & 0xFF);
        image.pen = fill;
        int px, py;
        if (to_pixel(pen.x, px) && to_pixel(pen.y, py)) fill_from_pixel(px, py, fill, border);
        continue;
      }
      case 'S': {
        auto n = in.number();
        if (!n || *n < 0) return fail();
        g.macro_scale = *n / 4;
        continue;
      }
      case 'T': {
        in.skip_blanks();
        if (std::toupper(static_cast<unsigned char>(in.take())) != 'A') return fail();
        auto n = in.number();
        if (!n) return fail();
        g.macro_angle = *n;
        continue;
      }
      case 'A': {
        auto n = in.number();
        if (!n || (*n != 0 && *n != 1 && *n != 2 && *n != 3)) return fail();
        g.macro_angle = *n * 90;
        continue;
      }
      default:
        return fail();
    }
  }
  if (moved) {
    g.cursor_x = unmap_x(g, pen.x);
    g.cursor_y = unmap_y(g, pen.y);
  }
  note_picture_change(image);
}

}  // namespace platform
