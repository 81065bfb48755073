/*
 * Owns the arrays of the program and connects its stages to the shared run driver. Each callback
 * passes the same arrays on, so one stage's output is the next one's input: problem data,
 * assembled system, solution, internal results, report. The driver also receives run_parameters,
 * which the stages read directly.
 */
#include "elastic/constant/run_analysis.hpp"

#include <cstdint>

#include "common/frame/frame.hpp"
#include "common/io/units.hpp"
#include "elastic/constant/assemble_system.hpp"
#include "elastic/constant/compute_internal_results.hpp"
#include "elastic/constant/read_problem.hpp"
#include "elastic/constant/run_parameters.hpp"
#include "elastic/constant/write_results.hpp"

namespace elastic_constant {

namespace {

// Static storage, indexed from 1 (slot 0 unused); the matrices are stored by columns.
float g_matrix[max_unknowns * max_unknowns];
float h_matrix[max_unknowns * max_unknowns];
// Two extra slots: one for the unused slot 0 and one for the closing point that assemble_system
// stores after the last element.
float extreme_x[max_elements + 2], extreme_y[max_elements + 2];
float node_x[max_elements + 1], node_y[max_elements + 1];
std::int32_t boundary_code[max_unknowns + 1];
// Traction changes its meaning during a run: right-hand side after assembly, solution after the
// solve, and true tractions once compute_internal_results has sorted it.
float displacement[max_unknowns + 1], traction[max_unknowns + 1];
float internal_x[max_internal_points + 1], internal_y[max_internal_points + 1];
// Two values per point, so point 20 ends at slot 40; the stresses take three and end at slot 60.
float internal_displacement[2 * max_internal_points + 1];
float internal_stress[3 * max_internal_points + 1];

}  // namespace

void run_analysis() {
  bem_common::ProgramTable table;
  // The spacing between matrix columns is the full 100 of the declared size, not twice the node
  // count, so it stays the same for small problems.
  table.leading_dimension = max_unknowns;
  table.prompts = bem_common::name_of_the_file_prompts;
  table.singularity_destination = bem_common::report_file_unit;
  // The callbacks need no captures because the arrays have static storage.
  table.read_problem = [] {
    read_problem(internal_x, internal_y, extreme_x, extreme_y, boundary_code, displacement);
  };
  table.assemble_system = [](std::int32_t& leading_dimension) {
    assemble_system(extreme_x, extreme_y, node_x, node_y, g_matrix, h_matrix, displacement,
                    traction, boundary_code, leading_dimension);
  };
  table.system = {g_matrix, traction, bem_common::SystemOrder::equation_count};
  table.compute_internal = [] {
    compute_internal_results(displacement, traction, boundary_code, internal_x, internal_y,
                             extreme_x, extreme_y, internal_stress, internal_displacement);
  };
  table.write_results = [] {
    write_results(node_x, node_y, displacement, traction, internal_x, internal_y,
                  internal_stress, internal_displacement);
  };
  bem_common::run_analysis(table, run_parameters);
}

}  // namespace elastic_constant
