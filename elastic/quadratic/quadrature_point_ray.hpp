#pragma once
// What the regular and the stress integration both need at one Gauss point of a
// curved element: the shape values, the point, the Jacobian and normal, and the
// ray from the source point, each stored as a 32-bit real.  The tangent stays in
// extended precision inside the Jacobian and the normal.
#include "common/quadratic_element.hpp"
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

}  // namespace elastic_quadratic
