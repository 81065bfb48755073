// The several-boundaries rule on its own: where each element ends and where the
// node of the element closing each boundary lies, for lists the programs use as
// they stand (ascending or not, with equal entries, ending before the last element).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/numerics/several_boundaries.hpp"

namespace {

using bem_common::BoundaryList;

struct ListCase {
  const char* name;
  std::int32_t boundary_count;
  std::vector<std::int32_t> last_nodes;  // boundary_last_node(1), (2), ...
  std::int32_t element_count;
  std::vector<std::int32_t> second_points;  // expected end point of element 1, 2, ...
};

std::vector<std::int32_t> indexed_from_one(const std::vector<std::int32_t>& values) {
  std::vector<std::int32_t> slots(6, 0);
  for (std::size_t k = 0; k < values.size(); ++k) slots[k + 1] = values[k];
  return slots;
}

TEST(SeveralBoundariesRule, SecondExtremePointOfEveryElement) {
  const ListCase cases[] = {
      {"no list", 0, {}, 4, {2, 3, 4, 5}},
      {"negative count", -1, {}, 4, {2, 3, 4, 5}},
      // one boundary: the last node is not used, whatever it holds
      {"one boundary", 1, {2}, 4, {2, 3, 4, 5}},
      {"outer 1-8, hole 9-12", 2, {8, 12}, 12, {2, 3, 4, 5, 6, 7, 8, 1, 10, 11, 12, 9}},
      {"three boundaries", 3, {3, 6, 9}, 9, {2, 3, 1, 5, 6, 4, 8, 9, 7}},
      // elements after the last boundary of the list end at the next point
      {"list ends before the last element", 2, {3, 5}, 7, {2, 3, 1, 5, 4, 7, 8}},
      // each entry closes on the point after the previous entry of the list
      {"not ascending", 2, {5, 2}, 6, {2, 6, 4, 5, 1, 7}},
      // equal entries: the first match decides
      {"equal entries", 3, {3, 3, 5}, 5, {2, 3, 1, 5, 4}},
      // a boundary of one element ends at its own first point (zero length)
      {"boundary of one element", 2, {3, 4}, 4, {2, 3, 1, 4}},
  };
  for (const ListCase& c : cases) {
    const std::vector<std::int32_t> last = indexed_from_one(c.last_nodes);
    const BoundaryList boundaries{c.boundary_count, last.data()};
    for (std::int32_t j = 1; j <= c.element_count; ++j) {
      EXPECT_EQ(bem_common::second_extreme_point(j, boundaries), c.second_points[j - 1])
          << c.name << ", element " << j;
    }
  }
}

// Points k at (k, 10 k) (slot 0 unused), nodes preset to -1: only the nodes of
// the closing elements change, each to the midpoint of its element's two ends.
TEST(SeveralBoundariesRule, ClosingNodesAreTheMidpointsOfTheClosingElements) {
  struct NodeCase {
    const char* name;
    std::int32_t boundary_count;
    std::vector<std::int32_t> last_nodes;
    std::vector<float> node_x;  // expected nodes 1 to 6 (node_y is 10 times node_x)
  } cases[] = {
      {"one boundary: nothing changes", 1, {3}, {-1, -1, -1, -1, -1, -1}},
      {"no list: nothing changes", 0, {}, {-1, -1, -1, -1, -1, -1}},
      // element 3 from point 3 to point 1, element 6 from point 6 to point 4
      {"two boundaries", 2, {3, 6}, {-1, -1, 2.0f, -1, -1, 5.0f}},
      // element 5 from point 5 to 1; element 2 from point 2 to point 6
      {"not ascending", 2, {5, 2}, {-1, 4.0f, -1, -1, 3.0f, -1}},
      // node 3 is set first from points 3 and 1, then, by the last of the equal
      // entries, from points 4 and 3; node 5 from points 4 and 5
      {"equal entries: the last decides", 3, {3, 3, 5}, {-1, -1, 3.5f, -1, 4.5f, -1}},
  };
  for (const NodeCase& c : cases) {
    const std::vector<std::int32_t> last = indexed_from_one(c.last_nodes);
    const BoundaryList boundaries{c.boundary_count, last.data()};
    float extreme_x[8], extreme_y[8], node_x[7], node_y[7];
    for (int k = 0; k < 8; ++k) {
      extreme_x[k] = static_cast<float>(k);
      extreme_y[k] = 10.0f * k;
    }
    for (int k = 0; k < 7; ++k) node_x[k] = node_y[k] = -1.0f;
    bem_common::place_boundary_closing_nodes(boundaries, extreme_x, extreme_y, node_x, node_y);
    for (int j = 1; j <= 6; ++j) {
      EXPECT_EQ(node_x[j], c.node_x[j - 1]) << c.name << ", node " << j;
      EXPECT_EQ(node_y[j], c.node_x[j - 1] < 0 ? -1.0f : 10.0f * c.node_x[j - 1])
          << c.name << ", node " << j;
    }
  }
}

}  // namespace
