/*
 * Tests in integers whether a node lies on an element and finds its place there.
 */
#include "common/numerics/quadratic_source_node.hpp"

namespace bem_common {

bool source_on_element(std::int32_t i, std::int32_t j, std::int32_t node_count) {
  return (i - j) * ((i - j - 2) * ((i - j - 1) * (node_count + i - j - 2))) == 0;
}

std::int32_t source_local_node(std::int32_t i, std::int32_t j, std::int32_t node_count) {
  std::int32_t local_node = i - j + 1;
  // With 8 nodes, node 1 on the element starting at 7 gives 1 - 7 + 1 + 8 = 3.
  if (i == 1 && j == node_count - 1) local_node += node_count;
  return local_node;
}

}  // namespace bem_common
