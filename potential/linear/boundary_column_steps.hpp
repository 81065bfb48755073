#pragma once
// Where a potential is prescribed, the unknown of its node is a derivative.  The
// two element_node slots of a node are met in a fixed order, and the slot met
// second looks back at the code of the slot met first:
//
//   node 1:      slot 1 first (element 1),        slot 2N second (element N)
//   node n > 1:  slot 2n-2 first (element n-1),   slot 2n-1 second (element n)
//
// The assembly moves matrix columns by these steps and the reordering of the
// solution moves the values back by the same steps, in the same order.
#include <cstdint>

namespace potential_linear {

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
// element by element, first node before second node.
template <class Action>
void for_each_column_step(std::int32_t node_count, const std::int32_t* boundary_code,
                          Action&& action) {
  const std::int32_t N = node_count;
  for (std::int32_t e = 1; e <= N; ++e) {
    for (std::int32_t m = 1; m <= 2; ++m) {
      const std::int32_t c = 2 * (e - 1) + m;
      const std::int32_t n = (e == N && m == 2) ? 1 : e + m - 1;
      if (boundary_code[c] > 0) continue;  // derivative prescribed: nothing moves
      if (e == N && m == 2) {
        // rule A: node 1 seen from the last element
        if (boundary_code[1] > 0) action(ColumnStep{ColumnStep::Kind::exchange, 1, c, 0});
        else action(ColumnStep{ColumnStep::Kind::merge, 1, c, 1});
      } else if (e > 1 && m == 1) {
        // rule B: node e seen from the element that starts there
        if (boundary_code[2 * e - 2] == 1) action(ColumnStep{ColumnStep::Kind::exchange, e, c, 0});
        else action(ColumnStep{ColumnStep::Kind::merge, e, c, 2 * e - 2});
      } else {
        // rule C: the slot met first
        action(ColumnStep{ColumnStep::Kind::exchange, n, c, 0});
      }
    }
  }
}

}  // namespace potential_linear
