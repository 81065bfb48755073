#include "elastic/quadratic/prescribed_displacement_rule.hpp"

namespace elastic_quadratic {

PrescribedDisplacementRule as_rule(const bem_common::ColumnStep& step) {
  if (step.kind == bem_common::ColumnStep::Kind::merge)
    return {ColumnStep::merge, step.node, step.first_slot};
  return {ColumnStep::exchange, step.node, 0};
}

PrescribedDisplacementRule prescribed_displacement_rule(std::int32_t e, std::int32_t j,
                                                        std::int32_t element_count,
                                                        const std::int32_t* boundary_code) {
  // element value j: node (j + 1) / 2 of the element, x for odd j and y for even j
  return as_rule(bem_common::column_step(element_values(element_count), e, (j + 1) / 2,
                                         2 - j % 2, boundary_code));
}

}  // namespace elastic_quadratic
