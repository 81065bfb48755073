// The corner rules of the boundary conditions, the reordering after the solve,
// and where the assembly puts each element's blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/numerics/column_matrix.hpp"
#include "elastic/quadratic/assemble_system.hpp"
#include "elastic/quadratic/compute_internal_results.hpp"
#include "elastic/quadratic/prescribed_displacement_rule.hpp"
#include "elastic/quadratic/run_parameters.hpp"

namespace elastic_quadratic {
namespace {

// Codes of a problem of three elements, indexed from 1: element e's six values
// are 6(e - 1) + 1 .. 6(e - 1) + 6.
std::vector<std::int32_t> codes(std::initializer_list<std::int32_t> per_value) {
  std::vector<std::int32_t> c{0};
  c.insert(c.end(), per_value);
  return c;
}

using Kind = bem_common::ColumnStep::Kind;

struct RuleCase {
  const char* name;
  std::int32_t e, j;
  std::int32_t previous_code;  // the code of the side met first, where there is one
  Kind kind;
  std::int32_t slot;  // the node's h_matrix column and displacement slot
  std::int32_t other_side;
};

class CornerRule : public testing::TestWithParam<RuleCase> {};

TEST_P(CornerRule, PicksTheColumnStep) {
  const RuleCase& c = GetParam();
  const std::int32_t element_count = 3;
  std::vector<std::int32_t> code(6 * element_count + 1, 0);
  // The side met first of node 2e - 1 is element e - 1's third node; of node 1
  // it is element 1's first node.
  if (c.e == element_count && c.j >= 5) code[c.j - 4] = c.previous_code;
  if (c.e > 1 && c.j <= 2) code[6 * (c.e - 2) + c.j + 4] = c.previous_code;
  // The step the assembly and the reordering both take for this value.
  const std::int32_t value = 6 * (c.e - 1) + c.j;
  std::vector<bem_common::ColumnStep> steps;
  for_each_prescribed_displacement(element_count, code.data(),
                                   [&](const bem_common::ColumnStep& step) {
                                     if (step.slot == value) steps.push_back(step);
                                   });
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].kind, c.kind);
  EXPECT_EQ(steps[0].node, c.slot);
  if (c.kind == Kind::merge) {
    EXPECT_EQ(steps[0].first_slot, c.other_side);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryNodeKind, CornerRule,
    testing::Values(
        // node 1 seen from the last element: merged into element 1's first node,
        // or exchanged when the traction is prescribed there
        RuleCase{"node1_both_displacements_x", 3, 5, 0, Kind::merge, 1, 1},
        RuleCase{"node1_both_displacements_y", 3, 6, 0, Kind::merge, 2, 2},
        RuleCase{"node1_traction_after_x", 3, 5, 1, Kind::exchange, 1, 0},
        RuleCase{"node1_traction_after_y", 3, 6, 1, Kind::exchange, 2, 0},
        // node 1 seen from element 1: met first
        RuleCase{"node1_first_side", 1, 1, 0, Kind::exchange, 1, 0},
        // node 3 and node 5 seen from the element that starts there
        RuleCase{"node3_both_displacements", 2, 1, 0, Kind::merge, 5, 5},
        RuleCase{"node5_both_displacements_y", 3, 2, 0, Kind::merge, 10, 12},
        RuleCase{"node3_traction_before", 2, 2, 1, Kind::exchange, 6, 0},
        // middle nodes and third nodes before the last element are met once or first
        RuleCase{"middle_node", 2, 3, 0, Kind::exchange, 7, 0},
        RuleCase{"middle_node_y", 3, 4, 0, Kind::exchange, 12, 0},
        RuleCase{"third_node_before_last", 2, 6, 0, Kind::exchange, 10, 0}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

// Two elements (nodes 1 to 4); node 3 joins them, node 1 closes the boundary.
// Each direction of the two extreme nodes is given one of the four corner states.
TEST(ReorderBoundaryValues, PutsEveryValueWhereItBelongs) {
  const std::int32_t element_count = 2;
  const float shear_modulus = 4.0f;
  // element 1: first node (node 1 after), middle (node 2), third (node 3 before)
  // element 2: first node (node 3 after), middle (node 4), third (node 1 before)
  const std::vector<std::int32_t> code = codes({0, 0, 1, 0, 0, 1,    //
                                                1, 0, 1, 1, 1, 0});
  float traction[13] = {0, /*e1*/ 0.5f, 0.25f, 7.0f, 0.75f, -0.5f, 8.0f,
                        /*e2*/ 9.0f, 99.0f, 10.0f, 11.0f, 12.0f, 98.0f};
  // The solution: traction / mu where a displacement was prescribed, displacement otherwise.
  float displacement[9] = {0, 0.125f, 0.375f, 2.0f, 0.625f, 0.875f, 1.125f, 3.0f, 4.0f};
  reorder_boundary_values(displacement, traction, code.data(), element_count, shear_modulus);

  // node 1, x: traction before, displacement after -> exchanged on element 1's side
  EXPECT_EQ(displacement[1], 0.5f);
  EXPECT_EQ(traction[1], 0.5f);       // 0.125 x 4
  EXPECT_EQ(traction[11], 12.0f);
  // node 1, y: displacement on both sides -> one shared traction unknown; the
  // displacement given with element 1 is kept, the one given with element 2 unused
  EXPECT_EQ(displacement[2], 0.25f);
  EXPECT_EQ(traction[2], 1.5f);       // 0.375 x 4
  EXPECT_EQ(traction[12], 1.5f);      // merged copy; 98 was a displacement that is not used
  // node 2 (middle): x traction prescribed -> displacement solved; y displacement given
  EXPECT_EQ(displacement[3], 2.0f);
  EXPECT_EQ(traction[3], 7.0f);
  EXPECT_EQ(displacement[4], 0.75f);
  EXPECT_EQ(traction[4], 2.5f);       // 0.625 x 4
  // node 3, x: displacement before (element 1), traction after (element 2)
  EXPECT_EQ(displacement[5], -0.5f);
  EXPECT_EQ(traction[5], 3.5f);       // 0.875 x 4
  EXPECT_EQ(traction[7], 9.0f);
  // node 3, y: traction before, displacement after -> exchanged on the second side
  EXPECT_EQ(displacement[6], 99.0f);
  EXPECT_EQ(traction[6], 8.0f);
  EXPECT_EQ(traction[8], 4.5f);       // 1.125 x 4
  // node 4 (middle): tractions given, displacements solved
  EXPECT_EQ(displacement[7], 3.0f);
  EXPECT_EQ(displacement[8], 4.0f);
  EXPECT_EQ(traction[9], 10.0f);
  EXPECT_EQ(traction[10], 11.0f);
}

// One element: node 1 is its first and its third node.  Only the 4 x 4 part of
// h_matrix and the 4 x 6 part of g_matrix are used, and every diagonal block is
// minus the other node's block.
TEST(AssembleSystem, OneElementStaysInsideItsBlocks) {
  const std::int32_t rows = 100, g_columns = 150;
  std::vector<float> h(rows * rows, 12345.0f), g(rows * g_columns, 12345.0f);
  float node_x[52] = {0, 1.0f, -1.0f};
  float node_y[52] = {0, 0.0f, 0.5f};
  node_x[3] = 777.0f;
  const std::vector<std::int32_t> code = codes({1, 1, 1, 1, 1, 1});
  const float traction[7] = {0, 1.0f, 0.0f, 0.0f, 1.0f, -1.0f, 0.0f};
  float displacement[6] = {0, 0, 0, 0, 0, 12345.0f};
  run_parameters.node_count = 2;
  run_parameters.shear_modulus = 1.0f;
  run_parameters.poisson_ratio = 0.3f;
  assemble_system(node_x, node_y, g.data(), h.data(), displacement, traction, code.data(), rows);

  EXPECT_EQ(node_x[3], 1.0f);
  EXPECT_EQ(node_y[3], 0.0f);
  const bem_common::ColumnMatrix hm(h.data(), rows), gm(g.data(), rows);
  for (std::int32_t i = 1; i <= rows; ++i) {
    for (std::int32_t j = 1; j <= rows; ++j)
      if (i > 4 || j > 4) {
        ASSERT_EQ(hm(i, j), 12345.0f) << i << "," << j;
      }
    for (std::int32_t j = 1; j <= g_columns; ++j)
      if (i > 4 || j > 6) {
        ASSERT_EQ(gm(i, j), 12345.0f) << i << "," << j;
      }
  }
  EXPECT_EQ(displacement[5], 12345.0f);
  for (std::int32_t row = 1; row <= 4; ++row) {
    const std::int32_t node = (row + 1) / 2;
    const std::int32_t other = 3 - node;
    for (std::int32_t d = 1; d <= 2; ++d)
      EXPECT_EQ(hm(row, 2 * node - 2 + d), -hm(row, 2 * other - 2 + d)) << row << "," << d;
  }
}

// The same circle numbered both ways: counter-clockwise (region inside) the first
// diagonal entry of each block is positive and left as the rigid-body sum gives
// it; clockwise (region outside) that sum is negative and both diagonal entries
// of the block receive 1.0.
TEST(AssembleSystem, ExteriorCorrectionOnlyForAClockwiseBoundary) {
  const std::int32_t rows = 100, g_columns = 150, elements = 6, n = 2 * elements;
  const double pi = std::acos(-1.0);
  run_parameters.node_count = n;
  run_parameters.shear_modulus = 1.0f;
  run_parameters.poisson_ratio = 0.3f;
  std::vector<std::int32_t> code(6 * elements + 1, 1);
  std::vector<float> traction(6 * elements + 1, 0.0f);
  for (int sense : {1, -1}) {
    std::vector<float> h(rows * rows), g(rows * g_columns);
    float node_x[52], node_y[52], displacement[101];
    for (int i = 1; i <= n; ++i) {
      node_x[i] = static_cast<float>(1.5 * std::cos(sense * 2 * pi * (i - 1) / n));
      node_y[i] = static_cast<float>(1.5 * std::sin(sense * 2 * pi * (i - 1) / n));
    }
    assemble_system(node_x, node_y, g.data(), h.data(), displacement, traction.data(), code.data(),
                    rows);
    const bem_common::ColumnMatrix hm(h.data(), rows);
    for (int i = 1; i <= n; ++i) {
      double minus_sum_xx = 0.0, minus_sum_yy = 0.0;
      for (int other = 1; other <= n; ++other) {
        if (other == i) continue;
        minus_sum_xx -= hm(2 * i - 1, 2 * other - 1);
        minus_sum_yy -= hm(2 * i, 2 * other);
      }
      const double added = sense > 0 ? 0.0 : 1.0;
      EXPECT_EQ(minus_sum_xx < 0.0, sense < 0) << "node " << i;
      EXPECT_NEAR(hm(2 * i - 1, 2 * i - 1), minus_sum_xx + added, 1e-5) << "node " << i;
      EXPECT_NEAR(hm(2 * i, 2 * i), minus_sum_yy + added, 1e-5) << "node " << i;
    }
  }
}

}  // namespace
}  // namespace elastic_quadratic
