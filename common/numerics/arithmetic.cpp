/*
 * Tests arguments before calling the extended-precision library functions and reports a bad one
 * through math_error under the function's name.
 */
#include "common/numerics/arithmetic.hpp"

#include <cfloat>
#include <cmath>

#include "common/io/failure_exits.hpp"

namespace bem_common {

extended checked_sqrt(extended x) {
  if (x < 0.0L) math_error(1, "sqrt");
  return sqrtl(x);
}

extended checked_log(extended x) {
  if (x < 0.0L) math_error(1, "log");
  if (x == 0.0L) math_error(2, "log");
  return logl(x);
}

extended checked_pow(extended base, extended exponent) {
  const bool integral_exponent = nearbyintl(exponent) == exponent;
  // A negative base needs a whole exponent: (-2)^3 passes, (-8)^0.5 is refused.
  if (base < 0.0L && !integral_exponent) math_error(1, "pow");
  if (base == 0.0L) {
    if (exponent < 0.0L) math_error(2, "pow");
    // Zero to the power zero counts as 1.
    return exponent == 0.0L ? 1.0L : 0.0L;
  }
  // A result beyond the extended range is the function's overflow, not a trap.
  if (logl(fabsl(base)) * exponent > logl(LDBL_MAX)) math_error(3, "pow");
  return powl(base, exponent);
}

}  // namespace bem_common
