/*
 * Reads a quadratic-element problem record by record and echoes it, converting the element count
 * of the input into the node count the other steps work with. The order of the reads is the order
 * of the input, and the node count is stored only after the limits have been checked, since it
 * governs how many coordinates are read.
 */
#include "potential/quadratic/read_problem.hpp"

#include <string>

#include "common/io/list_reader.hpp"
#include "common/io/problem_lists.hpp"
#include "common/io/problem_refusals.hpp"
#include "common/io/problem_title.hpp"
#include "common/io/record_writer.hpp"
#include "potential/quadratic/run_parameters.hpp"

namespace potential_quadratic {

using bem_common::layout;
using bem_common::write_formatted;

namespace {

// The raw string literals let the quoted texts of the format stand without escapes.
const bem_common::FormatSpec data_block = layout(R"layout((/, /, 2X, "DATA", /, 2X, "NUMBER OF BOUNDARY ELEMENTS=", I3, /, 2X, "NUMBER OF INTERNAL POINTS=", I3))layout");
const bem_common::FormatSpec coordinates_heading = layout(R"layout((/, /, 2X, "BOUNDARY NODES COORDINATES", /, /, /, 4X, "NODE", 10X, "X", 18X, "Y", /))layout");
const bem_common::FormatSpec coordinates_line = layout("(5X, I3, 2(5X, E14.7))");
const bem_common::FormatSpec conditions_heading = layout(R"layout((/, /, 2X, "BOUNDARY CONDITIONS", /, /, 11X, "-----FIRST NODE------", 3X, "-----SECOND NODE-----", 3X, "-----THIRD NODE------", /, 13X, "PRESCRIBED", 14X, "PRESCRIBED", 14X, "PRESCRIBED", /, 1X, "ELEMENT", 8X, "VALUE", 7X, "CODE", 8X, "VALUE", 7X, "CODE", 8X, "VALUE", 7X, "CODE"))layout");
// Each node takes 24 columns (4 + 14 + 5 + 1), so a record is 3 + 3 + 2 + 72 = 80 columns wide.
const bem_common::FormatSpec conditions_line = layout("(3X, I3, 2X, 3(4X, E14.7, 5X, I1))");

}  // namespace

void read_problem(float* internal_x, float* internal_y, float* node_x, float* node_y,
                  std::int32_t* boundary_code, float* potential_derivative) {
  const int in = run_parameters.input_unit;
  const int out = run_parameters.output_unit;

  bem_common::read_and_echo_title(in, out);

  // Kept local because run_parameters stores nodes, not elements.
  std::int32_t element_count = 0;
  bem_common::read_list(in, element_count, run_parameters.internal_point_count);
  const std::int32_t L = run_parameters.internal_point_count;
  // Echoed as read, ahead of the checks, and in elements, not nodes.
  write_formatted(out, data_block, {element_count, L});
  // The arrays hold no more; a negative internal point count reads no points.
  bem_common::check_element_count(element_count, max_elements);
  bem_common::check_internal_point_count(L, max_internal_points);
  // Each element adds its first and middle node; its third is shared with the next element. 12
  // elements therefore give 24 nodes, and the limit of 50 elements keeps the count within
  // max_nodes.
  run_parameters.node_count = 2 * element_count;
  const std::int32_t N = run_parameters.node_count;

  // Only the N distinct nodes are read, extreme and middle ones alternating. The closing copy at N
  // + 1 is added later by assemble_system.
  bem_common::read_and_echo_coordinates(in, out, coordinates_heading, coordinates_line, N, node_x,
                                        node_y);

  write_formatted(out, conditions_heading);
  for (std::int32_t e = 1; e <= element_count; ++e) {
    // Element 2 owns slots 4, 5 and 6. Slots 3 and 4 describe the same node from its two sides, so
    // the input has a condition for each.
    const std::int32_t first = 3 * e - 2;
    const std::int32_t middle = 3 * e - 1;
    const std::int32_t third = 3 * e;
    // Code before value for each node, in the order first, middle, third. A prescribed potential
    // is stored in potential_derivative as well, and stays there until compute_internal_potentials
    // reorders the values.
    bem_common::read_list(in, boundary_code[first], potential_derivative[first],
                          boundary_code[middle], potential_derivative[middle],
                          boundary_code[third], potential_derivative[third]);
    // Here the value precedes the code, following the column heading.
    write_formatted(out, conditions_line,
                    {e, potential_derivative[first], boundary_code[first],
                     potential_derivative[middle], boundary_code[middle],
                     potential_derivative[third], boundary_code[third]});
    // Only 0 (potential) and 1 (derivative) have a meaning; another code would
    // send a slot down a path that merges into a column never exchanged.
    for (std::int32_t c = first; c <= third; ++c)
      bem_common::check_boundary_code(boundary_code[c], e, c - first + 1);
  }

  // Last in the input. L was checked against the array extent above.
  bem_common::read_internal_points(in, L, internal_x, internal_y);
}

}  // namespace potential_quadratic
