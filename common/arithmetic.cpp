/*
 * Turns arithmetic failures into run-ending messages by two routes. Exceptions unmasked at the
 * start reach a SIGFPE handler, which picks the message digits from the signal code. The checked
 * functions test their arguments first and leave through math_error, so that message can name the
 * function.
 */
#include "common/arithmetic.hpp"

#include <fenv.h>
#include <signal.h>

#include <cfloat>
#include <cmath>

#include "common/failure_exits.hpp"

namespace bem_common {

namespace {

void on_floating_point_exception(int, siginfo_t* info, void*) {
  int digits = 1;  // invalid operation
  switch (info->si_code) {
    case FPE_FLTDIV:
    case FPE_INTDIV:
      digits = 3;
      break;
    case FPE_FLTOVF:
      digits = 4;
      break;
    default:
      digits = 1;
      break;
  }
  floating_point_error(digits);
}

}  // namespace

void install_floating_point_traps() {
  struct sigaction action {};
  action.sa_sigaction = on_floating_point_exception;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGFPE, &action, nullptr);
  // A flag still set from earlier work would trap at the next x87 instruction once unmasked, so
  // the flags are cleared first.
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

void raise_pending_floating_point_exception() { asm volatile("fwait" ::: "memory"); }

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
  if (base < 0.0L && !integral_exponent) math_error(1, "pow");
  // Zero has to be settled before the overflow test: logl(0) would itself raise the divide-by-zero
  // trap.
  if (base == 0.0L) {
    if (exponent < 0.0L) math_error(2, "pow");
    return exponent == 0.0L ? 1.0L : 0.0L;
  }
  // A result beyond the extended range is the function's overflow, not a trap.
  if (logl(fabsl(base)) * exponent > logl(LDBL_MAX)) math_error(3, "pow");
  return powl(base, exponent);
}

}  // namespace bem_common
