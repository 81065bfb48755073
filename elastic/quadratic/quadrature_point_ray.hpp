#pragma once
// What the regular and the stress integration both need at one Gauss point of a
// curved element: the shape values, the point, the Jacobian and normal, and the
// ray from the source point, each stored as a 32-bit real.  The tangent stays in
// extended precision inside the Jacobian and the normal.
#include "common/numerics/quadratic_element.hpp"
#include "common/numerics/quadrature.hpp"
#include "elastic/kernels/plane_strain_kernels.hpp"

namespace elastic_quadratic {

struct QuadraturePointRay {
  bem_common::ShapeValues shape;
  float x, y;
  float jacobian;
  elastic_kernels::Normal normal;
  elastic_kernels::Ray ray;  // from the source point to (x, y)
  float normal_derivative;   // dr/dn = rx nx + ry ny
};

QuadraturePointRay quadrature_point_ray(const bem_common::QuadraticElement& element, float xi,
                                        float source_x, float source_y);

// Visits the points of gauss_legendre_10 in stored order: visit(weight, point).
template <class Visit>
void for_each_gauss_point(const bem_common::QuadraticElement& element, float source_x,
                          float source_y, Visit visit) {
  const bem_common::QuadratureRule& rule = bem_common::gauss_legendre_10;
  for (int point = 0; point < rule.point_count; ++point)
    visit(rule.weight[point],
          quadrature_point_ray(element, rule.abscissa[point], source_x, source_y));
}

}  // namespace elastic_quadratic
