/*
 * Sets up the quadratic-element program: static arrays for the largest problem, and a table of
 * steps over them that is handed to the shared frame. potential carries the right-hand side out of
 * the assembly and is read back as the solution by the internal point step, which also puts the
 * boundary values in order for the output.
 */
#include "potential/quadratic/run_analysis.hpp"

#include <cstdint>

#include "common/frame/frame.hpp"
#include "common/io/units.hpp"
#include "potential/quadratic/assemble_system.hpp"
#include "potential/quadratic/compute_internal_potentials.hpp"
#include "potential/quadratic/read_problem.hpp"
#include "potential/quadratic/run_parameters.hpp"
#include "potential/quadratic/write_results.hpp"

namespace potential_quadratic {

namespace {

// Indexed from 1 (slot 0 unused); the nodes keep one slot more for the closing node.
float node_x[max_nodes + 2];
// Indices 1 to 100 for the nodes and 101 for the closing copy, with slot 0 unused: 102 floats.
float node_y[max_nodes + 2];
// Three slots per element, one for each of its nodes, hence 151 entries with slot 0.
std::int32_t boundary_code[max_element_nodes + 1];
float potential[max_nodes + 1];
float potential_derivative[max_element_nodes + 1];
float internal_x[max_internal_points + 1];
float internal_y[max_internal_points + 1];
float internal_potential[max_internal_points + 1];
// One column per node, 100 * 100 floats; g_matrix has one per element slot, 100 * 150.
float h_matrix[max_nodes * max_nodes];
float g_matrix[max_nodes * max_element_nodes];

}  // namespace

void run_analysis() {
  bem_common::ProgramTable table;
  // The stride both matrices are allocated with, whatever the size of the problem read.
  table.leading_dimension = max_nodes;
  table.prompts = bem_common::name_of_file_prompts;
  // The linear program names the report file here instead.
  table.singularity_destination = bem_common::console_unit;
  table.read_problem = [] {
    read_problem(internal_x, internal_y, node_x, node_y, boundary_code, potential_derivative);
  };
  table.assemble_system = [](std::int32_t& leading_dimension) {
    assemble_system(node_x, node_y, g_matrix, h_matrix, potential, potential_derivative,
                    boundary_code, leading_dimension);
  };
  // node_count is twice the element count in this program, and it is the order of the system
  // because each node has one unknown.
  table.system = {h_matrix, potential, bem_common::SystemOrder::node_count};
  table.compute_internal = [] {
    compute_internal_potentials(potential, potential_derivative, boundary_code, internal_x,
                                internal_y, node_x, node_y, internal_potential);
  };
  table.write_results = [] {
    write_results(node_x, node_y, potential, potential_derivative, internal_x, internal_y,
                  internal_potential);
  };
  bem_common::run_analysis(table, run_parameters);
}

}  // namespace potential_quadratic
