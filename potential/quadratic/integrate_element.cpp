/*
 * Sums both influence integrals of a curved element over the quadrature points. At each point the
 * shape functions give the position, the tangent gives the Jacobian and normal, and the distance
 * to the source gives the two kernels, which are then weighted by each shape function. The same
 * routine serves boundary nodes and internal points as sources.
 */
#include "potential/quadratic/integrate_element.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/quadratic_element.hpp"
#include "common/numerics/quadrature.hpp"

namespace potential_quadratic {

using bem_common::extended;

void integrate_element(const float& source_x, const float& source_y, const float& x1,
                       const float& y1, const float& x2, const float& y2, const float& x3,
                       const float& y3, float* element_h, float* element_g) {
  // The results replace whatever the caller had in slots 1 to 3. Slot 0 is not touched, so the
  // arrays need four floats.
  for (int k = 1; k <= 3; ++k) {
    element_h[k] = 0.0f;
    element_g[k] = 0.0f;
  }
  const bem_common::QuadraticElement element = bem_common::quadratic_element(x1, y1, x2, y2, x3, y3);
  const bem_common::QuadratureRule& rule = bem_common::gauss_legendre_10;
  for (int i = 0; i < rule.point_count; ++i) {
    const float xi = rule.abscissa[i];
    const float w = rule.weight[i];
    const bem_common::ShapeValues shape = bem_common::shape_function(xi);
    const float xq = element.point_x(shape);
    const float yq = element.point_y(shape);
    // this program stores the tangent before it forms the Jacobian
    const float dx_dxi = element.tangent_x(xi);
    const float dy_dxi = element.tangent_y(xi);
    const bem_common::JacobianNormal jn = bem_common::jacobian_and_normal(dx_dxi, dy_dxi);
    const float r = bem_common::checked_sqrt(((extended)source_x - xq) * ((extended)source_x - xq) +
                                             ((extended)source_y - yq) * ((extended)source_y - yq));
    // Unit vector from the source to the quadrature point; its product with the normal below is
    // the derivative of r along the normal.
    const float d_x = ((extended)xq - source_x) / r;
    const float d_y = ((extended)yq - source_y) / r;
    const float d_n = (extended)d_x * jn.normal_x + (extended)d_y * jn.normal_y;
    // The part common to all three shape functions. It turns negative once r exceeds 1: for r = 2
    // the logarithm is about -0.693.
    const float f = ((extended)w * bem_common::checked_log(1.0L / r)) * jn.jacobian;
    for (int k = 1; k <= 3; ++k) element_g[k] = (extended)f * shape(k) + element_g[k];
    // Subtracted because the normal derivative of ln(1/r) is -(1/r) times the normal derivative of
    // r.
    for (int k = 1; k <= 3; ++k)
      element_h[k] = element_h[k] - ((((extended)d_n / r) * w) * jn.jacobian) * shape(k);
  }
}

}  // namespace potential_quadratic
