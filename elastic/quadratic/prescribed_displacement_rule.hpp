#pragma once
// Which column step a prescribed displacement takes.  The assembly moves the
// columns by it and the reordering after the solve undoes them by the same rule,
// so both ask this one function.
#include <cstdint>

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

// Visits every element value v = 6(e - 1) + j whose code is 0 or below, elements
// and values in ascending order: visit(v, rule).  The order matters: a merge
// relies on the side met first having been handled.
template <class Visit>
void for_each_prescribed_displacement(std::int32_t element_count,
                                      const std::int32_t* boundary_code, Visit visit) {
  for (std::int32_t e = 1; e <= element_count; ++e)
    for (std::int32_t j = 1; j <= 6; ++j) {
      const std::int32_t v = 6 * (e - 1) + j;
      if (boundary_code[v] > 0) continue;
      visit(v, prescribed_displacement_rule(e, j, element_count, boundary_code));
    }
}

}  // namespace elastic_quadratic
