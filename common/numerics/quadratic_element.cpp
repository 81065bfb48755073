/*
 * Evaluates position, tangent and normal on a parabola through three nodes. quadratic_element
 * derives the tangent coefficients once from the nodes; the tangent methods read only these, while
 * the point methods combine the nodes with shape values that are already rounded to 32 bits.
 */
#include "common/numerics/quadratic_element.hpp"

namespace bem_common {

ShapeValues shape_function(float xi) {
  ShapeValues shape;
  shape.value[0] = (((extended)xi - 1.0L) * xi) * 0.5L;
  shape.value[1] = 1.0L - (extended)xi * xi;
  shape.value[2] = (((extended)xi + 1.0L) * xi) * 0.5L;
  return shape;
}

// Evenly spaced x of 0, 1, 2 give a_x = 0 and b_x = 1, a constant tangent; moving the middle node
// to 0.5 gives a_x = b_x = 1, so dx/dxi vanishes at xi = -1.
QuadraticElement quadratic_element(float x1, float y1, float x2, float y2, float x3, float y3) {
  QuadraticElement element{x1, y1, x2, y2, x3, y3, 0.0f, 0.0f, 0.0f, 0.0f};
  element.a_x = ((extended)x3 - 2.0L * x2) + x1;
  element.b_x = ((extended)x3 - x1) / 2.0L;
  element.a_y = ((extended)y3 - 2.0L * y2) + y1;
  element.b_y = ((extended)y3 - y1) / 2.0L;
  return element;
}

float QuadraticElement::point_x(const ShapeValues& shape) const {
  return ((extended)x1 * shape(1) + (extended)x2 * shape(2)) + (extended)x3 * shape(3);
}

float QuadraticElement::point_y(const ShapeValues& shape) const {
  return ((extended)y1 * shape(1) + (extended)y2 * shape(2)) + (extended)y3 * shape(3);
}

extended QuadraticElement::tangent_x(float xi) const { return (extended)a_x * xi + b_x; }

extended QuadraticElement::tangent_y(float xi) const { return (extended)a_y * xi + b_y; }

JacobianNormal jacobian_and_normal(extended tangent_x, extended tangent_y) {
  JacobianNormal result;
  result.jacobian = checked_sqrt(tangent_x * tangent_x + tangent_y * tangent_y);
  result.normal_x = tangent_y / result.jacobian;
  result.normal_y = -(tangent_x / result.jacobian);
  return result;
}

}  // namespace bem_common
