// The fixed vector symbols of the map: city cross, danger square, pointers, ring, units, digits.
#include "display/symbols.h"

#include "state/game_state.h"

namespace game {

namespace {

void define_markers() {
  cross_shape = "nu1nr1nd1nl1";
  // The computer player rings a city in danger with it.
  square_shape = "be2d4l4u4r4";
  cursor_shape = "c2bu1nu2f1nr2g1nd2h1nl2";
  x_mark_shape = "c4ne2nf2ng2nh2";
  ring_shape = "s8bu7r3f4d6g4l6h4u6e4r3s4";
}

// A variant that carries more starts with the whole string of the one below it, so it lights
// every pixel of that one and more.
void define_unit_shapes() {
  kind_shape(kind::city, 0) = "s8" + cross_shape + "s4";

  kind_shape(kind::army, 0) = "be1d2l2u2r2bg1";

  kind_shape(kind::ship, 0) = "u1e1u1r1d1f3r1l3nu1l6nu1l3r1e4l1f2";
  kind_shape(kind::ship, 1) = kind_shape(kind::ship, 0) + "l2d1r1e1";
  kind_shape(kind::ship, 2) = kind_shape(kind::ship, 1) + "r2d1l1";

  kind_shape(kind::fighter, 0) = "nd3nf3ng3u2";

  kind_shape(kind::fighter_bomber, 0) = "nd5 nf4 ng4 nu2";
  kind_shape(kind::fighter_bomber, 1) = kind_shape(kind::fighter_bomber, 0) + "d1 nf2 ng2";
  kind_shape(kind::fighter_bomber, 2) = kind_shape(kind::fighter_bomber, 1) + "d1 nf1 ng1";

  // Carrier loads count a fighter as 1 and a fighter-bomber as 3; a load of 5 never occurs.
  kind_shape(kind::carrier, 0) = "nu3e1u1l2d1f1d3r5e1u2r2l16r2d2f1r5u1";
  kind_shape(kind::carrier, 1) = kind_shape(kind::carrier, 0) + "l3u1r3";
  kind_shape(kind::carrier, 2) = kind_shape(kind::carrier, 1) + "r3d1l3";
  kind_shape(kind::carrier, 3) = kind_shape(kind::carrier, 0) + "l5u1r5";
  kind_shape(kind::carrier, 4) = kind_shape(kind::carrier, 3) + "r3d1l3";
  kind_shape(kind::carrier, 6) = kind_shape(kind::carrier, 0) + "r5u1l10d1r5";

  kind_shape(kind::sub, 0) = "r4d1l8u1r4u2f1l2";

  kind_shape(kind::bomber, 0) = "bu3d1nf5ng5";
  kind_shape(kind::bomber, 1) = kind_shape(kind::bomber, 0) + "d6u1";
  kind_shape(kind::bomber, 2) = kind_shape(kind::bomber, 1) + "e1nu3g1h1nu3f1";
  kind_shape(kind::bomber, 3) = kind_shape(kind::bomber, 2) + "e2d2l4u2f2";
  kind_shape(kind::bomber, 4) = kind_shape(kind::bomber, 3) + "r3u1d1l6u1";
  // A bomber with an airborne army aboard is a picture of its own.
  kind_shape(kind::bomber, 5) = "d2 nf2 ng2 u4 nf4 ng4 u2";

  kind_shape(kind::icbm, 0) = "nu3nf1ng1d1f3l6e3d3u4nf1ng1";
  kind_shape(kind::icbm, 1) = "nu2ne1nr2nf1nd2ng1nl2nh1";

  kind_shape(kind::boomer, 0) = "r6d1l12u1r5u2r2d2";
}

// Each glyph stands in a cell 4 units wide and ends on the baseline 4 units right of where it
// began, so the digits of a number follow one another with no move between them.
void define_digit_glyphs() {
  digit_shape(0) = "br1u4r2d4l2br3";
  digit_shape(1) = "br3nu4br1";
  digit_shape(2) = "br1u2r2u2l2bd4r2br1";
  digit_shape(3) = "br1r2u2nl2u2nl2d4br1";
  digit_shape(4) = "br3u4bl2d2r2d2br1";
  digit_shape(5) = "br1r2u2l2u2r2bd4br1";
  digit_shape(6) = "br1u4r2bd2nl2d2l2br3";
  digit_shape(7) = "br3u4nl2d4br1";
  digit_shape(8) = "br1u4r2d2nl2d2l2br3";
  digit_shape(9) = "br3u4l2d2r2d2br1";
}

}  // namespace

void define_symbols() {
  define_markers();
  define_unit_shapes();
  define_digit_glyphs();
}

}  // namespace game
