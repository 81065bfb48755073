/*
 * Evaluates one Gauss point of a curved element as seen from a source point. The shape values give
 * the point, the tangent gives Jacobian and normal, and ray and normal then combine into dr/dn.
 */
#include "elastic/quadratic/quadrature_point_ray.hpp"

namespace elastic_quadratic {

using bem_common::extended;

QuadraturePointRay quadrature_point_ray(const bem_common::QuadraticElement& element, float xi,
                                        float source_x, float source_y) {
  QuadraturePointRay at;
  at.shape = bem_common::shape_function(xi);
  at.x = element.point_x(at.shape);
  at.y = element.point_y(at.shape);
  const bem_common::JacobianNormal jn =
      bem_common::jacobian_and_normal(element.tangent_x(xi), element.tangent_y(xi));
  at.jacobian = jn.jacobian;
  at.normal = {jn.normal_x, jn.normal_y};
  const extended dx = (extended)source_x - at.x;
  const extended dy = (extended)source_y - at.y;
  at.ray.r = bem_common::checked_sqrt(dx * dx + dy * dy);
  // Divides by r, so the source must not lie on the point. Source (0, 0) and point (3, 4) give r =
  // 5, rx = 0.6, ry = 0.8.
  at.ray.rx = ((extended)at.x - source_x) / at.ray.r;
  at.ray.ry = ((extended)at.y - source_y) / at.ray.r;
  at.normal_derivative = (extended)at.ray.rx * at.normal.nx + (extended)at.ray.ry * at.normal.ny;
  return at;
}

}  // namespace elastic_quadratic
