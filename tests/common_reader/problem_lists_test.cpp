// The lists that every problem file holds: the coordinates list, read as one list
// and echoed point by point after it, and the internal points list, read only for
// a count other than 0.  Each read takes its own records; the next read begins on
// the record after the last one a list touched.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/io/list_reader.hpp"
#include "common/io/problem_lists.hpp"
#include "common/io/record_writer.hpp"
#include "common/io/units.hpp"
#include "common/io/units_test_hooks.hpp"

namespace {

constexpr int problem_unit = bem_common::problem_file_unit;
constexpr int report_unit = bem_common::report_file_unit;

class ProblemLists : public testing::Test {
 protected:
  // Starts from unconnected units, then gives the report an empty memory buffer, so what a test
  // takes from it was written since this call. The tests also call this themselves, once per case.
  void SetUp() override {
    bem_common::reset_units();
    bem_common::connect_output_memory(report_unit, "report.txt");
  }
  void TearDown() override { bem_common::reset_units(); }
  static void problem_file(const std::string& content) {
    bem_common::connect_input_text(problem_unit, content, "prob.dat");
  }
  // Reading consumes the record, so each case can ask only once. Four characters are enough to
  // match NEXT exactly, without padding.
  static std::string next_record() { return bem_common::read_text(problem_unit, 4); }
};

struct CoordinatesCase {
  const char* name;
  std::string input;
  std::int32_t point_count;
  // Element 0 holds point 1, whereas the arrays filled by the reader hold point 1 at index 1;
  // hence the i + 1 in the checks.
  std::vector<float> x, y;  // points 1, 2, ...
  std::string echo;
};

TEST_F(ProblemLists, CoordinatesAreReadAsOneListThenEchoedPointByPoint) {
  // The leading slash ends an empty record first, which is why the expected heading text begins
  // with a bare CR LF.
  const bem_common::FormatSpec heading = bem_common::layout("(/, \" POINT X Y\")");
  // Point 1 at (1, 2) gives " 1" in two columns, then "  1.0" and "  2.0" in five each.
  const bem_common::FormatSpec line = bem_common::layout("(I2, 2(F5.1))");
  const std::string head = "\r\n POINT X Y\r\n";
  const CoordinatesCase cases[] = {
      {"one point per record", "1 2\n3 4\nNEXT\n", 2, {1, 3}, {2, 4},
       head + " 1  1.0  2.0\r\n 2  3.0  4.0\r\n"},
      {"all on one record, the rest skipped", "1 2 3 4 9 9\nNEXT\n", 2, {1, 3}, {2, 4},
       head + " 1  1.0  2.0\r\n 2  3.0  4.0\r\n"},
      {"a pair split over two records", "1\n2 3\n4\nNEXT\n", 2, {1, 3}, {2, 4},
       head + " 1  1.0  2.0\r\n 2  3.0  4.0\r\n"},
      {"no points: the list still takes a record", "1 2\nNEXT\n", 0, {}, {}, head},
  };
  for (const CoordinatesCase& c : cases) {
    // The fixture runs this once per test, not per case; without the call, records and echo left
    // by one case would reach the next.
    SetUp();
    problem_file(c.input);
    // The -1 fill marks untouched elements. With at most two points, indexes 1 and 2 are filled
    // and index 3 remains as a guard.
    float x[4] = {-1, -1, -1, -1}, y[4] = {-1, -1, -1, -1};
    bem_common::read_and_echo_coordinates(problem_unit, report_unit, heading, line,
                                          c.point_count, x, y);
    for (std::size_t i = 0; i < c.x.size(); ++i) {
      EXPECT_EQ(x[i + 1], c.x[i]) << c.name << ", point " << i + 1;
      EXPECT_EQ(y[i + 1], c.y[i]) << c.name << ", point " << i + 1;
    }
    // Catches a read past the count: x[3] for two points, x[1] for none.
    EXPECT_EQ(x[c.point_count + 1], -1.0f) << c.name;
    EXPECT_EQ(bem_common::take_memory_output(report_unit), c.echo) << c.name;
    EXPECT_EQ(next_record(), "NEXT") << c.name;
  }
}

struct InternalPointsCase {
  const char* name;
  std::string input;
  std::int32_t internal_point_count;
  std::vector<float> x, y;  // internal points 1, 2, ...
  std::string next_record;
};

// The last two cases separate zero from a negative count: zero leaves the first record for the
// next read, while -3 stores nothing yet uses up "1 2".
TEST_F(ProblemLists, InternalPointsAreReadForAnyCountButZero) {
  const InternalPointsCase cases[] = {
      {"two points over two records", "1 2 3\n4\nNEXT\n", 2, {1, 3}, {2, 4}, "NEXT"},
      {"a count of 0 reads nothing", "NEXT\n", 0, {}, {}, "NEXT"},
      {"a negative count reads an empty list", "1 2\nNEXT\n", -3, {}, {}, "NEXT"},
  };
  for (const InternalPointsCase& c : cases) {
    SetUp();
    problem_file(c.input);
    float x[4] = {-1, -1, -1, -1}, y[4] = {-1, -1, -1, -1};
    bem_common::read_internal_points(problem_unit, c.internal_point_count, x, y);
    for (std::size_t k = 0; k < c.x.size(); ++k) {
      EXPECT_EQ(x[k + 1], c.x[k]) << c.name << ", point " << k + 1;
      EXPECT_EQ(y[k + 1], c.y[k]) << c.name << ", point " << k + 1;
    }
    // Indexed by the number of expected points, because a count of -3 would give index -2, outside
    // the array.
    EXPECT_EQ(x[c.x.size() + 1], -1.0f) << c.name;
    // Unlike the coordinates, these points are not echoed, so the connected report must still be
    // empty.
    EXPECT_EQ(bem_common::take_memory_output(report_unit), "") << c.name;
    EXPECT_EQ(next_record(), c.next_record) << c.name;
  }
}

}  // namespace
