/*
 * Reads the problem in file order, echoing the data as it goes: title, parameters, extreme points,
 * boundary conditions, then internal points, which are not echoed by a layout here. Input is
 * sequential, so the calls cannot be reordered without changing the file format. The counts are
 * checked straight after they are read, since later steps use them as loop bounds and array
 * indexes. Both unit numbers must already be set in run_parameters.
 */
#include "elastic/constant/read_problem.hpp"

#include <cstdint>
#include <vector>

#include "common/io/list_reader.hpp"
#include "common/io/problem_lists.hpp"
#include "common/io/problem_refusals.hpp"
#include "common/io/problem_title.hpp"
#include "common/io/record_writer.hpp"
#include "elastic/constant/run_parameters.hpp"

namespace elastic_constant {

using bem_common::layout;
using bem_common::write_formatted;

namespace {

// The arrays are sized for these limits; a count beyond them is refused before
// any array is touched.  The boundary list is checked only where the
// several-boundaries rule reads it.
void refuse_counts_beyond_limits(const RunParameters& p) {
  // The order matters: the element count is checked before the last nodes are compared with it,
  // and the boundary count before it bounds the loop over boundary_last_node.
  bem_common::check_element_count(p.node_count, max_elements);
  bem_common::check_internal_point_count(p.internal_point_count, max_internal_points);
  bem_common::check_boundary_count(p.boundary_count, max_boundaries);
  // With a single boundary the last-node entries are not checked, so a file may leave any number
  // there.
  if (p.boundary_count > 1) {
    for (std::int32_t k = 1; k <= p.boundary_count; ++k)
      bem_common::check_boundary_last_node(p.boundary_last_node[k], k, p.node_count);
  }
}

}  // namespace

void read_problem(float* internal_x, float* internal_y, float* extreme_x, float* extreme_y,
                  std::int32_t* boundary_code, float* displacement) {
  // The layouts are static, so each one is built on the first call only.
  static const bem_common::FormatSpec echo_opening = layout("(/, \" \", 79(\"*\"))");
  static const bem_common::FormatSpec data_block = layout(
      "(/, /, \" DATA\", /, /, 2X, \"NUMBER OF BOUNDARY ELEMENTS =\", I3, /, "
      "2X, \"NUMBER OF INTERNAL POINTS =\", I3, /, 2X, \"SHEAR MODULUS =\", E14.7, /, "
      "2X, \"POISSON RATIO =\", E14.7)");
  static const bem_common::FormatSpec boundaries_block = layout(
      "(2X, \"NUMBER OF DIFFERENT BOUNDARIES=\", I3, /, "
      "2X, \"LAST NODES OF THESE BOUNDARIES =\", 5(2X, I3))");
  static const bem_common::FormatSpec coordinates_heading = layout(
      "(/, /, 2X, \"COORDINATES OF THE EXTREME POINTS OF\", \" THE BOUNDARY ELEMENTS\", /, /, "
      "4X, \"POINT\", 10X, \"X\", 18X, \"Y\")");
  static const bem_common::FormatSpec coordinates_line = layout("(5X, I3, 2(5X, E14.7))");
  static const bem_common::FormatSpec conditions_heading = layout(
      "(/, /, 2X, \"BOUNDARY CONDITIONS\", /, /, 15X, \"PRESCRIBED VALUE\", 15X, "
      "\"PRESCRIBED VALUE\", /, 5X, \"NODE\", 9X, \"X DIRECTION\", 8X, \"CODE\", 8X, "
      "\"Y DIRECTION\", 8X, \"CODE\")");
  static const bem_common::FormatSpec conditions_line =
      layout("(5X, I3, 8X, E14.7, 8X, I1, 8X, E14.7, 8X, I1)");
  RunParameters& p = run_parameters;
  const int in = p.input_unit;
  const int out = p.output_unit;

  bem_common::read_and_echo_title(in, out, echo_opening);

  // All five last-node values are read whatever boundary_count says, which keeps the shear modulus
  // and Poisson ratio in ninth and tenth place in the list.
  bem_common::read_list(in, p.node_count, p.internal_point_count, p.boundary_count,
                        p.boundary_last_node[1], p.boundary_last_node[2], p.boundary_last_node[3],
                        p.boundary_last_node[4], p.boundary_last_node[5], p.shear_modulus,
                        p.poisson_ratio);
  refuse_counts_beyond_limits(p);

  write_formatted(out, data_block,
                  {p.node_count, p.internal_point_count, p.shear_modulus, p.poisson_ratio});
  // A boundary count of 0 leaves this block out of the echo.
  if (p.boundary_count > 0) {
    // The braces make boundary_count the first value of the list, not its size. Two boundaries
    // ending at nodes 12 and 20 give the values 2, 12, 20, in the order the layout expects.
    std::vector<bem_common::FieldValue> values{p.boundary_count};
    for (std::int32_t k = 1; k <= p.boundary_count; ++k) values.emplace_back(p.boundary_last_node[k]);
    write_formatted(out, boundaries_block, values);
  }

  bem_common::read_and_echo_coordinates(in, out, coordinates_heading, coordinates_line,
                                        p.node_count, extreme_x, extreme_y);

  write_formatted(out, conditions_heading);
  // Each node gives one list: x code, x value, y code, y value. Node 3 fills slots 5 and 6.
  for (std::int32_t i = 1; i <= p.node_count; ++i) {
    bem_common::read_list(in, boundary_code[2 * i - 1], displacement[2 * i - 1],
                          boundary_code[2 * i], displacement[2 * i]);
    // The echo puts each value before its code, the reverse of the input order, to match the
    // column headings.
    write_formatted(out, conditions_line,
                    {i, displacement[2 * i - 1], boundary_code[2 * i - 1], displacement[2 * i],
                     boundary_code[2 * i]});
  }

  bem_common::read_internal_points(in, p.internal_point_count, internal_x, internal_y);
}

}  // namespace elastic_constant
