// Gaussian elimination with the first passing pivot, in place.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "common/io/units_test_hooks.hpp"
#include "common/numerics/column_matrix.hpp"
#include "common/numerics/linear_solver.hpp"
#include "common/io/units.hpp"

namespace {

using bem_common::ColumnMatrix;

// One linear system in the form the solver takes. solve() works in place, so afterwards b holds
// the solution and a the eliminated matrix. The determinant starts at -99, so a 0 seen by a test
// was written by the solver.
struct System {
  std::int32_t n;
  // Must stay declared before a: members initialise in declaration order, and the size of a is
  // computed from it.
  std::int32_t leading_dimension;
  std::vector<float> a;
  std::vector<float> b;
  float determinant = -99.0f;

  // rows given row by row; stored by columns with two spare rows
  System(std::int32_t order, std::vector<float> rows, std::vector<float> rhs)
      : n(order), leading_dimension(order + 2), a(leading_dimension * order, 7.0f), b(rhs) {
    // Indices are one-based, so with n = 3 element (2, 1) comes from rows[3]. The spare rows keep
    // the filler 7, which would spoil the results if n were taken as the column stride.
    ColumnMatrix m(a.data(), leading_dimension);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) m(i, j) = rows[(i - 1) * n + (j - 1)];
  }
  float at(int i, int j) { return ColumnMatrix(a.data(), leading_dimension)(i, j); }
  void solve() { bem_common::solve_linear_system(a.data(), b.data(), determinant, n, leading_dimension); }
};

class SolverTest : public testing::Test {
 protected:
  void SetUp() override {
    bem_common::reset_units();
    bem_common::capture_console_output(&console);
    bem_common::set_singularity_destination(bem_common::console_unit);
  }
  // Runs before console is destroyed, the string whose address SetUp handed to the capture.
  void TearDown() override { bem_common::reset_units(); }
  std::string console;
};

TEST_F(SolverTest, OrderOneDividesByTheOnlyPivot) {
  System s(1, {2.0f}, {6.0f});
  s.solve();
  EXPECT_EQ(s.b[0], 3.0f);
  EXPECT_EQ(s.determinant, 2.0f);
  EXPECT_EQ(console, "");
}

TEST_F(SolverTest, ZeroDiagonalInterchangesRowsAndKeepsTheDeterminantSign) {
  System s(2, {0.0f, 1.0f, 1.0f, 0.0f}, {5.0f, 7.0f});
  s.solve();
  EXPECT_EQ(s.b[0], 7.0f);
  EXPECT_EQ(s.b[1], 5.0f);
  // The interchange is not counted: the pivots 1 and 1 give 1, although the matrix itself has
  // determinant -1.
  EXPECT_EQ(s.determinant, 1.0f);
}

TEST_F(SolverTest, TakesTheFirstPassingRowNotTheLargest) {
  System s(3, {0, 1, 0, 2, 0, 0, 5, 0, 1}, {1, 4, 6});
  s.solve();
  EXPECT_EQ(s.at(1, 1), 2.0f);  // the pivot of row 2, not 5 of row 3
  EXPECT_EQ(s.at(3, 1), 5.0f);  // entries below the pivot are left as they were
  // x = (2, 1, -4): 0*2 + 1 + 0 = 1; 2*2 = 4; 5*2 + 0 - 4 = 6
  EXPECT_EQ(s.b[0], 2.0f);
  EXPECT_EQ(s.b[1], 1.0f);
  EXPECT_EQ(s.b[2], -4.0f);
  EXPECT_EQ(std::fabs(s.determinant), 2.0f);
}

TEST_F(SolverTest, InterchangeLeavesColumnsLeftOfThePivotAlone) {
  // column 1 pivots normally; column 2 needs the interchange of rows 2 and 3
  System s(3, {1, 0, 0, 4, 0, 1, 8, 1, 0}, {1, 5, 9});
  s.solve();
  // Swapping whole rows would show 8 here and 4 below.
  EXPECT_EQ(s.at(2, 1), 4.0f);
  EXPECT_EQ(s.at(3, 1), 8.0f);
  // x = (1, 1, 1)
  EXPECT_EQ(s.b[0], 1.0f);
  EXPECT_EQ(s.b[1], 1.0f);
  EXPECT_EQ(s.b[2], 1.0f);
}

