#pragma once
// Problems on circles for the quadratic program (and, for comparison, the
// constant program) with the boundary values of a harmonic potential.
#include <functional>
#include <vector>

#include "tests/support/problem_text.hpp"

namespace quadratic_problem {

using bem_test::Point;

struct Harmonic {
  std::function<double(double, double)> u;
  std::function<double(double, double)> u_x;
  std::function<double(double, double)> u_y;
};

// Code of element e (1-based) at its local node k: 0 potential, 1 derivative.
using CodeRule = std::function<int(int e, int k)>;

// A quadratic-element problem on a circle of radius r about the origin: 2E nodes
// from (r, 0), counter-clockwise or, for the region outside it, clockwise; the
// derivative taken along the circle's own normal out of the region (away from
// the centre inside a counter-clockwise circle, towards it outside a clockwise one).
bem_test::Problem circle_problem(int element_count, double r, bool clockwise, const Harmonic& h,
                                 const CodeRule& code, const std::vector<Point>& internal);

// The constant-element problem on the polygon of the same nodes, counter-clockwise,
// with the potential prescribed at the element midpoints.
bem_test::Problem constant_circle_problem(int node_count, double r, const Harmonic& h,
                                          const std::vector<Point>& internal);

}  // namespace quadratic_problem
