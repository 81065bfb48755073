/*
 * Produces the displacement and traction influence blocks of one element. A source off the element
 * is handled by summing kernel terms over Gauss points, all taken from one shared frame. A source
 * at the element's own midpoint uses a closed formula instead, because the logarithm in the
 * displacement kernel is singular there and a 4-point rule would be inaccurate.
 */
#include "common/numerics/pi_constants.hpp"
#include "common/numerics/quadrature.hpp"
#include "elastic/constant/element_frame.hpp"
#include "elastic/constant/element_integration.hpp"

namespace elastic_constant {

using bem_common::extended;

void integrate_element(const float& xp, const float& yp, const float& x1, const float& y1,
                       const float& x2, const float& y2, float& h11, float& h12, float& h21,
                       float& h22, float& g11, float& g12, float& g22,
                       const elastic_kernels::Material& material) {
  const ElementFrame frame = element_frame(xp, yp, x1, y1, x2, y2);
  h11 = h12 = h21 = h22 = g11 = g12 = g22 = 0.0f;
  const elastic_kernels::PlaneStrainMaterial constants =
      elastic_kernels::plane_strain_material(material);
  const bem_common::QuadratureRule& rule = bem_common::gauss_legendre_4;
  for (int k = 0; k < rule.point_count; ++k) {
    const elastic_kernels::Ray ray = ray_to_point(frame, rule.abscissa[k], xp, yp);
    // Taken once per Gauss point and passed to the displacement kernel; the traction kernel uses
    // the ray, normal and signed distance instead.
    const extended log_inverse_r = bem_common::checked_log(1.0L / ray.r);
    const extended weight = rule.weight[k];
    const elastic_kernels::DisplacementTerms u =
        elastic_kernels::displacement_kernel(log_inverse_r, ray, constants, weight, frame.jacobian);
    const elastic_kernels::TractionTerms t = elastic_kernels::traction_kernel(
        ray, frame.signed_distance, frame.normal, constants, weight, frame.jacobian);
    // The kernels receive the weight and the jacobian, so their terms are added without further
    // scaling. Every sum is rounded to float after each Gauss point.
    g11 = g11 + u.u11;
    g12 = g12 + u.u12;
    g22 = g22 + u.u22;
    h11 = h11 + t.t11;
    h12 = h12 + t.t12;
    h21 = h21 + t.t21;
    h22 = h22 + t.t22;
  }
}

void integrate_singular_element(const float& x1, const float& y1, const float& x2,
                                const float& y2, float& g11, float& g12, float& g22,
                                const elastic_kernels::Material& material) {
  // Full coordinate differences, twice the half extents; the formulas below rely on that factor.
  const extended dx = (extended)x2 - x1;
  const extended dy = (extended)y2 - y1;
  const float half_extent_x = dx / 2.0L;
  const float half_extent_y = dy / 2.0L;
  const float jacobian = bem_common::checked_sqrt((extended)half_extent_x * half_extent_x +
                                                  (extended)half_extent_y * half_extent_y);
  const float nu = material.poisson_ratio;
  // The common divisor 4 pi G (1 - nu), with G the shear modulus, so the g entries shrink as the
  // material stiffens.
  const float con = (1.0L - nu) * material.shear_modulus * (extended)bem_common::four_pi;
  // a zero-length element fails here, on the logarithm of 0
  const extended one_minus_log_j = 1.0L - bem_common::checked_log(jacobian);
  const extended three_minus_four_nu = 3.0L - (extended)nu * 4.0L;
  // The squared element length, which makes dx * dx / ll the squared direction cosine. For (0, 0)
  // to (2, 0) with nu = 0.25, the jacobian is 1, ll is 4 and the logarithm is 0, giving g11 = 3 /
  // con, g22 = 2 / con and g12 = 0.
  const float ll = 4.0L * jacobian * jacobian;
  g11 = (dx * dx / ll + three_minus_four_nu * one_minus_log_j) * jacobian / con;
  g22 = (dy * dy / ll + three_minus_four_nu * one_minus_log_j) * jacobian / con;
  // The same direction-cosine product times jacobian / con, with one jacobian cancelled; no
  // logarithm enters the coupling term.
  g12 = dx * dy / ((extended)jacobian * con * 4.0L);
}

}  // namespace elastic_constant
