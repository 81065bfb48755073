#include "common/element_node_columns.hpp"

#include <utility>

#include "common/arithmetic.hpp"

namespace bem_common {

namespace {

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


// The potential of node n is sought: its column and the derivative's column of
// slot c change sides, with their signs.
void column_exchange(const ColumnMatrix& h, const ColumnMatrix& g, std::int32_t n, std::int32_t c,
                     std::int32_t row_count) {
  for (std::int32_t l = 1; l <= row_count; ++l) {
    const float t = h(l, n);
    h(l, n) = -g(l, c);
    g(l, c) = -t;
  }
}

// Slot c shares the unknown already placed in column n.
void column_merge(const ColumnMatrix& h, const ColumnMatrix& g, std::int32_t n, std::int32_t c,
                  std::int32_t row_count) {
  for (std::int32_t l = 1; l <= row_count; ++l) {
    h(l, n) = (extended)h(l, n) - g(l, c);
    g(l, c) = 0.0f;
  }
}

}  // namespace

void move_prescribed_columns(const ElementNodeSlots& slots, const std::int32_t* boundary_code,
                             const ColumnMatrix& h, const ColumnMatrix& g, std::int32_t row_count) {
  for_each_column_step(slots, boundary_code, [&](const ColumnStep& step) {
    if (step.kind == ColumnStep::Kind::exchange) column_exchange(h, g, step.node, step.slot, row_count);
    else column_merge(h, g, step.node, step.slot, row_count);
  });
}

void reorder_boundary_values(const ElementNodeSlots& slots, const std::int32_t* boundary_code,
                             float* potential, float* potential_derivative) {
  for_each_column_step(slots, boundary_code, [&](const ColumnStep& step) {
    if (step.kind == ColumnStep::Kind::exchange)
      std::swap(potential[step.node], potential_derivative[step.slot]);
    else
      potential_derivative[step.slot] = potential_derivative[step.first_slot];
  });
}

}  // namespace bem_common
