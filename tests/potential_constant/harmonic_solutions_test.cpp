// Interior problems whose boundary data come from a harmonic function: the
// solved boundary values and the internal potentials must approach the exact
// solution, and the error must fall as the mesh is refined.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/numerics/linear_solver.hpp"
#include "common/numerics/several_boundaries.hpp"
#include "potential/constant/assemble_system.hpp"
#include "potential/constant/compute_internal_potentials.hpp"
#include "tests/support/boundary_points.hpp"

namespace {

struct Harmonic {
  std::function<double(double, double)> u;
  std::function<double(double, double)> u_x;
  std::function<double(double, double)> u_y;
};

const Harmonic linear_function{[](double x, double y) { return 1.0 + 2.0 * x - 3.0 * y; },
                               [](double, double) { return 2.0; },
                               [](double, double) { return -3.0; }};
// The linear part matters: on a circle of radius 2 the derivative of x^2 - y^2
// alone equals the potential, so a value taken for the other would pass unseen.
const Harmonic saddle{[](double x, double y) { return x * x - y * y + 2.0 * x - y; },
                      [](double x, double) { return 2.0 * x + 2.0; },
                      [](double, double y) { return -2.0 * y - 1.0; }};
const Harmonic log_radius{[](double x, double y) { return 1.0 + 2.0 * std::log(std::hypot(x, y)); },
                          [](double x, double y) { return 2.0 * x / (x * x + y * y); },
                          [](double x, double y) { return 2.0 * y / (x * x + y * y); }};

// Which value each node is given: its potential (code 0) or its derivative (1).
enum class Conditions { dirichlet, neumann_but_one, mixed };

using bem_test::Point;

struct Errors {
  double boundary = 0.0;  // largest error of a solved boundary value
  double internal = 0.0;  // largest error of an internal potential
};

// Extreme points of the boundaries, one after the other; last_nodes empty for one boundary.
struct Mesh {
  std::vector<Point> points;
  std::vector<std::int32_t> last_nodes;
};

// Counter-clockwise square of side `side` centred on the origin, n elements per side.
Mesh square(double side, int n) { return {bem_test::square_points(-side / 2, -side / 2, side, n), {}}; }

using bem_test::circle_points;

// Solves the problem with the data of `exact` on `mesh` as the programs do and
// measures the errors against `exact`.
Errors solve(const Mesh& mesh, const Harmonic& exact, Conditions conditions,
             const std::vector<Point>& internal_points) {
  constexpr std::int32_t leading_dimension = 100;
  const std::int32_t n = static_cast<std::int32_t>(mesh.points.size());
  const std::int32_t count = static_cast<std::int32_t>(internal_points.size());
  std::vector<float> extreme_x(n + 2), extreme_y(n + 2), node_x(n + 1), node_y(n + 1);
  std::vector<float> potential(n + 1), potential_derivative(n + 1);
  std::vector<std::int32_t> code(n + 1);
  std::vector<float> g(leading_dimension * leading_dimension), h(g.size());
  std::vector<float> internal_x(count + 1), internal_y(count + 1), internal_potential(count + 1);
  for (std::int32_t i = 1; i <= n; ++i) {
    extreme_x[i] = mesh.points[i - 1].x;
    extreme_y[i] = mesh.points[i - 1].y;
  }
  for (std::int32_t k = 1; k <= count; ++k) {
    internal_x[k] = internal_points[k - 1].x;
    internal_y[k] = internal_points[k - 1].y;
  }
  std::int32_t boundary_count = static_cast<std::int32_t>(mesh.last_nodes.size());
  std::vector<std::int32_t> last_nodes{0};
  last_nodes.insert(last_nodes.end(), mesh.last_nodes.begin(), mesh.last_nodes.end());
  const bem_common::BoundaryList boundaries{boundary_count, last_nodes.data()};

  // The element ends and the nodes as the rule places them, to state the data there.
  std::vector<double> exact_u(n + 1), exact_q(n + 1);
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::int32_t m = bem_common::second_extreme_point(j, boundaries);
    const Point p1 = mesh.points[j - 1], p2 = mesh.points[m <= n ? m - 1 : 0];
    const double mx = (p1.x + p2.x) / 2, my = (p1.y + p2.y) / 2;
    const double length = std::hypot(p2.x - p1.x, p2.y - p1.y);
    const double nx = (p2.y - p1.y) / length, ny = -(p2.x - p1.x) / length;
    exact_u[j] = exact.u(mx, my);
    exact_q[j] = exact.u_x(mx, my) * nx + exact.u_y(mx, my) * ny;
    const bool derivative_given = conditions == Conditions::neumann_but_one ? j != 1
                                  : conditions == Conditions::mixed         ? j % 2 == 0
                                                                            : false;
    code[j] = derivative_given ? 1 : 0;
    potential[j] = derivative_given ? exact_q[j] : exact_u[j];
  }

