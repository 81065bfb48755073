#pragma once
// bem-potential-quadratic: the frame with this program's arrays and routines.

namespace potential_quadratic {

[[noreturn]] void run_analysis();

}  // namespace potential_quadratic
