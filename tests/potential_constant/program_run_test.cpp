// Both programs run as a user runs them: the two file names on standard input,
// then the report, standard output, standard error and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/program_run.hpp"
#include "tests/support/report_matching.hpp"

namespace {

using bem_test::joined;
using bem_test::lines_mismatch;
using bem_test::report_mismatch;
using bem_test::rule_line;
using bem_test::title_line;

const std::string single_program = BEM_PROGRAM_SINGLE;
const std::string multi_program = BEM_PROGRAM_MULTI;
const std::string examples = BEM_EXAMPLES;
const std::string fixtures = BEM_FIXTURES;

const std::string console_of_a_run =
    "NAME OF INPUT FILE (MAX. 10 CHART.)\r\nNAME OF OUTPUT FILE (MAX. 10 CHART.)\r\n"
    "Stop - Program terminated.\r\n";

bem_test::ProgramRun run(const std::string& program, const std::string& problem) {
  return bem_test::run_problem(program, problem);
}

// A run that ends normally: the two prompts and the stop line, nothing on
// standard error, exit status 0.
void expect_normal_end(const bem_test::ProgramRun& result) {
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.standard_output, console_of_a_run);
  EXPECT_EQ(result.standard_error, "");
}

// Fields of two blanks and an E14.5 field, as the layouts print them.
const std::string f0 = "      .00000E+00";
const std::string f0_5 = "      .50000E+00";
const std::string f1 = "      .10000E+01";
const std::string f1_5 = "      .15000E+01";
const std::string f2 = "      .20000E+01";
const std::string f2_5 = "      .25000E+01";
const std::string f3 = "      .30000E+01";
const std::string f4 = "      .40000E+01";
const std::string f5 = "      .50000E+01";
const std::string f6 = "      .60000E+01";
const std::string f7 = "      .70000E+01";
const std::string f9 = "      .90000E+01";
const std::string f10 = "      .10000E+02";
const std::string f11 = "      .11000E+02";
const std::string f12 = "      .12000E+02";
const std::string minus_f1 = "     -.10000E+01";
const std::string minus_f2 = "     -.20000E+01";

const std::vector<std::string> data_heading{"", "", " DATA", ""};
const std::vector<std::string> coordinates_heading{
    "", "", "  COORDINATES OF THE EXTREME POINTS OF THE BOUNDARY ELEMENTS", "",
    " POINT       X               Y"};
const std::vector<std::string> conditions_heading{
    "", "", "  BOUNDARY CONDITIONS", "", "  NODE      CODE       PRESCRIBED VALUE"};
const std::vector<std::string> results_heading{
    rule_line(), "", " RESULTS", "", "  BOUNDARY NODES", "",
    "        X               Y             POTENTIAL   POTENTIAL DERIVATIVE", ""};
const std::vector<std::string> internal_heading{
    "", "", "  INTERNAL POINTS", "", "        X               Y             POTENTIAL", ""};

