// Integration over one curved element: the regular blocks, the singular split
// of the displacement kernel and the stress kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "elastic/quadratic/element_blocks.hpp"
#include "elastic/quadratic/integrate_element.hpp"
#include "elastic/quadratic/integrate_singular_element.hpp"
#include "elastic/quadratic/integrate_stress_kernels.hpp"

namespace elastic_quadratic {
namespace {

// Three nodes in running order. The order fixes the side the normal points to, so reversed() keeps
// the curve and flips the normal.
struct Element {
  float x1, y1, x2, y2, x3, y3;
  Element reversed() const { return {x3, y3, x2, y2, x1, y1}; }
};

// A curved element (its middle node off the chord) and a straight one.
const Element curved{0.0f, 0.0f, 0.6f, 0.25f, 1.0f, 0.9f};
const Element tilted{0.2f, -0.1f, 0.9f, 0.3f, 1.4f, 1.2f};

// The material of the calls below.
elastic_kernels::Material material;

void set_material(float shear_modulus, float poisson_ratio) {
  material = {shear_modulus, poisson_ratio};
}

// Stricter than ==, which treats 0.0 and -0.0 as equal; here the two differ.
bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Column j of the mirrored element: node k becomes node 4 - k, direction kept.
std::int32_t mirrored(std::int32_t j) { return j <= 2 ? j + 4 : (j >= 5 ? j - 4 : j); }

// The tolerance is relative to a scale for the whole block, not to the entry itself, because
// entries near zero are left over from cancelling terms and carry the rounding error of the large
// ones.
void expect_near_relative(float actual, double expected, double scale, const char* what) {
  EXPECT_NEAR(actual, expected, 2e-5 * scale) << what;
}

// Largest magnitude in the block, used as the scale for the tolerances.
double block_scale(const ElementBlock& b) {
  double s = 0.0;
  for (int l = 1; l <= 2; ++l)
    for (int j = 1; j <= 6; ++j) s = std::fmax(s, std::fabs(b(l, j)));
  return s;
}

double block_scale(const StressBlock& b) {
  double s = 0.0;
  for (int c = 1; c <= 3; ++c)
    for (int j = 1; j <= 6; ++j) s = std::fmax(s, std::fabs(b(c, j)));
  return s;
}

ElementBlock regular_g(const Element& e, float xs, float ys) {
  ElementBlock h, g;
  integrate_element(xs, ys, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, h, g, material);
  return g;
}

ElementBlock singular_g(const Element& e, std::int32_t source_local_node) {
  ElementBlock g;
  integrate_singular_element(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, g, source_local_node, material);
  return g;
}

TEST(DisplacementBlocks, SymmetricEntriesAreCopiesBitForBit) {
  set_material(1.0f, 0.3f);
  // The last two sources are the first and middle nodes of the curved element. That is acceptable
  // here because only the equality of the xy and yx entries is checked, not their accuracy.
  const float sources[][2] = {{2.0f, -1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.6f, 0.25f}};
  for (const auto& s : sources) {
    const ElementBlock g = regular_g(curved, s[0], s[1]);
    for (int k = 1; k <= 3; ++k)
      EXPECT_TRUE(same_bits(g(2, 2 * k - 1), g(1, 2 * k))) << "regular, node " << k;
  }
  for (std::int32_t node : {1, 2, 3}) {
    const ElementBlock g = singular_g(curved, node);
    for (int k = 1; k <= 3; ++k)
      EXPECT_TRUE(same_bits(g(2, 2 * k - 1), g(1, 2 * k))) << "singular " << node << ", " << k;
  }
}

TEST(DisplacementBlocks, NothingAccumulatesAcrossCalls) {
  set_material(1.0f, 0.3f);
  ElementBlock h1, g1, h2, g2;
  integrate_element(3.0f, 1.0f, curved.x1, curved.y1, curved.x2, curved.y2, curved.x3, curved.y3,
                    h1, g1, material);
  integrate_element(3.0f, 1.0f, curved.x1, curved.y1, curved.x2, curved.y2, curved.x3, curved.y3,
                    h2, g2, material);
  EXPECT_EQ(std::memcmp(&h1, &h2, sizeof h1), 0);
  EXPECT_EQ(std::memcmp(&g1, &g2, sizeof g1), 0);
}

// Reversing the node order reverses the normal: the traction-kernel block changes
// sign and its first and third node columns exchange; the displacement-kernel
// block only exchanges them.
TEST(DisplacementBlocks, ReversedElementMirrorsTheColumns) {
  set_material(2.0f, 0.2f);
  for (const Element& e : {curved, tilted}) {
    ElementBlock h, g, hr, gr;
    integrate_element(-0.5f, 1.5f, e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, h, g, material);
    const Element r = e.reversed();
    integrate_element(-0.5f, 1.5f, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, hr, gr, material);
    const double hs = block_scale(h), gs = block_scale(g);
    for (int l = 1; l <= 2; ++l)
      for (int j = 1; j <= 6; ++j) {
        expect_near_relative(hr(l, mirrored(j)), -h(l, j), hs, "element_h");
        expect_near_relative(gr(l, mirrored(j)), g(l, j), gs, "element_g");
      }
  }
}

// A closed boundary run counter-clockwise: the traction kernel integrated over it
// is minus the identity at a point inside and zero at a point outside (a rigid
// translation causes no tractions).
TEST(DisplacementBlocks, TractionKernelOverAClosedCircle) {
  set_material(1.0f, 0.3f);
  const int elements = 12;
  const double radius = 2.0;
  const double pi = std::acos(-1.0);
  struct Case { float x, y; double expected_diagonal; };
  for (const Case c : {Case{0.3f, -0.4f, -1.0}, Case{3.5f, 1.0f, 0.0}}) {
    double sum[2][2] = {{0, 0}, {0, 0}};
    for (int e = 0; e < elements; ++e) {
      float p[3][2];
      for (int k = 0; k < 3; ++k) {
        const double t = 2 * pi * (2 * e + k) / (2 * elements);
        p[k][0] = static_cast<float>(radius * std::cos(t));
        p[k][1] = static_cast<float>(radius * std::sin(t));
      }
      ElementBlock h, g;
      integrate_element(c.x, c.y, p[0][0], p[0][1], p[1][0], p[1][1], p[2][0], p[2][1], h, g,
                        material);
      for (int l = 1; l <= 2; ++l)
        for (int j = 1; j <= 6; ++j) sum[l - 1][(j - 1) % 2] += h(l, j);
    }
    EXPECT_NEAR(sum[0][0], c.expected_diagonal, 1e-4);
    EXPECT_NEAR(sum[1][1], c.expected_diagonal, 1e-4);
    EXPECT_NEAR(sum[0][1], 0.0, 1e-4);
    EXPECT_NEAR(sum[1][0], 0.0, 1e-4);
  }
}

// Straight elements with the middle node at the midpoint: the singular split is
// exact, so element_g is the closed-form integral of the displacement kernel
//   ((3 - 4 nu) ln(1/r) delta_ij + t_i t_j) / (8 pi (1 - nu) mu)
// against each shape function (t the unit direction of the element).
struct ExactSingularCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  Element element;
  std::int32_t source_local_node;
  double log_integral[3];    // integral of ln(1/r) N_k over the element
  double shape_integral[3];  // integral of N_k over the element
};

class SingularStraightElement : public testing::TestWithParam<ExactSingularCase> {};

TEST_P(SingularStraightElement, MatchesTheClosedForm) {
  const ExactSingularCase& c = GetParam();
  const double mu = 1.5, nu = 0.25;
  set_material(static_cast<float>(mu), static_cast<float>(nu));
  const double pi = std::acos(-1.0);
  const double factor = 1.0 / (8.0 * pi * (1.0 - nu) * mu);
  const double dx = c.element.x3 - c.element.x1, dy = c.element.y3 - c.element.y1;
  const double length = std::hypot(dx, dy);
  const double t[2] = {dx / length, dy / length};
  const ElementBlock g = singular_g(c.element, c.source_local_node);
  for (int k = 1; k <= 3; ++k)
    for (int l = 1; l <= 2; ++l)
      for (int d = 1; d <= 2; ++d) {
        // On a straight element the unit vector from the source is t or -t everywhere. The sign
        // cancels in the product, so t_i t_j is constant and only the shape function is left to
        // integrate; the logarithm enters the diagonal terms alone.
        const double log_part = (l == d) ? (3.0 - 4.0 * nu) * c.log_integral[k - 1] : 0.0;
        const double expected = factor * (log_part + t[l - 1] * t[d - 1] * c.shape_integral[k - 1]);
        EXPECT_NEAR(g(l, 2 * (k - 1) + d), expected, 1e-6 * factor)
            << "row " << l << " node " << k << " direction " << d;
      }
}

// Cosine of 30 degrees: the tilted element runs from the origin to (2 c30, 1), a length of 2, so
// that both direction components and the off-diagonal terms are nonzero.
const double c30 = std::sqrt(3.0) / 2.0;

// The logarithmic integrals follow from the integral of s^n ln(1/s) over [0, 1], which is 1 / (n +
// 1)^2. For a source at the first node, N_1 = 1 - 3s + 2s^2 gives 1 - 3/4 + 2/9 = 17/36. With the
// source in the middle, N_2 = 1 - s^2 on both sides gives 2 (1 - 1/9) = 16/9.
INSTANTIATE_TEST_SUITE_P(
    SourceAtEachNode, SingularStraightElement,
    testing::Values(
        ExactSingularCase{"middle", {-1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f}, 2,
                          {1.0 / 9, 16.0 / 9, 1.0 / 9}, {1.0 / 3, 4.0 / 3, 1.0 / 3}},
        ExactSingularCase{"first", {0.0f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f}, 1,
                          {17.0 / 36, 5.0 / 9, -1.0 / 36}, {1.0 / 6, 2.0 / 3, 1.0 / 6}},
        ExactSingularCase{"third", {0.0f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f}, 3,
                          {-1.0 / 36, 5.0 / 9, 17.0 / 36}, {1.0 / 6, 2.0 / 3, 1.0 / 6}},
        ExactSingularCase{"first_tilted",
                          {0.0f, 0.0f, static_cast<float>(c30), 0.5f,
                           static_cast<float>(2 * c30), 1.0f},
                          1,
                          // length 2: ln(1/r) = ln(1/s) on s in [0, 2], N_k(s) as above scaled
                          {2 * (17.0 / 36 - std::log(2.0) / 6), 2 * (5.0 / 9 - 2 * std::log(2.0) / 3),
                           2 * (-1.0 / 36 - std::log(2.0) / 6)},
                          {1.0 / 3, 4.0 / 3, 1.0 / 3}}),
    [](const testing::TestParamInfo<ExactSingularCase>& info) { return info.param.name; });

// Pins the fallback: only 2 and 3 select another source node. The values tried include both
// neighbours of the valid range, 0 and 4.
TEST(SingularDisplacementBlock, SourceLocalNodeOutOfRangeActsAsTheFirstNode) {
  set_material(1.0f, 0.3f);
  const ElementBlock first = singular_g(curved, 1);
  for (std::int32_t other : {0, 4, -2, 17}) {
    const ElementBlock g = singular_g(curved, other);
    EXPECT_EQ(std::memcmp(&g, &first, sizeof g), 0) << other;
  }
}

// The displacement kernel holds no normal and is even in the vector from the source, so reversal
// moves the columns without changing a sign. The comparison has a tolerance because the sums may
// round differently.
TEST(SingularDisplacementBlock, ThirdNodeSourceMirrorsTheFirstOnTheReversedElement) {
  set_material(1.0f, 0.3f);
  const ElementBlock third = singular_g(curved, 3);
  const ElementBlock first_reversed = singular_g(curved.reversed(), 1);
  const double s = block_scale(third);
  for (int l = 1; l <= 2; ++l)
    for (int j = 1; j <= 6; ++j)
      expect_near_relative(first_reversed(l, mirrored(j)), third(l, j), s, "element_g");
}

// The displacement kernel against each shape function on a curved element,
// integrated in double precision with the substitution xi = xi_s +/- u^2, which
// leaves a smooth integrand of the form u ln u, and a fine midpoint rule.
double reference_displacement_integral(const Element& e, int source_node, int l, int j,
                                       double mu, double nu) {
  const double xs[3] = {e.x1, e.x2, e.x3}, ys[3] = {e.y1, e.y2, e.y3};
  // Local nodes 1, 2 and 3 sit at xi = -1, 0 and 1.
  const double source_xi = source_node - 2.0;
  // Splits the column into node and direction: j = 4 gives k = 2, d = 2 and j = 5 gives k = 3, d =
  // 1.
  const int k = (j + 1) / 2, d = 2 - j % 2;
  const double pi = std::acos(-1.0);
  const auto integrand = [&](double xi) {
    const double n[3] = {(xi - 1) * xi / 2, 1 - xi * xi, (xi + 1) * xi / 2};
    const double dn[3] = {xi - 0.5, -2 * xi, xi + 0.5};
    double x = 0, y = 0, tx = 0, ty = 0;
    for (int m = 0; m < 3; ++m) {
      x += xs[m] * n[m];
      y += ys[m] * n[m];
      tx += xs[m] * dn[m];
      ty += ys[m] * dn[m];
    }
    const double rx = x - xs[source_node - 1], ry = y - ys[source_node - 1];
    const double r = std::hypot(rx, ry);
    const double ri[2] = {rx / r, ry / r};
    const double u = ((l == d ? (3 - 4 * nu) * std::log(1 / r) : 0.0) + ri[l - 1] * ri[d - 1]) /
                     (8 * pi * (1 - nu) * mu);
    // The length of the tangent vector turns a step in xi into arc length; on a curved element it
    // varies with xi.
    return u * n[k - 1] * std::hypot(tx, ty);
  };
  const int steps = 20000;
  double sum = 0.0;
  for (int side : {-1, 1}) {
    // Length in xi from the source to the element's end on this side. For node 1 it is 0 on the
    // left, which is skipped, and 2 on the right; a middle source has 1 on each side.
    const double reach = side > 0 ? 1.0 - source_xi : 1.0 + source_xi;
    if (reach <= 0) continue;
    const double top = std::sqrt(reach);
    for (int s = 0; s < steps; ++s) {
      // Midpoints keep u above zero, so the integrand is not evaluated at the source itself, where
      // r = 0 makes the logarithm and the unit vector undefined.
      const double u = (s + 0.5) * top / steps;
      // 2 u is the derivative of u^2 and top / steps the width of a step; the factor u is what
      // tames the logarithm at the source.
      sum += integrand(source_xi + side * u * u) * 2 * u * top / steps;
    }
  }
  return sum;
}

TEST(SingularDisplacementBlock, CurvedElementMatchesAFineReference) {
  const double mu = 1.0, nu = 0.3;
  set_material(static_cast<float>(mu), static_cast<float>(nu));
  for (std::int32_t node : {1, 2, 3}) {
    const ElementBlock g = singular_g(curved, node);
    const double s = block_scale(g);
    for (int l = 1; l <= 2; ++l)
      for (int j = 1; j <= 6; ++j)
        EXPECT_NEAR(g(l, j), reference_displacement_integral(curved, node, l, j, mu, nu), 2e-5 * s)
            << "source node " << node << ", row " << l << ", value " << j;
  }
}

TEST(StressBlocks, ReversedElementFlipsOnlyTheDisplacementTerms) {
  set_material(1.0f, 0.3f);
  StressBlock d, s, dr, sr;
  const Element r = curved.reversed();
  integrate_stress_kernels(-0.5f, 1.5f, curved.x1, curved.y1, curved.x2, curved.y2, curved.x3,
                           curved.y3, d, s, material);
  integrate_stress_kernels(-0.5f, 1.5f, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, dr, sr, material);
  const double ds = block_scale(d), ss = block_scale(s);
  for (int c = 1; c <= 3; ++c)
    for (int j = 1; j <= 6; ++j) {
      expect_near_relative(dr(c, mirrored(j)), d(c, j), ds, "element_d");
      expect_near_relative(sr(c, mirrored(j)), -s(c, j), ss, "element_s");
    }
}

TEST(StressBlocks, FallOffWithDistanceLikeTheKernels) {
  set_material(1.0f, 0.3f);
  StressBlock d1, s1, d2, s2;
  integrate_stress_kernels(30.0f, 40.0f, curved.x1, curved.y1, curved.x2, curved.y2, curved.x3,
                           curved.y3, d1, s1, material);
  integrate_stress_kernels(60.0f, 80.0f, curved.x1, curved.y1, curved.x2, curved.y2, curved.x3,
                           curved.y3, d2, s2, material);
  EXPECT_NEAR(block_scale(d1) / block_scale(d2), 2.0, 0.05);  // 1/r
  EXPECT_NEAR(block_scale(s1) / block_scale(s2), 4.0, 0.1);   // 1/r^2
}

// Somigliana's identity for the stress: with the displacements and tractions of a
// uniform stress on a boundary, the sum over the elements of element_d x traction
// minus element_s x displacement is that stress at every internal point.  On the
// square of straight elements the traction is constant on each side and the
// displacement linear, so the quadratic shape functions carry both exactly and
// only the 10-point rule and the 32-bit storage stand between the sum and the
// stress.  A rigid motion is added to the displacement: it must cause no stress.
struct UniformStressCase {
  const char* name;
  float shear_modulus, poisson_ratio;
  double sxx, sxy, syy;
};
void PrintTo(const UniformStressCase& c, std::ostream* os) { *os << c.name; }

class StressIdentity : public testing::TestWithParam<UniformStressCase> {};

TEST_P(StressIdentity, UniformStressOnASquareIsReproducedInside) {
  const UniformStressCase& c = GetParam();
  set_material(c.shear_modulus, c.poisson_ratio);
  const double mu = c.shear_modulus, nu = c.poisson_ratio;
  // plane strain: 2 mu e = sigma - nu (sxx + syy) I
  const double exx = (c.sxx - nu * (c.sxx + c.syy)) / (2 * mu);
  const double eyy = (c.syy - nu * (c.sxx + c.syy)) / (2 * mu);
  const double exy = c.sxy / (2 * mu);
  const double shift[2] = {0.02, -0.01}, turn = 0.03;
  // the square [0, 2] x [0, 2], counter-clockwise, two elements a side
  const int elements = 8;
  double px[17], py[17];
  for (int i = 0; i < 16; ++i) {
    const int side = i / 4, step = i % 4;
    const double along = 0.5 * step;
    const double xs[4] = {along, 2.0, 2.0 - along, 0.0};
    const double ys[4] = {0.0, along, 2.0, 2.0 - along};
    px[i] = xs[side];
    py[i] = ys[side];
  }
  px[16] = px[0];
  py[16] = py[0];
  const float internal[][2] = {{1.0f, 1.0f}, {0.6f, 1.3f}, {1.45f, 0.55f}};
  for (const auto& point : internal) {
    double sigma[3] = {0.0, 0.0, 0.0};
    for (int e = 0; e < elements; ++e) {
      const int first = 2 * e;
      // outward unit normal of an element of length 1
      const double nx = py[first + 2] - py[first], ny = px[first] - px[first + 2];
      const double t[2] = {c.sxx * nx + c.sxy * ny, c.sxy * nx + c.syy * ny};
      StressBlock d, s;
      integrate_stress_kernels(point[0], point[1], px[first], py[first], px[first + 1],
                               py[first + 1], px[first + 2], py[first + 2], d, s, material);
      for (int k = 1; k <= 3; ++k) {
        const double x = px[first + k - 1], y = py[first + k - 1];
        const double u[2] = {shift[0] - turn * y + exx * x + exy * y,
                             shift[1] + turn * x + exy * x + eyy * y};
        for (int dir = 0; dir < 2; ++dir) {
          const int j = 2 * (k - 1) + dir + 1;
          const float traction = static_cast<float>(t[dir]);
          const float displacement = static_cast<float>(u[dir]);
          for (int component = 1; component <= 3; ++component)
            sigma[component - 1] += d(component, j) * (double)traction -
                                    s(component, j) * (double)displacement;
        }
      }
    }
    const double expected[3] = {c.sxx, c.sxy, c.syy};
    const double scale = std::fmax(std::fabs(c.sxx), std::fmax(std::fabs(c.sxy), std::fabs(c.syy)));
    // at half an element length or more from the boundary the 10-point rule and the
    // 32-bit entries and values together leave about 2e-6 of the stress
    for (int component = 0; component < 3; ++component)
      EXPECT_NEAR(sigma[component], expected[component], 1e-5 * scale)
          << "point (" << point[0] << ", " << point[1] << "), component " << component;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Materials, StressIdentity,
    testing::Values(
        // 1 - 2 nu vanishes: every term with that factor drops out of the kernels
        UniformStressCase{"incompressible", 3.0f, 0.5f, 1.5, -0.4, 0.7},
        UniformStressCase{"incompressible_shear", 1.0f, 0.5f, 0.0, 2.0, 0.0},
        UniformStressCase{"compressible", 3.0f, 0.2f, 1.5, -0.4, 0.7}),
    [](const testing::TestParamInfo<UniformStressCase>& info) { return info.param.name; });

}  // namespace
}  // namespace elastic_quadratic
