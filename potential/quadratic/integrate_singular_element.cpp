/*
 * Recomputes element_g for an element that contains the source node, where the ordinary rule
 * handles ln(1/r) poorly. The integral is split, and one loop samples a Gauss rule and a
 * log-weighted rule together, adding the combined terms for each shape function.
 */
#include "common/numerics/arithmetic.hpp"
#include "common/numerics/quadratic_element.hpp"
#include "common/numerics/quadratic_singular_split.hpp"
#include "common/numerics/quadrature.hpp"
#include "potential/quadratic/integrate_element.hpp"

namespace potential_quadratic {

using bem_common::extended;

void integrate_singular_element(const float& x1, const float& y1, const float& x2,
                                const float& y2, const float& x3, const float& y3,
                                float* element_g, const std::int32_t& source_local_node) {
  const bem_common::SingularSplit split =
      bem_common::singular_split(x1, y1, x2, y2, x3, y3, source_local_node);
  // Discards the values integrate_element left here, so this call must come after it and before
  // element_g is added to the matrix.
  for (int k = 1; k <= 3; ++k) element_g[k] = 0.0f;

  const bem_common::QuadratureRule& gauss = bem_common::gauss_legendre_10;
  const bem_common::QuadratureRule& logarithmic = bem_common::log_weighted_10;
  // One index drives both rules, so the logarithmic rule needs at least as many points as the
  // Gauss rule.
  for (int i = 0; i < gauss.point_count; ++i) {
    const float xi = gauss.abscissa[i];
    const float w = gauss.weight[i];
    const float eta = logarithmic.abscissa[i];
    const float om = logarithmic.weight[i];
    const bem_common::ShapeValues n = bem_common::shape_function(xi);
    const bem_common::SingularPoint point = bem_common::singular_point(split, xi, eta);
    // w belongs to the point xi and om to the point eta; the two weights must not be swapped.
    const bem_common::SingularTerms terms = bem_common::singular_terms(split, point, n, w, om);
    const float c1 = terms(1);
    const float c2 = terms(2);
    const float c3 = terms(3);
    // The three sums are independent, so the descending order does not affect the results.
    element_g[3] = (extended)c3 + element_g[3];
    element_g[2] = (extended)c2 + element_g[2];
    element_g[1] = (extended)c1 + element_g[1];
  }
}

}  // namespace potential_quadratic
