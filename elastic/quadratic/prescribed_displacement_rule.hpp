#pragma once
// Which column step a prescribed displacement takes.  The assembly moves the
// columns by it and the reordering after the solve undoes them by the same rule,
// so both ask this one function.
#include <cstdint>

#include "common/numerics/element_node_columns.hpp"

namespace elastic_quadratic {

enum class ColumnStep {
  exchange,  // the traction of this value becomes the unknown of the node's column
  merge      // the traction unknown of the other side of the node serves this value too
};

struct PrescribedDisplacementRule {
  ColumnStep step;
  std::int32_t displacement_slot;  // h_matrix column / displacement slot of the node and direction
  std::int32_t other_side_value;   // merge only: the value on the side met first
};

// For element e (1 .. element_count) and element value j (1 .. 6) whose code is 0
// or below.  At an extreme node the side met first (element e - 1, or element 1
// for node 1) is exchanged; the second side is merged into it when its displacement
// is prescribed too, and exchanged itself when the first side's traction is prescribed.
PrescribedDisplacementRule prescribed_displacement_rule(std::int32_t e, std::int32_t j,
                                                        std::int32_t element_count,
                                                        const std::int32_t* boundary_code);

// Each element's six values: x and y at its first, middle and third node.
inline bem_common::ElementNodeSlots element_values(std::int32_t element_count) {
  return {3, element_count, 2};
}

PrescribedDisplacementRule as_rule(const bem_common::ColumnStep& step);

// Visits every element value v = 6(e - 1) + j whose code is 0 or below, elements
// and values in ascending order: visit(v, rule).  The order matters: a merge
// relies on the side met first having been handled.
template <class Visit>
void for_each_prescribed_displacement(std::int32_t element_count,
                                      const std::int32_t* boundary_code, Visit visit) {
  bem_common::for_each_column_step(element_values(element_count), boundary_code,
                                   [&](const bem_common::ColumnStep& step) {
                                     visit(step.slot, as_rule(step));
                                   });
}

}  // namespace elastic_quadratic
