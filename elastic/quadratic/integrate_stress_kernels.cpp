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
  const float f = at.shape(k);
  const extended rx = at.ray.rx;
  const extended ry = at.ray.ry;
  const extended nx = at.normal.nx;
  const extended ny = at.normal.ny;
  const extended g = at.normal_derivative;
  const extended r = at.ray.r;
  const extended a = m.c12;
  const extended b = m.c14;
  const extended nu = m.poisson_ratio;
  const extended c = m.c;
  const extended rx3 = cube(at.ray.rx);
  const extended ry3 = cube(at.ray.ry);

  const extended c_r = c * r;
  const extended c_r_sigma_x = first_node ? (extended)(float)c_r : c_r;
  const auto p = [&](extended divisor) { return (extended)w * at.jacobian * f / divisor; };
  const extended q = 2.0L * m.shear_modulus * f * at.jacobian * w / (r * r * c);

  const std::int32_t jx = 2 * k - 1;
  const std::int32_t jy = 2 * k;
  const auto add = [](float& entry, extended term) { entry = (extended)entry + term; };

  add(element_d(sigma_x, jx), (a * rx + 2.0L * rx3) * p(c_r_sigma_x));
  add(element_d(sigma_x, jy), (2.0L * rx * rx - a) * ry * p(c_r_sigma_x));
  add(element_d(tau_xy, jx), (2.0L * rx * rx + a) * ry * p(c_r));
  add(element_d(tau_xy, jy), (2.0L * ry * ry + a) * rx * p(c_r));
  if (first_node) {
    const float two_ry2_rx = 2.0L * ry * ry * rx;
    add(element_d(sigma_y, jx), ((extended)two_ry2_rx - a * rx) * p(c_r));
  } else {
    add(element_d(sigma_y, jx), (2.0L * ry * ry - a) * rx * p(c_r));
  }
  add(element_d(sigma_y, jy), (a * ry + 2.0L * ry3) * p(c_r));

  add(element_s(sigma_x, jx), (2.0L * g * (a * rx - 4.0L * rx3 + 2.0L * nu * rx) +
                               a * nx * (2.0L * rx * rx + 2.0L) + 4.0L * nu * nx * rx * rx -
                               b * nx) * q);
  add(element_s(sigma_x, jy), (2.0L * g * (a - 4.0L * rx * rx) * ry + 4.0L * nu * nx * rx * ry +
                               2.0L * a * ny * rx * rx - b * ny) * q);
  add(element_s(tau_xy, jx), (2.0L * nu * (nx * rx * ry + ny * rx * rx) +
                              2.0L * g * (nu - 4.0L * rx * rx) * ry +
                              a * (2.0L * nx * rx * ry + ny)) * q);
  const extended ny_rx_ry = first_node ? (extended)(float)(ny * rx * ry) : ny * rx * ry;
  add(element_s(tau_xy, jy), (2.0L * g * (nu - 4.0L * ry * ry) * rx +
                              2.0L * nu * (nx * ry * ry + ny_rx_ry) +
                              a * (2.0L * ny_rx_ry + nx)) * q);
  add(element_s(sigma_y, jx), (2.0L * g * (a - 4.0L * ry * ry) * rx + 4.0L * nu * ny * rx * ry +
                               2.0L * a * nx * ry * ry - b * nx) * q);
  add(element_s(sigma_y, jy), (2.0L * g * (a * ry - 4.0L * ry3 + 2.0L * nu * ry) +
                               a * ny * (2.0L * ry * ry + 2.0L) + 4.0L * nu * ny * ry * ry -
                               b * ny) * q);
}

}  // namespace

void integrate_stress_kernels(float source_x, float source_y, float x1, float y1, float x2,
                              float y2, float x3, float y3, StressBlock& element_d,
                              StressBlock& element_s, const elastic_kernels::Material& material) {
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
