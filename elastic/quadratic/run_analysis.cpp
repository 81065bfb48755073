#include "elastic/quadratic/run_analysis.hpp"

#include <cstdint>

#include "common/frame/frame.hpp"
#include "common/numerics/linear_solver.hpp"
#include "common/io/units.hpp"
#include "elastic/quadratic/array_limits.hpp"
#include "elastic/quadratic/assemble_system.hpp"
#include "elastic/quadratic/compute_internal_results.hpp"
#include "elastic/quadratic/read_problem.hpp"
#include "elastic/quadratic/run_parameters.hpp"
#include "elastic/quadratic/write_results.hpp"

namespace elastic_quadratic {

namespace {

std::int32_t leading_dimension;
std::int32_t g_column_count;
std::int32_t equation_count;
float determinant;

// Indexed from 1 (slot 0 unused); the nodes keep one slot more for node 1 as the
// last element's third node.
float node_x[max_nodes + 2];
float node_y[max_nodes + 2];
std::int32_t boundary_code[max_element_values + 1];
float traction[max_element_values + 1];
float displacement[2 * max_nodes + 1];
float internal_x[max_internal_points + 1];
float internal_y[max_internal_points + 1];
float internal_displacement[2 * max_internal_points + 1];
float internal_stress[3 * max_internal_points + 1];
float h_matrix[matrix_rows * matrix_rows];
float g_matrix[matrix_rows * g_matrix_columns];

}  // namespace

void run_analysis() {
  leading_dimension = matrix_rows;
  g_column_count = g_matrix_columns;

  bem_common::ProgramTable table;
  table.prompts = bem_common::name_of_file_prompts;
  table.singularity_destination = bem_common::console_unit;
  table.read_problem = [] {
    read_problem(internal_x, internal_y, node_x, node_y, boundary_code, traction);
  };
  table.assemble_system = [] {
    assemble_system(node_x, node_y, g_matrix, h_matrix, displacement, traction, boundary_code,
                    leading_dimension, g_column_count);
  };
  table.solve_linear_system = [] {
    equation_count = 2 * run_parameters.node_count;
    bem_common::solve_linear_system(h_matrix, &displacement[1], determinant, equation_count,
                                    leading_dimension);
  };
  table.compute_internal = [] {
    compute_internal_results(displacement, traction, boundary_code, internal_x, internal_y,
                             node_x, node_y, internal_stress, internal_displacement);
  };
  table.write_results = [] {
    write_results(node_x, node_y, displacement, traction, internal_x, internal_y,
                  internal_stress, internal_displacement);
  };
  bem_common::run_analysis(table, run_parameters.input_unit, run_parameters.output_unit);
}

}  // namespace elastic_quadratic
