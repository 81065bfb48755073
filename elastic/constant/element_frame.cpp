/*
 * Prepares the geometry that the quadrature loops reuse. The frame is computed once per source
 * point and element, and a ray is then derived from it for each Gauss point.
 */
#include "elastic/constant/element_frame.hpp"

namespace elastic_constant {

using bem_common::extended;

// The element is filled first because the jacobian and the signed distance read it. From (0, 0) to
// (2, 0) the jacobian is 1 and the normal is (0, -1), to the right of the direction of travel.
ElementFrame element_frame(float xp, float yp, float x1, float y1, float x2, float y2) {
  ElementFrame frame;
  frame.element = bem_common::straight_element(x1, y1, x2, y2);
  frame.jacobian = frame.element.jacobian();
  // A zero-length element divides 0 by 0 here (invalid operation).
  const float y_difference = (extended)y2 - y1;
  frame.normal.nx = y_difference / (2.0L * frame.jacobian);
  const float two_jacobian = 2.0L * frame.jacobian;
  frame.normal.ny = ((extended)x1 - x2) / two_jacobian;
  frame.signed_distance = bem_common::signed_distance(xp, yp, x1, y1, x2, y2, frame.element);
  return frame;
}

// The direction runs from the source to the element, so rx and ry change sign if the two points
// are exchanged.
elastic_kernels::Ray ray_to_point(const ElementFrame& frame, float xi, float xp, float yp) {
  const float xq = frame.element.point_x(xi);
  const float yq = frame.element.point_y(xi);
  elastic_kernels::Ray ray;
  ray.r = bem_common::checked_sqrt(((extended)xp - xq) * ((extended)xp - xq) +
                                   ((extended)yp - yq) * ((extended)yp - yq));
  // A source point on a Gauss point divides 0 by 0 here (invalid operation).
  ray.rx = ((extended)xq - xp) / ray.r;
  ray.ry = ((extended)yq - yp) / ray.r;
  return ray;
}

}  // namespace elastic_constant
