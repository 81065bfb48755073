/*
 * Turns a harmonic function and a closed polygon into element-wise boundary values, reaches them
 * by slot number, and runs the program on a finished problem text.
 */
#include "tests/potential_linear/harmonic_conditions.hpp"

#include <cmath>

namespace linear_test {

double normal_derivative(const Harmonic& f, Point a, Point b, Point p) {
  // a and b must differ, since the length divides. From (0,0) to (2,0) the normal is (0,-1),
  // outward for a counter-clockwise boundary.
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const double nx = (b.y - a.y) / length;
  const double ny = -(b.x - a.x) / length;
  const Point g = f.gradient(p.x, p.y);
  return g.x * nx + g.y * ny;
}

std::vector<std::vector<Condition>> conditions_from(const Harmonic& f, const std::vector<Point>& points,
                                                    const std::function<int(int)>& code_of_element) {
  std::vector<std::vector<Condition>> conditions;
  const int n = static_cast<int>(points.size());
  for (int j = 1; j <= n; ++j) {
    const Point a = points[j - 1];
    // The remainder closes the polygon: with n = 8, element 8 runs from points[7] to points[0].
    const Point b = points[j % n];
    const int code = code_of_element(j);
    std::vector<Condition> element;
    for (const Point& p : {a, b})
      element.push_back({code, code == 0 ? f.u(p.x, p.y) : normal_derivative(f, a, b, p)});
    conditions.push_back(element);
  }
  return conditions;
}

// Slot 5 is conditions[2][0]; at() throws when the slot does not exist.
Condition& slot(Problem& problem, int c) { return problem.conditions.at((c - 1) / 2).at((c - 1) % 2); }

const Condition& slot(const Problem& problem, int c) {
  return problem.conditions.at((c - 1) / 2).at((c - 1) % 2);
}

bem_test::ProgramRun run_linear(const std::string& problem_file_text) {
  return bem_test::run_problem(BEM_PROGRAM, problem_file_text);
}

}  // namespace linear_test
