/*
 * Prints the boundary node table and then, if there are internal points, their table, closing with
 * a rule line. It only formats: the potentials and derivatives must already be in their final
 * slots when it is called, and the counts come from run_parameters.
 */
#include "potential/linear/write_results.hpp"

#include <cstdint>

#include "common/io/record_writer.hpp"
#include "potential/linear/run_parameters.hpp"

namespace potential_linear {

using bem_common::layout;
using bem_common::write_formatted;

namespace {

// Each result column is 16 wide (2X plus E14.5), so the first three take 48 and the two derivative
// columns span 49 to 80. The 56X puts their shared title at 57 to 76, above both.
const bem_common::FormatSpec results_heading = layout(
    "(\" \", 79(\"*\"), /, /, 2X, \"RESULTS\", /, /, 2X, \"BOUNDARY NODES\", /, /, 56X, "
    "\"POTENTIAL DERIVATIVE\", /, 9X, \"X\", 15X, \"Y\", 12X, \"POTENTIAL\", 6X, "
    "\"BEFORE NODE\", 6X, \"AFTER NODE\", /)");
const bem_common::FormatSpec node_results_line = layout("(5(2X, E14.5))");
const bem_common::FormatSpec internal_heading = layout(
    "(/, /, 2X, \"INTERNAL POINTS\", /, /, 9X, \"X\", 15X, \"Y\", 12X, \"POTENTIAL\", /)");
const bem_common::FormatSpec internal_results_line = layout("(3(2X, E14.5))");

}  // namespace

void write_results(float* extreme_x, float* extreme_y, float* potential,
                   float* potential_derivative, float* internal_x, float* internal_y,
                   float* internal_potential) {
  const int unit = run_parameters.output_unit;
  const std::int32_t N = run_parameters.node_count;
  const std::int32_t L = run_parameters.internal_point_count;

  write_formatted(unit, results_heading);
  // BEFORE NODE: the second slot of the element that ends at the node (for node 1
  // the last element); AFTER NODE: the first slot of the element that starts there.
  write_formatted(unit, node_results_line,
                  {extreme_x[1], extreme_y[1], potential[1], potential_derivative[2 * N],
                   potential_derivative[1]});
  // Node 1 is written apart because its preceding slot is 2N; the formula 2i - 2 would give the
  // unused slot 0. Node 3, for example, takes slot 4 from the end of element 2 and slot 5 from the
  // start of element 3.
  for (std::int32_t i = 2; i <= N; ++i)
    write_formatted(unit, node_results_line,
                    {extreme_x[i], extreme_y[i], potential[i], potential_derivative[2 * i - 2],
                     potential_derivative[2 * i - 1]});

  // With no internal points the heading is left out too. A negative count would print the heading
  // and no rows.
  if (L != 0) {
    write_formatted(unit, internal_heading);
    for (std::int32_t k = 1; k <= L; ++k)
      write_formatted(unit, internal_results_line,
                      {internal_x[k], internal_y[k], internal_potential[k]});
  }
  // Written in either case, so the section ends the same way with or without internal points.
  write_formatted(unit, bem_common::rule_line);
}

}  // namespace potential_linear
