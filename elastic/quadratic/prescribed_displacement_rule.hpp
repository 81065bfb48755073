#pragma once
// Which column step a prescribed displacement takes.  The assembly moves the
// columns by these steps (move_prescribed_columns over element_values) and the
// reordering after the solve undoes them by the same steps, walking the same
// element values through for_each_prescribed_displacement.
#include <cstdint>

#include "common/numerics/element_node_columns.hpp"

namespace elastic_quadratic {

// Each element's six values: x and y at its first, middle and third node.
inline bem_common::ElementNodeSlots element_values(std::int32_t element_count) {
  return {3, element_count, 2};
}

// Visits the step of every element value v = 6(e - 1) + j whose code is 0 or
// below (step.slot is v, step.node the h_matrix column and displacement slot of
// its node and direction), elements and values in ascending order: visit(step).
// At an extreme node the side met first (element e - 1, or element 1 for node 1)
// is exchanged; the second side is merged into it when its displacement is
// prescribed too, and exchanged itself when the first side's traction is
// prescribed.  The order matters: a merge relies on the side met first having
// been handled.
template <class Visit>
void for_each_prescribed_displacement(std::int32_t element_count,
                                      const std::int32_t* boundary_code, Visit visit) {
  bem_common::for_each_column_step(element_values(element_count), boundary_code, visit);
}

}  // namespace elastic_quadratic
