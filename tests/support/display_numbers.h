// Where the display numbers of the tests' own servers start, which DISPLAY_NUMBER moves.
#pragma once

#include <cstdlib>

namespace testing_support {

// The number that the tests' own displays count from, as the scripts' servers do: DISPLAY_NUMBER,
// 0 where it is unset or no number. Each test adds its own place to it.
inline int display_numbers_from() {
  const char* set = std::getenv("DISPLAY_NUMBER");
  if (set == nullptr) return 0;
  char* end = nullptr;
  const long number = std::strtol(set, &end, 10);
  return end != set && *end == '\0' && number >= 0 && number <= 100000 ? static_cast<int>(number)
                                                                       : 0;
}

}  // namespace testing_support