  potential_constant::assemble_on_boundaries(boundaries, n, extreme_x.data(), extreme_y.data(),
                                             node_x.data(), node_y.data(), g.data(), h.data(),
                                             potential.data(), potential_derivative.data(),
                                             code.data(), leading_dimension);
  float determinant;
  bem_common::solve_linear_system(g.data(), potential_derivative.data() + 1, determinant, n,
                                  leading_dimension);
  potential_constant::compute_on_boundaries(
      boundaries, n, count, potential.data(), potential_derivative.data(), code.data(),
      internal_x.data(), internal_y.data(), extreme_x.data(), extreme_y.data(),
      internal_potential.data());

  Errors errors;
  for (std::int32_t j = 1; j <= n; ++j) {
    // the node is the midpoint of its element's ends
    const std::int32_t m = bem_common::second_extreme_point(j, boundaries);
    EXPECT_FLOAT_EQ(node_x[j], (extreme_x[j] + extreme_x[m]) / 2);
    EXPECT_FLOAT_EQ(node_y[j], (extreme_y[j] + extreme_y[m]) / 2);
    errors.boundary = std::fmax(errors.boundary, std::fabs(potential[j] - exact_u[j]));
    errors.boundary = std::fmax(errors.boundary, std::fabs(potential_derivative[j] - exact_q[j]));
  }
  for (std::int32_t k = 1; k <= count; ++k) {
    errors.internal = std::fmax(
        errors.internal, std::fabs(internal_potential[k] - exact.u(internal_x[k], internal_y[k])));
  }
  return errors;
}

const std::vector<Point> square_inside{{0.0, 0.0}, {0.5, -0.3}, {-0.7, 0.6}, {0.2, 0.9}};
const std::vector<Point> circle_inside{{0.0, 0.0}, {1.0, 0.0}, {-0.6, 0.8}, {0.3, -1.2}};
const std::vector<Point> annulus_inside{{1.5, 0.0}, {0.0, -1.25}, {-1.2, 1.0}, {1.0, 1.2}};

struct Case {
  const char* name;
  Conditions conditions;
  double boundary_tolerance;
  double internal_tolerance;
};

// The errors on the fine mesh lie within the tolerances, and the internal error
// (and, where the boundary is smooth, the boundary error) at least halves from
// the coarse mesh to the fine one.
void expect_converges(const Case& c, const Errors& coarse, const Errors& fine,
                      bool boundary_error_falls) {
  EXPECT_LT(fine.boundary, c.boundary_tolerance) << c.name;
  EXPECT_LT(fine.internal, c.internal_tolerance) << c.name;
  EXPECT_LT(fine.internal, 0.5 * coarse.internal) << c.name;
  if (boundary_error_falls) {
    EXPECT_LT(fine.boundary, 0.5 * coarse.boundary) << c.name;
  }
}

// The square of side 3 (u = 1 + 2x - 3y, from -3.5 to 6.5 over the square) and the
// circle of radius 2 (u = x^2 - y^2 + 2x - y, from about -6 to 8): 8 elements per
// side and 48 elements give errors well below what a wrong sign, a missing 2 pi
// or a column left unexchanged would make (of the order of the solution itself).
// On the square the derivatives next to the corners converge slowly.
TEST(HarmonicSolutions, SquareWithALinearPotential) {
  const Case cases[] = {{"potential given", Conditions::dirichlet, 0.4, 0.01},
                        {"derivative given but at one node", Conditions::neumann_but_one, 0.2, 0.1},
                        {"alternating", Conditions::mixed, 0.2, 0.01}};
  for (const Case& c : cases) {
    expect_converges(c, solve(square(3.0, 2), linear_function, c.conditions, square_inside),
                     solve(square(3.0, 8), linear_function, c.conditions, square_inside), false);
  }
}

TEST(HarmonicSolutions, CircleWithASaddlePotential) {
  const Case cases[] = {{"potential given", Conditions::dirichlet, 0.05, 0.01},
                        {"derivative given but at one node", Conditions::neumann_but_one, 0.1, 0.05},
                        {"alternating", Conditions::mixed, 0.1, 0.01}};
  for (const Case& c : cases) {
    expect_converges(c, solve({circle_points(2.0, 12, false), {}}, saddle, c.conditions, circle_inside),
                     solve({circle_points(2.0, 48, false), {}}, saddle, c.conditions, circle_inside), true);
  }
}

// Outer circle of radius 2 counter-clockwise, hole of radius 1 clockwise, each
// boundary closing on its own first point; u = 1 + 2 ln r.
Mesh annulus(int outer_elements, int hole_elements) {
  Mesh mesh{circle_points(2.0, outer_elements, false), {outer_elements, outer_elements + hole_elements}};
  const std::vector<Point> hole = circle_points(1.0, hole_elements, true);
  mesh.points.insert(mesh.points.end(), hole.begin(), hole.end());
  return mesh;
}

TEST(HarmonicSolutions, AnnulusOnTwoBoundaries) {
  const Case cases[] = {{"potential given", Conditions::dirichlet, 0.02, 0.005},
                        {"alternating", Conditions::mixed, 0.02, 0.005}};
  for (const Case& c : cases) {
    expect_converges(c, solve(annulus(16, 8), log_radius, c.conditions, annulus_inside),
                     solve(annulus(64, 32), log_radius, c.conditions, annulus_inside), true);
  }
}

}  // namespace
