// A corner may carry a different condition on each side.  On the square
// [0,2] x [0,2], with the potential prescribed on two adjacent sides and the
// derivative on the other two, the four corners take the four states (derivative
// or potential on the side met first / met second).  Rotating the sides' codes
// brings each state to node 1 once.  The exact solution is linear, so linear
// elements represent it; where both sides of a node carry the potential, u is
// chosen so that the derivatives of the two sides agree there.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tests/potential_linear/harmonic_conditions.hpp"
#include "tests/support/report_tables.hpp"

namespace {

using namespace linear_test;

struct CornerCase {
  const char* name;
  std::array<int, 4> side_codes;  // bottom, right, top, left
  double slope_y;                 // u = 1 + x + slope_y * y
};

void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

class CornerStates : public testing::TestWithParam<CornerCase> {};

TEST_P(CornerStates, UseThePrescribedValuesAndSolveTheOthers) {
  const CornerCase& c = GetParam();
  const int per_side = 3;
  const int n = 4 * per_side;
  const Harmonic f{[&](double x, double y) { return 1.0 + x + c.slope_y * y; },
                   [&](double, double) { return Point{1.0, c.slope_y}; }};
  Problem problem;
  problem.points = bem_test::square_points(0.0, 0.0, 2.0, per_side);
  auto code_of_element = [&](int j) { return c.side_codes[(j - 1) / per_side]; };
  problem.conditions = conditions_from(f, problem.points, code_of_element);
  // Where both slots of a node carry a potential, only the slot met first counts
  // (slot 2n-2 for node n > 1, slot 1 for node 1): a wrong value in the other
  // must have no effect.
  for (int node = 1; node <= n; ++node) {
    const int first = node == 1 ? 1 : 2 * node - 2;
    const int second = node == 1 ? 2 * n : 2 * node - 1;
    if (slot(problem, first).code == 0 && slot(problem, second).code == 0)
      slot(problem, second).value = 50.0;
  }
  problem.internal_points = {{0.6, 0.6}, {1.0, 1.0}, {1.4, 0.7}, {0.7, 1.3}};

  const bem_test::ProgramRun run = run_linear(bem_test::potential_linear_file(problem));
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_EQ(run.standard_error, "");
  const bem_test::ReportTables results = bem_test::report_tables(run.file("r.txt"));
  ASSERT_EQ(results.nodes.size(), static_cast<std::size_t>(n));

  const double tolerance = 2e-3;
  for (int node = 1; node <= n; ++node) {
    const Point p = problem.points[node - 1];
    const Point before_start = problem.points[(node + n - 2) % n];
    const Point after_end = problem.points[node % n];
    const bem_test::Row& r = results.nodes[node - 1];  // x, y, potential, before, after
    EXPECT_NEAR(r[0], p.x, 1e-4);  // as printed, five digits
    EXPECT_NEAR(r[1], p.y, 1e-4);
    EXPECT_NEAR(r[2], f.u(p.x, p.y), tolerance) << "node " << node;
    EXPECT_NEAR(r[3], normal_derivative(f, before_start, p, p), tolerance)
        << "BEFORE NODE of node " << node;
    EXPECT_NEAR(r[4], normal_derivative(f, p, after_end, p), tolerance)
        << "AFTER NODE of node " << node;
  }
  ASSERT_EQ(results.internal_potentials.size(), problem.internal_points.size());
  for (const bem_test::Row& r : results.internal_potentials)
    EXPECT_NEAR(r[2], f.u(r[0], r[1]), tolerance) << "at " << r[0] << ", " << r[1];
}

// Node 1 meets slot 1 (bottom) first and slot 2N (left) second; the corner at
// (2,0) meets bottom then right, (2,2) right then top, (0,2) top then left.
INSTANTIATE_TEST_SUITE_P(
    Square, CornerStates,
    testing::Values(
        CornerCase{"node1_derivative_derivative", {1, 0, 0, 1}, 1.0},
        CornerCase{"node1_derivative_potential", {1, 1, 0, 0}, -1.0},
        CornerCase{"node1_potential_potential", {0, 1, 1, 0}, 1.0},
        CornerCase{"node1_potential_derivative", {0, 0, 1, 1}, -1.0}),
    [](const testing::TestParamInfo<CornerCase>& info) { return std::string(info.param.name); });

}  // namespace
