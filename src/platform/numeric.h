// Number rules of the game: rounding to integers, floor, integer division, roots and powers.
#pragma once

#include <cstdint>
#include <source_location>

namespace platform {

// Extended precision is the arithmetic of the game's rules; results are stored back to float.
using Real = long double;

// Conversion to an integer: nearest, ties to even (2.5 -> 2, 3.5 -> 4). A value that no
// 64-bit integer holds (or NaN) records error 6 (overflow) and gives 0.
int64_t to_integer(Real x, std::source_location loc = std::source_location::current());

// The integer part: toward minus infinity.
Real floor(Real x);

// Integer division: both operands rounded as to_integer, the quotient truncated toward zero.
// A zero divisor ends the program with the message box "Division by zero".
int64_t int_divide(Real a, Real b, std::source_location loc = std::source_location::current());

// Integer remainder with the same operand rounding; a zero divisor ends the program too.
int64_t int_modulo(Real a, Real b, std::source_location loc = std::source_location::current());

// Square root; a negative argument records error 5 and gives 0.
Real compute_square_root(Real x, std::source_location loc = std::source_location::current());

// base ^ exponent; a negative base with a fractional exponent records error 5 and gives 0.
Real compute_power(Real base, Real exponent,
                   std::source_location loc = std::source_location::current());

}  // namespace platform
