/*
 * Prints the node displacements, the tractions on both sides of each node and the internal
 * results. Displacement has one pair per node, but traction has one per element node, so an
 * extreme node shared by two elements takes its values from both. The boundary is one closed loop,
 * which is why node 1 is handled apart from the other extreme nodes. Each value must already be in
 * the array of its own quantity.
 */
#include "elastic/quadratic/write_results.hpp"

#include <cstdint>

#include "common/io/record_writer.hpp"
#include "elastic/quadratic/run_parameters.hpp"

namespace elastic_quadratic {

namespace {

using bem_common::layout;

const bem_common::FormatSpec results_heading = layout(
    "(\" \", 79(\"*\"), /, /, 1X, \"RESULTS\", /, /, 2X, \"BOUNDARY NODES\", /, /, /, 10X, \"X\", "
    "17X, \"Y\", 11X, \"DISPLACEMENT X\", 4X, \"DISPLACEMENT Y\", /)");
const bem_common::FormatSpec node_results_line = layout("(4(4X, E14.7))");
const bem_common::FormatSpec node_traction_heading = layout(
    "(/, /, /, 28X, \"TRACTION X\", 3X, \"TRACTION Y\", 3X, \"TRACTION X\", 3X, \"TRACTION Y\", /, "
    "7X, \"X\", 12X, \"Y\", 7X, \"BEFORE NODE\", 2X, \"BEFORE NODE\", 2X, \"AFTER NODE\", 3X, "
    "\"AFTER NODE\", /)");
// Six fields of 13 characters make a line of 78.
const bem_common::FormatSpec node_traction_line = layout("(6(1X, E12.5))");
const bem_common::FormatSpec internal_displacement_heading = layout(
    "(/, /, /, 2X, \"INTERNAL POINTS DISPLACEMENTS\", /, /, 8X, \"X\", 15X, \"Y\", 9X, "
    "\"DISPLACEMENT X\", 2X, \"DISPLACEMENT Y\")");
const bem_common::FormatSpec internal_displacement_line = layout("(4(2X, E14.7))");
const bem_common::FormatSpec internal_stress_heading = layout(
    "(/, /, 2X, \"INTERNAL POINTS STRESSES\", /, /, 8X, \"X\", 15X, \"Y\", 12X, \"SIGMA X\", 10X, "
    "\"TAU XY\", 9X, \"SIGMA Y\")");
const bem_common::FormatSpec internal_stress_line = layout("(5(2X, E14.7))");

}  // namespace

void write_results(const float* node_x, const float* node_y, const float* displacement,
                   const float* traction, const float* internal_x, const float* internal_y,
                   const float* internal_stress, const float* internal_displacement) {
  const int unit = run_parameters.output_unit;
  const std::int32_t node_count = run_parameters.node_count;
  // Exact, because read_problem sets node_count to twice the number of elements.
  const std::int32_t element_count = node_count / 2;
  const std::int32_t point_count = run_parameters.internal_point_count;

  bem_common::write_formatted(unit, results_heading);
  for (std::int32_t i = 1; i <= node_count; ++i)
    bem_common::write_formatted(unit, node_results_line,
                                {node_x[i], node_y[i], displacement[2 * i - 1], displacement[2 * i]});

  bem_common::write_formatted(unit, node_traction_heading);
  // Node 1: before it the last element's third node, after it element 1's first node.
  const std::int32_t e_last = element_count;
  // With 10 elements the values before node 1 are traction[59] and traction[60]. With a single
  // element they are traction[5] and traction[6], from its own third node.
  bem_common::write_formatted(unit, node_traction_line,
                              {node_x[1], node_y[1], traction[6 * e_last - 1], traction[6 * e_last],
                               traction[1], traction[2]});
  // A middle node has one pair of values, shown in both places.
  bem_common::write_formatted(unit, node_traction_line,
                              {node_x[2], node_y[2], traction[3], traction[4], traction[3],
                               traction[4]});
  // Nodes 1 and 2 are already written, so a single element leaves nothing for this loop.
  for (std::int32_t e = 2; e <= element_count; ++e) {
    // For e = 2 this is node 3: traction[5] and traction[6] come from element 1's third node,
    // traction[7] and traction[8] from element 2's first.
    bem_common::write_formatted(unit, node_traction_line,
                                {node_x[2 * e - 1], node_y[2 * e - 1], traction[6 * e - 7],
                                 traction[6 * e - 6], traction[6 * e - 5], traction[6 * e - 4]});
    // For e = 2 this is node 4, with traction[9] and traction[10] written twice.
    bem_common::write_formatted(unit, node_traction_line,
                                {node_x[2 * e], node_y[2 * e], traction[6 * e - 3],
                                 traction[6 * e - 2], traction[6 * e - 3], traction[6 * e - 2]});
  }

  // With no internal points the two headings are left out as well, but the closing rule is still
  // written.
  if (point_count != 0) {
    bem_common::write_formatted(unit, internal_displacement_heading);
    for (std::int32_t k = 1; k <= point_count; ++k)
      bem_common::write_formatted(unit, internal_displacement_line,
                                  {internal_x[k], internal_y[k], internal_displacement[2 * k - 1],
                                   internal_displacement[2 * k]});
    bem_common::write_formatted(unit, internal_stress_heading);
    // The slots follow the order of the heading: point 2 has sigma x in slot 4, tau xy in 5 and
    // sigma y in 6.
    for (std::int32_t k = 1; k <= point_count; ++k)
      bem_common::write_formatted(unit, internal_stress_line,
                                  {internal_x[k], internal_y[k], internal_stress[3 * k - 2],
                                   internal_stress[3 * k - 1], internal_stress[3 * k]});
  }
  bem_common::write_formatted(unit, bem_common::rule_line);
}

}  // namespace elastic_quadratic
