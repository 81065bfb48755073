#pragma once
// The several-boundaries rule of the constant-element programs: with more than one
// boundary, each boundary closes on its own first point.  Boundary k holds the
// elements boundary_last_node(k-1) + 1 (1 for k = 1) to boundary_last_node(k).
// Arrays are indexed from 1 (slot 0 unused).
#include <cstdint>

namespace bem_common {

constexpr std::int32_t max_boundaries = 5;

// A copy of the boundary list of a run; the readers refuse a boundary_count
// above max_boundaries.  The empty list (boundary_count 0) is one closed boundary.
struct BoundaryList {
  BoundaryList() = default;
  // Copies last_node[1..count], at most max_boundaries of them.
  BoundaryList(std::int32_t count, const std::int32_t* last_node);

  std::int32_t boundary_count = 0;
  std::int32_t boundary_last_node[max_boundaries + 1] = {};  // [1..boundary_count]
};

// The number of the point where element j ends.  With boundary_count of 1 or
// below: j + 1 (slot node_count + 1 holds point 1).
std::int32_t second_extreme_point(std::int32_t j, const BoundaryList& boundaries);

// After the midpoints are placed: the node of the last element of each boundary
// becomes the midpoint of its first extreme point and the boundary's first point.
// Does nothing unless boundary_count is greater than 1.
void place_boundary_closing_nodes(const BoundaryList& boundaries, const float* extreme_x,
                                  const float* extreme_y, float* node_x, float* node_y);

}  // namespace bem_common
