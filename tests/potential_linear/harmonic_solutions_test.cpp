// Interior and exterior problems whose boundary data come from harmonic
// functions: the solved boundary values and internal potentials approach the
// exact ones as the boundary is refined.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/potential_linear/harmonic_conditions.hpp"
#include "tests/support/report_tables.hpp"

namespace {

using namespace linear_test;

struct Errors {
  double potential = 0.0;   // solved node potentials
  double derivative = 0.0;  // solved derivatives, both sides of every node
  double internal = 0.0;    // internal potentials
};

// The boundary turns by more than 45 degrees at b.
bool turns_sharply(Point a, Point b, Point c) {
  const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
  const double cosine = (ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
  return cosine < std::sqrt(0.5);
}

// Runs the problem and compares every solved value with the exact one.
Errors solve_and_compare(const Harmonic& f, const Problem& problem) {
  const bem_test::ProgramRun run = run_linear(bem_test::potential_linear_file(problem));
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  const bem_test::ReportTables results = bem_test::report_tables(run.file("r.txt"));
  const int n = static_cast<int>(problem.points.size());
  EXPECT_EQ(results.nodes.size(), problem.points.size());
  EXPECT_EQ(results.internal_potentials.size(), problem.internal_points.size());
  Errors errors;
  for (int node = 1; node <= n && node <= static_cast<int>(results.nodes.size()); ++node) {
    const Point p = problem.points[node - 1];
    const Point before_start = problem.points[(node + n - 2) % n];
    const Point after_end = problem.points[node % n];
    const bem_test::Row& r = results.nodes[node - 1];  // x, y, potential, before, after
    errors.potential = std::max(errors.potential, std::fabs(r[2] - f.u(p.x, p.y)));
    const double before = normal_derivative(f, before_start, p, p);
    const double after = normal_derivative(f, p, after_end, p);
    const int before_slot = node == 1 ? 2 * n : 2 * node - 2;
    const int after_slot = 2 * node - 1;
    const bool merged = slot(problem, before_slot).code == 0 && slot(problem, after_slot).code == 0;
    if (!merged) {
      errors.derivative = std::max(
          {errors.derivative, std::fabs(r[3] - before), std::fabs(r[4] - after)});
    } else if (!turns_sharply(before_start, p, after_end)) {
      // The potential on both sides: one derivative stands for both, which on a
      // polygon close to a smooth curve tends to the mean of the two sides'.
      errors.derivative = std::max({errors.derivative, std::fabs(r[3] - (before + after) / 2),
                                    std::fabs(r[4] - r[3])});
    }
    // (At a sharp corner with the potential on both sides the one derivative
    // cannot match both sides; the corner tests cover what it is used for.)
  }
  for (const bem_test::Row& r : results.internal_potentials)
    errors.internal = std::max(errors.internal, std::fabs(r[2] - f.u(r[0], r[1])));
  return errors;
}

struct RefinementCase {
  const char* name;
  Harmonic f;
  std::function<std::vector<Point>(int)> boundary;  // by refinement level 1, 2, 3
  std::function<int(int element, int count)> code;  // code of both slots of an element
  std::vector<Point> internal_points;
  double finest_derivative;  // bounds on the errors at the finest level (or no_derivative_check)
  double finest_internal;
};

const double no_derivative_check = -1.0;

const Harmonic cubic{[](double x, double y) { return x * x * x - 3 * x * y * y; },
                     [](double x, double y) { return Point{3 * x * x - 3 * y * y, -6 * x * y}; }};
const Harmonic saddle{[](double x, double y) { return x * x - y * y + 0.5 * x * y; },
                      [](double x, double y) { return Point{2 * x + 0.5 * y, -2 * y + 0.5 * x}; }};
// A dipole, decaying at infinity: the exterior of a circle.
const Harmonic dipole{[](double x, double y) { return x / (x * x + y * y); },
                      [](double x, double y) {
                        const double r2 = x * x + y * y;
                        return Point{(y * y - x * x) / (r2 * r2), -2 * x * y / (r2 * r2)};
                      }};

std::vector<RefinementCase> refinement_cases() {
  return {
      // Every corner carries the potential on both sides, where the one derivative
      // of the corner cannot match the two sides' (0 and 3 or 6 here): the
      // derivatives near the corners do not converge, the potentials inside do.
      {"square_potential_everywhere", cubic,
       [](int level) { return bem_test::square_points(0.0, 0.0, 1.0, 2 << level); },
       [](int, int) { return 0; }, {{0.3, 0.4}, {0.5, 0.5}, {0.8, 0.2}}, no_derivative_check,
       2e-3},
      // derivative on the right and left sides: every corner has one potential
      // side and one derivative side
      {"square_alternating_sides", cubic,
       [](int level) { return bem_test::square_points(0.0, 0.0, 1.0, 2 << level); },
       [](int j, int n) { return (4 * (j - 1) / n) % 2; }, {{0.3, 0.4}, {0.5, 0.5}, {0.8, 0.2}},
       0.04, 2e-3},
      {"circle_potential_everywhere", saddle,
       [](int level) { return bem_test::circle_points(2.0, 8 << level); }, [](int, int) { return 0; },
       {{0.5, 0.5}, {-1.0, 0.3}, {0.0, -1.2}}, 0.03, 3e-3},
      {"circle_mixed", saddle, [](int level) { return bem_test::circle_points(2.0, 8 << level); },
       [](int j, int n) { return j <= n / 2 ? 0 : 1; }, {{0.5, 0.5}, {-1.0, 0.3}, {0.0, -1.2}},
       0.06, 3e-3},
      // Clockwise: the region lies outside the circle.
      {"exterior_of_circle", dipole, [](int level) { return bem_test::circle_points(2.0, 8 << level, true); },
       [](int, int) { return 0; }, {{3.0, 0.0}, {0.0, -4.0}, {-2.5, 2.5}, {5.0, 1.0}}, 2e-3,
       1e-3},
  };
}

void PrintTo(const RefinementCase& c, std::ostream* os) { *os << c.name; }

class Refinement : public testing::TestWithParam<RefinementCase> {};

TEST_P(Refinement, ErrorFallsAsTheBoundaryIsRefined) {
  const RefinementCase& c = GetParam();
  Errors previous;
  for (int level = 1; level <= 3; ++level) {
    Problem problem;
    problem.points = c.boundary(level);
    const int n = static_cast<int>(problem.points.size());
    problem.conditions = conditions_from(c.f, problem.points, [&](int j) { return c.code(j, n); });
    problem.internal_points = c.internal_points;
    const Errors errors = solve_and_compare(c.f, problem);
    SCOPED_TRACE("N = " + std::to_string(n) + ": errors " + std::to_string(errors.potential) +
                 " (potential), " + std::to_string(errors.derivative) + " (derivative), " +
                 std::to_string(errors.internal) + " (internal)");
    if (level > 1) {
      EXPECT_LT(errors.internal, previous.internal);
      if (c.finest_derivative != no_derivative_check) {
        EXPECT_LT(errors.derivative, previous.derivative);
      }
    }
    previous = errors;
  }
  EXPECT_LT(previous.potential, c.finest_internal);
  if (c.finest_derivative != no_derivative_check) {
    EXPECT_LT(previous.derivative, c.finest_derivative);
  }
  EXPECT_LT(previous.internal, c.finest_internal);
}

INSTANTIATE_TEST_SUITE_P(
    HarmonicData, Refinement, testing::ValuesIn(refinement_cases()),
    [](const testing::TestParamInfo<RefinementCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// 80 elements and 20 internal points fill every array to its last slot.
TEST(LargestProblem, FillsTheArraysAndStaysAccurate) {
  Problem problem;
  problem.points = bem_test::circle_points(2.0, 80);
  problem.conditions = conditions_from(saddle, problem.points, [](int j) { return j % 2; });
  for (int k = 0; k < 20; ++k)
    problem.internal_points.push_back({1.2 * std::cos(0.3 * k), 1.2 * std::sin(0.3 * k)});
  const Errors errors = solve_and_compare(saddle, problem);
  EXPECT_LT(errors.potential, 1e-3);
  EXPECT_LT(errors.derivative, 0.05);
  EXPECT_LT(errors.internal, 1e-3);
}

}  // namespace
