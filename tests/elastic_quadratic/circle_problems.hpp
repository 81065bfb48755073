#pragma once
// Problems with exact solutions for the tests: a linear displacement field (a
// uniform strain) in a disc, and the pressurised circular hole in an infinite
// plane, and problem files written from them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/problem_text.hpp"

namespace elastic_quadratic_test {

using bem_test::Condition;  // code 0 gives a displacement, 1 a traction
using bem_test::Point;

// u = (u0x + a x + b y, u0y + d x + e y) in plane strain.
struct LinearField {
  double u0x, a, b, u0y, d, e;
  double shear_modulus, poisson_ratio;
  std::array<double, 2> displacement(Point p) const;
  std::array<double, 3> stress() const;  // sigma x, tau xy, sigma y
  std::array<double, 2> traction(Point normal) const;
};

// A circle hole of radius a loaded by the pressure p, in an infinite medium:
// u_r = p a^2 / (2 G r), sigma_r = -p a^2 / r^2, sigma_theta = p a^2 / r^2.
struct PressurisedHole {
  double radius, pressure, shear_modulus;
  std::array<double, 2> displacement(Point p) const;
  std::array<double, 3> stress(Point p) const;
};

// Element e (from 1), its node k (1 .. 3) at point p with outward normal n, direction d.
using BoundaryRule =
    std::function<Condition(std::int32_t e, std::int32_t k, std::int32_t d, Point p, Point n)>;

struct CircleProblem {
  std::string title;
  std::int32_t elements;
  double radius;
  bool clockwise;  // the region outside the circle
  double shear_modulus, poisson_ratio;
  std::vector<Point> internal_points;
};

// The problem file: nodes evenly on the circle from angle 0, the normal pointing
// out of the region, the values from the rule.
std::string circle_problem_file(const CircleProblem& problem, const BoundaryRule& rule);

}  // namespace elastic_quadratic_test
