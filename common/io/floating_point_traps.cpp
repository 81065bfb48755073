/*
 * Makes an invalid operation, a division by zero or an overflow end the run through
 * floating_point_error, with the SIGFPE handler choosing the digits from the signal code.
 */
#include "common/io/floating_point_traps.hpp"

#include <fenv.h>
#include <signal.h>

#include "common/io/failure_exits.hpp"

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
  // Flags raised earlier are cleared first, since a pending one could trap once its exception is
  // unmasked.
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
}

// The x87 unit reports an unmasked exception only at its next waiting instruction; fwait is one,
// so the trap comes here and not at some later, unrelated operation.
void raise_pending_floating_point_exception() { asm volatile("fwait" ::: "memory"); }

}  // namespace bem_common
