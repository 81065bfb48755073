#pragma once
// The arithmetic model of every program: values are stored as 32-bit floats,
// expressions are evaluated in x87 extended precision (64-bit significand).
// Promote explicitly, e.g.  float r = checked_sqrt((extended)dx * dx + (extended)dy * dy);
// A plain float * float is evaluated in single precision and gives other digits.
#include <limits>

namespace bem_common {

using extended = long double;
static_assert(std::numeric_limits<extended>::digits == 64,
              "the programs need long double with a 64-bit significand (x87 extended)");

// The mathematical functions go through these wrappers: an argument outside the
// function's domain ends the run through math_error before the arithmetic could trap.
extended checked_sqrt(extended x);           // x < 0: M6201 sqrt DOMAIN
extended checked_log(extended x);            // x < 0: M6201 log DOMAIN, x == 0: M6202 log SING
extended checked_pow(extended base, extended exponent);  // M620x pow

}  // namespace bem_common
