#pragma once
// Influence coefficients of one straight constant element for one source point.
// Neither carries a factor 1/(2 pi): element_g approximates the integral of
// ln(1/r) over the element, element_h that of its derivative along the normal.

namespace potential_constant {

// Source point (xs, ys) off the element from (x1, y1) to (x2, y2): 4-point Gauss.
// A source point on a Gauss point divides by zero (the run ends, exit 131).
void integrate_element(const float& xs, const float& ys, const float& x1, const float& y1,
                       const float& x2, const float& y2, float& element_h, float& element_g);

// Source point at the element's midpoint: the exact integral 2h (1 - ln h), h half
// the element's length.  A zero-length element takes the logarithm of 0 (exit 1).
void integrate_singular_element(const float& x1, const float& y1, const float& x2,
                                const float& y2, float& element_g);

}  // namespace potential_constant
