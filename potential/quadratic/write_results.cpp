/*
 * Writes one line per boundary node in numbering order, extreme and middle nodes alternating,
 * followed by the internal points if there are any. The derivatives are taken from the element
 * slots, so an extreme node shows the values of the two elements that meet there. The boundary
 * arrays must already have been put in order by compute_internal_potentials.
 */
#include "potential/quadratic/write_results.hpp"

#include <cstdint>

#include "common/io/record_writer.hpp"
#include "potential/quadratic/run_parameters.hpp"

namespace potential_quadratic {

using bem_common::layout;
using bem_common::write_formatted;

namespace {

const bem_common::FormatSpec results_heading = layout(R"layout((" ", 79("*"), /, /, 2X, "RESULTS", /, /, 2X, "BOUNDARY NODES", /, /, 56X, "POTENTIAL DERIVATIVE", /, 9X, "X", 15X, "Y", 12X, "POTENTIAL", 6X, "BEFORE NODE", 6X, "AFTER NODE", /))layout");
// Five columns: X, Y, potential, and the derivative before and after the node.
const bem_common::FormatSpec node_results_line = layout("(5(2X, E14.5))");
const bem_common::FormatSpec internal_heading = layout(R"layout((/, /, 2X, "INTERNAL POINTS", /, /, 9X, "X", 15X, "Y", 12X, "POTENTIAL", /))layout");
const bem_common::FormatSpec internal_results_line = layout("(3(2X, E14.5))");

}  // namespace

void write_results(float* node_x, float* node_y, float* potential, float* potential_derivative,
                   float* internal_x, float* internal_y, float* internal_potential) {
  const int out = run_parameters.output_unit;
  const std::int32_t E = run_parameters.node_count / 2;
  const std::int32_t L = run_parameters.internal_point_count;
  // Short read-only name for the slot array; slot 3e - 3 + k is node k of element e.
  const float* q = potential_derivative;

  write_formatted(out, results_heading);
  // node 1: before it the last element's third node, after it element 1's first
  write_formatted(out, node_results_line, {node_x[1], node_y[1], potential[1], q[3 * E], q[1]});
  // Element 1 is written outside the loop because the slot before node 1 is 3E, where the loop's
  // 3e - 3 would give the unused slot 0.
  write_formatted(out, node_results_line, {node_x[2], node_y[2], potential[2], q[2], q[2]});
  // Element 2 writes nodes 3 and 4: node 3 with slots 3 and 4, node 4 with slot 5 twice. The third
  // node is left to the next element, and the last element's third node is node 1, already
  // written.
  for (std::int32_t e = 2; e <= E; ++e) {
    const std::int32_t extreme = 2 * e - 1;
    const std::int32_t middle = 2 * e;
    write_formatted(out, node_results_line,
                    {node_x[extreme], node_y[extreme], potential[extreme], q[3 * e - 3], q[3 * e - 2]});
    // a middle node has one slot, shown in both columns
    write_formatted(out, node_results_line,
                    {node_x[middle], node_y[middle], potential[middle], q[3 * e - 1], q[3 * e - 1]});
  }

  // Skips heading and rows together when the problem has no internal points.
  if (L != 0) {
    write_formatted(out, internal_heading);
    for (std::int32_t k = 1; k <= L; ++k)
      write_formatted(out, internal_results_line, {internal_x[k], internal_y[k], internal_potential[k]});
  }
  write_formatted(out, bem_common::rule_line);
}

}  // namespace potential_quadratic
