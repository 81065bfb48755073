#include "common/numerics/element_node_columns.hpp"

#include <utility>

#include "common/numerics/arithmetic.hpp"

namespace bem_common {

namespace {

// The primary value of node n is sought: its column and the secondary value's
// column of slot c change sides, with their signs; the entry that moves into h is
// multiplied by scale.
void column_exchange(const ColumnMatrix& h, const ColumnMatrix& g, std::int32_t n, std::int32_t c,
                     std::int32_t row_count, float scale) {
  for (std::int32_t l = 1; l <= row_count; ++l) {
    const float t = h(l, n);
    h(l, n) = -((extended)g(l, c) * scale);
    g(l, c) = -t;
  }
}

// Slot c shares the unknown already placed in column n; its g entry, multiplied
// by scale, is taken off that column.
void column_merge(const ColumnMatrix& h, const ColumnMatrix& g, std::int32_t n, std::int32_t c,
                  std::int32_t row_count, float scale) {
  for (std::int32_t l = 1; l <= row_count; ++l) {
    h(l, n) = (extended)h(l, n) - (extended)g(l, c) * scale;
    g(l, c) = 0.0f;
  }
}

}  // namespace

ColumnStep column_step(const ElementNodeSlots& slots, std::int32_t e, std::int32_t k,
                       std::int32_t d, const std::int32_t* boundary_code) {
  const std::int32_t D = slots.directions;
  const std::int32_t K = slots.nodes_per_element;
  const std::int32_t c = D * (K * (e - 1) + (k - 1)) + d;
  if (e == slots.element_count && k == K) {
    // Node 1 seen from the last element: element 1's slot was met first.
    if (boundary_code[d] > 0) return {ColumnStep::Kind::exchange, d, c, 0};
    return {ColumnStep::Kind::merge, d, c, d};
  }
  const std::int32_t n = D * ((K - 1) * (e - 1) + (k - 1)) + d;
  // The first node of an element, met first as the previous element's last node.
  if (e > 1 && k == 1 && boundary_code[c - D] != 1) return {ColumnStep::Kind::merge, n, c, c - D};
  // A middle node, or a slot met first.
  return {ColumnStep::Kind::exchange, n, c, 0};
}

void move_prescribed_columns(const ElementNodeSlots& slots, const std::int32_t* boundary_code,
                             const ColumnMatrix& h, const ColumnMatrix& g, std::int32_t row_count,
                             float scale) {
  for_each_column_step(slots, boundary_code, [&](const ColumnStep& step) {
    if (step.kind == ColumnStep::Kind::exchange)
      column_exchange(h, g, step.node, step.slot, row_count, scale);
    else
      column_merge(h, g, step.node, step.slot, row_count, scale);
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
