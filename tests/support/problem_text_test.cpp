// The problem writers against the programs themselves: each program reads the
// file written in its layout to the end, echoes the counts and the values as
// given and reports the internal point where it was put.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/problem_text.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/report_tables.hpp"

namespace {

using bem_test::Condition;
using bem_test::Problem;

// The unit square of four elements, and a hole of four elements inside it.
const std::vector<bem_test::Point> square = bem_test::square_points(0, 0, 1, 1);
// The outer square runs counter-clockwise and the hole clockwise, so the region between them lies
// on the left of both. Nodes 1 to 4 are the square, 5 to 8 the hole.
const std::vector<bem_test::Point> square_and_hole = {
    {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.4, 0.4}, {0.4, 0.6}, {0.6, 0.6}, {0.6, 0.4}};
// Two quadratic elements on the unit circle.
const std::vector<bem_test::Point> circle = bem_test::circle_points(1, 4);

// Gives every one of the `lists` elements or nodes the same conditions, so the echo of the last
// one is known from `list` alone.
Problem problem(const std::vector<bem_test::Point>& points, std::size_t lists,
                const std::vector<Condition>& list) {
  Problem p;
  p.title = "Written problem";
  p.points = points;
  p.conditions.assign(lists, list);
  p.internal_points = {{0.25, 1.0 / 3.0}};  // a third needs all nine digits
  // Eight points can only be the square with its hole here, whose boundaries end at nodes 4 and 8;
  // the other shapes have four points and one boundary, which is written as an empty list.
  p.last_nodes = points.size() == 8 ? std::vector<int>{4, 8} : std::vector<int>{};
  p.shear_modulus = 2.0;
  p.poisson_ratio = 0.25;
  return p;
}

struct WriterCase {
  const char* label;
  const char* program;
  std::string text;
  std::vector<std::string> echo;  // lines the data echo holds
};

// GoogleTest finds this overload by the argument's type and prints the label in its messages;
// without it the parameter would be shown as raw bytes.
void PrintTo(const WriterCase& c, std::ostream* out) { *out << c.label; }

const std::string elements = "  NUMBER OF BOUNDARY ELEMENTS =";
const std::string points_calculated = "  NUMBER OF INTERNAL POINTS WHERE THE FUNCTION IS CALCULATED =  1";

// The list length follows the layout: one condition per node for the constant potential programs,
// two for the linear element's two nodes, three for the quadratic element's three, and in the
// elastic programs twice as many, one per direction. Where a conditions line is expected it is
// that of the last element or node, so a reader that lost its place earlier would not produce it.
const std::vector<WriterCase>& writer_cases() {
  static const std::vector<WriterCase> cases = {
      {"PotentialConstant", BEM_POTENTIAL_CONSTANT,
       bem_test::potential_constant_file(problem(square, 4, {{0, 1.5}})),
       {elements + "  4", points_calculated, "    4         0            .15000E+01"}},
      {"PotentialConstantMulti", BEM_POTENTIAL_CONSTANT_MULTI,
       bem_test::potential_constant_multi_file(problem(square_and_hole, 8, {{0, 1.5}})),
       {elements + "  8", points_calculated, "  NUMBER OF DIFFERENT BOUNDARIES =  2",
        "  LAST NODE OF EACH BOUNDARY =  4,  8,"}},
      {"PotentialLinear", BEM_POTENTIAL_LINEAR,
       bem_test::potential_linear_file(problem(square, 4, {{0, 1.5}, {1, -0.25}})),
       {elements + "  4", points_calculated,
        "    4            .1500000E+01     0           -.2500000E+00     1"}},
      {"PotentialQuadratic", BEM_POTENTIAL_QUADRATIC,
       bem_test::potential_quadratic_file(problem(circle, 2, {{0, 1.5}, {0, 1.5}, {1, -0.25}})),
       {"  NUMBER OF BOUNDARY ELEMENTS=  2", "  NUMBER OF INTERNAL POINTS=  1",
        "     2        .1500000E+01     0      .1500000E+01     0     -.2500000E+00     1"}},
      {"ElasticConstant", BEM_ELASTIC_CONSTANT,
       bem_test::elastic_constant_file(problem(square_and_hole, 8, {{0, 0.0}, {1, -0.25}})),
       {elements + "  8", "  NUMBER OF INTERNAL POINTS =  1", "  SHEAR MODULUS =  .2000000E+01",
        "  POISSON RATIO =  .2500000E+00", "  NUMBER OF DIFFERENT BOUNDARIES=  2",
        "  LAST NODES OF THESE BOUNDARIES =    4    8",
        "       8          .0000000E+00        0         -.2500000E+00        1"}},
      {"ElasticQuadratic", BEM_ELASTIC_QUADRATIC,
       bem_test::elastic_quadratic_file(
           problem(circle, 2, {{0, 0.0}, {1, -0.25}, {0, 0.0}, {1, -0.25}, {0, 0.0}, {1, -0.25}})),
       {"  NUMBER OF BOUNDARY ELEMENTS=  2", "  NUMBER OF INTERNAL POINTS=  1",
        "  SHEAR MODULUS=  .2000000E+01", "  POISSON RATIO=  .2500000E+00",
        "   2     .000  0    -.250  1     .000  0    -.250  1     .000  0    -.250  1"}},
  };
  return cases;
}

class ProblemText : public testing::TestWithParam<WriterCase> {};

TEST_P(ProblemText, IsReadToTheEndByItsProgram) {
  const WriterCase& c = GetParam();
  const bem_test::ProgramRun run = bem_test::run_problem(c.program, c.text);
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_EQ(run.standard_error, "");
  const std::string report = run.file("r.txt");
  const std::vector<std::string> lines = bem_test::report_lines(report);
  // Lines are compared whole, blanks included, so an echo in the right words but the wrong columns
  // fails as well.
  for (const std::string& line : c.echo) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << report;
  }
  const bem_test::ReportTables tables = bem_test::report_tables(report);
  // One test body serves both kinds of program: when the report has no internal potentials, the
  // point is looked up in the displacements table.
  const bem_test::Table& internal = tables.internal_potentials.empty()
                                        ? tables.internal_displacements
                                        : tables.internal_potentials;
  // Fatal, because the next checks index row 0; exactly one row is expected, for the single
  // internal point.
  ASSERT_EQ(internal.size(), 1u) << report;
  // A quarter is exact in binary and in five decimal digits, so equality holds. A third is printed
  // as .33333E+00, about 3.3e-6 too low, hence the tolerance below.
  EXPECT_EQ(internal[0][0], 0.25);
  EXPECT_NEAR(internal[0][1], 1.0 / 3.0, 5e-6);  // to the report's five digits
}

// The label becomes the last part of the test's name, so labels must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    SixLayouts, ProblemText, testing::ValuesIn(writer_cases()),
    [](const testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.label); });

// Editing a text line by line.
TEST(ProblemTextLines, ReplaceOneLineAndSplitAtLineFeeds) {
  const std::string text = "title\n4 1\nlast";
  EXPECT_EQ(bem_test::text_lines(text), (std::vector<std::string>{"title", "4 1", "last"}));
  // The replacement brings its own LF, so the three lines become four; the LF that ended the old
  // line stays after the new text.
  EXPECT_EQ(bem_test::with_line(text, 2, "8 0\n9"), "title\n8 0\n9\nlast");
  EXPECT_EQ(bem_test::with_line(text, 3, "end"), "title\n4 1\nend");
  EXPECT_THROW(bem_test::with_line(text, 4, "x"), std::out_of_range);
  EXPECT_THROW(bem_test::with_line(text, 0, "x"), std::out_of_range);
}

}  // namespace
