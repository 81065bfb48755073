/*
 * Sorts the solved and prescribed values into true displacements and tractions, then uses them to
 * evaluate each internal point. For every point it runs over all elements, integrates the kernels
 * from that point and adds each element's share to two displacements and three stresses. The
 * boundary values must be sorted first, since the shares multiply them by kernel factors that
 * expect real tractions, not tractions divided by the shear modulus.
 */
#include "elastic/constant/compute_internal_results.hpp"

#include <utility>

#include "common/numerics/arithmetic.hpp"

#include "elastic/constant/boundary_list.hpp"
#include "elastic/constant/element_integration.hpp"

namespace elastic_constant {

using bem_common::extended;

namespace {

// The solution held traction / shear modulus where the displacement was given,
// and the displacement where the traction was given.
void reorder_boundary_values(float* displacement, float* traction,
                             const std::int32_t* boundary_code, std::int32_t node_count,
                             float shear_modulus) {
  const std::int32_t unknowns = 2 * node_count;
  for (std::int32_t i = 1; i <= unknowns; ++i) {
    // For code 1, a prescribed traction of 100 sits in displacement and a solved 0.002 in
    // traction, so the two are swapped. For code 0, a solved 0.003 with shear modulus 80000
    // becomes a traction of 240. Run this once per solution: a second pass would swap the pairs
    // back and scale the others again.
    if (boundary_code[i] > 0) {
      std::swap(displacement[i], traction[i]);
    } else {
      traction[i] = (extended)shear_modulus * traction[i];
    }
  }
}

// One element's share of a result, added to sum and stored: its tractions t1, t2
// times their factors less its displacements u1, u2 times theirs, left to right.
float add_share(float sum, float t1, float t1_factor, float u1, float u1_factor, float t2,
                float t2_factor, float u2, float u2_factor) {
  // The four products are combined in extended precision, and the running sum is added before the
  // result is rounded to float. Regrouping the terms could change the last digits.
  const extended share = (extended)t1 * t1_factor - (extended)u1 * u1_factor +
                         (extended)t2 * t2_factor - (extended)u2 * u2_factor;
  return share + sum;
}

}  // namespace

void compute_internal_results(float* displacement, float* traction, std::int32_t* boundary_code,
                              float* internal_x, float* internal_y, float* extreme_x,
                              float* extreme_y, float* internal_stress,
                              float* internal_displacement) {
  const std::int32_t n = run_parameters.node_count;
  // Done before the test for internal points, because the boundary results need sorted values even
  // when there are none.
  reorder_boundary_values(displacement, traction, boundary_code, n, run_parameters.shear_modulus);
  const std::int32_t l = run_parameters.internal_point_count;
  if (l == 0) return;
  const bem_common::BoundaryList boundaries = run_boundaries();
  const elastic_kernels::Material material{run_parameters.shear_modulus,
                                           run_parameters.poisson_ratio};
  for (std::int32_t k = 1; k <= l; ++k) {
    // Results are packed by point: point 2 has displacement slots 3 and 4 and stress slots 4, 5
    // and 6. The references write straight into those arrays.
    float& ux = internal_displacement[2 * k - 1];
    float& uy = internal_displacement[2 * k];
    float& sigma_x = internal_stress[3 * k - 2];
    float& tau_xy = internal_stress[3 * k - 1];
    float& sigma_y = internal_stress[3 * k];
    // The shares accumulate in place, so each point has to start from zero.
    ux = uy = sigma_x = tau_xy = sigma_y = 0.0f;
    for (std::int32_t j = 1; j <= n; ++j) {
      const std::int32_t p2 = bem_common::second_extreme_point(j, boundaries);
      const float t1 = traction[2 * j - 1], t2 = traction[2 * j];
      const float u1 = displacement[2 * j - 1], u2 = displacement[2 * j];
      float h11, h12, h21, h22, g11, g12, g22;
      integrate_element(internal_x[k], internal_y[k], extreme_x[j], extreme_y[j], extreme_x[p2],
                        extreme_y[p2], h11, h12, h21, h22, g11, g12, g22, material);
      // Displacement at the point is the sum of G t - H u over the elements, with one row of each
      // block per direction. The second row takes g12 where g21 would stand.
      ux = add_share(ux, t1, g11, u1, h11, t2, g12, u2, h12);
      uy = add_share(uy, t1, g12, u1, h21, t2, g22, u2, h22);
      float d1, d2, d3, d4, d5, d6, s1, s2, s3, s4, s5, s6;
      integrate_stress_kernels(internal_x[k], internal_y[k], extreme_x[j], extreme_y[j],
                               extreme_x[p2], extreme_y[p2], d1, d2, d3, d4, d5, d6, s1, s2, s3,
                               s4, s5, s6, material);
      // Each stress component takes one consecutive pair of d and the matching pair of s: the
      // first number of the pair goes with the x value, the second with the y value.
      sigma_x = add_share(sigma_x, t1, d1, u1, s1, t2, d2, u2, s2);
      tau_xy = add_share(tau_xy, t1, d3, u1, s3, t2, d4, u2, s4);
      sigma_y = add_share(sigma_y, t1, d5, u1, s5, t2, d6, u2, s6);
    }
  }
}

}  // namespace elastic_constant
