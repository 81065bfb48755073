/*
 * Owns the arrays of the linear-element program and binds them to its read, assemble, internal
 * point and output steps in a table that the shared frame runs. The steps pass data to one another
 * through these arrays and run_parameters. The table must be complete before the last call,
 * because control does not come back.
 */
#include "potential/linear/run_analysis.hpp"

#include <cstdint>

#include "common/frame/frame.hpp"
#include "common/io/units.hpp"
#include "potential/linear/assemble_system.hpp"
#include "potential/linear/compute_internal_potentials.hpp"
#include "potential/linear/read_problem.hpp"
#include "potential/linear/run_parameters.hpp"
#include "potential/linear/write_results.hpp"

namespace potential_linear {

namespace {

// Indexed from 1 (slot 0 unused); the extreme points keep one slot more for
// the closing point.
float extreme_x[max_elements + 2];
float extreme_y[max_elements + 2];
// One entry per element end, like potential_derivative: 2 * 80 slots plus the unused slot 0 make
// 161.
std::int32_t boundary_code[max_element_nodes + 1];
float potential[max_elements + 1];
float potential_derivative[max_element_nodes + 1];
float internal_x[max_internal_points + 1];
float internal_y[max_internal_points + 1];
float internal_potential[max_internal_points + 1];
// The matrices have no spare slot 0, unlike the vectors: 80 * 80 = 6400 floats here and 80 * 160 =
// 12800 in g_matrix.
float h_matrix[max_elements * max_elements];
float g_matrix[max_elements * max_element_nodes];

}  // namespace

void run_analysis() {
  bem_common::ProgramTable table;
  // The allocated row count, not the number of nodes in use. It has to match the extents of both
  // matrices.
  table.leading_dimension = max_elements;
  table.prompts = bem_common::name_of_the_file_prompts;
  table.singularity_destination = bem_common::report_file_unit;
  // The lambdas need no captures because the arrays have static storage.
  table.read_problem = [] {
    read_problem(internal_x, internal_y, extreme_x, extreme_y, boundary_code,
                 potential_derivative);
  };
  table.assemble_system = [](std::int32_t& leading_dimension) {
    assemble_system(extreme_x, extreme_y, g_matrix, h_matrix, potential, potential_derivative,
                    boundary_code, leading_dimension);
  };
  // The order is named by a selector, not given as a number, because node_count is only known once
  // read_problem has run.
  table.system = {h_matrix, potential, bem_common::SystemOrder::node_count};
  table.compute_internal = [] {
    compute_internal_potentials(potential, potential_derivative, boundary_code, internal_x,
                                internal_y, extreme_x, extreme_y, internal_potential);
  };
  table.write_results = [] {
    write_results(extreme_x, extreme_y, potential, potential_derivative, internal_x, internal_y,
                  internal_potential);
  };
  bem_common::run_analysis(table, run_parameters);
}

}  // namespace potential_linear
