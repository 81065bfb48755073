/*
 * Turns the solution into boundary values and then into potentials inside. The solution arrives in
 * potential_derivative with the prescribed values still in potential, so the two are exchanged
 * first where the derivative was prescribed. Each internal potential is then a sum over the
 * elements of derivative times element_g minus potential times element_h. Only boundary data enter
 * it, so the points do not depend on one another.
 */
#include "potential/constant/compute_internal_potentials.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/pi_constants.hpp"
#include "potential/constant/assemble_system.hpp"
#include "potential/constant/element_integration.hpp"
#include "potential/constant/run_parameters.hpp"

namespace potential_constant {

using bem_common::extended;

namespace {

// The solution of a node with a prescribed derivative is its potential.
void reorder_boundary_values(std::int32_t n, float* potential, float* potential_derivative,
                             const std::int32_t* boundary_code) {
  // Codes of 0 or below need nothing: the potential was given and the derivative solved for, so
  // both are in place. A second call would undo the exchange.
  for (std::int32_t i = 1; i <= n; ++i) {
    if (boundary_code[i] > 0) {
      const float t = potential[i];
      potential[i] = potential_derivative[i];
      potential_derivative[i] = t;
    }
  }
}

}  // namespace

void compute_on_boundaries(const bem_common::BoundaryList& boundaries, std::int32_t node_count,
                           std::int32_t internal_point_count, float* potential,
                           float* potential_derivative, const std::int32_t* boundary_code,
                           const float* internal_x, const float* internal_y,
                           const float* extreme_x, const float* extreme_y,
                           float* internal_potential) {
  // Comes before the early return so that the boundary values are put right even without internal
  // points.
  reorder_boundary_values(node_count, potential, potential_derivative, boundary_code);
  if (internal_point_count == 0) return;
  for (std::int32_t k = 1; k <= internal_point_count; ++k) {
    internal_potential[k] = 0.0f;
    for (std::int32_t j = 1; j <= node_count; ++j) {
      const std::int32_t m = bem_common::second_extreme_point(j, boundaries);
      float element_h;
      float element_g;
      integrate_element(internal_x[k], internal_y[k], extreme_x[j], extreme_y[j], extreme_x[m],
                        extreme_y[m], element_h, element_g);
      internal_potential[k] = internal_potential[k] + (((extended)potential_derivative[j] * element_g) -
                                                       ((extended)potential[j] * element_h));
    }
    // An interior point is surrounded by the full angle 2 pi, where a boundary node has the pi
    // that assemble_system puts on the diagonal of h.
    internal_potential[k] = (extended)internal_potential[k] / bem_common::two_pi;
  }
}

void compute_internal_potentials(float* potential, float* potential_derivative,
                                 const std::int32_t* boundary_code, const float* internal_x,
                                 const float* internal_y, const float* extreme_x,
                                 const float* extreme_y, float* internal_potential) {
  compute_on_boundaries(single_boundary(), run_parameters.node_count,
                        run_parameters.internal_point_count, potential, potential_derivative,
                        boundary_code, internal_x, internal_y, extreme_x, extreme_y,
                        internal_potential);
}

}  // namespace potential_constant
