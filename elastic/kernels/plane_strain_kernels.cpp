/*
 * Evaluates the plane-strain traction and stress kernels at one quadrature point, turning stored
 * ray, normal and material values into weighted coefficients. plane_strain_material has to run
 * first, because the divisor c and, for the stress kernels, c12 and c14 come from the struct it
 * fills. The traction kernels work out 1 - 2 nu afresh instead of reading c12. No state is kept
 * between calls, and r and c must be nonzero on entry because the kernels divide by them.
 */
#include "elastic/kernels/plane_strain_kernels.hpp"

#include "common/numerics/pi_constants.hpp"

namespace elastic_kernels {

PlaneStrainMaterial plane_strain_material(float shear_modulus, float poisson_ratio) {
  PlaneStrainMaterial m;
  m.shear_modulus = shear_modulus;
  m.poisson_ratio = poisson_ratio;
  // The three results are rounded to 32 bits on assignment. For nu = 0.25 they are c = 3 pi, about
  // 9.425, c12 = 0.5 and c14 = 0; nu = 1 would make the divisor c zero.
  m.c = (1.0L - poisson_ratio) * (extended)bem_common::four_pi;
  m.c12 = 1.0L - (extended)poisson_ratio * 2.0L;
  m.c14 = 1.0L - (extended)poisson_ratio * 4.0L;
  return m;
}

PlaneStrainMaterial plane_strain_material(const Material& material) {
  return plane_strain_material(material.shear_modulus, material.poisson_ratio);
}

namespace {
// 1 - nu x 2 as the traction kernel takes it: not rounded, unlike the stored c12
// of the stress kernels.
extended unrounded_one_minus_two_nu(const PlaneStrainMaterial& m) {
  // From nu = 0.25 up to 0.5 this difference fits a float exactly and equals c12; for a smaller nu
  // such as 0.1, c12 loses low bits that are kept here.
  return 1.0L - (extended)m.poisson_ratio * 2.0L;
}
}  // namespace

TractionTerms traction_kernel(const Ray& ray, float signed_distance, const Normal& n,
                              const PlaneStrainMaterial& m, extended weight, extended jacobian) {
  const extended r = ray.r, rx = ray.rx, ry = ray.ry, d = signed_distance;
  const extended nx = n.nx, ny = n.ny, c = m.c;
  const extended one_minus_two_nu = unrounded_one_minus_two_nu(m);
  TractionTerms t;
  // One r of r * r turns d into dr/dn, the other belongs to the kernel. With r = d = 2, ray and
  // normal both (0, 1), nu = 0.25 and unit weights, t11 is -0.25 / c, t22 is -1.25 / c, and t12
  // and t21 vanish.
  t.t11 = -((2.0L * rx * rx + one_minus_two_nu) * d / (r * r * c) * weight * jacobian);
  t.t12 = -(((nx * ry - ny * rx) * one_minus_two_nu + 2.0L * d * rx * ry / r) * weight *
            jacobian / (r * c));
  t.t21 = -(((ny * rx - nx * ry) * one_minus_two_nu + 2.0L * d * rx * ry / r) * weight *
            jacobian / (r * c));
  t.t22 = -((one_minus_two_nu + 2.0L * ry * ry) * weight * jacobian * d / (r * r * c));
  return t;
}

TractionTerms traction_kernel_curved(const Ray& ray, float normal_derivative, const Normal& n,
                                     const PlaneStrainMaterial& m, extended weight,
                                     extended jacobian, extended shape,
                                     bool round_normal_products) {
  const extended r = ray.r, rx = ray.rx, ry = ray.ry, dr_dn = normal_derivative;
  const extended nx = n.nx, ny = n.ny, c = m.c;
  const extended one_minus_two_nu = unrounded_one_minus_two_nu(m);
  extended nx_ry = nx * ry, ny_rx = ny * rx;
  if (round_normal_products) {
    nx_ry = (float)nx_ry;
    ny_rx = (float)ny_rx;
  }
  TractionTerms t;
  t.t11 = -((2.0L * rx * rx + one_minus_two_nu) * dr_dn * weight * jacobian * shape / (r * c));
  t.t12 = -(((nx_ry - ny_rx) * one_minus_two_nu + 2.0L * dr_dn * rx * ry) * weight * jacobian *
            shape / (r * c));
  // Swapping the indices flips the sign of the normal part and leaves the rx ry part alone, so t21
  // cannot be copied from t12.
  t.t21 = -(((ny_rx - nx_ry) * one_minus_two_nu + 2.0L * dr_dn * rx * ry) * weight * jacobian *
            shape / (r * c));
  t.t22 = -((2.0L * ry * ry + one_minus_two_nu) * dr_dn * weight * jacobian * shape / (r * c));
  return t;
}

StressTerms stress_kernel_d(const Ray& ray, const PlaneStrainMaterial& m, extended weight,
                            extended jacobian) {
  const extended r = ray.r, rx = ray.rx, ry = ray.ry, c12 = m.c12;
  const extended d_factor = weight * jacobian / ((extended)m.c * r);
  // stored once, each used by two terms
  const float two_rx2_ry = 2.0L * rx * rx * ry;
  const float c12_rx = c12 * rx;
  const float two_ry2_rx = 2.0L * ry * ry * rx;
  StressTerms terms;
  terms.term[0] = (c12 * rx + 2.0L * signed_cube(ray.rx)) * d_factor;
  // Terms 1 and 2 differ only in the sign of c12 ry: for rx = 0.6, ry = 0.8 and c12 = 0.5 the
  // brackets are 0.576 - 0.4 = 0.176 and 0.576 + 0.4 = 0.976.
  terms.term[1] = ((extended)two_rx2_ry - c12 * ry) * d_factor;
  terms.term[2] = ((extended)two_rx2_ry + c12 * ry) * d_factor;
  terms.term[3] = ((extended)two_ry2_rx + c12_rx) * d_factor;
  terms.term[4] = ((extended)two_ry2_rx - c12_rx) * d_factor;
  terms.term[5] = (c12 * ry + 2.0L * signed_cube(ray.ry)) * d_factor;
  return terms;
}

StressTerms stress_kernel_s(const Ray& ray, float signed_distance, const Normal& n,
                            const PlaneStrainMaterial& m, extended weight, extended jacobian) {
  const extended r = ray.r, rx = ray.rx, ry = ray.ry, d = signed_distance;
  const extended nx = n.nx, ny = n.ny, nu = m.poisson_ratio, c12 = m.c12, c14 = m.c14;
  const extended s_factor =
      2.0L * (extended)m.shear_modulus * weight * jacobian / (r * r * m.c);
  // Terms 0 and 5 take this value unrounded and the four between them take the 32-bit dn, so
  // merging the two would change low bits of the results.
  const extended dn_unrounded = 2.0L * d / r;
  // stored once for the four off-diagonal terms
  const float dn = dn_unrounded;
  const float four_rx2_ry = 4.0L * rx * rx * ry;
  const float four_rx_ry2 = 4.0L * rx * ry * ry;
  const float ny_rx_ry = ny * rx * ry;
  const extended rx3 = signed_cube(ray.rx), ry3 = signed_cube(ray.ry);
  StressTerms terms;
  terms.term[0] = (dn_unrounded * (c12 * rx - 4.0L * rx3 + 2.0L * nu * rx) +
                   c12 * nx * (2.0L * rx * rx + 2.0L) + 4.0L * nu * nx * rx * rx - c14 * nx) *
                  s_factor;
  terms.term[1] = ((extended)dn * (c12 * ry - four_rx2_ry) + 4.0L * nu * nx * rx * ry +
                   2.0L * c12 * ny * rx * rx - c14 * ny) *
                  s_factor;
  // In the two shear terms the stress directions differ, so delta_ij is zero: c14 drops out, and
  // nu stands in the dn bracket where the other terms have c12.
  terms.term[2] = (2.0L * nu * (nx * rx * ry + ny * rx * rx) +
                   (extended)dn * (nu * ry - four_rx2_ry) + c12 * (2.0L * nx * rx * ry + ny)) *
                  s_factor;
  terms.term[3] = ((extended)dn * (nu * rx - four_rx_ry2) +
                   2.0L * nu * (nx * ry * ry + ny_rx_ry) + c12 * (2.0L * ny_rx_ry + nx)) *
                  s_factor;
  terms.term[4] = ((extended)dn * (c12 * rx - four_rx_ry2) + 4.0L * nu * ny * rx * ry +
                   2.0L * c12 * nx * ry * ry - c14 * nx) *
                  s_factor;
  terms.term[5] = (dn_unrounded * (c12 * ry - 4.0L * ry3 + 2.0L * nu * ry) +
                   c12 * ny * (2.0L * ry * ry + 2.0L) + 4.0L * nu * ny * ry * ry - c14 * ny) *
                  s_factor;
  return terms;
}

}  // namespace elastic_kernels
