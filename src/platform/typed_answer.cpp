// What a typed answer may hold while it is typed, and the value it gives its target.
#include "platform/typed_answer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

// The answer without the quotation marks of a quoted answer; false when anything follows the
// closing mark.
bool unquote(std::string_view answer, std::string_view& body) {
  if (answer.empty() || answer[0] != '"') {
    body = answer;
    return true;
  }
  const std::size_t close = answer.find('"', 1);
  if (close == std::string_view::npos) {
    body = answer.substr(1);
    return true;
  }
  body = answer.substr(1, close - 1);
  return close == answer.size() - 1;
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool is_hex_digit(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool is_octal_digit(char c) {
  return c >= '0' && c <= '7';
}

bool based_number_acceptable(std::string_view b) {
  if (b.size() == 1) return true;
  const char letter = b[1];
  const std::string_view digits = b.substr(2);
  if (letter == 'h' || letter == 'H') {
    if (digits.size() > 16) return false;
    for (char c : digits)
      if (!is_hex_digit(c)) return false;
    return true;
  }
  if (letter == 'o' || letter == 'O') {
    if (digits.size() > 22) return false;
    for (char c : digits)
      if (!is_octal_digit(c)) return false;
    return digits.size() < 22 || digits[0] <= '1';
  }
  return false;
}

// The parts of a decimal number answer.
struct Decimal {
  bool negative = false;
  std::string_view whole;     // digits before the point
  std::string_view fraction;  // digits after it
  bool point = false;
  bool exponent_letter = false;
  bool exponent_negative = false;
  std::string_view exponent;  // its digits
};

bool split_decimal(std::string_view b, Decimal& d) {
  std::size_t i = 0;
  if (i < b.size() && b[i] == '-') d.negative = true, ++i;
  const std::size_t whole_start = i;
  while (i < b.size() && is_digit(b[i])) ++i;
  d.whole = b.substr(whole_start, i - whole_start);
  if (d.whole.size() > 1 && d.whole[0] == '0') return false;  // 05, 00
  if (i < b.size() && b[i] == '.') {
    d.point = true;
    const std::size_t start = ++i;
    while (i < b.size() && is_digit(b[i])) ++i;
    d.fraction = b.substr(start, i - start);
  }
  if (i < b.size() && (b[i] == 'e' || b[i] == 'E')) {
    // After a digit, not straight after the point, and only once a digit other than 0 stands.
    if (i == 0 || !is_digit(b[i - 1])) return false;
    if (d.whole.find_first_not_of('0') == std::string_view::npos &&
        d.fraction.find_first_not_of('0') == std::string_view::npos)
      return false;
    d.exponent_letter = true;
    ++i;
    if (i < b.size() && (b[i] == '-' || b[i] == '+')) d.exponent_negative = b[i] == '-', ++i;
    const std::size_t start = i;
    while (i < b.size() && is_digit(b[i])) ++i;
    d.exponent = b.substr(start, i - start);
    if (d.exponent.size() > 1 && d.exponent[0] == '0') return false;
  }
  return i == b.size();
}

// Compares the leading (at most seven) significant digits with a seven-digit bound, missing
// digits counting as zeros.
int compare_leading(std::string_view significant, const char* bound) {
  for (int k = 0; k < 7; ++k) {
    const char c = k < static_cast<int>(significant.size()) ? significant[k] : '0';
    if (c != bound[k]) return c < bound[k] ? -1 : 1;
  }
  return 0;
}

bool decimal_in_range(const Decimal& d) {
  const bool whole_counts = d.whole.find_first_not_of('0') != std::string_view::npos;
  const std::size_t lead_zeros = std::min(d.fraction.find_first_not_of('0'), d.fraction.size());
  if (lead_zeros > 43) return false;
  const bool nonzero = whole_counts || lead_zeros < d.fraction.size();
  if (!nonzero) return true;
  // At most eight digits once there is a fraction; a lone 0 after the point is none.
  if (!d.fraction.empty() && d.fraction != "0") {
    const std::size_t digits =
        whole_counts ? d.whole.size() + d.fraction.size() : d.fraction.size() - lead_zeros;
    if (digits > 8) return false;
  }
  // The decimal exponent of the number written as 0.ddd times a power of ten.
  long long typed = 0;
  for (char c : d.exponent) {
    typed = typed * 10 + (c - '0');
    if (typed > 100000) break;  // far past either bound already
  }
  if (d.exponent_negative) typed = -typed;
  const long long decimal_exponent = (whole_counts ? static_cast<long long>(d.whole.size())
                                                   : -static_cast<long long>(lead_zeros)) +
                                     typed;
  std::string significant;
  if (whole_counts) significant.append(d.whole);
  significant.append(d.fraction);
  significant.erase(0, std::min(significant.find_first_not_of('0'), significant.size()));
  if (decimal_exponent > 39) return false;
  if (decimal_exponent == 39 && compare_leading(significant, "3402823") > 0) return false;
  if (decimal_exponent < -44) return false;
  if (decimal_exponent == -44 && compare_leading(significant, "1401298") < 0) return false;
  return true;
}

bool number_acceptable(std::string_view b) {
  if (b.empty()) return true;
  if (b[0] == '&') return based_number_acceptable(b);
  Decimal d;
  if (!split_decimal(b, d) || !decimal_in_range(d)) return false;
  // The leading seven digits let through numbers just above the largest single, which would
  // store infinity; those are refused too.
  return std::isfinite(number_answer_value(b));
}

float based_value(std::string_view b) {
  if (b.size() < 2) return 0;
  const int base = (b[1] == 'h' || b[1] == 'H') ? 16 : 8;
  uint64_t value = 0;
  for (char c : b.substr(2)) {
    const int digit = is_digit(c) ? c - '0' : (c | 0x20) - 'a' + 10;
    value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
  }
  return static_cast<float>(value);
}

}  // namespace

bool answer_acceptable(std::string_view answer, AnswerKind kind) {
  if (answer.size() > kAnswerMaxLength) return false;
  std::string_view body;
  if (!unquote(answer, body)) return false;
  const bool quoted = body.size() != answer.size();
  if (kind == AnswerKind::Text) return quoted || body.find(',') == std::string_view::npos;
  return number_acceptable(body);
}

float number_answer_value(std::string_view answer) {
  std::string_view b;
  unquote(answer, b);
  if (b.empty()) return 0;
  if (b[0] == '&') return based_value(b);
  // An unfinished exponent counts as none: the number before the letter.
  const std::size_t letter = b.find_first_of("eE");
  std::string text(b.substr(0, letter == std::string_view::npos ? b.size() : letter));
  if (letter != std::string_view::npos && letter + 1 < b.size()) {
    const std::string_view exponent = b.substr(letter + 1);
    if (exponent.find_first_of("0123456789") != std::string_view::npos) text = std::string(b);
  }
  if (text.find_first_of("0123456789") == std::string::npos) return 0;
  return std::strtof(text.c_str(), nullptr);
}

std::string text_answer_value(std::string_view answer) {
  std::string_view body;
  unquote(answer, body);
  return std::string(body);
}

}  // namespace platform
