#pragma once
// The main routine of bem-elastic-quadratic.
namespace elastic_quadratic {

// Runs the frame with this program's limits, prompts and routines; never returns.
[[noreturn]] void run_analysis();

}  // namespace elastic_quadratic
