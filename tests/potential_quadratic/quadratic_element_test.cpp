#include "common/numerics/quadratic_element.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/numerics/quadratic_source_node.hpp"
#include "common/numerics/quadrature.hpp"

namespace {

using bem_common::jacobian_and_normal;
using bem_common::quadratic_element;
using bem_common::shape_function;

TEST(ShapeFunction, IsOneAtItsOwnNodeAndZeroAtTheOthers) {
  const float node_xi[3] = {-1.0f, 0.0f, 1.0f};
  for (int node = 0; node < 3; ++node) {
    const bem_common::ShapeValues shape = shape_function(node_xi[node]);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(shape(k), k == node + 1 ? 1.0f : 0.0f);
  }
}

TEST(ShapeFunction, SumsToOneAndInterpolatesAQuadratic) {
  for (int i = 0; i < 10; ++i) {
    const float xi = bem_common::gauss_legendre_10.abscissa[i];
    const bem_common::ShapeValues shape = shape_function(xi);
    EXPECT_NEAR(shape(1) + shape(2) + shape(3), 1.0, 1e-7);
    // f(xi) = 3 xi^2 - 2 xi + 5 from its values 10, 5, 6 at the nodes
    EXPECT_NEAR(10.0 * shape(1) + 5.0 * shape(2) + 6.0 * shape(3), 3.0 * xi * xi - 2.0 * xi + 5.0,
                1e-5);
  }
}

TEST(QuadraticElement, StraightElementWithCentredMiddleNode) {
  // from (1, 2) to (4, 6): length 5, direction (0.6, 0.8), right normal (0.8, -0.6)
  const auto element = quadratic_element(1.0f, 2.0f, 2.5f, 4.0f, 4.0f, 6.0f);
  EXPECT_EQ(element.a_x, 0.0f);
  EXPECT_EQ(element.a_y, 0.0f);
  EXPECT_EQ(element.b_x, 1.5f);
  EXPECT_EQ(element.b_y, 2.0f);
  for (int i = 0; i < 10; ++i) {
    const float xi = bem_common::gauss_legendre_10.abscissa[i];
    const auto shape = shape_function(xi);
    EXPECT_NEAR(element.point_x(shape), 2.5 + 1.5 * xi, 1e-6);
    EXPECT_NEAR(element.point_y(shape), 4.0 + 2.0 * xi, 1e-6);
    const auto jn = jacobian_and_normal(element.tangent_x(xi), element.tangent_y(xi));
    EXPECT_EQ(jn.jacobian, 2.5f);
    EXPECT_FLOAT_EQ(jn.normal_x, 0.8f);
    EXPECT_FLOAT_EQ(jn.normal_y, -0.6f);
  }
}

TEST(QuadraticElement, CurvedElementFollowsItsParabola) {
  // nodes on y = x^2 at x = -1, 0, 2 are not equally spaced in x, so take a
  // symmetric arc: (-1, 1), (0, 0), (1, 1); x(xi) = xi, y(xi) = xi^2
  const auto element = quadratic_element(-1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_EQ(element.a_x, 0.0f);
  EXPECT_EQ(element.b_x, 1.0f);
  EXPECT_EQ(element.a_y, 2.0f);
  EXPECT_EQ(element.b_y, 0.0f);
  for (int i = 0; i < 10; ++i) {
    const float xi = bem_common::gauss_legendre_10.abscissa[i];
    const auto shape = shape_function(xi);
    EXPECT_NEAR(element.point_x(shape), xi, 1e-7);
    EXPECT_NEAR(element.point_y(shape), xi * xi, 1e-6);
    const auto jn = jacobian_and_normal(element.tangent_x(xi), element.tangent_y(xi));
    const double length = std::sqrt(1.0 + 4.0 * xi * xi);
    EXPECT_NEAR(jn.jacobian, length, 1e-6);
    // tangent (1, 2 xi) turned clockwise
    EXPECT_NEAR(jn.normal_x, 2.0 * xi / length, 1e-6);
    EXPECT_NEAR(jn.normal_y, -1.0 / length, 1e-6);
  }
}

TEST(QuadraticElement, StoredTangentGivesTheSameNormalToRounding) {
  // The potential program stores the tangent first, the elastic one does not.
  const auto element = quadratic_element(2.0f, 0.0f, 1.41421354f, 1.41421354f, 0.0f, 2.0f);
  for (int i = 0; i < 10; ++i) {
    const float xi = bem_common::gauss_legendre_10.abscissa[i];
    const float tx = element.tangent_x(xi);
    const float ty = element.tangent_y(xi);
    const auto stored = jacobian_and_normal(tx, ty);
    const auto kept = jacobian_and_normal(element.tangent_x(xi), element.tangent_y(xi));
    EXPECT_FLOAT_EQ(stored.jacobian, kept.jacobian);
    EXPECT_FLOAT_EQ(stored.normal_x, kept.normal_x);
    EXPECT_FLOAT_EQ(stored.normal_y, kept.normal_y);
  }
}

TEST(QuadraticElementDeathTest, CoincidentNodesEndTheRunWithTheInvalidOperation) {
  const auto element = quadratic_element(3.0f, 1.0f, 3.0f, 1.0f, 3.0f, 1.0f);
  EXPECT_EXIT(jacobian_and_normal(element.tangent_x(0.5f), element.tangent_y(0.5f)),
              testing::ExitedWithCode(129), "floating-point error: invalid");
}

TEST(SourceOnElement, FindsTheNodesOfEachElement) {
  // six nodes, three elements starting at 1, 3, 5; the last one ends at node 1
  const int node_count = 6;
  struct Case {
    int j;
    int nodes[3];  // its nodes as local nodes 1, 2, 3
  } elements[] = {{1, {1, 2, 3}}, {3, {3, 4, 5}}, {5, {5, 6, 1}}};
  for (const Case& element : elements) {
    for (int i = 1; i <= node_count; ++i) {
      int expected_local = 0;
      for (int k = 0; k < 3; ++k)
        if (element.nodes[k] == i) expected_local = k + 1;
      EXPECT_EQ(bem_common::source_on_element(i, element.j, node_count), expected_local != 0)
          << "node " << i << " element from " << element.j;
      if (expected_local != 0) {
        EXPECT_EQ(bem_common::source_local_node(i, element.j, node_count), expected_local)
            << "node " << i << " element from " << element.j;
      }
    }
  }
}

TEST(SourceOnElement, SingleElementTakesNodeOneAsItsThirdNode) {
  EXPECT_TRUE(bem_common::source_on_element(1, 1, 2));
  EXPECT_TRUE(bem_common::source_on_element(2, 1, 2));
  EXPECT_EQ(bem_common::source_local_node(1, 1, 2), 3);
  EXPECT_EQ(bem_common::source_local_node(2, 1, 2), 2);
}

}  // namespace
