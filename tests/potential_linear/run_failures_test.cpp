// Problems whose arithmetic fails, and a singular system: a failure ends with
// its diagnostic and exit status, the report keeping the echo written so far.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/numerics/quadrature.hpp"
#include "tests/potential_linear/harmonic_conditions.hpp"
#include "tests/support/report_matching.hpp"

namespace {

using namespace linear_test;

const std::string stop_line = "Stop - Program terminated.";

std::string corner_example() { return bem_test::read_file(EXAMPLE_DIR "/potential-linear-corner.dat"); }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Elements that start and end at the same point: the exact integral over the
// element takes the logarithm of its length.
TEST(ArithmeticFailure, ZeroLengthElementEndsWithTheLogarithmOfZero) {
  const std::string text = replaced(corner_example(), "2 0\n2 1\n", "2 0\n2 0\n");
  const bem_test::ProgramRun run = run_linear(text);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_NE(run.standard_error.find("M6202: MATH"), std::string::npos) << run.standard_error;
  EXPECT_NE(run.standard_error.find("- log: SING error"), std::string::npos) << run.standard_error;
  const std::vector<std::string> lines = bem_test::report_lines(run.file("r.txt"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().substr(0, 5), "    8");  // the whole echo, no results
}

// An internal point on a Gauss point of an element: r = 0 on the element's
// line, so the H kernel is 0 / 0.
TEST(ArithmeticFailure, InternalPointOnAGaussPointEndsWithAnInvalidOperation) {
  const float xi = bem_common::float_from_bits(0x3F5C736E);  // the first Gauss point
  const float gauss_x = (long double)xi * 0.5f + 0.5f;      // on element 1, (0,0) to (1,0)
  char point[64];
  std::snprintf(point, sizeof point, "%.9g 0\n", gauss_x);
  const std::string text = replaced(corner_example(), "0.8 0.8\n", point);
  const bem_test::ProgramRun run = run_linear(text);
  EXPECT_EQ(run.exit_status, 129);
  EXPECT_NE(run.standard_error.find("M6101: MATH"), std::string::npos) << run.standard_error;
  EXPECT_NE(run.standard_error.find("floating-point error: invalid"), std::string::npos);
}

// With the derivative prescribed everywhere the rows of the interior problem sum
// to zero: the solver's message goes to the report, between the echo and the
// results, and the run still ends normally.
TEST(SingularSystem, MessageStandsInTheReportBeforeTheResults) {
  Problem problem;
  problem.points = {{0.5, 0.0}, {1.5, 0.0}, {1.0, 1.0}};
  problem.conditions = std::vector<std::vector<Condition>>(3, {{1, 0.0}, {1, 0.0}});
  const bem_test::ProgramRun run = run_linear(bem_test::potential_linear_file(problem));
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_EQ(run.standard_output.find("SINGULARITY"), std::string::npos);
  const std::vector<std::string> lines = bem_test::report_lines(run.file("r.txt"));
  std::size_t at = 0;
  while (at < lines.size() && lines[at].rfind(" **** SINGULARITY IN ROW", 0) != 0) ++at;
  ASSERT_LT(at + 1, lines.size()) << run.file("r.txt");
  EXPECT_EQ(lines[at].size(), 29u);
  EXPECT_EQ(lines[at - 1].substr(0, 5), "    3");  // the last conditions line
  EXPECT_EQ(lines[at + 1], bem_test::rule_line());
  EXPECT_NE(run.standard_output.find(stop_line), std::string::npos);
}

}  // namespace
