/*
 * Computes the G and H coefficients of a two-node element, splitting each kernel between the nodes
 * with linear shape functions. Quadrature serves a source off the element, and a closed form
 * serves a source at its first node.
 */
#include "potential/linear/element_integration.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/quadrature.hpp"
#include "common/numerics/straight_element.hpp"

namespace potential_linear {

using bem_common::extended;

void integrate_element(const float& source_x, const float& source_y, const float& x1,
                       const float& y1, const float& x2, const float& y2, float& h1, float& h2,
                       float& g1, float& g2) {
  const bem_common::StraightElement element = bem_common::straight_element(x1, y1, x2, y2);
  const float d = bem_common::signed_distance(source_x, source_y, x1, y1, x2, y2, element);

  h1 = 0.0f;
  h2 = 0.0f;
  g1 = 0.0f;
  g2 = 0.0f;
  const bem_common::QuadratureRule& rule = bem_common::gauss_legendre_4;
  for (int k = 0; k < rule.point_count; ++k) {
    const float xi = rule.abscissa[k];
    const float w = rule.weight[k];
    const float point_x = element.point_x(xi);
    const float point_y = element.point_y(xi);
    const extended dx = (extended)source_x - point_x;
    const extended dy = (extended)source_y - point_y;
    // The distance is rounded to float here, and both kernels below use the rounded value.
    const float r = bem_common::checked_sqrt(dx * dx + dy * dy);
    const extended jacobian = element.jacobian();
    // A source on a Gauss point (r = 0) ends the run here with the trapped division.
    const float hw = (((extended)w * d) * jacobian) / ((extended)r * r);
    const float gw = ((extended)w * bem_common::checked_log(1.0L / r)) * jacobian;
    // The shape functions are (1 - xi)/2 for the first node and (1 + xi)/2 for the second. They
    // add up to 1, so h1 + h2 comes to minus the sum of hw, apart from rounding. At xi = 0 each
    // node gets half.
    h1 = (extended)h1 + (((extended)xi - 1.0L) * hw) / 2.0L;
    h2 = (extended)h2 - (((extended)xi + 1.0L) * hw) / 2.0L;
    g1 = (extended)g1 - (((extended)xi - 1.0L) * gw) / 2.0L;
    g2 = (extended)g2 + (((extended)xi + 1.0L) * gw) / 2.0L;
  }
}

// For a source at the second node the result is mirrored: assemble_system makes the same call and
// stores g1 and g2 in swapped slots.
void integrate_singular_element(const float& x1, const float& y1, const float& x2,
                                const float& y2, float& g1, float& g2) {
  const extended dx = (extended)x2 - x1;
  const extended dy = (extended)y2 - y1;
  const extended length = bem_common::checked_sqrt(dx * dx + dy * dy);
  const float stored_length = length;
  // A zero-length element ends the run here: the logarithm of zero.
  const extended lambda = bem_common::checked_log(length);
  // With length 1 the logarithm is 0, giving g1 = 0.75 and g2 = 0.25; the node at the source takes
  // the larger share.
  g1 = ((1.5L - lambda) * stored_length) / 2.0L;
  g2 = ((0.5L - lambda) * stored_length) / 2.0L;
}

}  // namespace potential_linear
