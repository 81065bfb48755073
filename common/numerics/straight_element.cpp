/*
 * Describes a straight element by its centre and half extents, from which points and the Jacobian
 * follow for xi from -1 to 1, and measures a source's signed distance from its line.
 */
#include "common/numerics/straight_element.hpp"

#include <cmath>

namespace bem_common {

StraightElement straight_element(float x1, float y1, float x2, float y2) {
  StraightElement element;
  element.half_extent_x = ((extended)x2 - x1) / 2.0L;
  element.centre_x = ((extended)x2 + x1) / 2.0L;
  element.half_extent_y = ((extended)y2 - y1) / 2.0L;
  element.centre_y = ((extended)y2 + y1) / 2.0L;
  return element;
}

extended StraightElement::jacobian() const {
  return checked_sqrt((extended)half_extent_x * half_extent_x +
                      (extended)half_extent_y * half_extent_y);
}

float StraightElement::point_x(float xi) const {
  return (extended)xi * half_extent_x + centre_x;
}

float StraightElement::point_y(float xi) const {
  return (extended)xi * half_extent_y + centre_y;
}

// The element must be built from the same two points, since its half extents supply the slope. A
// vertical element is handled apart because its slope would divide by zero.
float signed_distance(float xs, float ys, float x1, float y1, float x2, float y2,
                      const StraightElement& element) {
  float d;
  if (element.half_extent_x == 0.0f) {
    // a vertical element (a negative zero counts as zero)
    d = std::fabs((extended)xs - x1);
  } else {
    const float slope = (extended)element.half_extent_y / element.half_extent_x;
    d = std::fabs((((extended)xs - x1) * slope - ys) + y1) /
        checked_sqrt((extended)slope * slope + 1.0L);
  }
  // This cross product is positive when the source lies left of the direction from point 1 to
  // point 2. For (0,0) to (2,0), a source at (1,1) gives 2 and d = 1; at (1,-1) it gives -2 and d
  // = -1.
  const extended orientation =
      (((extended)x1 - xs) * ((extended)y2 - ys)) - (((extended)x2 - xs) * ((extended)y1 - ys));
  if (orientation < 0.0L) d = -d;
  return d;
}

}  // namespace bem_common
