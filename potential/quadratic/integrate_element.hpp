#pragma once
// Influence coefficients of one curved three-node element for one source point,
// without the factor 1/(2 pi): element_g(k) integrates ln(1/r) Nk and element_h(k)
// the outward normal derivative of ln(1/r) times Nk, k = 1, 2, 3 for the first,
// middle and third node (arrays indexed from 1).
#include <cstdint>

namespace potential_quadratic {

// 10-point Gauss-Legendre over the element.  A source on a quadrature point ends
// the run (0/0 for the direction); a source at one of the element's nodes does not.
void integrate_element(const float& source_x, const float& source_y, const float& x1,
                       const float& y1, const float& x2, const float& y2, const float& x3,
                       const float& y3, float* element_h, float* element_g);

// The source at node source_local_node (1, 2 or 3; any other value counts as 1) of
// the element: element_g with the logarithmic singularity split off.
void integrate_singular_element(const float& x1, const float& y1, const float& x2,
                                const float& y2, const float& x3, const float& y3,
                                float* element_g, const std::int32_t& source_local_node);

}  // namespace potential_quadratic
