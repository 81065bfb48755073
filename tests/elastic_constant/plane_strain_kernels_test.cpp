// The expanded kernel terms against the index form of the plane-strain kernels.
#include "elastic/kernels/plane_strain_kernels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using bem_common::extended;
using namespace elastic_kernels;

int delta(int i, int j) { return i == j ? 1 : 0; }

// The signed distance is a free input, not r times the cosine between ray and normal: the first
// row would give 1.0 cos(1.5) = 0.07 but holds 0.7. A kernel that rebuilt the distance from the
// two directions would therefore fail here.
struct Configuration {
  float r, angle_of_ray, angle_of_normal, signed_distance, poisson_ratio, shear_modulus;
};

// Rays in every quadrant, normals of either sense, positive and negative d, and
// Poisson ratios including the incompressible 0.5 (where 1 - 2 nu vanishes).
const Configuration configurations[] = {
    {1.0f, 0.3f, -1.2f, 0.7f, 0.25f, 1.0f},   {2.5f, 2.1f, 0.4f, -1.3f, 0.3f, 80000.0f},
    {0.4f, -2.6f, 3.0f, 0.2f, 0.5f, 3.0f},    {7.0f, -0.9f, 1.7f, -4.0f, 0.0f, 0.5f},
    {0.05f, 1.5708f, 0.0f, 0.01f, 0.45f, 2.0f},
};

struct KernelInputs {
  Ray ray;
  Normal normal;
  PlaneStrainMaterial material;
  extended rv[3], nv[3];  // 1-based index notation
};

KernelInputs make(const Configuration& c) {
  KernelInputs s;
  s.ray = {c.r, std::cos(c.angle_of_ray), std::sin(c.angle_of_ray)};
  s.normal = {std::cos(c.angle_of_normal), std::sin(c.angle_of_normal)};
  s.material = plane_strain_material(c.shear_modulus, c.poisson_ratio);
  // The components are read back from the structs instead of calling cos and sin again, so the
  // kernel and the index form start from identical rounded directions.
  s.rv[1] = s.ray.rx;
  s.rv[2] = s.ray.ry;
  s.nv[1] = s.normal.nx;
  s.nv[2] = s.normal.ny;
  return s;
}

// The six stress coefficients in output order: (ij, k) = (11,1) (11,2) (12,1) (12,2) (22,1) (22,2).
const int stress_i[6] = {1, 1, 1, 1, 2, 2}, stress_j[6] = {1, 1, 2, 2, 2, 2},
          stress_k[6] = {1, 2, 1, 2, 1, 2};

// The caller supplies the scale because many entries pass close to zero, where a tolerance
// relative to the expected value would shrink to nothing.
void expect_close(extended actual, extended expected, extended scale, const char* what, int entry) {
  EXPECT_NEAR((double)actual, (double)expected, 2e-6 * (double)scale) << what << " entry " << entry;
}

TEST(PlaneStrainKernels, FourPiIsTheStoredConstant) {
  std::uint32_t bits;
  std::memcpy(&bits, &four_pi, sizeof bits);
  // This pattern lies three float steps below the float nearest to 4 pi, so a recomputed 4 pi
  // fails here.
  EXPECT_EQ(bits, 0x41490FD8u);
  const PlaneStrainMaterial m = plane_strain_material(1.0f, 0.25f);
  EXPECT_EQ(m.c, (float)(0.75L * four_pi));
  // With nu = 0.25, 1 - 2 nu = 0.5 and 1 - 4 nu = 0 are exact in binary, hence equality without a
  // tolerance.
  EXPECT_EQ(m.c12, 0.5f);
  EXPECT_EQ(m.c14, 0.0f);
}

