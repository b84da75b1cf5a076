// Reading numbers from the game's built-in lists.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/errors.h"
#include "platform/events.h"
#include "state/built_in_tables.h"

namespace game {
namespace {

bool is_digit(char c, int base) {
  if (c >= '0' && c <= '9') return c - '0' < base;
  if (base == 16) return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  return false;
}

enum class Parsed { Ok, Malformed, TooLarge };

// "&H" and "&O" items: whole numbers in hexadecimal or octal.
Parsed parse_radix(std::string_view item, float& value) {
  // The shortest item that can pass is the two-character prefix and one digit, so "&H" alone is
  // malformed.
  if (item.size() < 3) return Parsed::Malformed;
  const char kind = item[1];
  const int base = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
  if (base == 0) return Parsed::Malformed;
  uint64_t whole = 0;
  for (char c : item.substr(2)) {
    if (!is_digit(c, base)) return Parsed::Malformed;
    // Setting bit 0x20 turns a capital into its small letter, so "F" and "f" both give 15.
    const int digit = (c >= '0' && c <= '9') ? c - '0' : (c | 0x20) - 'a' + 10;
    whole = whole * base + digit;
    // Testing after every digit keeps `whole` within 32 bits before the next multiplication, so
    // the 64-bit sum cannot wrap however long the item is.
    if (whole > 0xFFFFFFFFu) return Parsed::TooLarge;
  }
  value = static_cast<float>(whole);
  return Parsed::Ok;
}

// Sign, digits, a point with more digits, and an exponent after E, e, D or d.
Parsed parse_decimal(std::string_view item, float& value) {
  std::string text;
  std::size_t i = 0;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) text += item[i++];
  int digits = 0;
  while (i < item.size() && is_digit(item[i], 10)) text += item[i++], ++digits;
  if (i < item.size() && item[i] == '.') {
    text += item[i++];
    while (i < item.size() && is_digit(item[i], 10)) text += item[i++], ++digits;
  }
  // Digits on either side of the point are enough: "5." and ".5" pass, while "-" and "." do not.
  if (digits == 0) return Parsed::Malformed;
  if (i < item.size() && (item[i] == 'E' || item[i] == 'e' || item[i] == 'D' || item[i] == 'd')) {
    // `strtof` knows no D exponent, so each marker is written as "e": "1D2" becomes "1e2" and
    // reads as 100.
    text += 'e';
    ++i;
    if (i < item.size() && (item[i] == '+' || item[i] == '-')) text += item[i++];
    int exponent_digits = 0;
    while (i < item.size() && is_digit(item[i], 10)) text += item[i++], ++exponent_digits;
    if (exponent_digits == 0) return Parsed::Malformed;
  }
  // Anything left over, even a trailing blank, makes the item malformed.
  if (i != item.size()) return Parsed::Malformed;
  errno = 0;
  const float parsed = std::strtof(text.c_str(), nullptr);
  if (std::isinf(parsed)) return Parsed::TooLarge;
  value = parsed;
  return Parsed::Ok;
}

}  // namespace

float read_data_value(std::string_view list, int32_t& position) {
  platform::handle_pending_events();
  const std::size_t start = static_cast<std::size_t>(position);
  if (position < 0 || start >= list.size()) {
    platform::raise_error(4);
    return 0;
  }
  const std::size_t comma = list.find(',', start);
  const std::size_t end = comma == std::string_view::npos ? list.size() : comma;
  const std::string_view item = list.substr(start, end - start);

  float value = 0;
  Parsed result = Parsed::Ok;
  // An empty item is a valid 0, so "1,,2" reads as 1, 0, 2.
  if (!item.empty()) {
    result = item[0] == '&' ? parse_radix(item, value) : parse_decimal(item, value);
  }
  if (result != Parsed::Ok) {
    platform::raise_error(result == Parsed::TooLarge ? 6 : 2);
    return 0;
  }
  // Only a successful read gets here. In "30,30,60," the first read finds the comma at 2 and
  // leaves the position at 3. After a final comma the position equals the list's size, so the next
  // call raises error 4.
  position = static_cast<int32_t>(comma == std::string_view::npos ? list.size() : comma + 1);
  return value;
}

}  // namespace game
