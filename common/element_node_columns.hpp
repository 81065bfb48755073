#pragma once
// The element_node columns of the potential programs with linear and quadratic
// elements.  Element e owns the slots S(e-1)+1 .. S e of boundary_code,
// potential_derivative and g_matrix (S = 2 for linear, 3 for quadratic
// elements); its k-th slot belongs to node (S-1)(e-1)+k, and the last slot of
// the last element to node 1.  Where a potential is prescribed, the unknown of
// the node is a derivative; an extreme node has two slots, met in a fixed order,
// and the slot met second looks back at the code of the slot met first.
//
// The assembly moves matrix columns by these steps and the reordering of the
// solution moves the values back by the same steps, in the same order.
#include <cstdint>

#include "common/column_matrix.hpp"

namespace bem_common {

struct ElementNodeSlots {
  std::int32_t slots_per_element;  // 2 or 3
  std::int32_t element_count;
};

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
// element by element, in slot order.
template <class Action>
void for_each_column_step(const ElementNodeSlots& slots, const std::int32_t* boundary_code,
                          Action&& action) {
  const std::int32_t S = slots.slots_per_element;
  const std::int32_t E = slots.element_count;
  for (std::int32_t e = 1; e <= E; ++e) {
    for (std::int32_t k = 1; k <= S; ++k) {
      const std::int32_t c = S * (e - 1) + k;
      const bool closes_on_node_1 = e == E && k == S;
      const std::int32_t n = closes_on_node_1 ? 1 : (S - 1) * (e - 1) + k;
      if (boundary_code[c] > 0) continue;  // derivative prescribed: nothing moves
      if (closes_on_node_1) {
        // rule A: node 1 seen from the last element
        if (boundary_code[1] > 0) action(ColumnStep{ColumnStep::Kind::exchange, 1, c, 0});
        else action(ColumnStep{ColumnStep::Kind::merge, 1, c, 1});
      } else if (e > 1 && k == 1 && boundary_code[c - 1] != 1) {
        // rule B: the first node of an element, whose slot before it carries a potential
        action(ColumnStep{ColumnStep::Kind::merge, n, c, c - 1});
      } else {
        // rule C: a middle node, or the slot met first
        action(ColumnStep{ColumnStep::Kind::exchange, n, c, 0});
      }
    }
  }
}

// column_exchange and column_merge for every step, over rows 1..row_count.
void move_prescribed_columns(const ElementNodeSlots& slots, const std::int32_t* boundary_code,
                             const ColumnMatrix& h, const ColumnMatrix& g, std::int32_t row_count);

// Undoes the column steps in the same order, so that a copy for a merged slot
// takes the derivative its first slot has just received.
void reorder_boundary_values(const ElementNodeSlots& slots, const std::int32_t* boundary_code,
                             float* potential, float* potential_derivative);

}  // namespace bem_common
