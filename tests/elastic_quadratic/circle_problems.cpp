#include "tests/elastic_quadratic/circle_problems.hpp"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace elastic_quadratic_test {

std::array<double, 2> LinearField::displacement(Point p) const {
  return {u0x + a * p.x + b * p.y, u0y + d * p.x + e * p.y};
}

std::array<double, 3> LinearField::stress() const {
  const double nu = poisson_ratio, mu = shear_modulus;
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

namespace {

std::string number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

}  // namespace

std::string circle_problem_file(const CircleProblem& problem, const BoundaryRule& rule) {
  const double pi = std::acos(-1.0);
  const std::int32_t n = 2 * problem.elements;
  std::vector<Point> node(n);
  for (std::int32_t i = 0; i < n; ++i) {
    const double t = (problem.clockwise ? -2.0 : 2.0) * pi * i / n;
    node[i] = {static_cast<float>(problem.radius * std::cos(t)),
               static_cast<float>(problem.radius * std::sin(t))};
  }
  std::ostringstream out;
  out << problem.title << "\n"
      << problem.elements << " " << problem.internal_points.size() << " "
      << number(problem.shear_modulus) << " " << number(problem.poisson_ratio) << "\n";
  for (const Point& p : node) out << number(p.x) << " " << number(p.y) << "\n";
  const double outward = problem.clockwise ? -1.0 : 1.0;
  for (std::int32_t e = 1; e <= problem.elements; ++e) {
    for (std::int32_t k = 1; k <= 3; ++k) {
      const Point p = node[(2 * e - 2 + k - 1) % n];
      const double r = std::hypot(p.x, p.y);
      const Point normal{outward * p.x / r, outward * p.y / r};
      for (std::int32_t d = 1; d <= 2; ++d) {
        const BoundaryValue v = rule(e, k, d, p, normal);
        out << v.code << " " << number(v.value) << (k == 3 && d == 2 ? "\n" : " ");
      }
    }
  }
  for (const Point& p : problem.internal_points) out << number(p.x) << " " << number(p.y) << "\n";
  return out.str();
}

}  // namespace elastic_quadratic_test
