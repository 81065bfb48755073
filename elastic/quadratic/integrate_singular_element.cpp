/*
 * Recomputes element_g for a source that is one of the element's own nodes, where ln(1/r) grows
 * without bound. The bounded direction products r_i r_j go through the Gauss rule, while the
 * logarithm is handled by singular_terms with points and weights from both rules. The two shares
 * are added point by point into the same block. element_h is not touched, and the call has to
 * follow integrate_element, which clears both blocks.
 */
#include "elastic/quadratic/integrate_singular_element.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/pi_constants.hpp"
#include "common/numerics/quadratic_element.hpp"
#include "common/numerics/quadratic_singular_split.hpp"
#include "common/numerics/quadrature.hpp"

namespace elastic_quadratic {

using bem_common::extended;

void integrate_singular_element(float x1, float y1, float x2, float y2, float x3, float y3,
                                ElementBlock& element_g, std::int32_t source_local_node,
                                const elastic_kernels::Material& material) {
  element_g = ElementBlock{};
  const float nu = material.poisson_ratio;
  const extended three_minus_four_nu = 3.0L - (extended)nu * 4.0L;
  // The kernel's factors of ln(1/r) (on the diagonal) and of r_i r_j.
  const extended log_factor_unrounded =
      three_minus_four_nu / ((1.0L - nu) * material.shear_modulus * bem_common::eight_pi);
  const float log_factor = log_factor_unrounded;
  // Both factors come from the unrounded quotient. With nu = 0.25 and shear modulus 1, log_factor
  // is 2 / (6 pi), about 0.1061, and direction_factor is half of it, about 0.0531.
  const float direction_factor = log_factor_unrounded / three_minus_four_nu;

  const bem_common::SingularSplit split =
      bem_common::singular_split(x1, y1, x2, y2, x3, y3, source_local_node);
  const bem_common::QuadratureRule& gauss = bem_common::gauss_legendre_10;
  const bem_common::QuadratureRule& log_rule = bem_common::log_weighted_10;

  // One index walks both rules, so log_rule needs at least as many points as gauss.
  for (int point = 0; point < gauss.point_count; ++point) {
    const float xi = gauss.abscissa[point];
    const float w = gauss.weight[point];
    const float eta = log_rule.abscissa[point];
    const float log_weight = log_rule.weight[point];

    // r_i r_j from the chord, which keeps its direction up to the source node.
    const extended vx = split.chord_x(xi);
    const extended vy = split.chord_y(xi);
    const extended chord_squared = vx * vx + vy * vy;
    // The quotients lose the chord's length and sign: a chord of (3, 4) or (-3, -4) gives 0.36,
    // 0.64 and 0.48. No square root is needed, but the chord must not be zero.
    const float rxx = vx * vx / chord_squared;
    const float ryy = vy * vy / chord_squared;
    const float rxy = vx * vy / chord_squared;

    const bem_common::ShapeValues shape = bem_common::shape_function(xi);
    const bem_common::SingularPoint at = bem_common::singular_point(split, xi, eta);
    // the ln(1/eta) part and the remainder of ln(1/r) against each shape function
    const bem_common::SingularTerms log_terms =
        bem_common::singular_terms(split, at, shape, w, log_weight);
    float log_part[3];  // the ln(1/r) share of the diagonal entries of each node
    for (int k = 0; k < 3; ++k) log_part[k] = log_factor * log_terms.value[k];

    const extended w_direction_factor = (extended)w * direction_factor;
    // Each k writes its own column, so the downward order does not affect the sums.
    for (std::int32_t k = 3; k >= 1; --k) {
      const std::int32_t c = 2 * k - 1;
      element_g(1, c) =
          ((extended)shape(k) * rxx * at.j_xi * w_direction_factor + element_g(1, c)) +
          log_part[k - 1];
    }
    // No log share enters here, since delta_ij is zero off the diagonal.
    for (std::int32_t k = 3; k >= 1; --k) {
      const std::int32_t c = 2 * k - 1;
      element_g(1, c + 1) =
          (extended)shape(k) * (w_direction_factor * rxy * at.j_xi) + element_g(1, c + 1);
    }
    element_g(2, 5) = element_g(1, 6);
    element_g(2, 3) = element_g(1, 4);
    element_g(2, 1) = element_g(1, 2);
    // Row 2 reuses log_part, because the logarithm enters u11 and u22 alike.
    for (std::int32_t k = 3; k >= 1; --k) {
      const std::int32_t c = 2 * k - 1;
      element_g(2, c + 1) =
          ((extended)element_g(2, c + 1) + shape(k) * (w_direction_factor * ryy * at.j_xi)) +
          log_part[k - 1];
    }
  }
}

}  // namespace elastic_quadratic
