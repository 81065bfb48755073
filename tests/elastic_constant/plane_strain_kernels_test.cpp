// The plane-strain kernels against the Kelvin solution worked out independently, and
// the expanded stress-kernel terms against their index form.
#include "elastic/kernels/plane_strain_kernels.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/numerics/pi_constants.hpp"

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

// At nu = 1/4 every material constant is exact: C = 0.75 x four_pi, 1 - 2 nu, 1 - 4 nu.
TEST(PlaneStrainKernels, MaterialConstantsAtNuOneQuarter) {
  const PlaneStrainMaterial m = plane_strain_material(1.0f, 0.25f);
  EXPECT_EQ(m.c, 0.75f * bem_common::four_pi);
  EXPECT_EQ(m.c12, 0.5f);
  EXPECT_EQ(m.c14, 0.0f);
}

// The plane-strain Kelvin solution at given points: the source at the origin, the
// boundary point Q = r (rx, ry) with the normal n there, d = r dr/dn.
struct KelvinCase {
  float r, rx, ry, nx, ny, d, poisson_ratio, shear_modulus;
  double u[3];  // U11, U12, U22
  double t[4];  // T11, T12, T21, T22: traction in direction j by the unit load in direction i
};

// U is ((3 - 4 nu) ln(1/r) delta_ij + r_i r_j) / (8 pi (1 - nu) G); T was obtained in
// sympy by applying plane-strain Hooke's law to the gradient of that displacement field
// (the limit nu -> 1/2 for the incompressible case) and contracting with n; exact pi.
const KelvinCase kelvin_cases[] = {
    {5.0f, 0.6f, 0.8f, 0.28f, 0.96f, 4.68f, 0.25f, 1.0f,
     {-1.516680731e-01, 2.546479089e-02, -1.368136117e-01},
     {-2.423229502e-02, -1.533319942e-02, -2.280287142e-02, -3.535531568e-02}},
    {2.5f, -0.8f, -0.6f, 0.0f, -1.0f, 1.5f, 0.3f, 80000.0f,
     {-7.171374783e-07, 3.410463066e-07, -9.160811572e-07},
     {-4.583662361e-02, -1.164104727e-02, -4.074366543e-02, -3.055774907e-02}},
    {1.3f, 5.0f / 13.0f, -12.0f / 13.0f, -0.6f, 0.8f, -1.26f, 0.5f, 3.0f,
     {-3.035489824e-03, -9.417452254e-03, 1.564245715e-02},
     {3.510647882e-02, -8.425554916e-02, -8.425554916e-02, 2.022133180e-01}},
    {7.0f, 1.0f, 0.0f, 0.6f, 0.8f, 4.2f, 0.0f, 0.5f,
     {-3.849743570e-01, 0.0, -4.645518286e-01},
     {-2.046277840e-02, 9.094568177e-03, -9.094568177e-03, -6.820926133e-03}},
    {0.05f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.45f, 2.0f,  // ray along the element: d = 0
     {1.300324362e-01, 0.0, 1.662040142e-01},
     {0.0, -2.893726238e-01, 2.893726238e-01, 0.0}},
};

// bem_common::four_pi lies 2.1e-7 (relative) below 4 pi, and the inputs are 32-bit reals.
void expect_kelvin(const extended* actual, const double* expected, int count, const char* what,
                   int case_number) {
  double scale = 0.0;
  for (int e = 0; e < count; ++e) scale = std::fmax(scale, std::fabs(expected[e]));
  for (int e = 0; e < count; ++e)
    EXPECT_NEAR((double)actual[e], expected[e], 1e-6 * scale)
        << what << " entry " << e << ", case " << case_number;
}

TEST(PlaneStrainKernels, DisplacementAndTractionAreTheKelvinSolution) {
  int case_number = 0;
  for (const KelvinCase& c : kelvin_cases) {
    ++case_number;
    const Ray ray{c.r, c.rx, c.ry};
    const Normal normal{c.nx, c.ny};
    const PlaneStrainMaterial material = plane_strain_material(c.shear_modulus, c.poisson_ratio);
    // the integration weight factors multiply every entry
    const extended w = 0.6521451L, J = 1.75L, wj = w * J;
    const DisplacementTerms u =
        displacement_kernel(std::log(1.0L / (extended)c.r), ray, material, w, J);
    const TractionTerms t = traction_kernel(ray, c.d, normal, material, w, J);
    const TractionTerms curved = traction_kernel_curved(ray, (float)((extended)c.d / c.r), normal,
                                                        material, w, J, 1.0L, true);
    const extended u_terms[3] = {u.u11 / wj, u.u12 / wj, u.u22 / wj};
    const extended t_terms[4] = {t.t11 / wj, t.t12 / wj, t.t21 / wj, t.t22 / wj};
    const extended curved_terms[4] = {curved.t11 / wj, curved.t12 / wj, curved.t21 / wj,
                                      curved.t22 / wj};
    expect_kelvin(u_terms, c.u, 3, "U", case_number);
    expect_kelvin(t_terms, c.t, 4, "T", case_number);
    expect_kelvin(curved_terms, c.t, 4, "T curved", case_number);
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
