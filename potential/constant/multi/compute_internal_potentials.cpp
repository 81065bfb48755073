/*
 * Passes the solved boundary values on to the computation in potential_constant, adding the counts
 * and the boundary list, which the signature required by ProgramRoutines has no room for. It must
 * follow the solve, since it rearranges both boundary arrays.
 */
#include "potential/constant/multi/compute_internal_potentials.hpp"

#include "potential/constant/compute_internal_potentials.hpp"
#include "potential/constant/multi/run_parameters.hpp"

namespace potential_constant_multi {

void compute_internal_potentials(float* potential, float* potential_derivative,
                                 const std::int32_t* boundary_code, const float* internal_x,
                                 const float* internal_y, const float* extreme_x,
                                 const float* extreme_y, float* internal_potential) {
  potential_constant::compute_on_boundaries(
      boundary_list(), run_parameters.node_count, run_parameters.internal_point_count, potential,
      potential_derivative, boundary_code, internal_x, internal_y, extreme_x, extreme_y,
      internal_potential);
}

}  // namespace potential_constant_multi
