/*
 * Accumulates the coefficients that turn one element's six tractions and six displacements into
 * sigma_x, tau_xy and sigma_y at a source point. Material constants and geometry are formed once;
 * each Gauss point then adds its share for the three nodes, two columns per node. Subterms are
 * formed in extended precision from 32-bit inputs, and each running sum goes back to 32 bits when
 * stored. The places where a product is rounded early are part of the numerical result.
 */
#include "elastic/quadratic/integrate_stress_kernels.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/quadratic_element.hpp"
#include "elastic/kernels/plane_strain_kernels.hpp"
#include "elastic/quadratic/quadrature_point_ray.hpp"

namespace elastic_quadratic {

using bem_common::extended;

namespace {

extended cube(float value) { return bem_common::checked_pow(value, 3.0L); }

// The kernel terms at one Gauss point for one node, written as this integration
// forms them; the first node stores three of its products as 32-bit reals.
// Not the straight-element stress kernels: those store other subterms at every point.
void add_node_terms(const QuadraturePointRay& at, float w, std::int32_t k,
                    const elastic_kernels::PlaneStrainMaterial& m, StressBlock& element_d,
                    StressBlock& element_s) {
  const bool first_node = k == 1;
  const float shape = at.shape(k);
  const extended rx = at.ray.rx;
  const extended ry = at.ray.ry;
  const extended nx = at.normal.nx;
  const extended ny = at.normal.ny;
  const extended dr_dn = at.normal_derivative;
  const extended r = at.ray.r;
  const extended c12 = m.c12;
  const extended c14 = m.c14;
  const extended nu = m.poisson_ratio;
  const extended c = m.c;
  const extended rx3 = cube(at.ray.rx);
  const extended ry3 = cube(at.ray.ry);

  const extended c_r = c * r;
  // For node 1 only the sigma_x rows divide by the rounded C r; its tau_xy and sigma_y rows use
  // c_r unrounded. Merging the two can change the last digits.
  const extended c_r_sigma_x = first_node ? (extended)(float)c_r : c_r;
  // Every element_d term is multiplied by w J F / (C r), every element_s term by
  // 2 G F J w / (r^2 C).
  const auto d_factor = [&](extended divisor) {
    // Casting w first makes the whole left-to-right product extended.
    return (extended)w * at.jacobian * shape / divisor;
  };
  // r is a divisor here and in d_factor, so the source must not coincide with a Gauss point.
  const extended s_factor = 2.0L * m.shear_modulus * shape * at.jacobian * w / (r * r * c);

  const std::int32_t jx = 2 * k - 1;
  const std::int32_t jy = 2 * k;
  // The store rounds the sum every time, so the order of the Gauss points can affect the last
  // digits.
  const auto add = [](float& entry, extended term) { entry = (extended)entry + term; };

  add(element_d(sigma_x, jx), (c12 * rx + 2.0L * rx3) * d_factor(c_r_sigma_x));
  add(element_d(sigma_x, jy), (2.0L * rx * rx - c12) * ry * d_factor(c_r_sigma_x));
  add(element_d(tau_xy, jx), (2.0L * rx * rx + c12) * ry * d_factor(c_r));
  add(element_d(tau_xy, jy), (2.0L * ry * ry + c12) * rx * d_factor(c_r));
  if (first_node) {
    // Both branches give the same algebra: with rx = 0.6, ry = 0.8 and c12 = 0.4 each numerator is
    // 0.528. They differ only in where rounding happens.
    const float two_ry2_rx = 2.0L * ry * ry * rx;
    add(element_d(sigma_y, jx), ((extended)two_ry2_rx - c12 * rx) * d_factor(c_r));
  } else {
    add(element_d(sigma_y, jx), (2.0L * ry * ry - c12) * rx * d_factor(c_r));
  }
  add(element_d(sigma_y, jy), (c12 * ry + 2.0L * ry3) * d_factor(c_r));

  add(element_s(sigma_x, jx), (2.0L * dr_dn * (c12 * rx - 4.0L * rx3 + 2.0L * nu * rx) +
                               c12 * nx * (2.0L * rx * rx + 2.0L) + 4.0L * nu * nx * rx * rx -
                               c14 * nx) * s_factor);
  add(element_s(sigma_x, jy), (2.0L * dr_dn * (c12 - 4.0L * rx * rx) * ry +
                               4.0L * nu * nx * rx * ry + 2.0L * c12 * ny * rx * rx -
                               c14 * ny) * s_factor);
  add(element_s(tau_xy, jx), (2.0L * nu * (nx * rx * ry + ny * rx * rx) +
                              2.0L * dr_dn * (nu - 4.0L * rx * rx) * ry +
                              c12 * (2.0L * nx * rx * ry + ny)) * s_factor);
  // The row uses this product twice, so for node 1 the rounded value enters both the nu and the
  // c12 terms.
  const extended ny_rx_ry = first_node ? (extended)(float)(ny * rx * ry) : ny * rx * ry;
  add(element_s(tau_xy, jy), (2.0L * dr_dn * (nu - 4.0L * ry * ry) * rx +
                              2.0L * nu * (nx * ry * ry + ny_rx_ry) +
                              c12 * (2.0L * ny_rx_ry + nx)) * s_factor);
  // Algebraically the sigma_y rows are the sigma_x rows with x and y exchanged, in the columns as
  // well as in the ray and normal; a change to one needs its mirror in the other.
  add(element_s(sigma_y, jx), (2.0L * dr_dn * (c12 - 4.0L * ry * ry) * rx +
                               4.0L * nu * ny * rx * ry + 2.0L * c12 * nx * ry * ry -
                               c14 * nx) * s_factor);
  add(element_s(sigma_y, jy), (2.0L * dr_dn * (c12 * ry - 4.0L * ry3 + 2.0L * nu * ry) +
                               c12 * ny * (2.0L * ry * ry + 2.0L) + 4.0L * nu * ny * ry * ry -
                               c14 * ny) * s_factor);
}

}  // namespace

void integrate_stress_kernels(float source_x, float source_y, float x1, float y1, float x2,
                              float y2, float x3, float y3, StressBlock& element_d,
                              StressBlock& element_s, const elastic_kernels::Material& material) {
  // add only accumulates, so terms from an earlier call would otherwise stay in the sums.
  element_d = StressBlock{};
  element_s = StressBlock{};
  const elastic_kernels::PlaneStrainMaterial constants =
      elastic_kernels::plane_strain_material(material);
  const bem_common::QuadraticElement element =
      bem_common::quadratic_element(x1, y1, x2, y2, x3, y3);
  for_each_gauss_point(element, source_x, source_y, [&](float w, const QuadraturePointRay& at) {
    for (std::int32_t k = 1; k <= 3; ++k) add_node_terms(at, w, k, constants, element_d, element_s);
  });
}

}  // namespace elastic_quadratic
