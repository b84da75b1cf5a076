// How the game writes numbers into text.
#include "platform/format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::string format_single(float value) {
  std::string out = std::signbit(value) && value != 0 ? "-" : " ";
  if (value == 0) return " 0";
  if (std::isnan(value)) return out + "NaN";
  if (std::isinf(value)) return out + "INF";

  // Seven significant digits, correctly rounded from the single's exact value.
  char buf[32];
  // The text has a fixed shape: 0.5 gives "5.000000e-01", so buf[0] is the first digit, six more
  // start at buf + 2, and the signed exponent starts at buf + 9.
  std::snprintf(buf, sizeof buf, "%.6e", static_cast<double>(std::fabs(value)));
  std::string digits;
  digits += buf[0];
  digits.append(buf + 2, 6);
  int e = std::atoi(buf + 9);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = static_cast<int>(digits.size());

  // Plain notation is kept up to seven digits before the point and seven places after it (n - e -
  // 1). So 0.0000001 (e = -7, n = 1) gives " .0000001", but 0.00000015 (n = 2) gives " 1.5E-07".
  if (e <= 6 && e - n >= -8) {
    if (e >= 0) {
      if (n <= e + 1) {
        out += digits;
        out.append(e + 1 - n, '0');
      } else {
        out += digits.substr(0, e + 1);
        out += '.';
        out += digits.substr(e + 1);
      }
    } else {
      out += '.';
      out.append(-e - 1, '0');
      out += digits;
    }
    return out;
  }
  out += digits[0];
  if (n > 1) {
    out += '.';
    out += digits.substr(1);
  }
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
  return out + exp;
}

std::string format_integer(int64_t value) {
  std::string out(value < 0 ? "" : " ");
  out += std::to_string(value);
  return out;
}

}  // namespace platform
