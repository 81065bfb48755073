#pragma once
// What the integration routines of a straight constant element share: the
// element's stored geometry, normal and signed distance for one source point,
// and the ray from the source point to each Gauss point.
#include "common/numerics/straight_element.hpp"
#include "elastic/kernels/plane_strain_kernels.hpp"

namespace elastic_constant {

struct ElementFrame {
  bem_common::StraightElement element;
  bem_common::extended jacobian;  // from the stored half extents, never stored
  elastic_kernels::Normal normal;
  float signed_distance;
};

ElementFrame element_frame(float xp, float yp, float x1, float y1, float x2, float y2);

// The ray from (xp, yp) to the Gauss point of abscissa xi, each value stored.
elastic_kernels::Ray ray_to_point(const ElementFrame& frame, float xi, float xp, float yp);

}  // namespace elastic_constant
