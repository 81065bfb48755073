/*
 * Fits the constant-element programs into the shared analysis frame by filling a table with
 * closures for reading, assembling, computing internal points and writing. Each closure works on
 * the same ProblemArrays, so the output of one step is the input of the next. Control then passes
 * to the frame for good.
 */
#include "potential/constant/constant_element_run.hpp"

#include "common/frame/frame.hpp"
#include "common/io/units.hpp"
#include "potential/constant/write_results.hpp"

namespace potential_constant {

void run_constant_element_analysis(ProblemArrays& arrays, const RunCounts& counts,
                                   const ProgramRoutines& routines) {
  ProblemArrays& a = arrays;
  bem_common::ProgramTable table;
  // The matrix stride is the full capacity of 100, matching the declared g_matrix and h_matrix,
  // even when the problem has fewer nodes.
  table.leading_dimension = max_elements;
  table.prompts = bem_common::name_of_file_prompts;
  table.singularity_destination = bem_common::console_unit;
  table.read_problem = [&a, routines] {
    routines.read_problem(a.internal_x, a.internal_y, a.extreme_x, a.extreme_y, a.boundary_code,
                          a.potential);
  };
  table.assemble_system = [&a, routines](std::int32_t& leading_dimension) {
    routines.assemble_system(a.extreme_x, a.extreme_y, a.node_x, a.node_y, a.g_matrix, a.h_matrix,
                             a.potential, a.potential_derivative, a.boundary_code,
                             leading_dimension);
  };
  // the solution is left in potential_derivative
  table.system = {a.g_matrix, a.potential_derivative, bem_common::SystemOrder::node_count};
  table.compute_internal = [&a, routines] {
    routines.compute_internal_potentials(a.potential, a.potential_derivative, a.boundary_code,
                                         a.internal_x, a.internal_y, a.extreme_x, a.extreme_y,
                                         a.internal_potential);
  };
  // RunCounts holds references, so this copy still sees the run parameters: the counts are fetched
  // when results are written, after the reading step has set them.
  table.write_results = [&a, counts] {
    write_results(counts.node_count, counts.internal_point_count, counts.output_unit, a.node_x,
                  a.node_y, a.potential, a.potential_derivative, a.internal_x, a.internal_y,
                  a.internal_potential);
  };
  bem_common::run_analysis(table, counts);
}

}  // namespace potential_constant
