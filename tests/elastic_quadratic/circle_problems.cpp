/*
 * Gives exact plane-strain fields and turns a circle problem into problem-file text. The writer
 * never calls the fields itself: it asks the rule for one condition per element, node and
 * direction, and the rule may draw on a field. The same field can then check the computed results.
 */
#include "tests/elastic_quadratic/circle_problems.hpp"

#include <cmath>

namespace elastic_quadratic_test {

std::array<double, 2> LinearField::displacement(Point p) const {
  return {u0x + a * p.x + b * p.y, u0y + d * p.x + e * p.y};
}

std::array<double, 3> LinearField::stress() const {
  const double nu = poisson_ratio, mu = shear_modulus;
  // Poisson ratio 0.5 would divide by zero. With mu = 1 and nu = 0.25, lambda is 1; a = 0.02 and e
  // = -0.01 then give sigma x = 0.01 + 0.04 = 0.05.
  const double lambda = 2.0 * mu * nu / (1.0 - 2.0 * nu);
  const double volume = a + e;
  return {lambda * volume + 2.0 * mu * a, mu * (b + d), lambda * volume + 2.0 * mu * e};
}

std::array<double, 2> LinearField::traction(Point n) const {
  const std::array<double, 3> s = stress();
  return {s[0] * n.x + s[1] * n.y, s[1] * n.x + s[2] * n.y};
}

std::array<double, 2> PressurisedHole::displacement(Point p) const {
  const double r2 = p.x * p.x + p.y * p.y;
  // One power of r cancels against the length of p, leaving 1/r decay; the centre itself has no
  // value.
  const double scale = pressure * radius * radius / (2.0 * shear_modulus * r2);
  return {scale * p.x, scale * p.y};
}

std::array<double, 3> PressurisedHole::stress(Point p) const {
  const double r2 = p.x * p.x + p.y * p.y;
  const double s = pressure * radius * radius / r2;  // sigma_theta = -sigma_r = s
  const double c2 = (p.x * p.x - p.y * p.y) / r2, s2 = 2.0 * p.x * p.y / r2;
  // sigma_r = -s, sigma_theta = s: sigma x = -s cos 2t, sigma y = s cos 2t, tau = -s sin 2t
  return {-s * c2, -s * s2, s * c2};
}

std::string circle_problem_file(const CircleProblem& problem, const BoundaryRule& rule) {
  bem_test::Problem file;
  file.title = problem.title;
  file.shear_modulus = problem.shear_modulus;
  file.poisson_ratio = problem.poisson_ratio;
  file.internal_points = problem.internal_points;
  // the nodes as the program stores them, so that the rule sees the same points
  for (const Point& p : bem_test::circle_points(problem.radius, 2 * problem.elements, problem.clockwise))
    file.points.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
  const std::size_t n = file.points.size();
  // Clockwise means the region lies outside, so its outward normal points to the centre.
  const double outward = problem.clockwise ? -1.0 : 1.0;
  for (std::int32_t e = 1; e <= problem.elements; ++e) {
    std::vector<Condition> element;
    for (std::int32_t k = 1; k <= 3; ++k) {
      // Neighbouring elements share an end node, and the modulo closes the circle: with 16 nodes,
      // e = 8 and k = 3 give index 16, hence node 0.
      const Point p = file.points[(2 * e - 2 + k - 1) % n];
      const double r = std::hypot(p.x, p.y);
      const Point normal{outward * p.x / r, outward * p.y / r};
      for (std::int32_t d = 1; d <= 2; ++d) element.push_back(rule(e, k, d, p, normal));
    }
    file.conditions.push_back(element);
  }
  return bem_test::elastic_quadratic_file(file);
}

}  // namespace elastic_quadratic_test
