#pragma once
// Points of the boundaries the tests solve on: regular polygons on a circle and
// squares cut into equal elements.
#include <vector>

namespace bem_test {

struct Point {
  double x, y;
};

// `count` points on the circle of `radius` about the origin, evenly from
// (radius, 0): counter-clockwise, or clockwise (the region outside the circle).
std::vector<Point> circle_points(double radius, int count, bool clockwise = false);

// The square [x0, x0 + side] x [y0, y0 + side] counter-clockwise from its lower
// left corner, `per_side` equal elements on each side.
std::vector<Point> square_points(double x0, double y0, double side, int per_side);

}  // namespace bem_test
