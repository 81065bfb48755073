/*
 * Starts the several-boundaries program by giving the shared run its arrays, its counts and its
 * three routines. The counts go in as references, so values read later into run_parameters reach
 * the shared steps.
 */
#include "potential/constant/multi/run_analysis.hpp"

#include "potential/constant/constant_element_run.hpp"
#include "potential/constant/multi/assemble_system.hpp"
#include "potential/constant/multi/compute_internal_potentials.hpp"
#include "potential/constant/multi/read_problem.hpp"
#include "potential/constant/multi/run_parameters.hpp"

namespace potential_constant_multi {

void run_analysis() {
  static potential_constant::ProblemArrays arrays;
  potential_constant::run_constant_element_analysis(
      arrays,
      {run_parameters.node_count, run_parameters.internal_point_count, run_parameters.input_unit,
       run_parameters.output_unit},
      {read_problem, assemble_system, compute_internal_potentials});
}

}  // namespace potential_constant_multi
