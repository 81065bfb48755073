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

// column_exchange and column_merge for every step, over rows 1..row_count.
void move_prescribed_columns(const ElementNodeSlots& slots, const std::int32_t* boundary_code,
                             const ColumnMatrix& h, const ColumnMatrix& g, std::int32_t row_count);

// Undoes the column steps in the same order, so that a copy for a merged slot
// takes the derivative its first slot has just received.
void reorder_boundary_values(const ElementNodeSlots& slots, const std::int32_t* boundary_code,
                             float* potential, float* potential_derivative);

}  // namespace bem_common
