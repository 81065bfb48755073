// The report of the corner example line by line: the data echo and the headings
// as the layouts give them, the coordinates of each result line as printed in
// the echo, and the numbers against the exact solution u = 3 + 2x + 2y.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/potential_linear/harmonic_conditions.hpp"
#include "tests/support/report_matching.hpp"
#include "tests/support/report_tables.hpp"

namespace {

using namespace linear_test;

std::string blanks(int n) { return std::string(n, ' '); }
const std::string rule = bem_test::rule_line();

std::string corner_example() { return bem_test::read_file(EXAMPLE_DIR "/potential-linear-corner.dat"); }

// The echo of the corner example, worked out from the layouts.
std::vector<std::string> expected_echo() {
  const std::string title = "Corner example: square 0<x,y<2, exact u = 3 + 2x + 2y";
  std::vector<std::string> lines = {
      rule,
      bem_test::title_line(title),
      "",
      "",
      " DATA",
      "",
      "  NUMBER OF BOUNDARY ELEMENTS =  8",
      "  NUMBER OF INTERNAL POINTS WHERE THE FUNCTION IS CALCULATED =  3",
      "",
      "",
      "  COORDINATES OF THE EXTREME POINTS OF THE BOUNDARY ELEMENTS",
      "",
      "  POINT" + blanks(10) + "X" + blanks(18) + "Y",
  };
  const char* e0 = "    .00000E+00";
  const char* e1 = "    .10000E+01";
  const char* e2 = "    .20000E+01";
  const char* points[8][2] = {{e0, e0}, {e1, e0}, {e2, e0}, {e2, e1},
                              {e2, e2}, {e1, e2}, {e0, e2}, {e0, e1}};
  for (int i = 0; i < 8; ++i)
    lines.push_back("     " + std::to_string(i + 1) + blanks(5) + points[i][0] + blanks(5) +
                    points[i][1]);
  const std::vector<std::string> conditions_heading = {
      "",
      "",
      "  BOUNDARY CONDITIONS",
      "",
      blanks(15) + "------FIRST NODE-----" + blanks(9) + "-----SECOND NODE-----",
      blanks(17) + "PRESCRIBED" + blanks(20) + "PRESCRIBED",
      " ELEMENT" + blanks(12) + "VALUE" + blanks(7) + "CODE" + blanks(14) + "VALUE" + blanks(7) +
          "CODE",
  };
  lines.insert(lines.end(), conditions_heading.begin(), conditions_heading.end());
  const char* derivative = " -.2000000E+01     1";
  const char* values[8][2] = {{derivative, derivative},
                              {derivative, derivative},
                              {"  .7000000E+01     0", "  .9000000E+01     0"},
                              {"  .9000000E+01     0", "  .1100000E+02     0"},
                              {"  .1100000E+02     0", "  .9000000E+01     0"},
                              {"  .9000000E+01     0", "  .7000000E+01     0"},
                              {derivative, derivative},
                              {derivative, derivative}};
  for (int j = 0; j < 8; ++j)
    lines.push_back("    " + std::to_string(j + 1) + blanks(10) + values[j][0] + blanks(10) +
                    values[j][1]);
  return lines;
}

const std::vector<std::string> results_heading = {
    rule,
    "",
    "  RESULTS",
    "",
    "  BOUNDARY NODES",
    "",
    blanks(56) + "POTENTIAL DERIVATIVE",
    blanks(9) + "X" + blanks(15) + "Y" + blanks(12) + "POTENTIAL" + blanks(6) + "BEFORE NODE" +
        blanks(6) + "AFTER NODE",
    "",
};
const std::vector<std::string> internal_heading = {
    "", "", "  INTERNAL POINTS", "", blanks(9) + "X" + blanks(15) + "Y" + blanks(12) + "POTENTIAL", "",
};

TEST(CornerExampleReport, MatchesTheLayoutsLineByLine) {
  const bem_test::ProgramRun run = run_linear(corner_example());
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_EQ(run.standard_error, "");
  // The prompts of this program, their leading blank taken as line control.
  EXPECT_EQ(run.standard_output,
            "NAME OF THE INPUT FILE (MAX. 10 CHART.)\r\n"
            "NAME OF THE OUTPUT FILE (MAX.10 CHART.)\r\n"
            "Stop - Program terminated.\r\n");
  const std::string report = run.file("r.txt");
  ASSERT_GE(report.size(), 2u);
  EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
  const std::vector<std::string> lines = bem_test::report_lines(report);

  std::vector<std::string> expected = expected_echo();
  expected.insert(expected.end(), results_heading.begin(), results_heading.end());
  const std::size_t nodes_start = expected.size();
  ASSERT_EQ(lines.size(), nodes_start + 8 + internal_heading.size() + 3 + 1);
  for (std::size_t i = 0; i < nodes_start; ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;

  // The node lines from the exact solution: linear elements represent the
  // linear u and its side-wise constant derivative, so the solved values agree
  // with it far below the five digits printed.  Node 1 has the derivative on
  // both sides and its potential solved; (2,0) and (0,2) have one side of each
  // kind; (2,2) has the potential on both sides and one solved derivative.
  const std::string e0 = "      .00000E+00", e1 = "      .10000E+01", e2 = "      .20000E+01";
  const std::string minus_two = "     -.20000E+01", two = "      .20000E+01";
  const std::string node_lines[8] = {
      e0 + e0 + "      .30000E+01" + minus_two + minus_two,
      e1 + e0 + "      .50000E+01" + minus_two + minus_two,
      e2 + e0 + "      .70000E+01" + minus_two + two,
      e2 + e1 + "      .90000E+01" + two + two,
      e2 + e2 + "      .11000E+02" + two + two,
      e1 + e2 + "      .90000E+01" + two + two,
      e0 + e2 + "      .70000E+01" + two + minus_two,
      e0 + e1 + "      .50000E+01" + minus_two + minus_two,
  };
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lines[nodes_start + i], node_lines[i]) << "node " << i + 1;

  const std::size_t internal_start = nodes_start + 8;
  for (std::size_t i = 0; i < internal_heading.size(); ++i)
    EXPECT_EQ(lines[internal_start + i], internal_heading[i]);
  // Inside, the four-point rule on elements as long as the distance to them
  // leaves errors in the fourth digit.
  const double internal_exact[3][3] = {{1, 1, 7}, {0.8, 0.8, 6.2}, {1.2, 1.4, 8.2}};
  const bem_test::Table internal = bem_test::report_tables(report).internal_potentials;
  ASSERT_EQ(internal.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(lines[internal_start + internal_heading.size() + k].size(), 48u);
    EXPECT_NEAR(internal[k][0], internal_exact[k][0], 1e-6);
    EXPECT_NEAR(internal[k][1], internal_exact[k][1], 1e-6);
    EXPECT_NEAR(internal[k][2], internal_exact[k][2], 1e-3);
  }
  EXPECT_EQ(lines.back(), rule);
}

TEST(CornerExampleReport, LayoutOfTheProblemFileDoesNotMatter) {
  // All coordinates on one line, each element's list over two lines, extra
  // values after the fourth, the internal points spread out.
  const std::string respaced =
      "Corner example: square 0<x,y<2, exact u = 3 + 2x + 2y\n"
      "8,3\n"
      "0 0 1 0 2 0 2 1 2 2 1 2 0 2 0 1\n"
      "1 -2\n 1 -2\n"
      "1,-2,1,-2, 77 78\n"
      "0 7\n0 9\n"
      "0\t9 0 11\n"
      "0 11 0 9\n"
      "0 9 0 7\n"
      "1 -2 1 -2\n"
      "1 -2 1 -2\n"
      "1 1 0.8\n0.8 1.2 1.4\n";
  const bem_test::ProgramRun original = run_linear(corner_example());
  const bem_test::ProgramRun run = run_linear(respaced);
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_EQ(run.file("r.txt"), original.file("r.txt"));
}

// The tail of the report for the internal point counts 0 and -1.
TEST(InternalPointTable, AbsentWithoutPointsAndEmptyForANegativeCount) {
  Problem problem;
  const Harmonic f{[](double x, double y) { return 3 + 2 * x + 2 * y; },
                   [](double, double) { return Point{2, 2}; }};
  problem.points = bem_test::square_points(0.0, 0.0, 2.0, 2);
  problem.conditions = conditions_from(f, problem.points, [](int) { return 0; });
  const std::string text = bem_test::potential_linear_file(problem);

  const bem_test::ProgramRun none = run_linear(text);
  ASSERT_EQ(none.exit_status, 0) << none.standard_error;
  std::vector<std::string> lines = bem_test::report_lines(none.file("r.txt"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), rule);
  EXPECT_EQ(lines[lines.size() - 2].size(), 80u);  // the last node line

  // A negative count still reads the (empty) list of internal points, which
  // takes a record: at the end of the file that is the end-of-file failure.
  std::string negative = text;
  negative.replace(negative.find("8 0"), 3, "8 -1");
  const bem_test::ProgramRun at_end = run_linear(negative);
  EXPECT_EQ(at_end.exit_status, 1);
  EXPECT_NE(at_end.standard_error.find("F6501: READ(p.dat)"), std::string::npos);

  const bem_test::ProgramRun run = run_linear(negative + "\n");
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  lines = bem_test::report_lines(run.file("r.txt"));
  ASSERT_GE(lines.size(), internal_heading.size() + 1);
  const std::vector<std::string> tail(lines.end() - internal_heading.size() - 1, lines.end() - 1);
  EXPECT_EQ(tail, internal_heading);
  EXPECT_EQ(lines.back(), rule);
}

}  // namespace
