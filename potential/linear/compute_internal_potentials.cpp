/*
 * Restores the solved values to their node and slot positions, then evaluates the potential at
 * each internal point by summing the contributions of the elements. It relies on the closing point
 * N + 1 that assemble_system stored in the extreme arrays.
 */
#include "potential/linear/compute_internal_potentials.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/pi_constants.hpp"
#include "potential/linear/element_integration.hpp"
#include "potential/linear/run_parameters.hpp"

namespace potential_linear {

using bem_common::extended;

void compute_internal_potentials(float* potential, float* potential_derivative,
                                 std::int32_t* boundary_code, float* internal_x, float* internal_y,
                                 float* extreme_x, float* extreme_y, float* internal_potential) {
  const std::int32_t N = run_parameters.node_count;
  const std::int32_t L = run_parameters.internal_point_count;
  // Comes before the early return because the boundary values need reordering even when there are
  // no internal points.
  bem_common::reorder_boundary_values(element_node_slots(N), boundary_code, potential,
                                      potential_derivative);
  if (L == 0) return;

  // Element j owns slots 2j - 1 and 2j, so element 3 uses q[5] and q[6].
  const float* q = potential_derivative;
  for (std::int32_t k = 1; k <= L; ++k) {
    internal_potential[k] = 0.0f;
    for (std::int32_t j = 1; j <= N; ++j) {
      float h1, h2, g1, g2;
      integrate_element(internal_x[k], internal_y[k], extreme_x[j], extreme_y[j],
                        extreme_x[j + 1], extreme_y[j + 1], h1, h2, g1, g2);
      extended s;
      // The last element ends at node 1: with N = 4, element 4 pairs potential[4] with
      // potential[1], not with a slot 5.
      if (j < N)
        s = (((extended)g1 * q[2 * j - 1] + (extended)g2 * q[2 * j]) -
             (extended)h1 * potential[j]) -
            (extended)h2 * potential[j + 1];
      else
        s = (((extended)g1 * q[2 * N - 1] - (extended)h1 * potential[N]) +
             (extended)g2 * q[2 * N]) -
            (extended)h2 * potential[1];
      internal_potential[k] = s + internal_potential[k];
    }
    // The element coefficients omit the factor 1/(2 pi), so it is applied once to the finished
    // sum.
    internal_potential[k] = (extended)internal_potential[k] / bem_common::two_pi;
  }
}

}  // namespace potential_linear
