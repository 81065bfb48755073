/*
 * Prints the node table, then the internal point table if there is one, and closes with a rule
 * line. It only reads the arrays, so they must already be in final form.
 */
#include "potential/constant/write_results.hpp"

namespace potential_constant {

using bem_common::layout;
using bem_common::write_formatted;

// Carries its own row of 79 asterisks, so no rule line is written ahead of it.
const bem_common::FormatSpec results_heading = layout(
    "(\" \", 79(\"*\"), /, /, 1X, \"RESULTS\", /, /, 2X, \"BOUNDARY NODES\", /, /, 8X, \"X\", "
    "15X, \"Y\", 13X, \"POTENTIAL\", 3X, \"POTENTIAL DERIVATIVE\", /)");
// Four fields of 16 columns, 2 blanks and 14 for the number, make a line of 64; the headings are
// spaced to suit.
const bem_common::FormatSpec node_results_line = layout("(4(2X, E14.5))");
const bem_common::FormatSpec internal_heading = layout(
    "(/, /, 2X, \"INTERNAL POINTS\", /, /, 8X, \"X\", 15X, \"Y\", 13X, \"POTENTIAL\", /)");
const bem_common::FormatSpec internal_results_line = layout("(3(2X, E14.5))");

void write_results(std::int32_t node_count, std::int32_t internal_point_count, int output_unit,
                   const float* node_x, const float* node_y, const float* potential,
                   const float* potential_derivative, const float* internal_x,
                   const float* internal_y, const float* internal_potential) {
  write_formatted(output_unit, results_heading);
  for (std::int32_t i = 1; i <= node_count; ++i) {
    // Relies on the internal potential step having run: straight after the solve,
    // potential_derivative holds the unknowns of both kinds.
    write_formatted(output_unit, node_results_line,
                    {node_x[i], node_y[i], potential[i], potential_derivative[i]});
  }
  // a negative count writes the heading with no line under it
  if (internal_point_count != 0) {
    write_formatted(output_unit, internal_heading);
    for (std::int32_t k = 1; k <= internal_point_count; ++k) {
      write_formatted(output_unit, internal_results_line,
                      {internal_x[k], internal_y[k], internal_potential[k]});
    }
  }
  write_formatted(output_unit, bem_common::rule_line);
}

}  // namespace potential_constant