TEST(PlaneStrainKernels, DisplacementAndTractionMatchTheIndexForm) {
  for (const Configuration& c : configurations) {
    const KernelInputs s = make(c);
    // C comes from the material under test, so an error in it cancels in the comparisons below;
    // only the stored-constant test checks its value.
    const extended nu = c.poisson_ratio, G = c.shear_modulus, C = s.material.c, r = c.r;
    const extended w = 0.6521451L, J = 1.75L;
    // The logarithm is zero for r = 1, which leaves only the r_i r_j part of U, and negative for r
    // = 2.5 and 7.
    const extended log_inverse_r = std::log(1.0L / r);
    const DisplacementTerms u = displacement_kernel(log_inverse_r, s.ray, s.material, w, J);
    const TractionTerms t = traction_kernel(s.ray, c.signed_distance, s.normal, s.material, w, J);
    const extended u_terms[3] = {u.u11, u.u12, u.u22};
    const extended t_terms[4] = {t.t11, t.t12, t.t21, t.t22};
    const int ui[3] = {1, 1, 2}, uj[3] = {1, 2, 2};
    const extended dr_dn = c.signed_distance / r;
    for (int e = 0; e < 3; ++e) {
      const int i = ui[e], j = uj[e];
      const extended expected =
          ((3 - 4 * nu) * log_inverse_r * delta(i, j) + s.rv[i] * s.rv[j]) / (2 * G * C) * w * J;
      // Without the 1 / (G C) floor, U12 for the ray at 1.5708 (cosine about -4e-6) would get an
      // almost zero tolerance.
      expect_close(u_terms[e], expected, std::fabs(expected) + 1 / (G * C), "U", e);
    }
    for (int e = 0; e < 4; ++e) {
      // T needs all four entries, row by row (e = 2 gives i = 2, j = 1), because its n_i r_j - n_j
      // r_i part changes sign when i and j are swapped; U is symmetric and needs three.
      const int i = e / 2 + 1, j = e % 2 + 1;
      const extended expected =
          -(dr_dn * ((1 - 2 * nu) * delta(i, j) + 2 * s.rv[i] * s.rv[j]) +
            (1 - 2 * nu) * (s.nv[i] * s.rv[j] - s.nv[j] * s.rv[i])) /
          (C * r) * w * J;
      expect_close(t_terms[e], expected, 1 / (C * r), "T", e);
    }
    // The curved-element form with dr/dn and a shape factor of 1 is the same kernel.
    const TractionTerms curved = traction_kernel_curved(s.ray, (float)dr_dn, s.normal,
                                                        s.material, w, J, 1.0L, true);
    const extended curved_terms[4] = {curved.t11, curved.t12, curved.t21, curved.t22};
    for (int e = 0; e < 4; ++e) expect_close(curved_terms[e], t_terms[e], 1 / (C * r), "T curved", e);
  }
}

TEST(PlaneStrainKernels, StressKernelsMatchTheIndexForm) {
  for (const Configuration& c : configurations) {
    const KernelInputs s = make(c);
    const extended nu = c.poisson_ratio, G = c.shear_modulus, C = s.material.c, r = c.r;
    const extended w = 0.3478548L, J = 0.5L;
    const extended g = c.signed_distance / r;
    const StressTerms d = stress_kernel_d(s.ray, s.material, w, J);
    const StressTerms sk = stress_kernel_s(s.ray, c.signed_distance, s.normal, s.material, w, J);
    for (int e = 0; e < 6; ++e) {
      const int i = stress_i[e], j = stress_j[e], k = stress_k[e];
      const extended* rv = s.rv;
      const extended* nv = s.nv;
      const extended expected_d =
          ((1 - 2 * nu) * (delta(k, i) * rv[j] + delta(k, j) * rv[i] - delta(i, j) * rv[k]) +
           2 * rv[i] * rv[j] * rv[k]) /
          (C * r) * w * J;
      // The rows with extreme Poisson ratios separate the groups: nu = 0 removes the two nu terms,
      // nu = 0.5 removes the two 1 - 2 nu terms and turns -(1 - 4 nu) into +1.
      const extended expected_s =
          2 * G / (C * r * r) *
          (2 * g * ((1 - 2 * nu) * delta(i, j) * rv[k] +
                    nu * (delta(i, k) * rv[j] + delta(j, k) * rv[i]) - 4 * rv[i] * rv[j] * rv[k]) +
           2 * nu * (nv[i] * rv[j] * rv[k] + nv[j] * rv[i] * rv[k]) +
           (1 - 2 * nu) * (2 * nv[k] * rv[i] * rv[j] + nv[j] * delta(i, k) + nv[i] * delta(j, k)) -
           (1 - 4 * nu) * nv[k] * delta(i, j)) *
          w * J;
      expect_close(d.term[e], expected_d, w * J / (C * r), "D", e);
      // Part of S grows with g = d / r and part does not, so the scale carries 1 + |g|.
      expect_close(sk.term[e], expected_s, 2 * G * w * J * (1 + std::fabs(g)) / (C * r * r), "S", e);
    }
  }
}

// These cubes are exact in binary, so equality holds; cubing the magnitude would fail the first
// case.
TEST(PlaneStrainKernels, SignedCubeKeepsTheSign) {
  EXPECT_EQ(signed_cube(-0.5f), -0.125L);
  EXPECT_EQ(signed_cube(0.0f), 0.0L);
  EXPECT_EQ(signed_cube(2.0f), 8.0L);
}

}  // namespace
