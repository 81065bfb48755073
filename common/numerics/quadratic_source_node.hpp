#pragma once
// Which elements of a closed boundary of quadratic elements carry a source node.
// Element e starts at node j = 2e - 1 and runs over j, j + 1, j + 2, where node
// node_count + 1 is node 1 again.
#include <cstdint>

namespace bem_common {

// Node i lies on the element that starts at node j: the product
// (i - j)((i - j - 2)((i - j - 1)(N + i - j - 2))) is 0, in 32-bit integers; the
// last factor catches node 1 as the third node of the last element (j = N - 1).
bool source_on_element(std::int32_t i, std::int32_t j, std::int32_t node_count);

// The element node that node i is there (valid where source_on_element holds):
// i - j + 1, plus node_count for node 1 on the last element, which gives 3.
std::int32_t source_local_node(std::int32_t i, std::int32_t j, std::int32_t node_count);

}  // namespace bem_common
