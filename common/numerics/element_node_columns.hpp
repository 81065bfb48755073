#pragma once
// The element_node columns of the programs with linear and quadratic elements.
//
// An element_node slot is the place of one boundary value of a node as one
// element sees it.  An extreme node lies on two elements and so has two slots
// per direction, one on either side, which may carry different codes and values
// (at a corner); a middle node has one.  boundary_code, the prescribed values
// and the g_matrix columns are indexed by slot.  Element e owns D K consecutive
// slots (K nodes, 2 or 3; D directions, 1 for a potential, 2 for a
// displacement): slot D(K(e-1) + k-1) + d for its k-th node and direction d.
//
// The unknown of a node has one column per direction: D((K-1)(e-1) + k-1) + d,
// and the last node of the last element is node 1.  Where the primary variable
// is prescribed, the unknown of the node is the secondary one; the two slots of
// an extreme node are met in a fixed order, and the slot met second looks back
// at the code of the slot met first.
//
// The assembly moves matrix columns by these steps and the reordering of the
// solution moves the values back by the same steps, in the same order.
#include <cstdint>

#include "common/numerics/column_matrix.hpp"

namespace bem_common {

struct ElementNodeSlots {
  std::int32_t nodes_per_element;  // 2 or 3
  std::int32_t element_count;
  std::int32_t directions = 1;     // 1 for a potential, 2 for a displacement
};

struct ColumnStep {
  enum class Kind {
    exchange,  // the secondary value of `slot` becomes the unknown of column `node`
    merge      // `slot` shares the unknown already solved for `first_slot`
  };
  Kind kind;
  std::int32_t node;        // the unknown's column (a potential or displacement slot)
  std::int32_t slot;        // the element_node slot (of boundary_code and g_matrix)
  std::int32_t first_slot;  // for a merge: the slot of the node met first
};

// The step of the slot of element e, node k, direction d, whose code is 0 or
// below; the first of these that fits:
//   - node 1 seen from the last element merges into the slot met first
//     (element 1's), or is exchanged when that one's code is above 0;
//   - an element's first node merges into the previous element's slot of the
//     same node, unless that one's code is 1;
//   - every other slot is exchanged.
ColumnStep column_step(const ElementNodeSlots& slots, std::int32_t e, std::int32_t k,
                       std::int32_t d, const std::int32_t* boundary_code);

// Calls action(step) for each slot whose code is 0 or below, in slot order.
template <class Action>
void for_each_column_step(const ElementNodeSlots& slots, const std::int32_t* boundary_code,
                          Action&& action) {
  for (std::int32_t e = 1; e <= slots.element_count; ++e)
    for (std::int32_t k = 1; k <= slots.nodes_per_element; ++k)
      for (std::int32_t d = 1; d <= slots.directions; ++d) {
        const std::int32_t c =
            slots.directions * (slots.nodes_per_element * (e - 1) + (k - 1)) + d;
        if (boundary_code[c] > 0) continue;  // secondary value prescribed: nothing moves
        action(column_step(slots, e, k, d, boundary_code));
      }
}

// Moves the columns of every step over rows 1..row_count: an exchange puts
// -(g x scale) into the node's h column and -h into g, a merge takes g x scale
// off the node's h column and clears g; g x scale is evaluated in extended
// precision.  The potential programs pass 1.0f, which leaves g exact.
void move_prescribed_columns(const ElementNodeSlots& slots, const std::int32_t* boundary_code,
                             const ColumnMatrix& h, const ColumnMatrix& g, std::int32_t row_count,
                             float scale);

// Potential programs: undoes the column steps in the same order, so that a copy for a merged slot
// takes the derivative its first slot has just received.
void reorder_boundary_values(const ElementNodeSlots& slots, const std::int32_t* boundary_code,
                             float* potential, float* potential_derivative);

}  // namespace bem_common
