/*
 * Lays out circles and squares as ordered lists of points, starting point not repeated at the end.
 */
#include "tests/support/boundary_points.hpp"

#include <cmath>

namespace bem_test {

std::vector<Point> circle_points(double radius, int count, bool clockwise) {
  const double pi = std::acos(-1.0);
  std::vector<Point> points;
  for (int k = 0; k < count; ++k) {
    // Dividing by count, not count - 1, keeps the last point off the first: count 4 gives 0, 90,
    // 180, 270 degrees.
    const double angle = (clockwise ? -2.0 : 2.0) * pi * k / count;
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

std::vector<Point> square_points(double x0, double y0, double side, int per_side) {
  std::vector<Point> points;
  const double step = side / per_side;
  // Counterclockwise for a positive side; each loop leaves its end corner to the next, so none
  // appears twice.
  for (int k = 0; k < per_side; ++k) points.push_back({x0 + k * step, y0});
  for (int k = 0; k < per_side; ++k) points.push_back({x0 + side, y0 + k * step});
  for (int k = 0; k < per_side; ++k) points.push_back({x0 + side - k * step, y0 + side});
  for (int k = 0; k < per_side; ++k) points.push_back({x0, y0 + side - k * step});
  return points;
}

}  // namespace bem_test