// The example of the README: a square 0 < x, y < 3 with u = 1 + x + 2y, the
// potential given on x = 0 and x = 3 and the derivative on y = 0 and y = 3.
TEST(WholeReport, SquareExampleOfTheOneBoundaryProgram) {
  const std::string b = "~0.15}";  // solved boundary values: 3 elements per side
  const std::string i = "~0.05}";  // internal potentials
  const std::vector<std::string> expected = joined(
      {{rule_line(),
        title_line("Square 0<x,y<3, u = 1 + x + 2y: potential on x = 0 and 3, flux on y = 0 and 3")},
       data_heading,
       {"  NUMBER OF BOUNDARY ELEMENTS = 12",
        "  NUMBER OF INTERNAL POINTS WHERE THE FUNCTION IS CALCULATED =  3"},
       coordinates_heading,
       {"    1" + f0 + f0, "    2" + f1 + f0, "    3" + f2 + f0, "    4" + f3 + f0,
        "    5" + f3 + f1, "    6" + f3 + f2, "    7" + f3 + f3, "    8" + f2 + f3,
        "    9" + f1 + f3, "   10" + f0 + f3, "   11" + f0 + f2, "   12" + f0 + f1},
       conditions_heading,
       {"    1         1           -.20000E+01", "    2         1           -.20000E+01",
        "    3         1           -.20000E+01", "    4         0            .50000E+01",
        "    5         0            .70000E+01", "    6         0            .90000E+01",
        "    7         1            .20000E+01", "    8         1            .20000E+01",
        "    9         1            .20000E+01", "   10         0            .60000E+01",
        "   11         0            .40000E+01", "   12         0            .20000E+01"},
       results_heading,
       {f0_5 + f0 + "{1.5" + b + minus_f2, f1_5 + f0 + "{2.5" + b + minus_f2,
        f2_5 + f0 + "{3.5" + b + minus_f2, f3 + f0_5 + f5 + "{1" + b,
        f3 + f1_5 + f7 + "{1" + b, f3 + f2_5 + f9 + "{1" + b,
        f2_5 + f3 + "{9.5" + b + f2, f1_5 + f3 + "{8.5" + b + f2,
        f0_5 + f3 + "{7.5" + b + f2, f0 + f2_5 + f6 + "{-1" + b,
        f0 + f1_5 + f4 + "{-1" + b, f0 + f0_5 + f2 + "{-1" + b},
       internal_heading,
       {f1 + f1 + "{4" + i, f1_5 + f1_5 + "{5.5" + i, f2 + f2_5 + "{8" + i},
       {rule_line()}});

  const auto result = run(single_program, bem_test::read_file(examples + "/potential-constant-square.dat"));
  expect_normal_end(result);
  EXPECT_EQ(report_mismatch(result.file("r.txt"), expected), "");
}

// A square 0 < x, y < 4 (8 elements, counter-clockwise) with a square hole
// 1.5 < x, y < 2.5 (4 elements, clockwise), u = 1 + x + 2y: the potential given
// outside, the derivative on the hole, whose normal points into the hole.
TEST(WholeReport, SquareWithAHoleOfTheSeveralBoundariesProgram) {
  const std::string b = "~0.3}";
  const std::string i = "~0.1}";
  const std::vector<std::string> expected = joined(
      {{rule_line(), title_line("Square 0<x,y<4 with a square hole, u = 1 + x + 2y")},
       data_heading,
       {"  NUMBER OF BOUNDARY ELEMENTS = 12",
        "  NUMBER OF INTERNAL POINTS WHERE THE FUNCTION IS CALCULATED =  2", "",
        "  NUMBER OF DIFFERENT BOUNDARIES =  2", "  LAST NODE OF EACH BOUNDARY =  8, 12,"},
       coordinates_heading,
       {"    1" + f0 + f0, "    2" + f2 + f0, "    3" + f4 + f0, "    4" + f4 + f2,
        "    5" + f4 + f4, "    6" + f2 + f4, "    7" + f0 + f4, "    8" + f0 + f2,
        "    9" + f1_5 + f1_5, "   10" + f1_5 + f2_5, "   11" + f2_5 + f2_5,
        "   12" + f2_5 + f1_5},
       conditions_heading,
       {"    1         0            .20000E+01", "    2         0            .40000E+01",
        "    3         0            .70000E+01", "    4         0            .11000E+02",
        "    5         0            .12000E+02", "    6         0            .10000E+02",
        "    7         0            .70000E+01", "    8         0            .30000E+01",
        "    9         1            .10000E+01", "   10         1           -.20000E+01",
        "   11         1           -.10000E+01", "   12         1            .20000E+01"},
       results_heading,
       // the last node of each boundary lies on the element that closes it
       {f1 + f0 + f2 + "{-2" + b, f3 + f0 + f4 + "{-2" + b, f4 + f1 + f7 + "{1" + b,
        f4 + f3 + f11 + "{1" + b, f3 + f4 + f12 + "{2" + b, f1 + f4 + f10 + "{2" + b,
        f0 + f3 + f7 + "{-1" + b, f0 + f1 + f3 + "{-1" + b, f1_5 + f2 + "{6.5" + b + f1,
        f2 + f2_5 + "{8" + b + minus_f2, f2_5 + f2 + "{7.5" + b + minus_f1,
        f2 + f1_5 + "{6" + b + f2},
       internal_heading,
       {"      .75000E+00" + f2 + "{5.75" + i, "      .32500E+01      .32500E+01{10.75" + i},
       {rule_line()}});

  const auto result = run(multi_program, bem_test::read_file(fixtures + "/square-with-hole.dat"));
  expect_normal_end(result);
  EXPECT_EQ(report_mismatch(result.file("r.txt"), expected), "");
}

