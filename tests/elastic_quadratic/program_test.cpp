// bem-elastic-quadratic run as a user runs it: the two file names on standard
// input, then the report, the console, standard error and the exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/elastic_quadratic/circle_problems.hpp"
#include "tests/support/problem_text.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/report_matching.hpp"
#include "tests/support/report_tables.hpp"

namespace elastic_quadratic_test {
namespace {

const std::string stop_line = "Stop - Program terminated.\r\n";
const std::string rule = bem_test::rule_line();

std::string fixture(const std::string& name) {
  return bem_test::read_file(std::string(FIXTURES) + "/" + name);
}

std::string example(const std::string& name) {
  return bem_test::read_file(std::string(EXAMPLES) + "/" + name);
}

// Each call is a separate run on its own problem text, so a test can start two runs and compare
// their reports.
bem_test::ProgramRun run(const std::string& problem) {
  return bem_test::run_problem(BEM_PROGRAM, problem);
}

using bem_test::with_line;

std::string blanks(int n) { return std::string(n, ' '); }

// Run this check before reading the report: a run that ended early then shows its standard error
// in the failure message. The ASSERT inside returns from this helper alone, so the calling test
// carries on after a failure here.
void expect_complete_run(const bem_test::ProgramRun& r) {
  EXPECT_EQ(r.exit_status, 0) << r.standard_error;
  EXPECT_EQ(r.standard_error, "");
  // The next line subtracts the two sizes as unsigned numbers. With output shorter than the stop
  // line the difference would wrap around and substr would throw.
  ASSERT_GE(r.standard_output.size(), stop_line.size());
  EXPECT_EQ(r.standard_output.substr(r.standard_output.size() - stop_line.size()), stop_line);
}

// ---- The square: uniform strain ux = .1 + .02 x + .01 y, uy = -.05 + .03 x - .01 y,
// G = 1, nu = .25: sigma x = .05, tau xy = .04, sigma y = -.01.  Bottom: displacements;
// right: tractions; top: x displacement, y traction; left: tractions.  Node 1 is
// the corner (0, 0) and the nodes run counter-clockwise.

const LinearField square_field{0.1, 0.02, 0.01, -0.05, 0.03, -0.01, 1.0, 0.25};

TEST(SquareReport, DataEchoAndHeadingsFollowTheLayouts) {
  const bem_test::ProgramRun r = run(fixture("square.dat"));
  expect_complete_run(r);
  const std::vector<std::string> lines = bem_test::report_lines(r.file("r.txt"));
  const std::string title = "Square 2 x 2 in uniform strain: ux = .1+.02x+.01y, uy = -.05+.03x-.01y";
  const auto coordinate = [](const char* number, const char* x, const char* y) {
    return blanks(5) + number + blanks(5) + x + blanks(5) + y;
  };
  const std::string dashes = "-----FIRST NODE------   -----SECOND NODE-----   -----THIRD NODE------";
  const std::vector<std::string> echo = {
      rule,
      bem_test::title_line(title),
      "",
      "",
      "  DATA",
      "  NUMBER OF BOUNDARY ELEMENTS=  4",
      "  NUMBER OF INTERNAL POINTS=  3",
      "  SHEAR MODULUS=  .1000000E+01",
      "  POISSON RATIO=  .2500000E+00",
      "",
      "",
      "  BOUNDARY NODES COORDINATES",
      "",
      "",
      "    NODE" + blanks(10) + "X" + blanks(18) + "Y",
      "",
      coordinate("  1", "  .0000000E+00", "  .0000000E+00"),
      coordinate("  2", "  .1000000E+01", "  .0000000E+00"),
      coordinate("  3", "  .2000000E+01", "  .0000000E+00"),
      coordinate("  4", "  .2000000E+01", "  .1000000E+01"),
      coordinate("  5", "  .2000000E+01", "  .2000000E+01"),
      coordinate("  6", "  .1000000E+01", "  .2000000E+01"),
      coordinate("  7", "  .0000000E+00", "  .2000000E+01"),
      coordinate("  8", "  .0000000E+00", "  .1000000E+01"),
      "",
      "",
      "  BOUNDARY CONDITIONS",
      "",
      blanks(35) + "PRESCRIBED VALUES",
      blanks(7) + dashes,
      " ELE   X DIR.  C   Y DIR.  C   X DIR.  C   Y DIR.  C   X DIR.  C   Y DIR.  C",
      "",
      "   1     .100  0    -.050  0     .120  0    -.020  0     .140  0     .010  0",
      "   2     .050  1     .040  1     .050  1     .040  1     .050  1     .040  1",
      "   3     .160  0    -.010  1     .140  0    -.010  1     .120  0    -.010  1",
      "   4    -.050  1    -.040  1    -.050  1    -.040  1    -.050  1    -.040  1",
  };
  ASSERT_GE(lines.size(), echo.size());
  for (std::size_t i = 0; i < echo.size(); ++i) EXPECT_EQ(lines[i], echo[i]) << "line " << i + 1;

  // The results: headings, one line per node in each table, then the internal points.
  std::vector<std::string> results(lines.begin() + echo.size(), lines.end());
  const std::vector<std::pair<std::size_t, std::string>> fixed = {
      {0, rule},
      {1, ""},
      {2, " RESULTS"},
      {3, ""},
      {4, "  BOUNDARY NODES"},
      {5, ""},
      {6, ""},
      {7, blanks(10) + "X" + blanks(17) + "Y" + blanks(11) + "DISPLACEMENT X" + blanks(4) +
              "DISPLACEMENT Y"},
      {8, ""},
      // node 1: both displacements prescribed, printed as read
      {9, "      .0000000E+00      .0000000E+00      .1000000E+00     -.5000000E-01"},
      {17, ""},
      {18, ""},
      {19, ""},
      {20, blanks(28) + "TRACTION X   TRACTION Y   TRACTION X   TRACTION Y"},
      {21, blanks(7) + "X" + blanks(12) + "Y" + blanks(7) +
               "BEFORE NODE  BEFORE NODE  AFTER NODE   AFTER NODE"},
      {22, ""},
      // node 4, the right side's middle node: its prescribed pair twice
      {26, "   .20000E+01   .10000E+01   .50000E-01   .40000E-01   .50000E-01   .40000E-01"},
      {31, ""},
      {32, ""},
      {33, ""},
      {34, "  INTERNAL POINTS DISPLACEMENTS"},
      {35, ""},
      {36, blanks(8) + "X" + blanks(15) + "Y" + blanks(9) + "DISPLACEMENT X  DISPLACEMENT Y"},
      {40, ""},
      {41, ""},
      {42, "  INTERNAL POINTS STRESSES"},
      {43, ""},
      {44, blanks(8) + "X" + blanks(15) + "Y" + blanks(12) + "SIGMA X" + blanks(10) + "TAU XY" +
               blanks(9) + "SIGMA Y"},
      {48, rule},
  };
  ASSERT_EQ(results.size(), 49u);
  for (const auto& [index, text] : fixed) EXPECT_EQ(results[index], text) << "results line " << index + 1;
  for (std::size_t i = 10; i <= 16; ++i) EXPECT_EQ(results[i].size(), 72u);
  for (std::size_t i = 23; i <= 30; ++i) EXPECT_EQ(results[i].size(), 78u);
  for (std::size_t i = 37; i <= 39; ++i) EXPECT_EQ(results[i].size(), 64u);
  for (std::size_t i = 45; i <= 47; ++i) EXPECT_EQ(results[i].size(), 80u);
}

// The region outside a clockwise boundary of two elements with no load: the
// exact answer is zero everywhere, so every line of the report follows from the
// layouts alone.
TEST(WholeReport, UnloadedHoleByteForByte) {
  const bem_test::ProgramRun r = run(fixture("unloaded_hole.dat"));
  expect_complete_run(r);
  EXPECT_EQ(r.standard_output,
            "NAME OF INPUT FILE (MAX. 10 CHART.)\r\nNAME OF OUTPUT FILE (MAX. 10 CHART.)\r\n" +
                stop_line);
  const std::string title = "Unloaded hole: every result is zero";
  const std::string zero = "  .0000000E+00";   // E14.7
  const std::string zero12 = "   .00000E+00";  // 1X, E12.5
  const std::string no_load = "     .000  1     .000  1     .000  1     .000  1     .000  1     .000  1";
  const std::vector<std::string> expected = {
      rule,
      bem_test::title_line(title),
      "", "",
      "  DATA",
      "  NUMBER OF BOUNDARY ELEMENTS=  2",
      "  NUMBER OF INTERNAL POINTS=  1",
      "  SHEAR MODULUS=  .1000000E+01",
      "  POISSON RATIO=  .3000000E+00",
      "", "",
      "  BOUNDARY NODES COORDINATES",
      "", "",
      "    NODE          X                  Y",
      "",
      "       1       .2000000E+01       .0000000E+00",
      "       2       .0000000E+00      -.2000000E+01",
      "       3      -.2000000E+01       .0000000E+00",
      "       4       .0000000E+00       .2000000E+01",
      "", "",
      "  BOUNDARY CONDITIONS",
      "",
      blanks(35) + "PRESCRIBED VALUES",
      blanks(7) + "-----FIRST NODE------   -----SECOND NODE-----   -----THIRD NODE------",
      " ELE   X DIR.  C   Y DIR.  C   X DIR.  C   Y DIR.  C   X DIR.  C   Y DIR.  C",
      "",
      "   1" + no_load,
      "   2" + no_load,
      rule,
      "",
      " RESULTS",
      "",
      "  BOUNDARY NODES",
      "", "",
      "          X                 Y           DISPLACEMENT X    DISPLACEMENT Y",
      "",
      "      .2000000E+01      .0000000E+00    " + zero + "    " + zero,
      "      .0000000E+00     -.2000000E+01    " + zero + "    " + zero,
      "     -.2000000E+01      .0000000E+00    " + zero + "    " + zero,
      "      .0000000E+00      .2000000E+01    " + zero + "    " + zero,
      "", "", "",
      "                            TRACTION X   TRACTION Y   TRACTION X   TRACTION Y",
      "       X            Y       BEFORE NODE  BEFORE NODE  AFTER NODE   AFTER NODE",
      "",
      "   .20000E+01   .00000E+00" + zero12 + zero12 + zero12 + zero12,
      "   .00000E+00  -.20000E+01" + zero12 + zero12 + zero12 + zero12,
      "  -.20000E+01   .00000E+00" + zero12 + zero12 + zero12 + zero12,
      "   .00000E+00   .20000E+01" + zero12 + zero12 + zero12 + zero12,
      "", "", "",
      "  INTERNAL POINTS DISPLACEMENTS",
      "",
      "        X               Y         DISPLACEMENT X  DISPLACEMENT Y",
      "    .3000000E+01    .0000000E+00  " + zero + "  " + zero,
      "", "",
      "  INTERNAL POINTS STRESSES",
      "",
      "        X               Y            SIGMA X          TAU XY         SIGMA Y",
      "    .3000000E+01    .0000000E+00  " + zero + "  " + zero + "  " + zero,
      rule,
  };
  std::string report;
  for (const std::string& line : expected) report += line + "\r\n";
  EXPECT_EQ(r.file("r.txt"), report);
}

// Every corner but a doubly prescribed displacement: the traction solved on one
// side and given on the other, both given, the displacement solved or given.
TEST(SquareProblem, ReproducesTheUniformStrain) {
  const bem_test::ProgramRun r = run(fixture("square.dat"));
  expect_complete_run(r);
  const bem_test::ReportTables t = bem_test::report_tables(r.file("r.txt"));
  ASSERT_EQ(t.nodes.size(), 8u);
  ASSERT_EQ(t.node_tractions.size(), 8u);
  ASSERT_EQ(t.internal_displacements.size(), 3u);
  ASSERT_EQ(t.internal_stresses.size(), 3u);

  const Point bottom{0, -1}, right{1, 0}, top{0, 1}, left{-1, 0};
  const Point before[8] = {left, bottom, bottom, right, right, top, top, left};
  const Point after[8] = {bottom, bottom, right, right, top, top, left, left};
  for (int i = 0; i < 8; ++i) {
    const std::vector<double>& u = t.nodes[i];
    const std::array<double, 2> exact = square_field.displacement({u[0], u[1]});
    EXPECT_NEAR(u[2], exact[0], 2e-6) << "node " << i + 1;
    EXPECT_NEAR(u[3], exact[1], 2e-6) << "node " << i + 1;
    const std::vector<double>& p = t.node_tractions[i];
    const std::array<double, 2> b = square_field.traction(before[i]);
    const std::array<double, 2> a = square_field.traction(after[i]);
    EXPECT_NEAR(p[2], b[0], 2e-6) << "node " << i + 1;
    EXPECT_NEAR(p[3], b[1], 2e-6) << "node " << i + 1;
    EXPECT_NEAR(p[4], a[0], 2e-6) << "node " << i + 1;
    EXPECT_NEAR(p[5], a[1], 2e-6) << "node " << i + 1;
  }
  const std::array<double, 3> sigma = square_field.stress();
  for (int k = 0; k < 3; ++k) {
    const std::vector<double>& u = t.internal_displacements[k];
    const std::array<double, 2> exact = square_field.displacement({u[0], u[1]});
    EXPECT_NEAR(u[2], exact[0], 1e-6) << "point " << k + 1;
    EXPECT_NEAR(u[3], exact[1], 1e-6) << "point " << k + 1;
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(t.internal_stresses[k][2 + c], sigma[c], 2e-5) << "point " << k + 1;
  }
}

// Displacements prescribed on both sides of node 1 (in y): one traction serves
// both sides, the value given with element 1 is the node's displacement, and the
// value given with the last element has no effect on any result.
TEST(SharedCorner, ValueGivenWithTheLastElementHasNoEffect) {
  const std::string problem = fixture("square_shared_corner.dat");
  const std::string other =
      with_line(problem, 8, "1 -0.05 0 -0.07 1 -0.05 0 -0.06  1 -0.05 0 -123.5");
  const bem_test::ProgramRun first = run(problem);
  const bem_test::ProgramRun second = run(other);
  expect_complete_run(first);
  expect_complete_run(second);
  const std::string report = first.file("r.txt");
  const std::string other_report = second.file("r.txt");
  ASSERT_NE(report.find(" RESULTS"), std::string::npos);
  EXPECT_EQ(other_report.substr(other_report.find(" RESULTS")), report.substr(report.find(" RESULTS")));

  const bem_test::ReportTables t = bem_test::report_tables(report);
  ASSERT_EQ(t.node_tractions.size(), 8u);
  EXPECT_EQ(t.nodes[0][3], -0.05);
  EXPECT_EQ(t.node_tractions[0][3], t.node_tractions[0][5]);  // y before and after node 1
  EXPECT_EQ(t.node_tractions[0][2], -0.05);                   // x before node 1: as given
}

// Lists may run over several records; each element's conditions list starts on
// a new record, and values left on the last record of a list are skipped.  The
// report is the one of the problem written one list to a line.
TEST(ProblemFile, ListsSpreadOverRecordsReadAsOneLineEach) {
  std::string spread = fixture("square.dat");
  // The break falls between two pairs of one list, and the four numbers after the twelfth are
  // surplus. If they were not skipped they would be taken as the start of the internal points
  // list.
  spread = with_line(spread, 8, "1 -0.05 1 -0.04 1 -0.05\n1 -0.04  1 -0.05 1 -0.04  0 5 0 5");
  spread = with_line(spread, 5, "0 0.1  0 -0.05\n0 0.12  0 -0.02\n0 0.14  0 0.01  1 9");
  spread = with_line(spread, 4, "2 2  1 2\n0 2  0 1  7 7");
  // The counts and the two material constants are one list as well, here over three records with a
  // surplus 9 at the end.
  spread = with_line(spread, 2, "4 3\n1.0\n0.25 9");
  const bem_test::ProgramRun one_per_line = run(fixture("square.dat"));
  const bem_test::ProgramRun r = run(spread);
  expect_complete_run(one_per_line);
  expect_complete_run(r);
  // The full files are compared, echo included, so a value read into the wrong place shows even
  // where it would hardly change the results.
  EXPECT_EQ(r.file("r.txt"), one_per_line.file("r.txt"));
}

TEST(InternalPoints, NoneMeansNoInternalTables) {
  const std::string problem = with_line(fixture("square.dat"), 2, "4 0 1.0 0.25");
  // The internal points stand at the end of the problem, so the search runs from the back and cuts
  // off everything from their list on.
  const std::string without_points = problem.substr(0, problem.rfind("1 1  0.8"));
  const bem_test::ProgramRun r = run(without_points);
  expect_complete_run(r);
  const std::vector<std::string> lines = bem_test::report_lines(r.file("r.txt"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), rule);
  // A width of 78 belongs to the traction table alone, so the closing rule must follow that table
  // at once, with no blank lines or headings between them.
  EXPECT_EQ(lines[lines.size() - 2].size(), 78u);  // the last traction line
  EXPECT_EQ(r.file("r.txt").find("INTERNAL POINTS DISPLACEMENTS"), std::string::npos);
  EXPECT_EQ(r.file("r.txt").find("INTERNAL POINTS STRESSES"), std::string::npos);
}

TEST(InternalPoints, NegativeCountWritesBothHeadingsWithoutLines) {
  // Unlike the test with a count of zero, this one leaves the list of points in the problem text.
  const std::string problem = with_line(fixture("square.dat"), 2, "4 -1 1.0 0.25");
  const bem_test::ProgramRun r = run(problem);
  expect_complete_run(r);
  const std::vector<std::string> lines = bem_test::report_lines(r.file("r.txt"));
  ASSERT_GE(lines.size(), 9u);
  // The nine lines are what the full report has from its first internal heading on, less the rows
  // of numbers: heading, blank, column titles, two blanks, heading, blank, column titles, rule.
  const std::vector<std::string> tail(lines.end() - 9, lines.end());
  EXPECT_EQ(tail[0], "  INTERNAL POINTS DISPLACEMENTS");
  EXPECT_EQ(tail[2].substr(0, 9), blanks(8) + "X");
  EXPECT_EQ(tail[5], "  INTERNAL POINTS STRESSES");
  EXPECT_EQ(tail[7].substr(0, 9), blanks(8) + "X");
  EXPECT_EQ(tail[8], rule);
}

// One element runs from node 1 through node 2 back to node 1.
TEST(OneElement, NodeOneIsItsFirstAndThirdNode) {
  const std::string problem =
      "One element\n1 0 1.0 0.3\n1 0  -1 0.5\n0 0.01 0 0 0 0.02 0 0 0 0.03 0 0\n";
  const bem_test::ProgramRun r = run(problem);
  expect_complete_run(r);
  const bem_test::ReportTables t = bem_test::report_tables(r.file("r.txt"));
  ASSERT_EQ(t.nodes.size(), 2u);
  ASSERT_EQ(t.node_tractions.size(), 2u);
  // node 1 takes the displacement given with its first-node values
  EXPECT_EQ(t.nodes[0][2], 0.01);
  EXPECT_EQ(t.nodes[1][2], 0.02);
  // displacements on both sides of node 1: one shared traction; node 2 shows its pair twice
  EXPECT_EQ(t.node_tractions[0][2], t.node_tractions[0][4]);
  EXPECT_EQ(t.node_tractions[0][3], t.node_tractions[0][5]);
  EXPECT_EQ(t.node_tractions[1][2], t.node_tractions[1][4]);
  EXPECT_EQ(t.node_tractions[1][3], t.node_tractions[1][5]);
}

// Degenerate material constants and geometry end the run through the
// floating-point exit, with the echo kept and no results.
struct Degenerate {
  const char* name;
  std::size_t line;
  const char* replacement;
  // Differs with the kind of fault: the cases below pair 131 with M6103 and 129, for 0 / 0, with
  // M6101.
  int exit_status;
  const char* diagnostic;
};

void PrintTo(const Degenerate& c, std::ostream* out) { *out << c.name; }

// These problems pass the checks on counts and codes and fail later, in the arithmetic, so the
// whole echo is expected rather than a part of it.
class DegenerateProblem : public testing::TestWithParam<Degenerate> {};

TEST_P(DegenerateProblem, EndsThroughTheFloatingPointExit) {
  const Degenerate& c = GetParam();
  const bem_test::ProgramRun r = run(with_line(fixture("square.dat"), c.line, c.replacement));
  EXPECT_EQ(r.exit_status, c.exit_status);
  EXPECT_NE(r.standard_error.find(c.diagnostic), std::string::npos) << r.standard_error;
  const std::string report = r.file("r.txt");
  EXPECT_NE(report.find("BOUNDARY CONDITIONS"), std::string::npos);
  // This holds for the internal point case too, so the internal points have to be computed before
  // the results heading is written.
  EXPECT_EQ(report.find("RESULTS"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    MaterialAndGeometry, DegenerateProblem,
    testing::Values(
        Degenerate{"zero_shear_modulus", 2, "4 3 0.0 0.25", 131, "M6103"},
        Degenerate{"poisson_ratio_one", 2, "4 3 1.0 1.0", 131, "M6103"},
        // 3 - 4 nu vanishes: the singular integration's factor is 0 / 0
        Degenerate{"poisson_ratio_three_quarters", 2, "4 3 1.0 0.75", 129, "M6101"},
        // the first element's three nodes coincide: its normal is 0 / 0
        Degenerate{"coincident_nodes", 3, "0 0  0 0  0 0  2 1", 129, "M6101"},
        // on the bottom element x = 1 + xi, y = 0: the point sits on the Gauss point
        // xi = .973906517, so r = 0 and the direction (x - xp) / r is 0 / 0 before
        // any logarithm of r is taken
        Degenerate{"internal_point_on_a_gauss_point", 9, "1.973906517 0  0.8 1.2  1.1 0.9", 129,
                  "M6101"}),
    [](const testing::TestParamInfo<Degenerate>& info) { return info.param.name; });

// ---- Circles.

// An exact solution: the displacement and the stresses (sigma x, tau xy,
// sigma y) at a point.
struct ExactSolution {
  std::function<std::array<double, 2>(Point)> displacement;
  std::function<std::array<double, 3>(Point)> stress;
};

const LinearField disc_field{0.02, 0.01, -0.004, -0.01, 0.006, 0.003, 2.0, 0.3};
const ExactSolution uniform_strain{[](Point p) { return disc_field.displacement(p); },
                                   [](Point) { return disc_field.stress(); }};

const PressurisedHole unit_hole{1.0, 1.0, 1.0};
const ExactSolution pressurised_hole{[](Point p) { return unit_hole.displacement(p); },
                                     [](Point p) { return unit_hole.stress(p); }};

// The largest error of the rows' displacements (columns 2 and 3 after x and y)
// against the exact ones, relative to the largest exact value.
double displacement_error(const bem_test::Table& rows, const ExactSolution& exact) {
  double error = 0.0, scale = 0.0;
  for (const bem_test::Row& u : rows) {
    const std::array<double, 2> ue = exact.displacement({u[0], u[1]});
    for (int d = 0; d < 2; ++d) {
      error = std::max(error, std::fabs(u[2 + d] - ue[d]));
      scale = std::max(scale, std::fabs(ue[d]));
    }
  }
  return error / scale;
}

// Largest error of the internal displacements and stresses against an exact
// solution, each relative to the largest exact value of its kind.
struct InternalErrors {
  double displacement = 0.0, stress = 0.0;
};

InternalErrors internal_errors(const bem_test::ReportTables& t, const ExactSolution& exact) {
  InternalErrors e;
  e.displacement = displacement_error(t.internal_displacements, exact);
  double s_scale = 0.0;
  for (const bem_test::Row& s : t.internal_stresses) {
    const std::array<double, 3> se = exact.stress({s[0], s[1]});
    for (int c = 0; c < 3; ++c) {
      e.stress = std::max(e.stress, std::fabs(s[2 + c] - se[c]));
      s_scale = std::max(s_scale, std::fabs(se[c]));
    }
  }
  e.stress /= s_scale;
  return e;
}

struct DiscConditions {
  const char* name;
  // Called with the element, a second index that the rules here ignore, the direction (1 for x, 2
  // for y), the point and the normal; it returns the code and the value to prescribe.
  BoundaryRule rule;
};

class DiscInUniformStrain : public testing::TestWithParam<DiscConditions> {};

TEST_P(DiscInUniformStrain, InternalPointsMatchTheLinearField) {
  const CircleProblem disc{"Disc of radius 2 in uniform strain", 8, 2.0, false, 2.0, 0.3,
                           {{0.0, 0.0}, {0.5, -0.3}, {-0.6, 0.4}, {0.2, 0.9}}};
  const bem_test::ProgramRun r = run(circle_problem_file(disc, GetParam().rule));
  expect_complete_run(r);
  const bem_test::ReportTables t = bem_test::report_tables(r.file("r.txt"));
  ASSERT_EQ(t.internal_stresses.size(), 4u);
  const InternalErrors e = internal_errors(t, uniform_strain);
  EXPECT_LT(e.displacement, 1e-3);
  EXPECT_LT(e.stress, 5e-3);
}

Condition displacement_value(std::int32_t d, Point p) {
  return {0, disc_field.displacement(p)[d - 1]};
}
Condition traction_value(std::int32_t d, Point n) { return {1, disc_field.traction(n)[d - 1]}; }

// Each rule prescribes some displacements in both x and y. That fixes the rigid motion, which
// tractions alone would leave open in a finite body, and the displacements can then be compared
// with the field. In the alternating case element 1 has a traction in x (1 + 1 is even) and a
// displacement in y, and element 2 the reverse.
INSTANTIATE_TEST_SUITE_P(
    Conditions, DiscInUniformStrain,
    testing::Values(
        DiscConditions{"displacements",
                       [](std::int32_t, std::int32_t, std::int32_t d, Point p, Point) {
                         return displacement_value(d, p);
                       }},
        // tractions on the upper half, displacements on the lower half
        DiscConditions{"halves",
                       [](std::int32_t e, std::int32_t, std::int32_t d, Point p, Point n) {
                         return e <= 4 ? traction_value(d, n) : displacement_value(d, p);
                       }},
        // x and y take turns from element to element
        DiscConditions{"alternating_directions",
                       [](std::int32_t e, std::int32_t, std::int32_t d, Point p, Point n) {
                         return (e + d) % 2 == 0 ? traction_value(d, n) : displacement_value(d, p);
                       }}),
    [](const testing::TestParamInfo<DiscConditions>& info) { return info.param.name; });

// The examples: the whole title echoed, the boundary and the internal points
// against the exact solution.
struct ExampleCase {
  const char* name;
  const char* file;
  const ExactSolution* exact;
  double node_tolerance, displacement_tolerance, stress_tolerance;
};

void PrintTo(const ExampleCase& c, std::ostream* out) { *out << c.name; }

class Example : public testing::TestWithParam<ExampleCase> {};

TEST_P(Example, MatchesTheExactSolution) {
  const ExampleCase& c = GetParam();
  const std::string problem = example(c.file);
  const bem_test::ProgramRun r = run(problem);
  expect_complete_run(r);
  // the title fits the 80 characters of the echo and stands there whole, padded with blanks
  const std::string title = problem.substr(0, problem.find('\n'));
  ASSERT_LE(title.size(), 80u);
  const std::vector<std::string> lines = bem_test::report_lines(r.file("r.txt"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], bem_test::title_line(title));
  const bem_test::ReportTables t = bem_test::report_tables(r.file("r.txt"));
  ASSERT_EQ(t.nodes.size(), 16u);
  ASSERT_EQ(t.internal_stresses.size(), 4u);
  EXPECT_LT(displacement_error(t.nodes, *c.exact), c.node_tolerance);
  const InternalErrors e = internal_errors(t, *c.exact);
  EXPECT_LT(e.displacement, c.displacement_tolerance);
  EXPECT_LT(e.stress, c.stress_tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Example,
    testing::Values(
        // the region outside a clockwise circle: the exterior correction of the diagonal
        ExampleCase{"pressurised_hole", "elastic-quadratic-hole.dat", &pressurised_hole, 4e-3, 5e-3,
                    5e-3},
        // tractions on the upper half, displacements below
        ExampleCase{"disc_in_uniform_strain", "elastic-quadratic-disc.dat", &uniform_strain, 1e-3,
                    1e-3, 1e-3}),
    [](const testing::TestParamInfo<ExampleCase>& info) { return info.param.name; });

// The pressure 1 on the hole of radius 1: the traction (x, y) at a node.
const BoundaryRule unit_pressure = [](std::int32_t, std::int32_t, std::int32_t d, Point p, Point) {
  return Condition{1, d == 1 ? p.x : p.y};
};

// The largest problem the arrays hold: 25 elements (50 nodes, 100 equations,
// 150 element values) and 20 internal points.
TEST(PressurisedHole, LargestProblemTheArraysHold) {
  const double pi = std::acos(-1.0);
  std::vector<Point> points;
  for (int k = 0; k < 20; ++k) {
    const double radius = 1.5 + 0.15 * k, angle = 2 * pi * k / 20 + 0.1;
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  const CircleProblem hole{"Pressurised hole, 25 elements", 25, 1.0, true, 1.0, 0.3, points};
  const bem_test::ProgramRun r = run(circle_problem_file(hole, unit_pressure));
  expect_complete_run(r);
  const bem_test::ReportTables t = bem_test::report_tables(r.file("r.txt"));
  ASSERT_EQ(t.nodes.size(), 50u);
  ASSERT_EQ(t.node_tractions.size(), 50u);
  ASSERT_EQ(t.internal_displacements.size(), 20u);
  const InternalErrors e = internal_errors(t, pressurised_hole);
  EXPECT_LT(e.displacement, 1e-3);
  EXPECT_LT(e.stress, 1e-3);
}

TEST(PressurisedHole, ErrorFallsUnderRefinement) {
  std::vector<InternalErrors> errors;
  for (std::int32_t elements : {4, 8, 16}) {
    const CircleProblem hole{"Pressurised hole", elements, 1.0, true, 1.0, 0.3,
                             {{1.5, 0.0}, {-0.9, 1.6}, {2.0, -2.0}}};
    const bem_test::ProgramRun r = run(circle_problem_file(hole, unit_pressure));
    expect_complete_run(r);
    errors.push_back(internal_errors(bem_test::report_tables(r.file("r.txt")), pressurised_hole));
  }
  for (std::size_t i = 1; i < errors.size(); ++i) {
    EXPECT_LT(errors[i].displacement, errors[i - 1].displacement) << i;
    EXPECT_LT(errors[i].stress, errors[i - 1].stress) << i;
  }
  EXPECT_LT(errors.back().displacement, 1e-3);
  EXPECT_LT(errors.back().stress, 1e-3);
}

}  // namespace
}  // namespace elastic_quadratic_test
