/*
 * Accumulates both coefficient blocks of one curved element over its Gauss points, for a source at
 * a node or an internal point. At each point the logarithm is formed once, then the three nodes
 * add their shape-weighted kernel terms to 32-bit sums. When the source lies on the element,
 * assemble_system replaces element_g with the singular result and later overwrites the source
 * node's own block in h_matrix.
 */
#include "elastic/quadratic/integrate_element.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/quadratic_element.hpp"
#include "elastic/kernels/plane_strain_kernels.hpp"
#include "elastic/quadratic/quadrature_point_ray.hpp"

namespace elastic_quadratic {

using bem_common::extended;

void integrate_element(float source_x, float source_y, float x1, float y1, float x2, float y2,
                       float x3, float y3, ElementBlock& element_h, ElementBlock& element_g,
                       const elastic_kernels::Material& material) {
  // The loop only adds, so values left in the caller's blocks must go first.
  element_h = ElementBlock{};
  element_g = ElementBlock{};
  const elastic_kernels::PlaneStrainMaterial constants =
      elastic_kernels::plane_strain_material(material);
  const bem_common::QuadraticElement element =
      bem_common::quadratic_element(x1, y1, x2, y2, x3, y3);
  for_each_gauss_point(element, source_x, source_y, [&](float w, const QuadraturePointRay& at) {
    const extended log_inverse_r = bem_common::checked_log(1.0L / at.ray.r);

    for (std::int32_t k = 1; k <= 3; ++k) {
      const float shape = at.shape(k);
      const std::int32_t c = 2 * k - 1;
      const elastic_kernels::DisplacementTerms u = elastic_kernels::displacement_kernel(
          log_inverse_r, at.ray, constants, w, at.jacobian, shape);
      element_g(1, c) = (extended)element_g(1, c) + u.u11;
      element_g(1, c + 1) = (extended)element_g(1, c + 1) + u.u12;
      // The displacement kernel is symmetric; copying the running sum keeps both entries bit for
      // bit equal.
      element_g(2, c) = element_g(1, c + 1);
      element_g(2, c + 1) = (extended)element_g(2, c + 1) + u.u22;

      // The third node's normal products are stored before they are subtracted.
      const elastic_kernels::TractionTerms t = elastic_kernels::traction_kernel_curved(
          at.ray, at.normal_derivative, at.normal, constants, w, at.jacobian, shape, k == 3);
      // The traction kernel is not symmetric, so t21 needs its own sum.
      element_h(1, c) = (extended)element_h(1, c) + t.t11;
      element_h(1, c + 1) = (extended)element_h(1, c + 1) + t.t12;
      element_h(2, c) = (extended)element_h(2, c) + t.t21;
      element_h(2, c + 1) = (extended)element_h(2, c + 1) + t.t22;
    }
  });
}

}  // namespace elastic_quadratic
