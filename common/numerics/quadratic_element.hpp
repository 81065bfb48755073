#pragma once
// The curved three-node element of the quadratic programs.  Its nodes P1 (first),
// P2 (middle) and P3 (third) sit at the local coordinates xi = -1, 0 and +1; the
// normal points to the right of the direction of increasing xi, which is outward
// when the nodes of the boundary of a region inside it run counter-clockwise.
//
// The programs differ in which intermediates they store as 32-bit reals, so the
// tangent is handed out in extended precision and the caller decides:
//
//     const float tangent_x = element.tangent_x(xi);        // stored (potential)
//     const JacobianNormal jn = jacobian_and_normal(tangent_x, tangent_y);
//
//     const JacobianNormal jn =                              // kept extended (elastic)
//         jacobian_and_normal(element.tangent_x(xi), element.tangent_y(xi));
#include "common/numerics/arithmetic.hpp"

namespace bem_common {

// N1, N2, N3 at one local coordinate, each stored as a 32-bit real.
struct ShapeValues {
  float value[3];
  // k = 1, 2, 3 as the programs number the element's nodes.
  float operator()(int k) const { return value[k - 1]; }
};

// N1 = ((xi - 1) xi) 0.5, N2 = 1 - xi xi, N3 = ((xi + 1) xi) 0.5.
ShapeValues shape_function(float xi);

struct QuadraticElement {
  float x1, y1, x2, y2, x3, y3;
  // dx/dxi = a_x xi + b_x, dy/dxi = a_y xi + b_y; the four coefficients are stored.
  float a_x, b_x, a_y, b_y;

  // (x1 N1 + x2 N2) + x3 N3, stored; likewise for y.
  float point_x(const ShapeValues& shape) const;
  float point_y(const ShapeValues& shape) const;
  // a_x xi + b_x and a_y xi + b_y, not rounded.
  extended tangent_x(float xi) const;
  extended tangent_y(float xi) const;
};

// The element of the three nodes with its tangent coefficients
// a_x = (x3 - 2 x2) + x1, b_x = (x3 - x1) / 2, and the same for y.
QuadraticElement quadratic_element(float x1, float y1, float x2, float y2, float x3, float y3);

struct JacobianNormal {
  float jacobian;  // sqrt(tx^2 + ty^2), stored
  float normal_x;  // ty / J, from the stored J
  float normal_y;  // -(tx / J)
};

// A vanishing tangent (three coincident nodes) makes the normal 0/0, which ends the
// run through the invalid-operation trap.
JacobianNormal jacobian_and_normal(extended tangent_x, extended tangent_y);

}  // namespace bem_common
