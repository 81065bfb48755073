/*
 * Integrates the twelve stress coefficients of one element for one internal point. The frame is
 * built once, then each Gauss point supplies a ray from which both kernels return six terms, added
 * straight to the caller's variables. Only the displacement coefficients s depend on the element's
 * normal and signed distance.
 */
#include "common/numerics/quadrature.hpp"
#include "elastic/constant/element_frame.hpp"
#include "elastic/constant/element_integration.hpp"

namespace elastic_constant {

using bem_common::extended;

void integrate_stress_kernels(const float& xp, const float& yp, const float& x1,
                              const float& y1, const float& x2, const float& y2, float& d1,
                              float& d2, float& d3, float& d4, float& d5, float& d6, float& s1,
                              float& s2, float& s3, float& s4, float& s5, float& s6,
                              const elastic_kernels::Material& material) {
  const ElementFrame frame = element_frame(xp, yp, x1, y1, x2, y2);
  // These tables let the loops reach the separate outputs by index: entry 0 is d1 or s1 and entry
  // 5 is d6 or s6. Their order must match the term arrays of the kernels.
  float* const d[6] = {&d1, &d2, &d3, &d4, &d5, &d6};
  float* const s[6] = {&s1, &s2, &s3, &s4, &s5, &s6};
  for (int entry = 0; entry < 6; ++entry) *d[entry] = *s[entry] = 0.0f;
  const elastic_kernels::PlaneStrainMaterial constants =
      elastic_kernels::plane_strain_material(material);
  const bem_common::QuadratureRule& rule = bem_common::gauss_legendre_4;
  for (int k = 0; k < rule.point_count; ++k) {
    const elastic_kernels::Ray ray = ray_to_point(frame, rule.abscissa[k], xp, yp);
    const extended weight = rule.weight[k];
    const elastic_kernels::StressTerms d_terms =
        elastic_kernels::stress_kernel_d(ray, constants, weight, frame.jacobian);
    const elastic_kernels::StressTerms s_terms = elastic_kernels::stress_kernel_s(
        ray, frame.signed_distance, frame.normal, constants, weight, frame.jacobian);
    // Weight and jacobian were already passed to the kernels, so the terms are simply summed.
    for (int entry = 0; entry < 6; ++entry) *d[entry] = *d[entry] + d_terms.term[entry];
    for (int entry = 0; entry < 6; ++entry) *s[entry] = *s[entry] + s_terms.term[entry];
  }
}

}  // namespace elastic_constant
