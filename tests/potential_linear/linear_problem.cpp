/*
 * Generates square and circular polygons, derives two conditions per element from a harmonic
 * function, and writes the assembled problem as the text that run_linear passes to the program.
 * The condition list is flat, and its order must follow the order of the points.
 */
#include "tests/potential_linear/linear_problem.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace linear_test {

namespace {

std::string real_text(double value) {
  char text[32];
  // Rounding to float comes first, so the digits describe the 32-bit value: 0.1 is written as
  // 0.100000001.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(static_cast<float>(value)));
  return text;
}

}  // namespace

std::string problem_text(const LinearProblem& problem) {
  std::string text = problem.title + "\n";
  const int n = static_cast<int>(problem.points.size());
  text += std::to_string(n) + " " + std::to_string(problem.internal_points.size()) + "\n";
  for (const Point& p : problem.points) text += real_text(p.x) + " " + real_text(p.y) + "\n";
  for (int j = 0; j < n; ++j) {
    // The list must hold 2n entries, as the indexing is unchecked; j = 2 takes entries 4 and 5.
    const NodeCondition& first = problem.conditions[2 * j];
    const NodeCondition& second = problem.conditions[2 * j + 1];
    text += std::to_string(first.code) + " " + real_text(first.value) + " " +
            std::to_string(second.code) + " " + real_text(second.value) + "\n";
  }
  for (const Point& p : problem.internal_points) text += real_text(p.x) + " " + real_text(p.y) + "\n";
  return text;
}

double normal_derivative(const Harmonic& f, Point a, Point b, Point p) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const double nx = (b.y - a.y) / length;
  const double ny = -(b.x - a.x) / length;
  const Point g = f.gradient(p.x, p.y);
  return g.x * nx + g.y * ny;
}

std::vector<NodeCondition> conditions_from(const Harmonic& f, const std::vector<Point>& points,
                                           const std::function<int(int)>& code_of_element) {
  std::vector<NodeCondition> conditions;
  const int n = static_cast<int>(points.size());
  for (int j = 1; j <= n; ++j) {
    const Point a = points[j - 1];
    const Point b = points[j % n];
    const int code = code_of_element(j);
    // Both ends use this element's own normal, so a corner gets a separate value from each side.
    // For u = x, the corner (2,0) of a counter-clockwise square gets derivative 0 from the bottom
    // and 1 from the right side.
    for (const Point& p : {a, b}) {
      const double value = code == 0 ? f.u(p.x, p.y) : normal_derivative(f, a, b, p);
      conditions.push_back({code, static_cast<float>(value)});
    }
  }
  return conditions;
}

std::vector<Point> square(double x0, double y0, double side, int per_side) {
  std::vector<Point> points;
  const double step = side / per_side;
  // Each side leaves out its end corner, which the next loop supplies, so no point occurs twice
  // and the total is 4 * per_side.
  for (int k = 0; k < per_side; ++k) points.push_back({x0 + k * step, y0});
  for (int k = 0; k < per_side; ++k) points.push_back({x0 + side, y0 + k * step});
  for (int k = 0; k < per_side; ++k) points.push_back({x0 + side - k * step, y0 + side});
  for (int k = 0; k < per_side; ++k) points.push_back({x0, y0 + side - k * step});
  return points;
}

std::vector<Point> circle(double radius, int count, bool clockwise) {
  std::vector<Point> points;
  const double pi = std::acos(-1.0);
  for (int k = 0; k < count; ++k) {
    // k stops at count - 1, one step before the start point would repeat. With radius 2, count 4
    // and clockwise set, k = 1 gives (0,-2) up to rounding.
    const double angle = (clockwise ? -2.0 : 2.0) * pi * k / count;
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

bem_test::ProgramRun run_linear(const std::string& problem_file_text) {
  return bem_test::run_problem(BEM_PROGRAM, problem_file_text);
}

}  // namespace linear_test
