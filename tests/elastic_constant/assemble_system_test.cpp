// The assembled plane-strain system: node placement on two boundaries, the
// symmetric g blocks, the free-term blocks, the moves of the boundary conditions
// (traction scaling and column exchange), and the assembled system against
// known solutions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

#include "common/numerics/column_matrix.hpp"
#include "elastic/constant/assemble_system.hpp"
#include "elastic/constant/run_parameters.hpp"

namespace {

using elastic_constant::max_unknowns;
using elastic_constant::run_parameters;

// An outer square of 8 elements (counter-clockwise) and a square hole of 4
// elements (clockwise): last nodes 8 and 12.
const float outer_and_hole_x[13] = {0, 0, 2, 4, 4, 4, 2, 0, 0, 1.5f, 1.5f, 2.5f, 2.5f};
const float outer_and_hole_y[13] = {0, 0, 0, 0, 2, 4, 4, 4, 2, 1.5f, 2.5f, 2.5f, 1.5f};

struct Assembly {
  std::vector<float> g = std::vector<float>(max_unknowns * max_unknowns);
  std::vector<float> h = std::vector<float>(max_unknowns * max_unknowns);
  float extreme_x[52] = {}, extreme_y[52] = {}, node_x[51] = {}, node_y[51] = {};
  float displacement[101] = {}, traction[101] = {};
  std::int32_t code[101] = {};
  std::int32_t leading_dimension = max_unknowns;

