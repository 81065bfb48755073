// Whole runs against exact harmonic potentials: the report's boundary and
// internal values are compared with the exact solution of each problem.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/potential_quadratic/circle_problems.hpp"
#include "tests/support/problem_text.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/report_tables.hpp"

namespace {

using quadratic_problem::Harmonic;
using quadratic_problem::Point;
using bem_test::Row;

bem_test::ProgramRun run(const std::string& program, const std::string& problem) {
  return bem_test::run_problem(program, problem);
}

// The report of a run that must end normally.
std::string solved_report(const std::string& program, const std::string& problem) {
  const bem_test::ProgramRun result = run(program, problem);
  EXPECT_EQ(result.exit_status, 0) << result.standard_error;
  EXPECT_EQ(result.standard_error, "");
  EXPECT_NE(result.standard_output.find("Stop - Program terminated.\r\n"), std::string::npos);
  return result.file("r.txt");
}

double largest_internal_error(const std::string& report, const Harmonic& h, std::size_t count) {
  const bem_test::Table rows = bem_test::report_tables(report).internal_potentials;
  EXPECT_EQ(rows.size(), count);
  double error = 0.0;
  for (const Row& row : rows) error = std::max(error, std::fabs(row[2] - h.u(row[0], row[1])));
  return error;
}

const Harmonic cubic{[](double x, double y) { return x * x * x - 3 * x * y * y + 2 * y; },
                     [](double x, double y) { return 3 * x * x - 3 * y * y; },
                     [](double x, double y) { return -6 * x * y + 2; }};

// Decays at infinity like 1/r: the exterior problem has no constant to fix.
const Harmonic dipole{[](double x, double y) { return x / (x * x + y * y); },
                      [](double x, double y) {
                        const double s = x * x + y * y;
                        return (y * y - x * x) / (s * s);
                      },
                      [](double x, double y) {
                        const double s = x * x + y * y;
                        return -2 * x * y / (s * s);
                      }};

const std::vector<Point> inside_points = {{0.0, 0.0}, {1.0, 0.5}, {-0.5, -1.2}, {1.4, -0.6}};
const std::vector<Point> central_points = {{0.5, 0.5}, {-0.8, 0.3}, {0.2, -0.9}};
const std::vector<Point> outside_points = {{3.0, 0.0}, {0.0, 4.0}, {2.5, 2.5}, {-5.0, 1.0}};

struct CircleCase {
  const char* name;
  bool clockwise;
  const Harmonic* solution;
  quadratic_problem::CodeRule code;
  const std::vector<Point>* internal;
  double potential_tolerance;
  double derivative_tolerance;
};

// Radius 2 (radius 1 is the degenerate scale of the logarithmic kernel), 24 elements.
// The cubic reaches 12 on the boundary, so the report's five digits alone account
// for errors up to 6e-4 there.
TEST(HarmonicSolutions, CircleWithEachKindOfCondition) {
  const int E = 24;
  const double r = 2.0;
  const CircleCase cases[] = {
      {"potential everywhere", false, &cubic, [](int, int) { return 0; }, &inside_points, 2e-3, 3e-2},
      {"derivative everywhere but on element 1", false, &cubic,
       [](int e, int) { return e == 1 ? 0 : 1; }, &inside_points, 1.5e-2, 4e-2},
      {"potential on the upper half, derivative below", false, &cubic,
       [=](int e, int) { return e <= E / 2 ? 0 : 1; }, &inside_points, 1e-2, 6e-2},
      {"outside a clockwise circle, potential everywhere", true, &dipole,
       [](int, int) { return 0; }, &outside_points, 1e-4, 1e-4},
      {"outside a clockwise circle, derivative on elements 4 to 9", true, &dipole,
       [](int e, int) { return e >= 4 && e <= 9 ? 1 : 0; }, &outside_points, 1e-4, 1e-4},
  };
  for (const CircleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string report = solved_report(
        BEM_PROGRAM, bem_test::potential_quadratic_file(quadratic_problem::circle_problem(
                         E, r, c.clockwise, *c.solution, c.code, *c.internal)));
    const double sense = c.clockwise ? -1.0 : 1.0;
    const bem_test::Table nodes = bem_test::report_tables(report).nodes;
    ASSERT_EQ(nodes.size(), 2u * E);
    double potential_error = 0.0, derivative_error = 0.0;
    for (const Row& node : nodes) {
      const double x = node[0], y = node[1];
      const double q = (c.solution->u_x(x, y) * x + c.solution->u_y(x, y) * y) * sense / r;
      potential_error = std::max(potential_error, std::fabs(node[2] - c.solution->u(x, y)));
      derivative_error = std::max({derivative_error, std::fabs(node[3] - q), std::fabs(node[4] - q)});
    }
    EXPECT_LT(potential_error, c.potential_tolerance);
    EXPECT_LT(derivative_error, c.derivative_tolerance);
    EXPECT_LT(largest_internal_error(report, *c.solution, c.internal->size()), c.potential_tolerance);
  }
}

// The error at the internal points falls by far more than the element size under
// refinement (constant elements gain a factor of about 4 per halving there), and
// stays well below that of constant elements on the same nodes.
TEST(HarmonicSolutions, ErrorFallsUnderRefinementAndBeatsConstantElements) {
  const double r = 2.0;
  double previous = 0.0;
  for (int E : {8, 16, 32}) {
    SCOPED_TRACE("elements " + std::to_string(E));
    const std::string report = solved_report(
        BEM_PROGRAM, bem_test::potential_quadratic_file(quadratic_problem::circle_problem(
                         E, r, false, cubic, [](int, int) { return 0; }, central_points)));
    const double error = largest_internal_error(report, cubic, central_points.size());
    if (previous > 0.0) {
      EXPECT_LT(error, previous / 6.0);
    }
    previous = error;
    const std::string constant_report = solved_report(
        BEM_CONSTANT_PROGRAM, bem_test::potential_constant_file(quadratic_problem::constant_circle_problem(
                                  2 * E, r, cubic, central_points)));
    const double constant_error = largest_internal_error(constant_report, cubic, central_points.size());
    EXPECT_LT(error, constant_error / 5.0) << "constant elements: " << constant_error;
  }
}

// A square of side 3 with u = x^2 - y^2 + 2xy: the potential is quadratic and its
// derivative linear along each side, so the elements hold them exactly.  Each
// corner has the potential on one side and the derivative on the other, in both
// orders, with node 1 on such a corner.
TEST(HarmonicSolutions, SquareWithDifferentConditionsOnTheTwoSidesOfEachCorner) {
  auto u = [](double x, double y) { return x * x - y * y + 2 * x * y; };
  // derivative along the outward normal of the side that ends at / starts at a node
  auto along = [](double x, double y, double nx, double ny) {
    return (2 * x + 2 * y) * nx + (2 * x - 2 * y) * ny;
  };
  // The sides walked counter-clockwise from (0, 0): bottom, right, top, left, each
  // of length 3.  A node's place along that walk gives the side after it; the
  // side before it is the previous one at a corner.
  auto side_normal = [](double x, double y, bool before, double& nx, double& ny) {
    const double walk = y == 0.0 ? x : x == 3.0 ? 3.0 + y : y == 3.0 ? 9.0 - x : 12.0 - y;
    int side = (int)(walk / 3.0) % 4;
    if (before && walk == 3.0 * std::floor(walk / 3.0)) side = (side + 3) % 4;
    const double normals[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    nx = normals[side][0];
    ny = normals[side][1];
  };
  // five digits in the report, and a little more
  auto close = [](double exact) { return 1e-4 + 6e-5 * std::fabs(exact); };
  for (const char* fixture : {"square-derivative-first.dat", "square-potential-first.dat"}) {
    SCOPED_TRACE(fixture);
    const std::string report =
        solved_report(BEM_PROGRAM, bem_test::read_file(std::string(BEM_PROBLEMS) + "/" + fixture));
    const bem_test::Table nodes = bem_test::report_tables(report).nodes;
    ASSERT_EQ(nodes.size(), 16u);
    for (const Row& node : nodes) {
      const double x = node[0], y = node[1];
      double nx, ny;
      EXPECT_NEAR(node[2], u(x, y), close(u(x, y))) << x << "," << y;
      side_normal(x, y, true, nx, ny);
      EXPECT_NEAR(node[3], along(x, y, nx, ny), close(along(x, y, nx, ny))) << "before " << x << "," << y;
      side_normal(x, y, false, nx, ny);
      EXPECT_NEAR(node[4], along(x, y, nx, ny), close(along(x, y, nx, ny))) << "after " << x << "," << y;
    }
    const bem_test::Table points = bem_test::report_tables(report).internal_potentials;
    ASSERT_EQ(points.size(), 3u);
    for (const Row& p : points) EXPECT_NEAR(p[2], u(p[0], p[1]), close(u(p[0], p[1]))) << p[0] << "," << p[1];
  }
}

}  // namespace
