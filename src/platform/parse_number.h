// Reading the number at the start of a text, as the game's text-to-number conversion does.
#pragma once

#include <string_view>

#include "platform/numeric.h"

namespace platform {

// The number at the start of `text` in extended precision; 0 when there is none. Blanks and tabs
// are skipped anywhere in a decimal number; "&H" and "&O" read hexadecimal and octal whole
// numbers as signed 64-bit values (more than 64 bits record error 6 and give 0).
Real parse_number(std::string_view text);

// The same reading without the error: `overflow` tells of a based number past 64 bits, whose
// value is 0, so that a caller can take it as the large number it is.
struct LeadingNumber {
  Real value = 0;
  bool overflow = false;
};
LeadingNumber read_leading_number(std::string_view text);

}  // namespace platform
