#pragma once
// The main routine of bem-potential-linear: its arrays, limits and steps, run
// through the shared frame.  Never returns.

namespace potential_linear {

[[noreturn]] void run_analysis();

}  // namespace potential_linear
