// What the six programs refuse, and how they say it: every refusal of every
// program, with the wording of its quantity, the value, which boundary or
// element (node and direction) it belongs to, and the limit.  A refusal ends
// the run with exit status 1 and no stop line; the report keeps the echo
// written before it.  The area suites leave these texts to this table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/problem_text.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/report_matching.hpp"

namespace {

// Small problems that each program solves; the cases change one line of them.
const std::string constant_square =
    "Square of four elements\n4 1\n0 0  1 0  1 1  0 1\n0 0\n1 0\n0 1\n1 0\n0.5 0.5\n";
const std::string multi_square =
    "Square of four elements\n4 1 0\n0 0  1 0  1 1  0 1\n0 0\n1 0\n0 1\n1 0\n0.5 0.5\n";
const std::string linear_square =
    "Square of four linear elements\n4 1\n0 0  1 0  1 1  0 1\n"
    "0 0 0 1\n0 1 0 1\n0 1 0 0\n0 0 0 0\n0.5 0.5\n";
const std::string quadratic_circle =
    "Circle of two quadratic elements\n2 1\n1 0  0 1  -1 0  0 -1\n"
    "0 1 0 0 0 -1\n0 -1 0 0 0 1\n0 0\n";
const std::string elastic_square =
    "Square of four elements\n4 0 1 0 0 0 0 0 1.0 0.3\n0 0  1 0  1 1  0 1\n"
    "0 0 0 0\n1 0 1 0\n1 0 1 0\n1 0 1 0\n";
const std::string elastic_circle =
    "Circle of two quadratic elements\n2 0 1.0 0.3\n1 0  0 1  -1 0  0 -1\n"
    "0 0 0 0 1 0 1 0 0 0 0 0\n0 0 0 0 1 0 1 0 0 0 0 0\n";

using bem_test::with_line;

// Serves the constant, multi and elastic constant cases alike, because their three base problems
// share this title. In these programs a refused count leaves the title as the last line of the
// report. A new title in one base needs its own constant.
const std::string constant_title = bem_test::title_line("Square of four elements");
// The cases append the count in three columns, "  1" or " 21". The linear program echoes both
// counts before it refuses either, so a bad element count also leaves this line last, with the
// valid count of 1 in it.
const std::string linear_counts_end =
    "  NUMBER OF INTERNAL POINTS WHERE THE FUNCTION IS CALCULATED =";

// One row of the table: a problem that is solved, the same problem with one line changed, and what
// the refused run must leave behind. The members are filled by position in refusal(), so their
// order matters there.
struct RefusalCase {
  // Becomes the last part of the test name, so it must be unique in the table and hold only
  // letters, digits and underscores, as googletest requires.
  const char* label;
  const char* program;
  std::string base;     // the problem the case changes, solved as it is
  std::string problem;
  // Held without the "- " before it and the line end after it, which the test adds when it builds
  // the whole of standard error.
  std::string refused;  // the message line after "- "
  int exit_status;
  // Shows how far the echo got. For a bad code it is the line of the refused element, complete
  // with the nodes after the bad one, so the line is written before its codes are judged. A code
  // of -1 appears there as *, while the message gives the number.
  std::string last_report_line;
};

// googletest finds this overload through the argument's namespace and prints the label when a case
// fails, instead of the bytes of the structure.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.label; }

// Every refusal ends the run with this status.
constexpr int refused_status = 1;

RefusalCase refusal(const char* label, const char* program, const std::string& base, int line,
                    const std::string& text, std::string refused, std::string last_report_line) {
  return {label, program, base, with_line(base, line, text), std::move(refused), refused_status,
          std::move(last_report_line)};
}

// Upper limits are tried one step past the largest value: 101 elements against 100, 81 against 80,
// 51 against 50, 26 against 25, and 21 internal points against 20. Lower limits are tried with 0
// or a negative number. For last nodes the upper limit is the element count of the problem itself,
// so 9 is refused with 8 elements and 5 with 4. A changed limit or wording in a program has to be
// followed here.
const std::vector<RefusalCase>& refusal_cases() {
  // Built once, at the first call, and handed out by reference. The rows copy the strings defined
  // above, which are initialised before googletest asks for the cases.
  static const std::vector<RefusalCase> cases = {
      refusal("ConstantNoElement", BEM_POTENTIAL_CONSTANT, constant_square, 2, "0 1",
              "element count 0 is below the smallest supported value 1", constant_title),
      refusal("ConstantNegativeElementCount", BEM_POTENTIAL_CONSTANT, constant_square, 2, "-4 1",
              "element count -4 is below the smallest supported value 1", constant_title),
      refusal("ConstantTooManyElements", BEM_POTENTIAL_CONSTANT, constant_square, 2, "101 1",
              "element count 101 is above the largest supported value 100", constant_title),
      refusal("ConstantTooManyInternalPoints", BEM_POTENTIAL_CONSTANT, constant_square, 2, "4 21",
              "internal point count 21 is above the largest supported value 20", constant_title),

      refusal("MultiNegativeElementCount", BEM_POTENTIAL_CONSTANT_MULTI, multi_square, 2, "-3 1 0",
              "element count -3 is below the smallest supported value 1", constant_title),
      refusal("MultiTooManyElements", BEM_POTENTIAL_CONSTANT_MULTI, multi_square, 2, "101 1 0",
              "element count 101 is above the largest supported value 100", constant_title),
      refusal("MultiTooManyInternalPoints", BEM_POTENTIAL_CONSTANT_MULTI, multi_square, 2, "4 21 0",
              "internal point count 21 is above the largest supported value 20", constant_title),
      refusal("MultiTooManyBoundaries", BEM_POTENTIAL_CONSTANT_MULTI, multi_square, 2,
              "4 1 6 1 2 3 4 4", "boundary count 6 is above the largest supported value 5",
              constant_title),
      refusal("MultiLastNodeBeyondTheElements", BEM_POTENTIAL_CONSTANT_MULTI, multi_square, 2,
              "8 1 2 2 9", "last node 9 of boundary 2 is above the largest supported value 8",
              constant_title),
      refusal("MultiLastNodeOneBeyondTheElementsOfTheProblem", BEM_POTENTIAL_CONSTANT_MULTI,
              multi_square, 2, "4 1 2 2 5",
              "last node 5 of boundary 2 is above the largest supported value 4", constant_title),
      refusal("MultiLastNodeZero", BEM_POTENTIAL_CONSTANT_MULTI, multi_square, 2, "4 1 2 0 4",
              "last node 0 of boundary 1 is below the smallest supported value 1", constant_title),
      refusal("MultiNegativeLastNodeOfAThirdBoundary", BEM_POTENTIAL_CONSTANT_MULTI, multi_square, 2,
              "4 1 3 2 3 -1", "last node -1 of boundary 3 is below the smallest supported value 1",
              constant_title),

      refusal("LinearNoElement", BEM_POTENTIAL_LINEAR, linear_square, 2, "0 1",
              "element count 0 is below the smallest supported value 1", linear_counts_end + "  1"),
      refusal("LinearNegativeElementCount", BEM_POTENTIAL_LINEAR, linear_square, 2, "-4 1",
              "element count -4 is below the smallest supported value 1", linear_counts_end + "  1"),
      refusal("LinearTooManyElements", BEM_POTENTIAL_LINEAR, linear_square, 2, "81 1",
              "element count 81 is above the largest supported value 80", linear_counts_end + "  1"),
      refusal("LinearTooManyInternalPoints", BEM_POTENTIAL_LINEAR, linear_square, 2, "4 21",
              "internal point count 21 is above the largest supported value 20",
              linear_counts_end + " 21"),
      refusal("LinearCodeAtASecondNode", BEM_POTENTIAL_LINEAR, linear_square, 5, "0 1 3 1",
              "boundary code 3 of element 2 at its second node is above the largest supported value 1",
              "    2            .1000000E+01     0            .1000000E+01     3"),
      refusal("LinearCodeAtAFirstNode", BEM_POTENTIAL_LINEAR, linear_square, 6, "2 1 0 0",
              "boundary code 2 of element 3 at its first node is above the largest supported value 1",
              "    3            .1000000E+01     2            .0000000E+00     0"),
      refusal("LinearNegativeCodeAtASecondNode", BEM_POTENTIAL_LINEAR, linear_square, 4, "0 0 -1 1",
              "boundary code -1 of element 1 at its second node is below the smallest supported value 0",
              "    1            .0000000E+00     0            .1000000E+01     *"),
      refusal("LinearNegativeCodeAtAFirstNode", BEM_POTENTIAL_LINEAR, linear_square, 7, "-1 0 0 0",
              "boundary code -1 of element 4 at its first node is below the smallest supported value 0",
              "    4            .0000000E+00     *            .0000000E+00     0"),

      refusal("QuadraticNoElement", BEM_POTENTIAL_QUADRATIC, quadratic_circle, 2, "0 1",
              "element count 0 is below the smallest supported value 1",
              "  NUMBER OF INTERNAL POINTS=  1"),
      refusal("QuadraticNegativeElementCount", BEM_POTENTIAL_QUADRATIC, quadratic_circle, 2, "-4 1",
              "element count -4 is below the smallest supported value 1",
              "  NUMBER OF INTERNAL POINTS=  1"),
      refusal("QuadraticTooManyElements", BEM_POTENTIAL_QUADRATIC, quadratic_circle, 2, "51 1",
              "element count 51 is above the largest supported value 50",
              "  NUMBER OF INTERNAL POINTS=  1"),
      refusal("QuadraticTooManyInternalPoints", BEM_POTENTIAL_QUADRATIC, quadratic_circle, 2, "2 21",
              "internal point count 21 is above the largest supported value 20",
              "  NUMBER OF INTERNAL POINTS= 21"),
      refusal("QuadraticCodeAtAThirdNode", BEM_POTENTIAL_QUADRATIC, quadratic_circle, 4,
              "0 1 0 0 2 -1",
              "boundary code 2 of element 1 at its third node is above the largest supported value 1",
              "     1        .1000000E+01     0      .0000000E+00     0     -.1000000E+01     2"),
      refusal("QuadraticCodeAtASecondNode", BEM_POTENTIAL_QUADRATIC, quadratic_circle, 5,
              "0 -1 2 0 0 1",
              "boundary code 2 of element 2 at its second node is above the largest supported value 1",
              "     2       -.1000000E+01     0      .0000000E+00     2      .1000000E+01     0"),
      refusal("QuadraticNegativeCodeAtAFirstNode", BEM_POTENTIAL_QUADRATIC, quadratic_circle, 5,
              "-1 -1 0 0 0 1",
              "boundary code -1 of element 2 at its first node is below the smallest supported value 0",
              "     2       -.1000000E+01     *      .0000000E+00     0      .1000000E+01     0"),

      refusal("ElasticConstantNoElement", BEM_ELASTIC_CONSTANT, elastic_square, 2,
              "0 0 1 0 0 0 0 0 1.0 0.3",
              "element count 0 is below the smallest supported value 1", constant_title),
      refusal("ElasticConstantTooManyElements", BEM_ELASTIC_CONSTANT, elastic_square, 2,
              "51 0 1 0 0 0 0 0 1.0 0.3",
              "element count 51 is above the largest supported value 50", constant_title),
      refusal("ElasticConstantTooManyInternalPoints", BEM_ELASTIC_CONSTANT, elastic_square, 2,
              "4 21 1 0 0 0 0 0 1.0 0.3",
              "internal point count 21 is above the largest supported value 20", constant_title),
      refusal("ElasticConstantTooManyBoundaries", BEM_ELASTIC_CONSTANT, elastic_square, 2,
              "4 0 6 1 2 3 4 4 1.0 0.3", "boundary count 6 is above the largest supported value 5",
              constant_title),
      refusal("ElasticConstantLastNodeBeyondTheElements", BEM_ELASTIC_CONSTANT, elastic_square, 2,
              "4 0 2 2 5 0 0 0 1.0 0.3",
              "last node 5 of boundary 2 is above the largest supported value 4", constant_title),
      refusal("ElasticConstantLastNodeZero", BEM_ELASTIC_CONSTANT, elastic_square, 2,
              "4 0 2 0 4 0 0 0 1.0 0.3",
              "last node 0 of boundary 1 is below the smallest supported value 1", constant_title),

      refusal("ElasticQuadraticNoElement", BEM_ELASTIC_QUADRATIC, elastic_circle, 2,
              "0 0 1.0 0.3", "element count 0 is below the smallest supported value 1",
              "  POISSON RATIO=  .3000000E+00"),
      refusal("ElasticQuadraticNegativeElementCount", BEM_ELASTIC_QUADRATIC, elastic_circle, 2,
              "-2 0 1.0 0.3", "element count -2 is below the smallest supported value 1",
              "  POISSON RATIO=  .3000000E+00"),
      refusal("ElasticQuadraticTooManyElements", BEM_ELASTIC_QUADRATIC, elastic_circle, 2,
              "26 0 1.0 0.3", "element count 26 is above the largest supported value 25",
              "  POISSON RATIO=  .3000000E+00"),
      refusal("ElasticQuadraticTooManyInternalPoints", BEM_ELASTIC_QUADRATIC, elastic_circle, 2,
              "2 21 1.0 0.3", "internal point count 21 is above the largest supported value 20",
              "  POISSON RATIO=  .3000000E+00"),
      refusal("ElasticQuadraticCodeInXAtASecondNode", BEM_ELASTIC_QUADRATIC, elastic_circle, 5,
              "0 0 0 0 3 0 1 0 0 0 0 0",
              "boundary code 3 of element 2 at its second node in the x direction is above the "
              "largest supported value 1",
              "   2     .000  0     .000  0     .000  3     .000  1     .000  0     .000  0"),
      refusal("ElasticQuadraticCodeInYAtAFirstNode", BEM_ELASTIC_QUADRATIC, elastic_circle, 4,
              "0 0 -1 0 1 0 1 0 0 0 0 0",
              "boundary code -1 of element 1 at its first node in the y direction is below the "
              "smallest supported value 0",
              "   1     .000  0     .000  *     .000  1     .000  1     .000  0     .000  0"),
      refusal("ElasticQuadraticCodeInXAtAFirstNode", BEM_ELASTIC_QUADRATIC, elastic_circle, 5,
              "2 0 0 0 1 0 1 0 0 0 0 0",
              "boundary code 2 of element 2 at its first node in the x direction is above the "
              "largest supported value 1",
              "   2     .000  2     .000  0     .000  1     .000  1     .000  0     .000  0"),
      refusal("ElasticQuadraticCodeInYAtASecondNode", BEM_ELASTIC_QUADRATIC, elastic_circle, 5,
              "0 0 0 0 1 0 2 0 0 0 0 0",
              "boundary code 2 of element 2 at its second node in the y direction is above the "
              "largest supported value 1",
              "   2     .000  0     .000  0     .000  1     .000  2     .000  0     .000  0"),
      refusal("ElasticQuadraticNegativeCodeInXAtAThirdNode", BEM_ELASTIC_QUADRATIC, elastic_circle, 4,
              "0 0 0 0 1 0 1 0 -1 0 0 0",
              "boundary code -1 of element 1 at its third node in the x direction is below the "
              "smallest supported value 0",
              "   1     .000  0     .000  0     .000  1     .000  1     .000  *     .000  0"),
      refusal("ElasticQuadraticNegativeCodeInYAtAThirdNode", BEM_ELASTIC_QUADRATIC, elastic_circle, 4,
              "0 0 0 0 1 0 1 0 0 0 -1 0",
              "boundary code -1 of element 1 at its third node in the y direction is below the "
              "smallest supported value 0",
              "   1     .000  0     .000  0     .000  1     .000  1     .000  0     .000  *"),
  };
  return cases;
}

// Adds nothing to the base class; it only ties the parameter type to the suite name that TEST_P
// and the instantiation share.
class RefusalText : public testing::TestWithParam<RefusalCase> {};

// Runs the base problem and then the changed one. The first run shows that the problem is
// otherwise acceptable and supplies the echo with which the second report is compared.
TEST_P(RefusalText, NamesTheQuantityItsPlaceTheValueAndTheLimit) {
  const RefusalCase& c = GetParam();
  // If the base were not solved, a refusal could come from something other than the changed line
  // and there would be no report to compare with, so the test ends here.
  const bem_test::ProgramRun solved = bem_test::run_problem(c.program, c.base);
  ASSERT_EQ(solved.exit_status, 0) << solved.standard_error;

  const bem_test::ProgramRun run = bem_test::run_problem(c.program, c.problem);
  EXPECT_EQ(run.exit_status, c.exit_status);
  // The whole of standard error is compared, not just a part, so a second message or a missing
  // line end fails the case too.
  EXPECT_EQ(run.standard_error, "\r\nproblem file p.dat refused\r\n- " + c.refused + "\r\n");
  // The stop line belongs to a run that reaches its end. A refused run must not print it.
  EXPECT_EQ(run.standard_output.find("Stop"), std::string::npos);

  // The echo up to the refusal: the opening and the title as in the solved
  // problem's report, the last line the one the case names.
  const std::vector<std::string> lines = bem_test::report_lines(run.file("r.txt"));
  const std::vector<std::string> solved_lines = bem_test::report_lines(solved.file("r.txt"));
  // back() on an empty vector is undefined, so an empty report has to end the test before the next
  // line.
  ASSERT_FALSE(lines.empty());
  // Equality with the last line also proves that nothing was echoed after the refusal.
  EXPECT_EQ(lines.back(), c.last_report_line);
  // Looks for the first line of the solved report that starts with the first ten characters of the
  // base, "Square of " or "Circle of ". rfind with position 0 matches only at the start of a line.
  // The number of lines before the title is therefore not fixed here.
  std::size_t title = 0;
  while (title < solved_lines.size() && solved_lines[title].rfind(c.base.substr(0, 10), 0) != 0)
    ++title;
  // Keeps the end of the range below, title + 1, within the lines of the refused report.
  ASSERT_LT(title, lines.size());
  // The comparison stops at the title because the lines after it may echo the changed numbers.
  // Between the title and the last line nothing is checked.
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + title + 1),
            std::vector<std::string>(solved_lines.begin(), solved_lines.begin() + title + 1));
}

// The label completes the test name, as in
// SixPrograms/RefusalText.NamesTheQuantityItsPlaceTheValueAndTheLimit/ConstantNoElement, which can
// be used as a filter to run one case.
INSTANTIATE_TEST_SUITE_P(
    SixPrograms, RefusalText, testing::ValuesIn(refusal_cases()),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.label); });

}  // namespace