// A square 0 < x, y < 2 of four elements with u = x: the derivative (0) given on
// the bottom and the top, the potential on the right (2) and the left (0).
std::string small_square(const std::string& counts, const std::string& rest = "1 1\n") {
  return "Square of four elements, u = x\n" + counts + "\n0 0  2 0  2 2  0 2\n1 0\n0 2\n1 0\n0 0\n" + rest;
}

const std::vector<std::string> small_square_echo_after_counts = joined(
    {coordinates_heading,
     {"    1" + f0 + f0, "    2" + f2 + f0, "    3" + f2 + f2, "    4" + f0 + f2},
     conditions_heading,
     {"    1         1            .00000E+00", "    2         0            .20000E+01",
      "    3         1            .00000E+00", "    4         0            .00000E+00"}});

// Four elements only: the solved values are near the exact ones, not close.
const std::vector<std::string> small_square_node_lines{
    f1 + f0 + "{1~0.1}" + f0, f2 + f1 + f2 + "{1~0.3}", f1 + f2 + "{1~0.1}" + f0,
    f0 + f1 + f0 + "{-1~0.3}"};

std::vector<std::string> small_square_report(const std::string& internal_count,
                                             const std::vector<std::string>& internal_part) {
  return joined({{rule_line(), title_line("Square of four elements, u = x")},
                 data_heading,
                 {"  NUMBER OF BOUNDARY ELEMENTS =  4",
                  "  NUMBER OF INTERNAL POINTS WHERE THE FUNCTION IS CALCULATED =" + internal_count},
                 small_square_echo_after_counts,
                 results_heading,
                 small_square_node_lines,
                 internal_part,
                 {rule_line()}});
}

TEST(InternalPoints, CountOfZeroReadsNothingAfterTheConditions) {
  // the file ends with the last condition, without a line end
  std::string problem = small_square("4 0", "");
  problem.pop_back();
  const auto result = run(single_program, problem);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.standard_error, "");
  EXPECT_EQ(report_mismatch(result.file("r.txt"), small_square_report("  0", {})), "");
}

TEST(InternalPoints, OnePointAndANegativeCount) {
  const auto one = run(single_program, small_square("4 1"));
  EXPECT_EQ(one.exit_status, 0);
  EXPECT_EQ(report_mismatch(one.file("r.txt"),
                            small_square_report("  1", joined({internal_heading, {f1 + f1 + "{1~0.02}"}}))),
            "");
  // a negative count computes no point but still writes the heading
  const auto negative = run(single_program, small_square("4 -2", "\n"));
  EXPECT_EQ(negative.exit_status, 0);
  EXPECT_EQ(negative.standard_error, "");
  EXPECT_EQ(report_mismatch(negative.file("r.txt"), small_square_report(" -2", internal_heading)), "");
}

// Only a code greater than 0 means a prescribed derivative: 2 acts as 1 and -1 as
// 0.  The echo shows 2, and -1 (too wide for its 1-column field) as "*".
TEST(BoundaryCodes, CodesOtherThanZeroAndOneAreTestedForBeingPositive) {
  std::string problem = small_square("4 0", "");
  problem.replace(problem.find("\n1 0\n0 2\n"), 9, "\n2 0\n0 2\n");
  problem.replace(problem.rfind("\n0 0\n"), 5, "\n-1 0\n");
  std::vector<std::string> expected = small_square_report("  0", {});
  for (std::string& line : expected) {
    if (line == "    1         1            .00000E+00") line = "    1         2            .00000E+00";
    if (line == "    4         0            .00000E+00") line = "    4         *            .00000E+00";
  }
  const auto result = run(single_program, problem);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.standard_error, "");
  EXPECT_EQ(report_mismatch(result.file("r.txt"), expected), "");
  // the solved values are those of codes 1 and 0, to the last digit
  const auto usual = bem_test::report_lines(run(single_program, small_square("4 0", "")).file("r.txt"));
  const auto other = bem_test::report_lines(result.file("r.txt"));
  ASSERT_EQ(other.size(), usual.size());
  const std::size_t results_start = other.size() - 13;  // rule, heading (7), 4 nodes, rule
  EXPECT_EQ(std::vector<std::string>(other.begin() + results_start, other.end()),
            std::vector<std::string>(usual.begin() + results_start, usual.end()));
}

