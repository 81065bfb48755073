#pragma once
// Influence coefficients of one straight two-node element for one source point,
// without the factor 1/(2 pi).  The potential and its derivative vary linearly
// along the element, so each element gives one G and one H coefficient per node.

namespace potential_linear {

// Source off the element: 4-point Gauss quadrature.  h1, g1 belong to the first
// node (x1, y1), h2, g2 to the second (x2, y2).
void integrate_element(const float& source_x, const float& source_y, const float& x1,
                       const float& y1, const float& x2, const float& y2, float& h1, float& h2,
                       float& g1, float& g2);

// Source on the first node: the exact integrals of ln(1/s) times the two shape
// functions.  The H coefficients vanish there (the source lies on the element's line).
void integrate_singular_element(const float& x1, const float& y1, const float& x2,
                                const float& y2, float& g1, float& g2);

}  // namespace potential_linear
