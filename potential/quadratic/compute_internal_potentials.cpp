/*
 * Sorts the solved and prescribed values back into potentials and derivatives, then evaluates the
 * boundary integral at each internal point as the sum of G times derivative minus H times
 * potential. It relies on the closing node that assemble_system stored at N + 1.
 */
#include "potential/quadratic/compute_internal_potentials.hpp"

#include "common/numerics/arithmetic.hpp"
#include "potential/quadratic/integrate_element.hpp"
#include "potential/quadratic/run_parameters.hpp"

namespace potential_quadratic {

using bem_common::extended;

void compute_internal_potentials(float* potential, float* potential_derivative,
                                 std::int32_t* boundary_code, float* internal_x, float* internal_y,
                                 float* node_x, float* node_y, float* internal_potential) {
  const std::int32_t N = run_parameters.node_count;
  const std::int32_t E = N / 2;
  const std::int32_t L = run_parameters.internal_point_count;
  // Has to come before the early return: the results list the boundary values even when there are
  // no internal points.
  bem_common::reorder_boundary_values(element_node_slots(N), boundary_code, potential,
                                      potential_derivative);
  if (L == 0) return;

  for (std::int32_t k = 1; k <= L; ++k) {
    internal_potential[k] = 0.0f;
    for (std::int32_t e = 1; e <= E; ++e) {
      float element_h[4];
      float element_g[4];
      integrate_element(internal_x[k], internal_y[k], node_x[2 * e - 1], node_y[2 * e - 1],
                        node_x[2 * e], node_y[2 * e], node_x[2 * e + 1], node_y[2 * e + 1],
                        element_h, element_g);
      for (std::int32_t m = 1; m <= 3; ++m) {
        std::int32_t n = 2 * e + m - 2;
        // potential has no closing copy, unlike the coordinates, so the index wraps. With N = 8,
        // element 4 and m = 3 give 9, which becomes 1.
        if (n > N) n = 1;
        internal_potential[k] = ((extended)potential_derivative[3 * (e - 1) + m] * element_g[m] -
                                 (extended)potential[n] * element_h[m]) +
                                internal_potential[k];
      }
    }
    // The element integrals leave out the factor 1/(2 pi), so it is applied once to the finished
    // sum.
    internal_potential[k] = (extended)internal_potential[k] / two_pi;
  }
}

}  // namespace potential_quadratic
