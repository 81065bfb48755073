// Integration over one straight constant element: the worked configurations,
// and the sign and symmetry properties that a wrong normal, distance or
// orientation would break.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "elastic/constant/element_integration.hpp"
#include "elastic/kernels/plane_strain_kernels.hpp"

namespace {

struct Blocks {
  float h11, h12, h21, h22, g11, g12, g22;
};

struct StressBlocks {
  float d[6], s[6];
};

// The material of the calls below.
elastic_kernels::Material material;

void set_material(float shear_modulus, float poisson_ratio) {
  material = {shear_modulus, poisson_ratio};
}

Blocks integrate(float xp, float yp, float x1, float y1, float x2, float y2) {
  Blocks b;
  elastic_constant::integrate_element(xp, yp, x1, y1, x2, y2, b.h11, b.h12, b.h21, b.h22, b.g11,
                                      b.g12, b.g22, material);
  return b;
}

StressBlocks integrate_stress(float xp, float yp, float x1, float y1, float x2, float y2) {
  StressBlocks b;
  elastic_constant::integrate_stress_kernels(xp, yp, x1, y1, x2, y2, b.d[0], b.d[1], b.d[2],
                                             b.d[3], b.d[4], b.d[5], b.s[0], b.s[1], b.s[2],
                                             b.s[3], b.s[4], b.s[5], material);
  return b;
}

std::uint32_t bits_of(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

void expect_relative(float actual, double expected, double tolerance, const char* what) {
  EXPECT_NEAR(actual, expected, tolerance * std::fabs(expected)) << what;
}

// The element from (-1, 0) to (1, 0) below the source point (0, 1), G = 1, nu = 0.25.
TEST(ElasticIntegrateElement, ElementBelowTheSourcePoint) {
  set_material(1.0f, 0.25f);
  const Blocks b = integrate(0.0f, 1.0f, -1.0f, 0.0f, 1.0f, 0.0f);
  expect_relative(b.h11, -0.14502, 5e-5, "h11");
  expect_relative(b.h22, -0.35429, 5e-5, "h22");
  expect_relative(b.g11, -0.0051596, 5e-5, "g11");
  expect_relative(b.g22, 0.055174, 5e-5, "g22");
  // the Gauss points lie in mirrored pairs
  EXPECT_LT(std::fabs(b.h12), 1e-8f);
  EXPECT_LT(std::fabs(b.h21), 1e-8f);
  EXPECT_LT(std::fabs(b.g12), 1e-8f);
}

TEST(ElasticIntegrateElement, VerticalElementIsTheRotatedConfiguration) {
  // The configuration above turned by 90 degrees: the element runs up the y axis
  // with the source point to its left, so x and y exchange roles.
  set_material(1.0f, 0.25f);
  const Blocks level = integrate(0.0f, 1.0f, -1.0f, 0.0f, 1.0f, 0.0f);
  const Blocks upright = integrate(-1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 1.0f);
  EXPECT_FLOAT_EQ(upright.h11, level.h22);
  EXPECT_FLOAT_EQ(upright.h22, level.h11);
  EXPECT_FLOAT_EQ(upright.g11, level.g22);
  EXPECT_FLOAT_EQ(upright.g22, level.g11);
  EXPECT_LT(std::fabs(upright.g12), 1e-8f);
}

TEST(ElasticIntegrateElement, SourceOnTheLineOfTheElement) {
  // d = 0: no normal-derivative part, only the antisymmetric (1 - 2 nu) part
  set_material(2.0f, 0.3f);
  for (const float xp : {3.0f, -2.5f}) {
    const Blocks b = integrate(xp, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f);
    EXPECT_EQ(b.h11, 0.0f);
    EXPECT_EQ(b.h22, 0.0f);
    EXPECT_NE(b.h12, 0.0f);
    EXPECT_EQ(b.h21, -b.h12);
  }
}

TEST(ElasticIntegrateElement, ReversedElementKeepsGAndTurnsH) {
  set_material(3.0f, 0.2f);
  const float x1 = 0.3f, y1 = -0.4f, x2 = 1.7f, y2 = 0.9f, xp = 0.2f, yp = 1.6f;
  const Blocks forward = integrate(xp, yp, x1, y1, x2, y2);
  const Blocks backward = integrate(xp, yp, x2, y2, x1, y1);
  const float forward_values[7] = {forward.h11, forward.h12, forward.h21, forward.h22,
                                   forward.g11, forward.g12, forward.g22};
  const float backward_values[7] = {backward.h11, backward.h12, backward.h21, backward.h22,
                                    backward.g11, backward.g12, backward.g22};
  for (int e = 0; e < 7; ++e) {
    const float sign = e < 4 ? -1.0f : 1.0f;
    EXPECT_NEAR(backward_values[e], sign * forward_values[e], 1e-6f * std::fabs(forward_values[e]))
        << "entry " << e;
  }
}

TEST(ElasticSingularElement, ElementOfLengthTwo) {
  set_material(1.0f, 0.25f);
  float g11, g12, g22;
  elastic_constant::integrate_singular_element(0.0f, 0.0f, 2.0f, 0.0f, g11, g12, g22, material);
  // J = 1, ln J = 0: g11 = 3 / CON and g22 = 2 / CON with CON = 0.75 x four_pi, which
  // is exact (9.42477607727050781); rounded once to 32 bits these are 0.31830996
  // (3EA2F986) and 0.21220663 (3E594CB2).  The exact 4 pi would give 0.31830989 and
  // 0.21220659.
  EXPECT_EQ(bits_of(g11), 0x3EA2F986u);
  EXPECT_EQ(bits_of(g22), 0x3E594CB2u);
  EXPECT_EQ(g12, 0.0f);
  // the same element laid along the diagonal: t = (1, 1) / sqrt 2
  const float side = std::sqrt(2.0f);
  elastic_constant::integrate_singular_element(0.0f, 0.0f, side, side, g11, g12, g22, material);
  const double c = 0.75 * 4.0 * M_PI;
  EXPECT_NEAR(g11, (2.0 + 0.5) / c, 1e-6);
  EXPECT_NEAR(g22, (2.0 + 0.5) / c, 1e-6);
  EXPECT_NEAR(g12, 0.5 / c, 1e-6);
}

TEST(ElasticSingularElement, ClosedFormForAnyLength) {
  // J / (4 pi (1 - nu) G) ((3 - 4 nu)(1 - ln J) delta_ij + t_i t_j)
  set_material(5.0f, 0.35f);
  const float x1 = -0.5f, y1 = 0.25f, x2 = 2.5f, y2 = -1.75f;
  float g11, g12, g22;
  elastic_constant::integrate_singular_element(x1, y1, x2, y2, g11, g12, g22, material);
  const double dx = x2 - x1, dy = y2 - y1, j = std::hypot(dx, dy) / 2;
  const double tx = dx / (2 * j), ty = dy / (2 * j);
  const double factor = j / (4 * M_PI * 0.65 * 5.0), log_term = (3 - 4 * 0.35) * (1 - std::log(j));
  EXPECT_NEAR(g11, factor * (log_term + tx * tx), 1e-6);
  EXPECT_NEAR(g22, factor * (log_term + ty * ty), 1e-6);
  EXPECT_NEAR(g12, factor * tx * ty, 1e-6);
}

TEST(ElasticStressKernels, ElementBelowTheInternalPoint) {
  set_material(1.0f, 0.25f);
  const StressBlocks b = integrate_stress(0.0f, 1.0f, -1.0f, 0.0f, 1.0f, 0.0f);
  expect_relative(b.d[1], 0.021416, 5e-5, "d2");
  expect_relative(b.d[2], -0.14502, 5e-5, "d3");
  expect_relative(b.d[5], -0.35429, 5e-5, "d6");
  expect_relative(b.s[1], 0.017277, 5e-5, "s2");
  expect_relative(b.s[2], 0.017277, 5e-5, "s3");
  expect_relative(b.s[5], 0.40126, 5e-5, "s6");
  for (const int e : {0, 3, 4}) {
    EXPECT_LT(std::fabs(b.d[e]), 1e-8f) << "d" << e + 1;
    EXPECT_LT(std::fabs(b.s[e]), 1e-8f) << "s" << e + 1;
  }
  // for this configuration the traction of a unit load and the stress it causes agree
  const Blocks h = integrate(0.0f, 1.0f, -1.0f, 0.0f, 1.0f, 0.0f);
  EXPECT_FLOAT_EQ(b.d[2], h.h11);
  EXPECT_FLOAT_EQ(b.d[5], h.h22);
}

TEST(ElasticStressKernels, ReversedElementTurnsOnlyS) {
  set_material(2.0f, 0.3f);
  const float x1 = 0.3f, y1 = -0.4f, x2 = 1.7f, y2 = 0.9f, xp = 0.2f, yp = 1.6f;
  const StressBlocks forward = integrate_stress(xp, yp, x1, y1, x2, y2);
  const StressBlocks backward = integrate_stress(xp, yp, x2, y2, x1, y1);
  for (int e = 0; e < 6; ++e) {
    EXPECT_NEAR(backward.d[e], forward.d[e], 1e-6f * std::fabs(forward.d[e])) << "d" << e + 1;
    EXPECT_NEAR(backward.s[e], -forward.s[e], 1e-6f * std::fabs(forward.s[e])) << "s" << e + 1;
  }
}

TEST(ElasticStressKernels, IncompressibleMaterialIsFinite) {
  set_material(1.0f, 0.5f);  // 1 - 2 nu = 0, 1 - 4 nu = -1
  const StressBlocks b = integrate_stress(0.4f, 0.7f, -1.0f, 0.0f, 1.0f, 0.0f);
  for (int e = 0; e < 6; ++e) {
    EXPECT_TRUE(std::isfinite(b.d[e]));
    EXPECT_TRUE(std::isfinite(b.s[e]));
  }
  // with 1 - 2 nu = 0 only the 2 r_i r_j r_k part of D is left: d2 = d3
  EXPECT_FLOAT_EQ(b.d[1], b.d[2]);
  EXPECT_FLOAT_EQ(b.d[3], b.d[4]);
}

}  // namespace
