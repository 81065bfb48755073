// Whole runs as a user makes them: the console dialogue, the report's lines and
// the runs that end in a failure.  What the program refuses is checked with the
// other programs' refusals, in tests/all_programs.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/problem_text.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/report_matching.hpp"
#include "tests/support/report_tables.hpp"

namespace {

std::string fixture(const std::string& name) {
  return bem_test::read_file(std::string(BEM_PROBLEMS) + "/" + name);
}

bem_test::ProgramRun run(const std::string& problem) {
  return bem_test::run_problem(BEM_PROGRAM, problem);
}

using bem_test::text_lines;

const char* const console_of_a_run =
    "NAME OF INPUT FILE (MAX. 10 CHART.)\r\nNAME OF OUTPUT FILE (MAX. 10 CHART.)\r\n"
    "Stop - Program terminated.\r\n";

// The report of the square whose corners have the derivative on one side and the
// potential on the other, against the lines of the layouts written out by hand
// with the exact solution.  A results line may differ from its exact value by the
// solver's rounding: there each field is compared as a number, to the report's
// five digits and a little more.
TEST(ProgramRun, SquareReportFollowsTheLayouts) {
  const bem_test::ProgramRun result = run(fixture("square-derivative-first.dat"));
  ASSERT_EQ(result.exit_status, 0) << result.standard_error;
  EXPECT_EQ(result.standard_error, "");
  EXPECT_EQ(result.standard_output, console_of_a_run);

  std::vector<std::string> expected = text_lines(fixture("square-derivative-first.report"));
  for (std::string& line : expected) {
    const std::vector<double> exact = bem_test::e14_5_fields(line);
    if (exact.empty()) continue;
    line.clear();
    for (double value : exact) line += bem_test::near_field(value, 1e-4 + 6e-5 * std::fabs(value));
  }
  EXPECT_EQ(bem_test::report_mismatch(result.file("r.txt"), expected), "");
}

// One element runs from node 1 through node 2 back to node 1.  Such a boundary
// encloses nothing, but the run goes through, with two node lines.
TEST(ProgramRun, SingleElementGivesTwoNodeLines) {
  const bem_test::ProgramRun result = run(
      "one element\n"
      "1 0\n"
      "0 0  2 1\n"
      "0 1.5  0 2.5  0 1.5\n");
  ASSERT_EQ(result.exit_status, 0) << result.standard_error;
  EXPECT_EQ(result.standard_output, console_of_a_run);
  const std::string report = result.file("r.txt");
  const bem_test::Table nodes = bem_test::report_tables(report).nodes;
  ASSERT_EQ(nodes.size(), 2u);
  // node 1: its potential, then the derivative slots 3 (before) and 1 (after)
  EXPECT_EQ(nodes[0][0], 0.0);
  EXPECT_EQ(nodes[0][2], 1.5);
  EXPECT_EQ(nodes[1][0], 2.0);
  EXPECT_EQ(nodes[1][2], 2.5);
  EXPECT_EQ(nodes[1][3], nodes[1][4]);
  EXPECT_EQ(nodes[0][3], nodes[0][4]);  // the two slots of node 1 share one unknown
  const std::vector<std::string> lines = bem_test::report_lines(report);
  EXPECT_EQ(lines[lines.size() - 2].size(), 80u);  // the last node line
  EXPECT_EQ(lines.back(), bem_test::rule_line());
}

// The coordinates are one list however they are spread over lines; each
// element's conditions are a list of their own, which may run over several lines
// and whose last line's extra values are skipped.
TEST(ProgramRun, ListsMayBeSpreadOverLines) {
  const std::vector<std::string> lines = text_lines(fixture("square-derivative-first.dat"));
  std::string respread = lines[0] + "\n" + lines[1] + "\n";
  for (int i = 2; i < 10; ++i) respread += lines[i] + (i % 3 == 2 ? "\n" : "  ");
  respread += "\n";
  for (int i = 10; i < 18; ++i) {
    std::istringstream conditions(lines[i]);
    std::string token, first_two, rest;
    for (int t = 0; conditions >> token; ++t) (t < 2 ? first_two : rest) += token + " ";
    respread += first_two + "\n\n" + rest + " 7 7.5 -1\n";  // an empty line, and extra values
  }
  respread += lines[18] + "\n";

  const bem_test::ProgramRun original = run(fixture("square-derivative-first.dat"));
  const bem_test::ProgramRun spread = run(respread);
  ASSERT_EQ(original.exit_status, 0) << original.standard_error;
  ASSERT_EQ(spread.exit_status, 0) << spread.standard_error;
  EXPECT_EQ(spread.file("r.txt"), original.file("r.txt"));
}

// The internal-point table appears for any count but 0; a negative count reads no
// points and gives the heading alone.
TEST(ProgramRun, InternalPointTableFollowsTheCount) {
  const std::string square = fixture("square-potential-first.dat");
  const std::string body = square.substr(square.find('\n', square.find('\n') + 1));
  const std::string without_points = body.substr(0, body.rfind("1.5 1.5"));
  // A negative count still reads an (empty) list of internal points, which takes
  // a record: the file needs one more line, here an empty one.
  struct Case {
    const char* counts;
    bool heading;
    const char* rest;
  } cases[] = {{"8 0", false, ""}, {"8 -2", true, "\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counts);
    const bem_test::ProgramRun result =
        run("square\n" + std::string(c.counts) + without_points + c.rest);
    ASSERT_EQ(result.exit_status, 0) << result.standard_error;
    const std::vector<std::string> lines = bem_test::report_lines(result.file("r.txt"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(), bem_test::rule_line());
    const std::string& before_rule = lines[lines.size() - 2];
    if (c.heading) {
      EXPECT_EQ(before_rule, "");
      EXPECT_EQ(lines[lines.size() - 3], "         X               Y            POTENTIAL");
      EXPECT_EQ(lines[lines.size() - 5], "  INTERNAL POINTS");
    } else {
      EXPECT_EQ(bem_test::e14_5_fields(before_rule).size(), 5u) << before_rule;
    }
  }
  const bem_test::ProgramRun at_end = run("square\n8 -2" + without_points);
  EXPECT_EQ(at_end.exit_status, 1);
  EXPECT_NE(at_end.standard_error.find("F6501: READ(p.dat)"), std::string::npos);
}

// With the potential prescribed on both sides of a corner, the value of the slot
// met first stands; the other one changes nothing in the results.
TEST(ProgramRun, CornerWithTwoPotentialsTakesTheSlotMetFirst) {
  const std::string square = fixture("square-potential-first.dat");
  // element 2's third node (3, 0) is met first; element 3 takes the potential at
  // its first node too, once with the same value and once with another
  const std::string right_side = "1 6   1 7.5   1 9\n";
  ASSERT_NE(square.find(right_side), std::string::npos);
  auto with_first_node = [&](const std::string& condition) {
    std::string problem = square;
    problem.replace(problem.find(right_side), right_side.size(), condition + "   1 7.5   1 9\n");
    return problem;
  };
  const std::string problem = with_first_node("0 9");
  const std::string other = with_first_node("0 -40");

  const bem_test::ProgramRun a = run(problem);
  const bem_test::ProgramRun b = run(other);
  ASSERT_EQ(a.exit_status, 0) << a.standard_error;
  ASSERT_EQ(b.exit_status, 0) << b.standard_error;
  const std::string report_a = a.file("r.txt");
  const std::string report_b = b.file("r.txt");
  const std::string results_a = report_a.substr(report_a.find("  RESULTS"));
  const std::string results_b = report_b.substr(report_b.find("  RESULTS"));
  EXPECT_EQ(results_a, results_b);
  const bem_test::Table nodes = bem_test::report_tables(report_a).nodes;
  ASSERT_EQ(nodes.size(), 16u);
  EXPECT_EQ(nodes[4][2], 9.0);            // u(3, 0), the value of element 2's slot
  EXPECT_EQ(nodes[4][3], nodes[4][4]);    // one derivative for both sides
  // the echo shows both values as read
  EXPECT_NE(report_b.find("-.4000000E+02     0"), std::string::npos);
}

// A read that fails keeps the echo written before it: the node lines come only
// after the whole coordinates list, each element's conditions line right after
// its own list.
TEST(ProgramRun, ReadFailureKeepsTheEchoWrittenSoFar) {
  const std::vector<std::string> square = text_lines(fixture("square-potential-first.dat"));
  auto first_lines = [&](std::size_t count, const std::string& last) {
    std::string text;
    for (std::size_t i = 0; i + 1 < count; ++i) text += square[i] + "\n";
    return text + last + "\n";
  };
  struct Case {
    const char* name;
    std::string problem;
    const char* failure;
    std::vector<std::string> last_lines;  // of the report
  } cases[] = {
      {"second decimal point in a coordinate", first_lines(6, "3 1.5   3 2.2.5"), "F6103",
       {"    NODE          X                  Y", ""}},
      {"file ends within element 5's conditions", first_lines(15, "0 18   0 9.5625"), "F6501",
       {" ELEMENT        VALUE       CODE        VALUE       CODE        VALUE       CODE",
        "     1        .0000000E+00     0      .5625000E+00     0      .2250000E+01     0",
        "     2        .2250000E+01     0      .5062500E+01     0      .9000000E+01     0",
        "     3        .6000000E+01     1      .7500000E+01     1      .9000000E+01     1",
        "     4        .9000000E+01     1      .1050000E+02     1      .1200000E+02     1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bem_test::ProgramRun result = run(c.problem);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_NE(result.standard_error.find(c.failure), std::string::npos) << result.standard_error;
    const std::vector<std::string> lines = bem_test::report_lines(result.file("r.txt"));
    ASSERT_GE(lines.size(), c.last_lines.size());
    const std::vector<std::string> tail(lines.end() - c.last_lines.size(), lines.end());
    EXPECT_EQ(tail, c.last_lines);
  }
}

// The derivative prescribed everywhere leaves the potential free up to a constant:
// the rows sum to zero and the last pivot fails.  The solver's message goes to
// the console, on a line of its own before the stop line, and the report is
// still written in full.
TEST(ProgramRun, SingularSystemIsReportedOnTheConsole) {
  // the sides with the derivative from each square fixture
  const std::vector<std::string> bottom_top = text_lines(fixture("square-derivative-first.dat"));
  const std::vector<std::string> right_left = text_lines(fixture("square-potential-first.dat"));
  std::string problem;
  for (std::size_t i = 0; i < bottom_top.size(); ++i) {
    const bool right_or_left = i == 12 || i == 13 || i == 16 || i == 17;
    const std::string& line = right_or_left ? right_left[i] : bottom_top[i];
    if (i >= 10 && i < 18) {
      std::istringstream conditions(line);
      std::string code, value;
      while (conditions >> code >> value) ASSERT_EQ(code, "1") << line;
    }
    problem += line + "\n";
  }

  const bem_test::ProgramRun result = run(problem);
  ASSERT_EQ(result.exit_status, 0) << result.standard_error;
  EXPECT_EQ(result.standard_error, "");
  const std::string& out = result.standard_output;
  const std::string message = "\r\n**** SINGULARITY IN ROW";
  const std::size_t at = out.find(message);
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_EQ(out.substr(at + message.size() + 5), "\r\nStop - Program terminated.\r\n") << out;
  const std::string report = result.file("r.txt");
  EXPECT_EQ(report.find("SINGULARITY"), std::string::npos);
  const bem_test::ReportTables tables = bem_test::report_tables(report);
  EXPECT_EQ(tables.nodes.size(), 16u);
  EXPECT_EQ(tables.internal_potentials.size(), 3u);
}

// Three coincident nodes (element 2): the element's normal is 0/0.
TEST(ProgramRun, ZeroLengthElementEndsWithTheInvalidOperation) {
  const bem_test::ProgramRun result = run(
      "degenerate\n"
      "3 0\n"
      "0 0  1 0  2 0  2 0  2 0  1 1\n"
      "0 1  0 1  0 1\n"
      "0 1  0 1  0 1\n"
      "0 1  0 1  0 1\n");
  EXPECT_EQ(result.exit_status, 129);
  EXPECT_NE(result.standard_error.find("M6101"), std::string::npos) << result.standard_error;
  EXPECT_NE(result.standard_error.find("floating-point error: invalid"), std::string::npos);
  // the echo was complete before the assembly
  EXPECT_NE(result.file("r.txt").find("     3        .1000000E+01     0"), std::string::npos);
}

}  // namespace
