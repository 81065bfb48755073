/*
 * Passes the arrays on to the assembly in potential_constant, together with the node count and
 * boundary list of run_parameters. Both must have been read by then. The parameter list has to
 * match ProgramRoutines, which stores this routine as a plain function pointer.
 */
#include "potential/constant/multi/assemble_system.hpp"

#include "potential/constant/assemble_system.hpp"
#include "potential/constant/multi/run_parameters.hpp"

namespace potential_constant_multi {

void assemble_system(float* extreme_x, float* extreme_y, float* node_x, float* node_y,
                     float* g_matrix, float* h_matrix, const float* potential,
                     float* potential_derivative, const std::int32_t* boundary_code,
                     const std::int32_t& leading_dimension) {
  potential_constant::assemble_on_boundaries(boundary_list(), run_parameters.node_count,
                                             extreme_x, extreme_y, node_x, node_y, g_matrix,
                                             h_matrix, potential, potential_derivative,
                                             boundary_code, leading_dimension);
}

}  // namespace potential_constant_multi
