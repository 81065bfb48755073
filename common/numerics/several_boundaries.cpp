/*
 * Closes each boundary of a multi-boundary run on its own first point, both for element ends and
 * for the nodes of closing elements.
 */
#include "common/numerics/several_boundaries.hpp"

#include <algorithm>

#include "common/numerics/arithmetic.hpp"

namespace bem_common {

// Only the copying is capped: boundary_count keeps the given count, and the loops below run up to
// it, so it must not exceed max_boundaries.
BoundaryList::BoundaryList(std::int32_t count, const std::int32_t* last_node)
    : boundary_count(count) {
  const std::int32_t copied = std::min(count, max_boundaries);
  for (std::int32_t k = 1; k <= copied; ++k) boundary_last_node[k] = last_node[k];
}

// With last nodes 4 and 7, element 4 ends at point 1, element 7 at point 5, and element 5 at point
// 6.
std::int32_t second_extreme_point(std::int32_t j, const BoundaryList& boundaries) {
  if (boundaries.boundary_count > 1) {
    if (j == boundaries.boundary_last_node[1]) return 1;
    for (std::int32_t k = 2; k <= boundaries.boundary_count; ++k) {
      if (j == boundaries.boundary_last_node[k]) return boundaries.boundary_last_node[k - 1] + 1;
    }
  }
  return j + 1;
}

void place_boundary_closing_nodes(const BoundaryList& boundaries, const float* extreme_x,
                                  const float* extreme_y, float* node_x, float* node_y) {
  if (boundaries.boundary_count <= 1) return;
  const std::int32_t* last = boundaries.boundary_last_node;
  node_x[last[1]] = ((extended)extreme_x[last[1]] + extreme_x[1]) / 2.0L;
  node_y[last[1]] = ((extended)extreme_y[last[1]] + extreme_y[1]) / 2.0L;
  for (std::int32_t k = 2; k <= boundaries.boundary_count; ++k) {
    // Boundary k starts just after boundary k - 1 ends, so last nodes 4 and 7 make node 7 the
    // midpoint of points 5 and 7.
    const std::int32_t first = last[k - 1] + 1;
    node_x[last[k]] = ((extended)extreme_x[first] + extreme_x[last[k]]) / 2.0L;
    node_y[last[k]] = ((extended)extreme_y[first] + extreme_y[last[k]]) / 2.0L;
  }
}

}  // namespace bem_common
