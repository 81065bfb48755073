/*
 * Builds circle problems whose boundary conditions are sampled from an exact harmonic potential,
 * so a solver's results can be compared with that potential.
 */
#include "tests/potential_quadratic/circle_problems.hpp"

namespace quadratic_problem {

bem_test::Problem circle_problem(int element_count, double r, bool clockwise, const Harmonic& h,
                                 const CodeRule& code, const std::vector<Point>& internal) {
  bem_test::Problem problem;
  problem.title = "circle";
  problem.points = bem_test::circle_points(r, 2 * element_count, clockwise);
  problem.internal_points = internal;
  const double sense = clockwise ? -1.0 : 1.0;
  for (int e = 1; e <= element_count; ++e) {
    std::vector<bem_test::Condition> element;
    for (int k = 1; k <= 3; ++k) {
      // Neighbouring elements share an end node, and the modulo closes the ring: with 24 elements,
      // e = 24 and k = 3 give 48 % 48 = 0, the first node.
      const Point& p = problem.points[(2 * e + k - 3) % (2 * element_count)];
      const int c = code(e, k);
      // Dividing by r gives a unit normal only because the circle is centred on the origin.
      const double nx = sense * p.x / r, ny = sense * p.y / r;
      element.push_back({c, c == 0 ? h.u(p.x, p.y) : h.u_x(p.x, p.y) * nx + h.u_y(p.x, p.y) * ny});
    }
    problem.conditions.push_back(element);
  }
  return problem;
}

bem_test::Problem constant_circle_problem(int node_count, double r, const Harmonic& h,
                                          const std::vector<Point>& internal) {
  bem_test::Problem problem;
  problem.title = "circle";
  problem.points = bem_test::circle_points(r, node_count, false);
  problem.internal_points = internal;
  for (int i = 0; i < node_count; ++i) {
    const Point& a = problem.points[i];
    const Point& b = problem.points[(i + 1) % node_count];
    // The chord's midpoint lies inside the circle, so the potential is evaluated there rather than
    // on the arc.
    problem.conditions.push_back({{0, h.u((a.x + b.x) / 2.0, (a.y + b.y) / 2.0)}});
  }
  return problem;
}

}  // namespace quadratic_problem
