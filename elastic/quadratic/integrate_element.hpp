#pragma once
// Regular integration of the plane-strain displacement and traction kernels,
// times the quadratic shape functions, over one curved element.
#include "elastic/kernels/plane_strain_kernels.hpp"
#include "elastic/quadratic/element_blocks.hpp"

namespace elastic_quadratic {

// element_h (traction kernel) and element_g (displacement kernel) of the element
// with the nodes (x1, y1), (x2, y2), (x3, y3) for the source point (source_x,
// source_y), by the 10-point Gauss rule.  element_g(2, 2k - 1) is a copy of
// element_g(1, 2k).  The material comes last: the caller takes it once from the
// run's parameters.
void integrate_element(float source_x, float source_y, float x1, float y1, float x2, float y2,
                       float x3, float y3, ElementBlock& element_h, ElementBlock& element_g,
                       const elastic_kernels::Material& material);

}  // namespace elastic_quadratic
