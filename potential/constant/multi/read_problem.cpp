/*
 * Reads the title, the counts with the boundary list, and then the geometry and conditions through
 * the reader shared with the one-boundary program. Counts go into run_parameters, and each is
 * checked before it is used as a loop bound or array limit. The echo follows the order of the
 * input.
 */
#include "potential/constant/multi/read_problem.hpp"

#include <vector>

#include "common/io/list_reader.hpp"
#include "common/io/problem_refusals.hpp"
#include "common/io/problem_title.hpp"
#include "potential/constant/multi/run_parameters.hpp"
#include "potential/constant/problem_reading.hpp"

namespace potential_constant_multi {

using bem_common::write_formatted;

const bem_common::FormatSpec boundaries_block = bem_common::layout(
    "(/, 2X, \"NUMBER OF DIFFERENT BOUNDARIES =\", I3, /, 2X, "
    "\"LAST NODE OF EACH BOUNDARY =\", 5(I3, \",\"))");

namespace {

// Only a rule of several boundaries uses the last nodes; each must name an element.
void check_boundary_last_nodes(const RunParameters& p) {
  // With one boundary or none the listed last nodes are left unchecked, so code that handles that
  // case must not index with them.
  if (p.boundary_count <= 1) return;
  for (std::int32_t k = 1; k <= p.boundary_count; ++k)
    bem_common::check_boundary_last_node(p.boundary_last_node[k], k, p.node_count);
}

}  // namespace

void read_problem(float* internal_x, float* internal_y, float* extreme_x, float* extreme_y,
                  std::int32_t* boundary_code, float* potential) {
  RunParameters& p = run_parameters;
  bem_common::read_and_echo_title(p.input_unit, p.output_unit);
  {
    // One list read spans the counts and the last nodes, so the checks sit between extractions and
    // end() comes only after the final value.
    bem_common::ListRead counts_list(p.input_unit);
    counts_list >> p.node_count >> p.internal_point_count;
    potential_constant::check_counts(p.node_count, p.internal_point_count);
    counts_list >> p.boundary_count;
    // before any last node is read: the list holds max_boundaries of them
    bem_common::check_boundary_count(p.boundary_count, max_boundaries);
    // A count of zero reads no last nodes and leaves the list at its initial zeros.
    for (std::int32_t k = 1; k <= p.boundary_count; ++k) counts_list >> p.boundary_last_node[k];
    counts_list.end();
  }
  // This needs node_count as well as the complete list, hence its place after the list is closed.
  check_boundary_last_nodes(p);

  write_formatted(p.output_unit, potential_constant::data_block,
                  {p.node_count, p.internal_point_count});
  // The block is left out when no boundaries are given. Otherwise the count comes first, then the
  // last nodes: two boundaries ending at 5 and 12 give the values 2, 5, 12.
  if (p.boundary_count > 0) {
    std::vector<bem_common::FieldValue> values;
    values.emplace_back(p.boundary_count);
    for (std::int32_t k = 1; k <= p.boundary_count; ++k) values.emplace_back(p.boundary_last_node[k]);
    write_formatted(p.output_unit, boundaries_block, values);
  }
  potential_constant::read_boundary_and_internal_points(
      p.node_count, p.internal_point_count, p.input_unit, p.output_unit, internal_x, internal_y,
      extreme_x, extreme_y, boundary_code, potential);
}

}  // namespace potential_constant_multi
