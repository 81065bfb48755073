#include "elastic/quadratic/prescribed_displacement_rule.hpp"

namespace elastic_quadratic {

PrescribedDisplacementRule prescribed_displacement_rule(std::int32_t e, std::int32_t j,
                                                        std::int32_t element_count,
                                                        const std::int32_t* boundary_code) {
  // The last element's third node is node 1, seen second after element 1's first node.
  if (e == element_count && (j == 5 || j == 6)) {
    const std::int32_t first_side = j - 4;
    if (boundary_code[first_side] > 0) return {ColumnStep::exchange, j - 4, 0};
    return {ColumnStep::merge, j - 4, first_side};
  }
  const std::int32_t node_slot = 4 * (e - 1) + j;
  // Element e's first node is the previous element's third node, met first.
  if (e != 1 && (j == 1 || j == 2)) {
    const std::int32_t first_side = 6 * (e - 2) + j + 4;
    if (boundary_code[first_side] != 1) return {ColumnStep::merge, node_slot, first_side};
  }
  return {ColumnStep::exchange, node_slot, 0};
}

}  // namespace elastic_quadratic
