#pragma once
// Reference integrals over a quadratic element in double precision, by composite
// Simpson rules graded towards a singular point, for comparison with the 10-point
// rules of the program.
#include <cmath>
#include <functional>

namespace quadratic_reference {

struct Element {
  double x[3];
  double y[3];

  double shape(int k, double xi) const {
    switch (k) {
      case 1: return (xi - 1.0) * xi * 0.5;
      case 2: return 1.0 - xi * xi;
      default: return (xi + 1.0) * xi * 0.5;
    }
  }
  double point_x(double xi) const { return x[0] * shape(1, xi) + x[1] * shape(2, xi) + x[2] * shape(3, xi); }
  double point_y(double xi) const { return y[0] * shape(1, xi) + y[1] * shape(2, xi) + y[2] * shape(3, xi); }
  double tangent_x(double xi) const { return (x[2] - 2.0 * x[1] + x[0]) * xi + (x[2] - x[0]) / 2.0; }
  double tangent_y(double xi) const { return (y[2] - 2.0 * y[1] + y[0]) * xi + (y[2] - y[0]) / 2.0; }
  double jacobian(double xi) const { return std::hypot(tangent_x(xi), tangent_y(xi)); }
};

// Integral of f over [a, b] where f may have an integrable (logarithmic)
// singularity at a: xi = a + (b - a) s^4 smooths it, then Simpson in s.
inline double graded_integral(const std::function<double(double)>& f, double a, double b) {
  const int n = 4000;
  const double h = 1.0 / n;
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) {  // s = 0 contributes 0 (s^3 ln s -> 0)
    const double s = i * h;
    const double weight = (i == n) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
    sum += weight * f(a + (b - a) * std::pow(s, 4)) * 4.0 * (b - a) * std::pow(s, 3);
  }
  return sum * h / 3.0;
}

// Integral over the element of ln(1/r) N_k J dxi, with r measured from (xs, ys);
// singular_xi is where the source lies on the element (or outside [-1, 1]).
inline double log_integral(const Element& e, int k, double xs, double ys, double singular_xi) {
  auto f = [&](double xi) {
    const double r = std::hypot(e.point_x(xi) - xs, e.point_y(xi) - ys);
    return -std::log(r) * e.shape(k, xi) * e.jacobian(xi);
  };
  if (singular_xi <= -1.0) return graded_integral(f, -1.0, 1.0);
  if (singular_xi >= 1.0) return graded_integral(f, 1.0, -1.0) * -1.0;
  return graded_integral(f, singular_xi, 1.0) - graded_integral(f, singular_xi, -1.0);
}

// Integral over the element of d/dn ln(1/r) N_k J dxi for a source off the element.
inline double normal_derivative_integral(const Element& e, int k, double xs, double ys) {
  auto f = [&](double xi) {
    const double dx = e.point_x(xi) - xs, dy = e.point_y(xi) - ys;
    const double r2 = dx * dx + dy * dy;
    const double j = e.jacobian(xi);
    const double nx = e.tangent_y(xi) / j, ny = -e.tangent_x(xi) / j;
    return -(dx * nx + dy * ny) / r2 * e.shape(k, xi) * j;
  };
  return graded_integral(f, -1.0, 1.0);
}

}  // namespace quadratic_reference
