#pragma once
// Integration of the plane-strain kernels over one straight constant element.
// The 2 x 2 blocks: first index the direction of the unit load at the source
// point, second the direction of the element's boundary value.  element_g is
// symmetric: only g11, g12 and g22 are given, and callers use g12 for g21.
// The material comes last: the caller takes it once from the run's parameters.
#include "elastic/kernels/plane_strain_kernels.hpp"

namespace elastic_constant {

// element_h and element_g for a source point off the element, by 4-point Gauss
// quadrature.  The outputs are set to 0.0 first.
void integrate_element(const float& xp, const float& yp, const float& x1, const float& y1,
                       const float& x2, const float& y2, float& h11, float& h12, float& h21,
                       float& h22, float& g11, float& g12, float& g22,
                       const elastic_kernels::Material& material);

// The exact element_g of the element whose midpoint is the source point.
void integrate_singular_element(const float& x1, const float& y1, const float& x2,
                                const float& y2, float& g11, float& g12, float& g22,
                                const elastic_kernels::Material& material);

// Coefficients of sigma x, tau xy, sigma y at an internal point: d1..d6 multiply
// the element's tractions, s1..s6 its displacements (pairs by x and y value, for
// sigma x, tau xy, sigma y in turn).  The outputs are set to 0.0 first.
void integrate_stress_kernels(const float& xp, const float& yp, const float& x1,
                              const float& y1, const float& x2, const float& y2, float& d1,
                              float& d2, float& d3, float& d4, float& d5, float& d6, float& s1,
                              float& s2, float& s3, float& s4, float& s5, float& s6,
                              const elastic_kernels::Material& material);

}  // namespace elastic_constant