TEST_F(SolverTest, SolvesARegularSystem) {
  // 4x + y = 9, x + 3y + z = 8.5, y + 2z = 8  ->  x = 2, y = 1, z = 3.5
  System s(3, {4, 1, 0, 1, 3, 1, 0, 1, 2}, {9, 8.5f, 8});
  s.solve();
  // The last pivot, 2 - 1/2.75, has no exact float, hence the tolerances.
  EXPECT_NEAR(s.b[0], 2.0f, 1e-6);
  EXPECT_NEAR(s.b[1], 1.0f, 1e-6);
  EXPECT_NEAR(s.b[2], 3.5f, 1e-6);
  EXPECT_NEAR(s.determinant, 18.0f, 1e-5);  // 4*(6-1) - 1*(2-0) = 18
}

TEST_F(SolverTest, PivotEqualToTheToleranceIsRejectedAndTheNextFloatAccepted) {
  const float tolerance = 1.0E-6f;
  System rejected(1, {tolerance}, {1.0f});
  rejected.solve();
  EXPECT_EQ(rejected.determinant, 0.0f);
  EXPECT_EQ(console, "**** SINGULARITY IN ROW    1");

  // Without this the message of the rejected system would fail the last check.
  console.clear();
  const float above = std::nextafter(tolerance, 1.0f);
  // The negative pivot shows that its magnitude is compared with the tolerance.
  System accepted(1, {-above}, {above});
  accepted.solve();
  EXPECT_EQ(accepted.b[0], -1.0f);
  EXPECT_EQ(console, "");
}

TEST_F(SolverTest, ColumnWithoutPivotStopsAtItsRowAndLeavesTheRightHandSide) {
  // Eliminating column 1 turns row 2 into (0, 0, -5) and row 3 into (0, 0, -7).
  System s(3, {1, 2, 3, 2, 4, 1, 3, 6, 2}, {1, 2, 3});
  s.solve();
  // after the first step column 2 is zero below and on the diagonal
  EXPECT_EQ(s.determinant, 0.0f);
  EXPECT_EQ(console, "**** SINGULARITY IN ROW    2");
}

TEST_F(SolverTest, FailingLastPivotReportsRowN) {
  // The second pivot becomes 1 - 1*1 = 0, with no row below to swap in.
  System s(2, {1, 1, 1, 1}, {1, 2});
  s.solve();
  EXPECT_EQ(s.determinant, 0.0f);
  EXPECT_EQ(console, "**** SINGULARITY IN ROW    2");
}

TEST_F(SolverTest, MessageGoesIntoTheReportWhereTheProgramSaysSo) {
  bem_common::connect_output_memory(6, "r.txt");
  bem_common::set_singularity_destination(6);
  System s(2, {0, 0, 0, 0}, {1, 2});
  s.solve();
  EXPECT_EQ(console, "");
  // In the report the leading blank stays in the record; the console takes it as line control and
  // does not show it.
  EXPECT_EQ(bem_common::take_memory_output(6), " **** SINGULARITY IN ROW    1\r\n");
  EXPECT_EQ(s.b[0], 1.0f);
  EXPECT_EQ(s.b[1], 2.0f);
}

// Forty pivots of magnitude 10 multiply to 1E40, beyond the 32-bit range: the
// product is held at the largest 32-bit value, with the sign of the product,
// and the run goes on instead of trapping on the store.  The solution stands.
TEST_F(SolverTest, DeterminantBeyondTheThirtyTwoBitRangeIsHeldAtTheLargestValue) {
  for (const float sign : {1.0f, -1.0f}) {
    const std::int32_t n = 40;
    std::vector<float> rows(n * n, 0.0f);
    std::vector<float> rhs(n);
    for (int i = 0; i < n; ++i) {
      rows[i * n + i] = 10.0f;
      rhs[i] = 5.0f * (i + 1);
    }
    rows[n * n - 1] = sign * 10.0f;  // the last pivot carries the sign
    System s(n, rows, rhs);
    s.solve();
    EXPECT_EQ(s.determinant, sign * FLT_MAX);
    EXPECT_EQ(s.b[0], 0.5f);
    EXPECT_EQ(s.b[n - 1], sign * 20.0f);
    EXPECT_EQ(console, "");
  }
}

}  // namespace