// The same data spread over the records in other ways gives the same report.
TEST(ReadingLayout, ListsOverSeveralRecordsAndSkippedRestsOfRecords) {
  const std::string compact = bem_test::read_file(examples + "/potential-constant-square.dat");
  const std::string title = compact.substr(0, compact.find('\n'));
  std::string spread = title + "\r\n12\r\n\r\n  3\r\n";
  spread += "0 0\r\n1\r\n0   2 0 3 0\r\n3 1 3 2\r\n3 3 2 3 1 3 0 3 0 2 0 1 99 99\r\n";
  // a record that holds two nodes' pairs gives only the first: each node's list
  // begins on a record of its own
  for (const char* pair : {"1 -2", "1 -2", "1 -2", "0 5", "0 7", "0 9", "1 2", "1 2", "1 2", "0 6",
                           "0 4", "0 2"}) {
    spread += std::string(pair) + "   0 99\r\n";
  }
  spread += "1\r\n1 1.5\r\n1.5, 2 , 2.5\r\n";
  const auto expected = run(single_program, compact);
  const auto result = run(single_program, spread);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.file("r.txt"), expected.file("r.txt"));
}

TEST(ReadingLayout, TitleIsPaddedOrCutToEightyCharacters) {
  const std::string long_title(75, 'T');
  const auto result = run(single_program, small_square("4 0", "").replace(0, 30, long_title + "0123456789"));
  const auto lines = bem_test::report_lines(result.file("r.txt"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], long_title + "01234");
}

// With boundary_count 0 or below the multi program reads no last node and writes
// what the one-boundary program writes; with 1 it echoes the last node and uses none.
TEST(SeveralBoundaries, OneBoundaryGivesTheReportOfTheOneBoundaryProgram) {
  const auto single = run(single_program, small_square("4 1"));
  ASSERT_EQ(single.exit_status, 0);
  for (const char* counts : {"4 1 0", "4 1 -1", "4 1\n0"}) {
    const auto multi = run(multi_program, small_square(counts));
    EXPECT_EQ(multi.exit_status, 0) << counts;
    EXPECT_EQ(multi.standard_output, console_of_a_run) << counts;
    EXPECT_EQ(multi.file("r.txt"), single.file("r.txt")) << counts;
  }
  std::vector<std::string> with_block = bem_test::report_lines(single.file("r.txt"));
  const std::vector<std::string> block{"", "  NUMBER OF DIFFERENT BOUNDARIES =  1",
                                       "  LAST NODE OF EACH BOUNDARY = 99,"};
  with_block.insert(with_block.begin() + 8, block.begin(), block.end());
  const auto multi = run(multi_program, small_square("4 1 1 99"));
  EXPECT_EQ(multi.exit_status, 0);
  EXPECT_EQ(bem_test::report_lines(multi.file("r.txt")), with_block);
}

// Degenerate geometry ends the run through the failure exits after the echo.
TEST(FailureExits, ZeroLengthElementsAndPointsOnGaussPoints) {
  const std::string log_of_zero = "\r\nrun-time error M6202: MATH\r\n- log: SING error\r\n";
  const std::string division_by_zero =
      "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by 0\r\n";
  struct Case {
    const char* name;
    std::string problem;
    int exit_status;
    std::string standard_error;
    std::string last_report_line;
  } cases[] = {
      {"points 2 and 3 equal", "Zero length\n4 0\n0 0  2 0  2 0  0 2\n1 0\n0 2\n1 0\n0 0\n", 1,
       log_of_zero, "    4         0            .00000E+00"},
      {"one element, closing on its own point", "One element\n1 0\n1 1\n0 1\n", 1, log_of_zero,
       "    1         0            .10000E+01"},
      // the first Gauss point of the element from (-1, 0) to (1, 0) is its abscissa
      {"internal point on a Gauss point",
       "Gauss point\n4 1\n-1 0  1 0  1 2  -1 2\n1 0\n0 2\n1 0\n0 0\n0.861136317 0\n", 131,
       division_by_zero, "    4         0            .00000E+00"},
  };
  for (const Case& c : cases) {
    for (const std::string* program : {&single_program, &multi_program}) {
      std::string problem = c.problem;
      if (program == &multi_program) problem.insert(problem.find('\n', problem.find('\n') + 1), " 0");
      const auto result = run(*program, problem);
      EXPECT_EQ(result.exit_status, c.exit_status) << c.name;
      EXPECT_EQ(result.standard_error, c.standard_error) << c.name;
      const auto lines = bem_test::report_lines(result.file("r.txt"));
      ASSERT_FALSE(lines.empty()) << c.name;
      EXPECT_EQ(lines.back(), c.last_report_line) << c.name;
    }
  }
}

