/*
 * Starts the one-boundary program by handing its arrays, counts and routines to the shared run.
 */
#include "potential/constant/run_analysis.hpp"

#include "potential/constant/assemble_system.hpp"
#include "potential/constant/compute_internal_potentials.hpp"
#include "potential/constant/constant_element_run.hpp"
#include "potential/constant/read_problem.hpp"
#include "potential/constant/run_parameters.hpp"

namespace potential_constant {

void run_analysis() {
  // Static storage starts the arrays at zero and keeps the two 100 by 100 matrices, 80,000 bytes
  // together, off the stack.
  static ProblemArrays arrays;
  run_constant_element_analysis(
      arrays,
      {run_parameters.node_count, run_parameters.internal_point_count, run_parameters.input_unit,
       run_parameters.output_unit},
      {read_problem, assemble_system, compute_internal_potentials});
}

}  // namespace potential_constant
