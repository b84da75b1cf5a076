// Number rules of the game: rounding to integers, floor, integer division, roots and powers.
#include "platform/numeric.h"

#include <cmath>

#include "platform/device.h"
#include "platform/errors.h"
#include "platform/events.h"

namespace platform {

namespace {

// 2^63 as an extended value: the first magnitude no int64_t holds.
constexpr Real kTwo63 = 9223372036854775808.0L;
constexpr Real kTwo62 = kTwo63 / 2;

[[noreturn]] void division_by_zero() {
  device().message_box("Critical Error", "Division by zero", MessageBoxKind::Ok);
  throw ProgramExit{0};
}

}  // namespace

int64_t to_integer(Real x, std::source_location loc) {
  // Well inside the range (every subscript, colour and page number), the processor's own
  // conversion rounds the same way at a fraction of the cost.
  if (std::fabs(x) < kTwo62) return std::llrint(x);
  Real r = std::nearbyint(x);  // the default rounding mode is nearest, ties to even
  if (!(r > -kTwo63 - 1.0L && r < kTwo63)) {
    raise_error(6, loc);
    return 0;
  }
  return static_cast<int64_t>(r);
}

Real floor(Real x) {
  return std::floor(x);
}

int64_t int_divide(Real a, Real b, std::source_location loc) {
  int64_t d = to_integer(b, loc);
  int64_t n = to_integer(a, loc);
  if (d == 0) division_by_zero();
  if (n == INT64_MIN && d == -1) {
    raise_error(6, loc);
    return 0;
  }
  return n / d;  // C++ truncates toward zero
}

int64_t int_modulo(Real a, Real b, std::source_location loc) {
  int64_t d = to_integer(b, loc);
  int64_t n = to_integer(a, loc);
  if (d == 0) division_by_zero();
  if (d == -1) return 0;
  return n % d;
}

Real compute_square_root(Real x, std::source_location loc) {
  if (x < 0) {
    raise_error(5, loc);
    return 0;
  }
  return std::sqrt(x);
}

Real compute_power(Real base, Real exponent, std::source_location loc) {
  if (base < 0 && std::floor(exponent) != exponent) {
    raise_error(5, loc);
    return 0;
  }
  // The game squares distances everywhere; the product is the exactly rounded square.
  if (exponent == 2) return base * base;
  return std::pow(base, exponent);
}

}  // namespace platform
