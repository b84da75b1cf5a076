// Reading the number at the start of a text, as the game's text-to-number conversion does.
#include "platform/parse_number.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/errors.h"

namespace platform {

namespace {

bool is_blank(char c) {
  return c == ' ' || c == '\t';
}

int digit_value(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  return v < base ? v : -1;
}

LeadingNumber parse_based(std::string_view text, std::size_t i) {
  // i stands on the letter after the ampersand.
  if (i >= text.size()) return {};
  const char letter = text[i];
  int base = 0, bits_per_digit = 0;
  if (letter == 'h' || letter == 'H')
    base = 16, bits_per_digit = 4;
  else if (letter == 'o' || letter == 'O')
    base = 8, bits_per_digit = 3;
  else
    return {};
  uint64_t value = 0;
  int bits = 0;  // significant bits so far
  for (++i; i < text.size(); ++i) {
    const int d = digit_value(text[i], base);
    if (d < 0) break;
    if (bits == 0) {
      if (d == 0) continue;
      bits = std::bit_width(static_cast<unsigned>(d));
    } else {
      bits += bits_per_digit;
    }
    if (bits > 64) return {0, true};
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
  }
  return {static_cast<Real>(static_cast<int64_t>(value)), false};
}

}  // namespace

Real parse_number(std::string_view text) {
  const LeadingNumber number = read_leading_number(text);
  if (number.overflow) raise_error(6);
  return number.value;
}

LeadingNumber read_leading_number(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && is_blank(text[i])) ++i;
  if (i < text.size() && text[i] == '&') return parse_based(text, i + 1);

  std::string significand;  // digits with the point where it stands
  bool negative = false, any_nonzero = false, point = false;
  bool exponent_letter = false, exponent_negative = false, exponent_signed = false;
  std::string exponent;  // significant digits of the exponent
  bool first = true;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (is_blank(c)) continue;
    if (!exponent_letter) {
      if ((c == '+' || c == '-') && first) {
        negative = c == '-';
      } else if (c >= '0' && c <= '9') {
        significand += c;
        any_nonzero = any_nonzero || c != '0';
      } else if (c == '.' && !point) {
        point = true;
        significand += c;
      } else if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
        exponent_letter = true;
      } else {
        break;
      }
    } else {
      if ((c == '+' || c == '-') && !exponent_signed && exponent.empty()) {
        exponent_signed = true;
        exponent_negative = c == '-';
      } else if (c >= '0' && c <= '9') {
        exponent_signed = true;  // a sign may only come first
        if (exponent.empty() && c == '0') continue;
        if (exponent.size() == 18) break;
        exponent += c;
      } else {
        break;
      }
    }
    first = false;
  }
  if (!any_nonzero) return {};
  std::string spelled = (negative ? "-" : "") + significand + "e" + (exponent_negative ? "-" : "") +
                        (exponent.empty() ? "0" : exponent);
  // Correctly rounded to the nearest extended value; beyond the range it gives infinity, below
  // it a subnormal or zero, which is what the game stores.
  return {std::strtold(spelled.c_str(), nullptr), false};
}

}  // namespace platform
