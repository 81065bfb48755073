/*
 * Holds the program's arrays and connects its routines to the shared frame. The table's lambdas
 * hand the same storage to reading, assembly, internal results and report, so what one step leaves
 * there is what a later step works on. h_matrix and displacement are also given to the frame as
 * the system to solve.
 */
#include "elastic/quadratic/run_analysis.hpp"

#include <cstdint>

#include "common/frame/frame.hpp"
#include "common/io/units.hpp"
#include "elastic/quadratic/array_limits.hpp"
#include "elastic/quadratic/assemble_system.hpp"
#include "elastic/quadratic/compute_internal_results.hpp"
#include "elastic/quadratic/read_problem.hpp"
#include "elastic/quadratic/run_parameters.hpp"
#include "elastic/quadratic/write_results.hpp"

namespace elastic_quadratic {

namespace {

// Indexed from 1 (slot 0 unused); the nodes keep one slot more for node 1 as the
// last element's third node.
float node_x[max_nodes + 2];
float node_y[max_nodes + 2];
std::int32_t boundary_code[max_element_values + 1];
float traction[max_element_values + 1];
// Node i has x at 2i - 1 and y at 2i; the stresses below take three slots per internal point.
float displacement[2 * max_nodes + 1];
float internal_x[max_internal_points + 1];
float internal_y[max_internal_points + 1];
float internal_displacement[2 * max_internal_points + 1];
float internal_stress[3 * max_internal_points + 1];
// The matrices have no spare slot, unlike the vectors.
float h_matrix[matrix_rows * matrix_rows];
float g_matrix[matrix_rows * g_matrix_columns];

}  // namespace

void run_analysis() {
  bem_common::ProgramTable table;
  // Must equal the row count both matrices are declared with, or their columns would be addressed
  // wrongly.
  table.leading_dimension = matrix_rows;
  table.prompts = bem_common::name_of_file_prompts;
  table.singularity_destination = bem_common::console_unit;
  table.read_problem = [] {
    read_problem(internal_x, internal_y, node_x, node_y, boundary_code, traction);
  };
  table.assemble_system = [](std::int32_t& leading_dimension) {
    assemble_system(node_x, node_y, g_matrix, h_matrix, displacement, traction, boundary_code,
                    leading_dimension);
  };
  table.system = {h_matrix, displacement, bem_common::SystemOrder::equation_count};
  table.compute_internal = [] {
    compute_internal_results(displacement, traction, boundary_code, internal_x, internal_y,
                             node_x, node_y, internal_stress, internal_displacement);
  };
  table.write_results = [] {
    write_results(node_x, node_y, displacement, traction, internal_x, internal_y,
                  internal_stress, internal_displacement);
  };
  bem_common::run_analysis(table, run_parameters);
}

}  // namespace elastic_quadratic
