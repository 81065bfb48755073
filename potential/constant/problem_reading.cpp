/*
 * Holds the report formats and the input steps common to both constant-element programs. The
 * caller reads the counts and passes them to check_counts first, since the reading routine loops
 * up to them without testing the array capacities itself. Input is consumed strictly in file
 * order: extreme points, conditions, internal points.
 */
#include "potential/constant/problem_reading.hpp"

#include "common/io/list_reader.hpp"
#include "common/io/problem_lists.hpp"
#include "common/io/problem_refusals.hpp"
#include "potential/constant/run_parameters.hpp"

namespace potential_constant {

using bem_common::layout;
using bem_common::write_formatted;

const bem_common::FormatSpec data_block = layout(
    "(/, /, \" DATA\", /, /, 2X, \"NUMBER OF BOUNDARY ELEMENTS =\", I3, /, 2X, "
    "\"NUMBER OF INTERNAL POINTS WHERE THE FUNCTION IS CALCULATED =\", I3)");
const bem_common::FormatSpec coordinates_heading = layout(
    "(/, /, 2X, \"COORDINATES OF THE EXTREME POINTS OF THE BOUNDARY ELEMENTS\", /, /, 1X, "
    "\"POINT\", 7X, \"X\", 15X, \"Y\")");
// The repeated group prints the x and y of one point after its number.
const bem_common::FormatSpec coordinates_line = layout("(2X, I3, 2(2X, E14.5))");
const bem_common::FormatSpec conditions_heading = layout(
    "(/, /, 2X, \"BOUNDARY CONDITIONS\", /, /, 2X, \"NODE\", 6X, \"CODE\", 7X, "
    "\"PRESCRIBED VALUE\")");
// The code has a single column, which fits the digits 0 to 9.
const bem_common::FormatSpec conditions_line = layout("(2X, I3, 9X, I1, 8X, E14.5)");

// The limits are 100 elements and 20 internal points, the sizes behind the arrays of
// ProblemArrays.
void check_counts(std::int32_t node_count, std::int32_t internal_point_count) {
  bem_common::check_element_count(node_count, max_elements);
  bem_common::check_internal_point_count(internal_point_count, max_internal_points);
}

void read_boundary_and_internal_points(std::int32_t node_count,
                                       std::int32_t internal_point_count, int input_unit,
                                       int output_unit, float* internal_x, float* internal_y,
                                       float* extreme_x, float* extreme_y,
                                       std::int32_t* boundary_code, float* potential) {
  bem_common::read_and_echo_coordinates(input_unit, output_unit, coordinates_heading,
                                        coordinates_line, node_count, extreme_x, extreme_y);

  write_formatted(output_unit, conditions_heading);
  // Each node's line is echoed before the next is read. The prescribed value goes into potential
  // whatever the code says, so at this stage potential[i] need not be a potential.
  for (std::int32_t i = 1; i <= node_count; ++i) {
    bem_common::read_list(input_unit, boundary_code[i], potential[i]);
    write_formatted(output_unit, conditions_line, {i, boundary_code[i], potential[i]});
  }

  bem_common::read_internal_points(input_unit, internal_point_count, internal_x, internal_y);
}

}  // namespace potential_constant
