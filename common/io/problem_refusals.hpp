#pragma once
// The values of a problem file that the programs refuse, each quantity worded
// once for all six programs, so that every diagnostic names it the same way:
//   "element count 0 is below the smallest supported value 1"
//   "last node 9 of boundary 2 is above the largest supported value 8"
//   "boundary code 2 of element 4 at its second node is above the largest supported value 1"
// A refusal ends the run through refuse_value (failure_exits.hpp).
#include <cstdint>

namespace bem_common {

// From 1 to `largest` elements.
void check_element_count(std::int32_t count, std::int32_t largest);
// At most `largest` internal points (a count of 0 or below reads none).
void check_internal_point_count(std::int32_t count, std::int32_t largest);
// At most `largest` boundaries.
void check_boundary_count(std::int32_t count, std::int32_t largest);
// The last node of `boundary` (1, 2, ...) names an element: 1 to node_count.
void check_boundary_last_node(std::int32_t last_node, std::int32_t boundary,
                              std::int32_t node_count);

// The direction of an elastic program's code; none in the potential programs.
enum class CodeDirection { none, x, y };

// A boundary code is 0 or 1.  `node` is the element's node that carries it, as
// the echo's headings count them (1 first, 2 second, 3 third).
void check_boundary_code(std::int32_t code, std::int32_t element, int node,
                         CodeDirection direction = CodeDirection::none);

}  // namespace bem_common
