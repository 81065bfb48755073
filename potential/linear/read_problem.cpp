/*
 * Loads one problem from the input unit in a fixed order: title, the two counts, the extreme
 * points, one condition record per element, then the internal points. The counts stay in
 * run_parameters for the later steps, and everything else goes into the caller's arrays. Both
 * counts pass their limit checks before any array is filled.
 */
#include "potential/linear/read_problem.hpp"

#include <string>

#include "common/io/list_reader.hpp"
#include "common/io/problem_lists.hpp"
#include "common/io/problem_refusals.hpp"
#include "common/io/problem_title.hpp"
#include "common/io/record_writer.hpp"
#include "potential/linear/run_parameters.hpp"

namespace potential_linear {

using bem_common::layout;
using bem_common::write_formatted;

namespace {

const bem_common::FormatSpec data_block = layout(
    "(/, /, \" DATA\", /, /, 2X, \"NUMBER OF BOUNDARY ELEMENTS =\", I3, /, 2X, "
    "\"NUMBER OF INTERNAL POINTS WHERE THE FUNCTION IS CALCULATED =\", I3)");
const bem_common::FormatSpec coordinates_heading = layout(
    "(/, /, 2X, \"COORDINATES OF THE EXTREME POINTS OF THE BOUNDARY ELEMENTS\", /, /, 2X, "
    "\"POINT\", 10X, \"X\", 18X, \"Y\")");
// One record per point: the repeat group 2(...) covers X and Y.
const bem_common::FormatSpec coordinates_line = layout("(3X, I3, 2(5X, E14.5))");
const bem_common::FormatSpec conditions_heading = layout(
    "(/, /, 2X, \"BOUNDARY CONDITIONS\", /, /, 15X, \"------FIRST NODE-----\", 9X, "
    "\"-----SECOND NODE-----\", /, 17X, \"PRESCRIBED\", 20X, \"PRESCRIBED\", /, 1X, "
    "\"ELEMENT\", 12X, \"VALUE\", 7X, \"CODE\", 14X, \"VALUE\", 7X, \"CODE\")");
// One record per element: the repeat group prints the value and code of each of its two nodes. I1
// leaves a single digit for the code, enough for 0 and 1.
const bem_common::FormatSpec conditions_line = layout("(2X, I3, 2(10X, E14.7, 5X, I1))");

}  // namespace

void read_problem(float* internal_x, float* internal_y, float* extreme_x, float* extreme_y,
                  std::int32_t* boundary_code, float* potential_derivative) {
  // Both units must already stand in run_parameters when this routine is called.
  const int in = run_parameters.input_unit;
  const int out = run_parameters.output_unit;

  bem_common::read_and_echo_title(in, out);

  bem_common::read_list(in, run_parameters.node_count, run_parameters.internal_point_count);
  const std::int32_t N = run_parameters.node_count;
  const std::int32_t L = run_parameters.internal_point_count;
  // The counts are written before they are checked, so the echo comes first even for values that
  // the checks turn down.
  write_formatted(out, data_block, {N, L});
  // The arrays hold no more; a negative internal point count reads no points.
  bem_common::check_element_count(N, max_elements);
  bem_common::check_internal_point_count(L, max_internal_points);

  bem_common::read_and_echo_coordinates(in, out, coordinates_heading, coordinates_line, N,
                                        extreme_x, extreme_y);

  write_formatted(out, conditions_heading);
  for (std::int32_t j = 1; j <= N; ++j) {
    // Conditions belong to element ends, not to nodes, so a shared node gets one from each side.
    // Element 3 fills slots 5 and 6; with N = 4 the last element fills 7 and 8, and slot 8
    // describes node 1.
    const std::int32_t first = 2 * j - 1;
    const std::int32_t second = 2 * j;
    // The input gives each code before its value, while the echo below prints the value first to
    // match its heading. The value goes into potential_derivative whatever its code, so with code
    // 0 the slot holds a potential.
    bem_common::read_list(in, boundary_code[first], potential_derivative[first],
                          boundary_code[second], potential_derivative[second]);
    write_formatted(out, conditions_line,
                    {j, potential_derivative[first], boundary_code[first],
                     potential_derivative[second], boundary_code[second]});
    // Only 0 (potential) and 1 (derivative) have a meaning; another code would
    // send a slot down a path that merges into a column never exchanged.
    bem_common::check_boundary_code(boundary_code[first], j, 1);
    bem_common::check_boundary_code(boundary_code[second], j, 2);
  }

  bem_common::read_internal_points(in, L, internal_x, internal_y);
}

}  // namespace potential_linear
