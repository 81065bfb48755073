#pragma once
// Where a potential is prescribed, the unknown of its node is a derivative.  An
// extreme node has two element_node slots, met in a fixed order, and the slot met
// second looks back at the code of the slot met first:
//
//   node 1:             slot 1 first (element 1),       slot 3E second (element E)
//   node 2e-1, e > 1:   slot 3e-3 first (element e-1),  slot 3e-2 second (element e)
//
// A middle node has one slot.  The assembly moves matrix columns by these steps
// and the reordering of the solution moves the values back by the same steps, in
// the same order.
#include <cstdint>

namespace potential_quadratic {

struct ColumnStep {
  enum class Kind {
    exchange,  // the derivative of `slot` becomes the unknown of `node`
    merge      // `slot` shares the derivative already solved for `first_slot`
  };
  Kind kind;
  std::int32_t node;        // h_matrix column, potential slot
  std::int32_t slot;        // g_matrix column, potential_derivative slot
  std::int32_t first_slot;  // for a merge: the slot of the node met first
};

// Calls action(step) for each slot whose potential is prescribed (code <= 0),
// element by element, first, middle, then third node.
template <class Action>
void for_each_column_step(std::int32_t node_count, const std::int32_t* boundary_code,
                          Action&& action) {
  const std::int32_t E = node_count / 2;
  for (std::int32_t e = 1; e <= E; ++e) {
    for (std::int32_t k = 1; k <= 3; ++k) {
      const std::int32_t c = 3 * (e - 1) + k;
      const std::int32_t n = (e == E && k == 3) ? 1 : 2 * e + k - 2;
      if (boundary_code[c] > 0) continue;  // derivative prescribed: nothing moves
      if (e == E && k == 3) {
        // rule A: node 1 seen from the last element
        if (boundary_code[1] > 0) action(ColumnStep{ColumnStep::Kind::exchange, 1, c, 0});
        else action(ColumnStep{ColumnStep::Kind::merge, 1, c, 1});
      } else if (e > 1 && k == 1 && boundary_code[3 * e - 3] != 1) {
        // rule B: node 2e-1 seen from the element that starts there
        action(ColumnStep{ColumnStep::Kind::merge, n, c, 3 * e - 3});
      } else {
        // rule C: a middle node, or the slot met first
        action(ColumnStep{ColumnStep::Kind::exchange, n, c, 0});
      }
    }
  }
}

}  // namespace potential_quadratic
