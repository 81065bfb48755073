/*
 * Writes the report's results: one line per boundary node, then two tables for the internal points
 * if there are any, and a closing rule. It does no arithmetic, so it must run after
 * compute_internal_results has sorted the boundary values and filled the internal arrays. The
 * counts and the output unit come from run_parameters.
 */
#include "elastic/constant/write_results.hpp"

#include <cstdint>

#include "common/io/record_writer.hpp"
#include "elastic/constant/run_parameters.hpp"

namespace elastic_constant {

using bem_common::layout;
using bem_common::write_formatted;

void write_results(float* node_x, float* node_y, float* displacement, float* traction,
                   float* internal_x, float* internal_y, float* internal_stress,
                   float* internal_displacement) {
  static const bem_common::FormatSpec results_heading = layout(
      "(\" \", 79(\"*\"), /, /, 1X, \"RESULTS\", /, /, 2X, \"BOUNDARY NODES\", /, /, 6X, \"X\", "
      "12X, \"Y\", 9X, \"DISPL. X\", 5X, \"DISPL. Y\", 4X, \"TRACTION X\", 3X, \"TRACTION Y\", /)");
  // Six fields of one blank and 12 characters make 78 columns, just inside the 79 asterisks of the
  // heading.
  static const bem_common::FormatSpec node_results_line = layout("(6(1X, E12.5))");
  static const bem_common::FormatSpec internal_displacement_heading = layout(
      "(/, /, 2X, \"INTERNAL POINTS DISPLACEMENTS\", /, /, 8X, \"X\", 15X, \"Y\", 10X, "
      "\"DISPLACEMENT X\", 5X, \"DISPLACEMENT Y\")");
  static const bem_common::FormatSpec internal_displacement_line =
      layout("(2(2X, E14.7), 2(5X, E14.7))");
  static const bem_common::FormatSpec internal_stress_heading = layout(
      "(/, /, 2X, \"INTERNAL POINTS STRESSES\", /, /, 8X, \"X\", 15X, \"Y\", 12X, \"SIGMA X\", "
      "10X, \"TAU XY\", 9X, \"SIGMA Y\")");
  static const bem_common::FormatSpec internal_stress_line = layout("(5(2X, E14.7))");

  const int out = run_parameters.output_unit;
  const std::int32_t n = run_parameters.node_count;
  const std::int32_t l = run_parameters.internal_point_count;

  write_formatted(out, results_heading);
  // Both directions of a node share a line: node 3 takes slots 5 and 6 of displacement and of
  // traction. Before the sorting step these slots could hold the other quantity or a traction
  // divided by the shear modulus.
  for (std::int32_t i = 1; i <= n; ++i) {
    write_formatted(out, node_results_line,
                    {node_x[i], node_y[i], displacement[2 * i - 1], displacement[2 * i],
                     traction[2 * i - 1], traction[2 * i]});
  }
  // Without internal points both headings are left out as well, so no empty tables appear.
  if (l != 0) {
    write_formatted(out, internal_displacement_heading);
    // Coordinates have one slot per point but displacements two, so point 2 prints internal_x[2]
    // and internal_y[2] with displacement slots 3 and 4.
    for (std::int32_t k = 1; k <= l; ++k) {
      write_formatted(out, internal_displacement_line,
                      {internal_x[k], internal_y[k], internal_displacement[2 * k - 1],
                       internal_displacement[2 * k]});
    }
    write_formatted(out, internal_stress_heading);
    // The points are gone through again because the stresses form a table of their own, with the
    // coordinates repeated on each line.
    for (std::int32_t k = 1; k <= l; ++k) {
      // The three slots of a point are stored as sigma x, tau xy, sigma y, which is also the order
      // of the headings; point 2 prints slots 4, 5 and 6.
      write_formatted(out, internal_stress_line,
                      {internal_x[k], internal_y[k], internal_stress[3 * k - 2],
                       internal_stress[3 * k - 1], internal_stress[3 * k]});
    }
  }
  // Outside the condition, so the report ends with the rule whether or not there are internal
  // points.
  write_formatted(out, bem_common::rule_line);
}

}  // namespace elastic_constant
