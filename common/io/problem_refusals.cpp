/*
 * Compares the counts, node numbers and boundary codes it is given with their allowed ranges. A
 * value in range returns without effect; any other ends the run through a message that names the
 * quantity.
 */
#include "common/io/problem_refusals.hpp"

#include <string>

#include "common/io/failure_exits.hpp"

namespace bem_common {

void check_element_count(std::int32_t count, std::int32_t largest) {
  check_range("element count", count, 1, largest);
}

void check_internal_point_count(std::int32_t count, std::int32_t largest) {
  check_at_most("internal point count", count, largest);
}

void check_boundary_count(std::int32_t count, std::int32_t largest) {
  check_at_most("boundary count", count, largest);
}

void check_boundary_last_node(std::int32_t last_node, std::int32_t boundary,
                              std::int32_t node_count) {
  // Tested first, so the text naming the boundary is built only for a refused value.
  if (last_node >= 1 && last_node <= node_count) return;
  refuse_value("last node", last_node, 1, node_count, "of boundary " + std::to_string(boundary));
}

void check_boundary_code(std::int32_t code, std::int32_t element, int node,
                         CodeDirection direction) {
  if (code == 0 || code == 1) return;
  // The empty entry at 0 lets node index the table directly: node 2 gives "second". A node outside
  // 1 to 3 adds no word instead of reading past the table.
  static const char* const node_names[] = {"", "first", "second", "third"};
  std::string which = "of element " + std::to_string(element) + " at its " +
                      (node >= 1 && node <= 3 ? node_names[node] : "") + " node";
  if (direction == CodeDirection::x) which += " in the x direction";
  if (direction == CodeDirection::y) which += " in the y direction";
  refuse_value("boundary code", code, 0, 1, which);
}

}  // namespace bem_common
