// How the game writes numbers into text.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A blank (or "-") then at most 7 significant digits: " .5", " 3.141593", " 1E+07", " 0".
// Nothing follows the digits; a print of a number item adds the blank after it.
std::string format_single(float value);

// The same for a whole number (handles and counts held as integers).
std::string format_integer(int64_t value);

}  // namespace platform
