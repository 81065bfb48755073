/*
 * Computes the two influence coefficients of a straight constant element, by 4-point quadrature
 * for a source off the element and in closed form for one at its midpoint. The singular routine
 * returns no element_h, because the source lies on the element's own line and the signed distance
 * is zero.
 */
#include "potential/constant/element_integration.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/quadrature.hpp"
#include "common/numerics/straight_element.hpp"

namespace potential_constant {

using bem_common::checked_log;
using bem_common::checked_sqrt;
using bem_common::extended;
using bem_common::gauss_legendre_4;

void integrate_element(const float& xs, const float& ys, const float& x1, const float& y1,
                       const float& x2, const float& y2, float& element_h, float& element_g) {
  const bem_common::StraightElement element = bem_common::straight_element(x1, y1, x2, y2);
  // The distance from the source to the element's line is the same at every Gauss point, so it is
  // computed once outside the loop.
  const float d = bem_common::signed_distance(xs, ys, x1, y1, x2, y2, element);
  element_g = 0.0f;
  element_h = 0.0f;
  for (int k = 0; k < 4; ++k) {
    const float weight = gauss_legendre_4.weight[k];
    const float gx = element.point_x(gauss_legendre_4.abscissa[k]);
    const float gy = element.point_y(gauss_legendre_4.abscissa[k]);
    const extended dx = (extended)xs - gx;
    const extended dy = (extended)ys - gy;
    // the logarithm takes the unrounded distance, the kernel of element_h the stored one
    const extended exact_r = checked_sqrt(dx * dx + dy * dy);
    const float r = exact_r;
    element_g = element_g + (checked_log(1.0L / exact_r) * weight) * element.jacobian();
    element_h = element_h - (((extended)weight * element.jacobian()) * d) / ((extended)r * r);
  }
}

void integrate_singular_element(const float& x1, const float& y1, const float& x2,
                                const float& y2, float& element_g) {
  const bem_common::StraightElement element = bem_common::straight_element(x1, y1, x2, y2);
  const extended exact_h = element.jacobian();
  const float h = exact_h;
  // For an element from (0, 0) to (2, 0), h is 1 and its logarithm 0, so element_g is 2.
  element_g = ((1.0L - checked_log(exact_h)) * h) * 2.0L;
}

}  // namespace potential_constant