  explicit Assembly(float shear_modulus) {
    run_parameters = {};
    run_parameters.node_count = 12;
    run_parameters.boundary_count = 2;
    run_parameters.boundary_last_node[1] = 8;
    run_parameters.boundary_last_node[2] = 12;
    run_parameters.shear_modulus = shear_modulus;
    run_parameters.poisson_ratio = 0.3f;
    std::memcpy(extreme_x, outer_and_hole_x, sizeof outer_and_hole_x);
    std::memcpy(extreme_y, outer_and_hole_y, sizeof outer_and_hole_y);
    for (int j = 1; j <= 24; ++j) displacement[j] = 0.001f * static_cast<float>(j % 5) - 0.002f;
  }
  void assemble() {
    elastic_constant::assemble_system(extreme_x, extreme_y, node_x, node_y, g.data(), h.data(),
                                      displacement, traction, code, leading_dimension);
  }
  bem_common::ColumnMatrix gm() { return bem_common::ColumnMatrix(g.data(), leading_dimension); }
  bem_common::ColumnMatrix hm() { return bem_common::ColumnMatrix(h.data(), leading_dimension); }
};

TEST(ElasticConstantAssembly, EachBoundaryClosesOnItsOwnFirstPoint) {
  Assembly a(1.0f);
  a.assemble();
  EXPECT_EQ(a.node_x[8], 0.0f);  // between point 8 (0, 2) and point 1 (0, 0)
  EXPECT_EQ(a.node_y[8], 1.0f);
  EXPECT_EQ(a.node_x[12], 2.0f);  // between point 12 (2.5, 1.5) and point 9 (1.5, 1.5)
  EXPECT_EQ(a.node_y[12], 1.5f);
  EXPECT_EQ(a.node_x[9], 1.5f);
  EXPECT_EQ(a.node_y[9], 2.0f);
}

TEST(ElasticConstantAssembly, BlocksOfADisplacementProblem) {
  // every code 0 with G = 1: the system matrix is the g matrix itself
  Assembly a(1.0f);
  a.assemble();
  bem_common::ColumnMatrix g = a.gm(), h = a.hm();
  for (int i = 1; i <= 12; ++i) {
    for (int j = 1; j <= 12; ++j) {
      EXPECT_EQ(g(2 * i, 2 * j - 1), g(2 * i - 1, 2 * j)) << i << ", " << j;
    }
    EXPECT_EQ(h(2 * i - 1, 2 * i - 1), 0.5f);
    EXPECT_EQ(h(2 * i, 2 * i), 0.5f);
    EXPECT_EQ(h(2 * i - 1, 2 * i), 0.0f);
    EXPECT_EQ(h(2 * i, 2 * i - 1), 0.0f);
  }
  // a rigid translation gives no traction: the rows of H sum to zero in each direction
  for (int i = 1; i <= 24; ++i) {
    double x_sum = 0, y_sum = 0;
    for (int j = 1; j <= 12; ++j) {
      x_sum += h(i, 2 * j - 1);
      y_sum += h(i, 2 * j);
    }
    EXPECT_NEAR(x_sum, 0.0, 0.02) << "row " << i;
    EXPECT_NEAR(y_sum, 0.0, 0.02) << "row " << i;
  }
}

// A known solution on the plate with the hole: displacement u0 + E x, E symmetric,
// in plane strain.  Each node gets a given displacement or a given traction
// (mixed, both directions); the exact unknowns x (traction / G where the
// displacement is given, displacement where the traction is) must satisfy the
// assembled system G x = right-hand side.
struct KnownSolution {
  const char* name;
  double u0x, u0y, exx, exy, eyy;
  double tolerance;  // on each row of G x - right-hand side
};
void PrintTo(const KnownSolution& s, std::ostream* os) { *os << s.name; }

class ElasticConstantKnownSolution : public testing::TestWithParam<KnownSolution> {};

TEST_P(ElasticConstantKnownSolution, SatisfiesTheAssembledSystem) {
  const KnownSolution& s = GetParam();
  const double shear_modulus = 2.0, nu = 0.3;  // nu as Assembly sets it
  const double lambda = 2 * shear_modulus * nu / (1 - 2 * nu);
  const double sxx = lambda * (s.exx + s.eyy) + 2 * shear_modulus * s.exx;
  const double syy = lambda * (s.exx + s.eyy) + 2 * shear_modulus * s.eyy;
  const double sxy = 2 * shear_modulus * s.exy;
  Assembly a(static_cast<float>(shear_modulus));
  double exact[25];
  for (int j = 1; j <= 12; ++j) {
    const int p2 = j == 8 ? 1 : (j == 12 ? 9 : j + 1);  // each boundary closes on itself
    const double x1 = outer_and_hole_x[j], y1 = outer_and_hole_y[j];
    const double x2 = outer_and_hole_x[p2], y2 = outer_and_hole_y[p2];
    const double length = std::hypot(x2 - x1, y2 - y1);
    const double nx = (y2 - y1) / length, ny = (x1 - x2) / length;
    const double x = (x1 + x2) / 2, y = (y1 + y2) / 2;
    const double u[2] = {s.u0x + s.exx * x + s.exy * y, s.u0y + s.exy * x + s.eyy * y};
    const double t[2] = {sxx * nx + sxy * ny, sxy * nx + syy * ny};
    for (int d = 0; d < 2; ++d) {
      const int c = 2 * j - 1 + d;
      a.code[c] = (j + d) % 3 == 0 ? 1 + j % 2 : 0;  // codes 1 and 2 both give the traction
      a.displacement[c] = static_cast<float>(a.code[c] > 0 ? t[d] : u[d]);
      exact[c] = a.code[c] > 0 ? u[d] : t[d] / shear_modulus;
    }
  }
  a.assemble();
  bem_common::ColumnMatrix g = a.gm();
  double largest_right_hand_side = 0;
  for (int i = 1; i <= 24; ++i) {
    double sum = 0;
    for (int j = 1; j <= 24; ++j) sum += static_cast<double>(g(i, j)) * exact[j];
    EXPECT_NEAR(sum, a.traction[i], s.tolerance) << "row " << i;
    largest_right_hand_side = std::fmax(largest_right_hand_side, std::fabs(a.traction[i]));
  }
  // the given values do reach the right-hand side: it is not trivially small
  EXPECT_GT(largest_right_hand_side, 10 * s.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    MixedConditions, ElasticConstantKnownSolution,
    testing::Values(
        // Exact for constant elements up to the 4-point rule, which leaves at most
        // 7.2e-4 in an entry of a row sum of H on this mesh (against adaptive
        // quadrature of the traction kernel): 1e-3 (|u0x| + |u0y|).
        KnownSolution{"rigid_translation", 0.003, -0.002, 0.0, 0.0, 0.0, 5e-6},
        // The constant elements hold the linear displacement at its midpoint value;
        // the integral of the traction kernel against u - u(node) over the elements
        // (adaptive quadrature) leaves up to 6.7e-5 in a row on this mesh.
        KnownSolution{"uniform_strain", 0.0, 0.0, 0.001, 0.0004, -0.0006, 1e-4}),
    [](const testing::TestParamInfo<KnownSolution>& info) { return info.param.name; });

TEST(ElasticConstantAssembly, TractionColumnsAreExchangedAndDisplacementColumnsScaled) {
  Assembly plain(2.0f);
  plain.assemble();
  Assembly mixed(2.0f);
  mixed.code[3] = 1;  // node 2: traction given in x, displacement in y
  mixed.code[24] = 7;  // any code above 0 counts as a given traction
  mixed.assemble();
  // G = 2 doubles the g columns exactly, so half of plain g is the unscaled block
  bem_common::ColumnMatrix g0 = plain.gm(), h0 = plain.hm(), g = mixed.gm(), h = mixed.hm();
  for (int i = 1; i <= 24; ++i) {
    for (const int j : {3, 24}) {
      EXPECT_EQ(g(i, j), -h0(i, j)) << i << ", " << j;
      EXPECT_EQ(h(i, j), -(g0(i, j) / 2.0f)) << i << ", " << j;
    }
    for (const int j : {1, 4, 23}) EXPECT_EQ(g(i, j), g0(i, j)) << i << ", " << j;
  }
}

}  // namespace
