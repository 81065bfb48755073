#pragma once
// Geometry of a straight element from its first extreme point (x1, y1) to its
// second (x2, y2); its normal points to the right of that direction.
#include "common/numerics/arithmetic.hpp"

namespace bem_common {

struct StraightElement {
  float half_extent_x;  // (x2 - x1) / 2, stored
  float centre_x;       // (x2 + x1) / 2, stored
  float half_extent_y;
  float centre_y;

  // Half the element's length, evaluated afresh from the two stored half
  // extents in extended precision (not rounded).
  extended jacobian() const;
  // The point of local coordinate xi, each coordinate stored as a 32-bit real.
  float point_x(float xi) const;
  float point_y(float xi) const;
};

// half_extent_x, centre_x, then half_extent_y, centre_y.
StraightElement straight_element(float x1, float y1, float x2, float y2);

// Perpendicular distance of (xs, ys) from the element's line, positive when the
// point lies to the left of the element, negative to its right, 0 on the line.
float signed_distance(float xs, float ys, float x1, float y1, float x2, float y2,
                      const StraightElement& element);

}  // namespace bem_common