// A system without a usable pivot is reported on the console and the run goes
// on to a complete report: a square of side 1e-8 makes every coefficient of
// ln(1/r) smaller than the pivot tolerance.
TEST(SingularSystem, IsReportedOnTheConsoleBeforeTheStopLine) {
  const auto result =
      run(single_program, "Tiny square\n4 0\n0 0  1E-8 0  1E-8 1E-8  0 1E-8\n0 1\n0 1\n0 1\n0 1\n");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.standard_error, "");
  EXPECT_EQ(result.standard_output,
            "NAME OF INPUT FILE (MAX. 10 CHART.)\r\nNAME OF OUTPUT FILE (MAX. 10 CHART.)\r\n"
            "**** SINGULARITY IN ROW    1\r\nStop - Program terminated.\r\n");
  const auto lines = bem_test::report_lines(result.file("r.txt"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), rule_line());
  EXPECT_NE(result.file("r.txt").find(" RESULTS\r\n"), std::string::npos);
}

// Annuli with u = ln r whose internal potentials close the report: each run
// ends normally and its last lines hold the internal points with their exact
// potentials, then the closing rule.
struct AnnulusCase {
  const char* name;
  std::string problem_file;
  std::vector<std::string> last_lines;
};

void PrintTo(const AnnulusCase& c, std::ostream* out) { *out << c.name; }

class Annulus : public testing::TestWithParam<AnnulusCase> {};

TEST_P(Annulus, GivesTheLogarithmOfTheRadiusInside) {
  const AnnulusCase& c = GetParam();
  const auto result = run(multi_program, bem_test::read_file(c.problem_file));
  expect_normal_end(result);
  const auto lines = bem_test::report_lines(result.file("r.txt"));
  ASSERT_GT(lines.size(), c.last_lines.size());
  EXPECT_EQ(lines_mismatch({lines.end() - c.last_lines.size(), lines.end()}, c.last_lines), "");
}

const std::string ln_3 = "{1.09861~0.003}";
const std::string f2_12 = "      .21213E+01";
const std::string minus_f2_12 = "     -.21213E+01";
const std::string minus_f3 = "     -.30000E+01";

INSTANTIATE_TEST_SUITE_P(
    Examples, Annulus,
    testing::Values(
        // The example of the several-boundaries program: an annulus 1 < r < 2,
        // the potential given on the outer circle (32 elements, counter-clockwise)
        // and the derivative on the hole (16 elements, clockwise).
        // ln 1.25 = 0.22314, ln 1.5 = 0.40547, ln(1.2 sqrt 2) = 0.52890
        AnnulusCase{"ExampleWithTheOuterCircleFirst", examples + "/potential-constant-multi-annulus.dat",
                    {"      .12500E+01" + f0 + "{0.22314~0.01}", f0 + f1_5 + "{0.40547~0.01}",
                     "     -.12000E+01     -.12000E+01{0.52890~0.01}", rule_line()}},
        // The program at its full 100 elements: an annulus 2 < r < 4, the
        // potential ln 2 given on the hole, which is numbered first (50 elements,
        // clockwise), and the derivative 1/4 on the outer circle (50 elements,
        // counter-clockwise).  At r = 3 the potential is ln 3 at every angle.
        AnnulusCase{"HundredElementsWithTheHoleFirst", fixtures + "/annulus-hole-first.dat",
                    {f3 + f0 + ln_3, f2_12 + f2_12 + ln_3, f0 + f3 + ln_3, minus_f2_12 + f2_12 + ln_3,
                     minus_f3 + f0 + ln_3, minus_f2_12 + minus_f2_12 + ln_3, f0 + minus_f3 + ln_3,
                     f2_12 + minus_f2_12 + ln_3, rule_line()}}),
    [](const testing::TestParamInfo<AnnulusCase>& info) { return std::string(info.param.name); });

}  // namespace
