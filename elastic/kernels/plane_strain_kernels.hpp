#pragma once
// The plane-strain fundamental solution and its stress kernels, shared by the
// constant-element and the quadratic-element elastostatic programs.
//
// Each program computes and stores its own geometry at a quadrature point (the
// distance r and the direction cosines rx, ry of the ray from the source point P
// to the boundary point Q, the unit normal, the signed distance or dr/dn) and
// then calls these kernels.  The kernels evaluate their terms in extended
// precision from those stored values, left to right as the formulas are written,
// and return them unrounded: the caller adds each term to its stored 32-bit sum.
// The kernel constants are carried in full (4 pi stands as bem_common::four_pi).
//
// Index convention of every 2 x 2 block: the first index is the direction of the
// unit load at the source point, the second the direction of the boundary value.
#include "common/numerics/arithmetic.hpp"

namespace elastic_kernels {

using bem_common::extended;

// The material as read, what the integration routines take from their caller:
// each routine forms its own constants from it where it needs them, so that
// the order of the arithmetic (and of any failure in it) stays the routine's.
struct Material {
  float shear_modulus;  // G
  float poisson_ratio;  // nu
};

// The material constants as the kernels use them.
struct PlaneStrainMaterial {
  float shear_modulus;  // G
  float poisson_ratio;  // nu, as read (plane strain)
  float c;              // (1 - nu) x four_pi, stored
  float c12;            // 1 - nu x 2, stored (stress kernels only)
  float c14;            // 1 - nu x 4, stored (stress kernels only)
};
PlaneStrainMaterial plane_strain_material(float shear_modulus, float poisson_ratio);
PlaneStrainMaterial plane_strain_material(const Material& material);

// The ray from the source point to a boundary point, as stored:
// rx = (xq - xp) / r, ry = (yq - yp) / r.
struct Ray {
  float r;
  float rx;
  float ry;
};

// Unit normal of the boundary at Q, out of the region.
struct Normal {
  float nx;
  float ny;
};

// ---- Displacement kernel U_ij = ((3 - 4 nu) ln(1/r) delta_ij + r_i r_j) / (2 G C) ----

struct DisplacementTerms {  // symmetric: u21 is u12
  extended u11;
  extended u12;
  extended u22;
};

// Each entry is ((bracket x f1) x f2 ...) / (G x C x 2), with the weight factors in
// the order given (w, J for a straight element; w, J, F for a curved one).
// log_inverse_r is ln(1/r) from the stored r, unrounded.
template <class... Factors>
DisplacementTerms displacement_kernel(extended log_inverse_r, const Ray& ray,
                                      const PlaneStrainMaterial& m, Factors... factors) {
  const auto weighted = [&](extended bracket) {
    ((bracket = bracket * static_cast<extended>(factors)), ...);
    return bracket / ((extended)m.shear_modulus * m.c * 2.0L);
  };
  const extended three_minus_four_nu = 3.0L - (extended)m.poisson_ratio * 4.0L;
  DisplacementTerms u;
  u.u11 = weighted(three_minus_four_nu * log_inverse_r + (extended)ray.rx * ray.rx);
  u.u12 = weighted((extended)ray.rx * ray.ry);
  u.u22 = weighted(three_minus_four_nu * log_inverse_r + (extended)ray.ry * ray.ry);
  return u;
}

// ---- Traction kernel T_ij = -((dr/dn)((1 - 2 nu) delta_ij + 2 r_i r_j)
//                               + (1 - 2 nu)(n_i r_j - n_j r_i)) / (C r) ----

struct TractionTerms {
  extended t11;
  extended t12;
  extended t21;
  extended t22;
};

// Straight element: dr/dn enters as d / r with d the signed distance of the source
// point from the element's line; the weight w and the half length J are placed as
// the constant-element integration writes each entry:
//   t11 = -(2 rx^2 + (1 - 2 nu)) d / (r^2 C) w J
//   t12 = -((nx ry - ny rx)(1 - 2 nu) + 2 d rx ry / r) w J / (r C)
//   t21 = -((ny rx - nx ry)(1 - 2 nu) + 2 d rx ry / r) w J / (r C)
//   t22 = -((1 - 2 nu) + 2 ry^2) w J d / (r^2 C)
TractionTerms traction_kernel(const Ray& ray, float signed_distance, const Normal& n,
                              const PlaneStrainMaterial& m, extended weight, extended jacobian);

// Curved element: dr/dn as stored at the point; every entry is the bracket times
// the weight factors in the order given, divided by r x C.  With
// round_normal_products the products nx ry and ny rx are stored as 32-bit reals
// before they are subtracted.
TractionTerms traction_kernel_curved(const Ray& ray, float normal_derivative, const Normal& n,
                                     const PlaneStrainMaterial& m, extended weight,
                                     extended jacobian, extended shape,
                                     bool round_normal_products);

// ---- Stress kernels ----
// Coefficients of sigma x, tau xy and sigma y at the source point, per boundary
// value direction, in this order:
//   [0] sigma x by x value, [1] sigma x by y value, [2] tau xy by x, [3] tau xy by y,
//   [4] sigma y by x, [5] sigma y by y.
struct StressTerms {
  extended term[6];
};

// D_kij = ((1 - 2 nu)(delta_ki r_j + delta_kj r_i - delta_ij r_k) + 2 r_i r_j r_k) / (C r)
// on a straight element, times w J; 2 rx^2 ry, C12 rx and 2 ry^2 rx are stored once.
// Curved elements have their own terms: they store only C r and 2 ry^2 rx, at one node.
StressTerms stress_kernel_d(const Ray& ray, const PlaneStrainMaterial& m, extended weight,
                            extended jacobian);

// S_kij = 2G / (C r^2) (2 (d/r)((1 - 2 nu) delta_ij r_k + nu (delta_ik r_j + delta_jk r_i)
//         - 4 r_i r_j r_k) + 2 nu (n_i r_j r_k + n_j r_i r_k)
//         + (1 - 2 nu)(2 n_k r_i r_j + n_j delta_ik + n_i delta_jk) - (1 - 4 nu) n_k delta_ij)
// on a straight element, times w J; 2 d / r, 4 rx^2 ry, 4 rx ry^2 and ny rx ry are
// stored once for the off-diagonal terms.  Curved elements have their own terms: they take
// dr/dn at the point unstored and store only ny rx ry, at one node.
StressTerms stress_kernel_s(const Ray& ray, float signed_distance, const Normal& n,
                            const PlaneStrainMaterial& m, extended weight, extended jacobian);

// The signed cube of a direction cosine, in extended precision.
inline extended signed_cube(float value) { return (extended)value * value * value; }

}  // namespace elastic_kernels
