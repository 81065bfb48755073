#include "common/arithmetic.hpp"
#include "common/quadratic_element.hpp"
#include "common/quadratic_singular_split.hpp"
#include "common/quadrature.hpp"
#include "potential/quadratic/integrate_element.hpp"

namespace potential_quadratic {

using bem_common::extended;
using bem_common::SourcePosition;

void integrate_singular_element(const float& x1, const float& y1, const float& x2,
                                const float& y2, const float& x3, const float& y3,
                                float* element_g, const std::int32_t& source_local_node) {
  const bem_common::SingularSplit split =
      bem_common::singular_split(x1, y1, x2, y2, x3, y3, source_local_node);
  for (int k = 1; k <= 3; ++k) element_g[k] = 0.0f;

  const bem_common::QuadratureRule& gauss = bem_common::gauss_legendre_10;
  const bem_common::QuadratureRule& logarithmic = bem_common::log_weighted_10;
  for (int i = 0; i < gauss.point_count; ++i) {
    const float xi = gauss.abscissa[i];
    const float w = gauss.weight[i];
    const float eta = logarithmic.abscissa[i];
    const float om = logarithmic.weight[i];
    const bem_common::ShapeValues n = bem_common::shape_function(xi);
    const bem_common::SingularPoint point = bem_common::singular_point(split, xi, eta);
    const bem_common::ShapeValues& l = point.extreme_shape;
    const bem_common::ShapeValues& m = point.middle_shape;

    // the part of ln(1/r) that stays bounded, with the Gauss rule at xi
    auto regular = [&](int k) -> extended {
      return (((extended)w * n(k)) * point.j_xi) * point.log_remainder;
    };
    // ln(1/eta) with the logarithmic rule from an extreme source
    auto logarithmic_term = [&](float shape_value) -> extended {
      return ((extended)om * shape_value) * point.j_eta;
    };

    float c1, c2, c3;
    switch (split.position) {
      case SourcePosition::first_node:
        c1 = regular(1) + logarithmic_term(l(1));
        c2 = regular(2) + logarithmic_term(l(2));
        c3 = regular(3) + logarithmic_term(l(3));
        break;
      case SourcePosition::third_node:
        c1 = regular(1) + logarithmic_term(l(3));
        c2 = regular(2) + logarithmic_term(l(2));
        c3 = regular(3) + logarithmic_term(l(1));
        break;
      case SourcePosition::middle_node:
      default:
        // both halves, xi = -eta (J_minus) and xi = +eta (J_plus)
        c1 = ((extended)m(3) * point.j_minus + (extended)m(1) * point.j_plus) * om + regular(1);
        c2 = (((extended)point.j_minus + point.j_plus) * om) * m(2) + regular(2);
        c3 = ((extended)m(1) * point.j_minus + (extended)m(3) * point.j_plus) * om + regular(3);
        break;
    }
    element_g[3] = (extended)c3 + element_g[3];
    element_g[2] = (extended)c2 + element_g[2];
    element_g[1] = (extended)c1 + element_g[1];
  }
}

}  // namespace potential_quadratic
