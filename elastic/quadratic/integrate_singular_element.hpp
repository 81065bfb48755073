#pragma once
// element_g of the element that carries the source node, where the displacement
// kernel's ln(1/r) is singular at one of the element's own nodes.
#include <cstdint>

#include "elastic/kernels/plane_strain_kernels.hpp"
#include "elastic/quadratic/element_blocks.hpp"

namespace elastic_quadratic {

// The source is the element's node source_local_node (1 first, 2 middle, 3 third;
// any other value counts as 1).  element_g(2, 2k - 1) is a copy of element_g(1, 2k).
// The material comes last, as for integrate_element.
void integrate_singular_element(float x1, float y1, float x2, float y2, float x3, float y3,
                                ElementBlock& element_g, std::int32_t source_local_node,
                                const elastic_kernels::Material& material);

}  // namespace elastic_quadratic
