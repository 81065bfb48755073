#pragma once
// Integration of the plane-strain stress kernels, times the quadratic shape
// functions, over one curved element for one internal point.
#include "elastic/kernels/plane_strain_kernels.hpp"
#include "elastic/quadratic/element_blocks.hpp"

namespace elastic_quadratic {

// element_d(c, j) multiplies the traction value j of the element and element_s(c, j)
// its displacement value j in stress component c at (source_x, source_y); the
// stress there is the sum over the elements of element_d x traction minus
// element_s x displacement.  The material comes last, as for integrate_element.
void integrate_stress_kernels(float source_x, float source_y, float x1, float y1, float x2,
                              float y2, float x3, float y3, StressBlock& element_d,
                              StressBlock& element_s, const elastic_kernels::Material& material);

}  // namespace elastic_quadratic
