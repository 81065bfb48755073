#include "common/numerics/quadratic_singular_split.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "common/numerics/quadrature.hpp"

namespace {

using bem_common::singular_point;
using bem_common::singular_split;
using bem_common::SourcePosition;

TEST(SingularSplit, OtherSourceLocalNodesCountAsTheFirst) {
  struct Case {
    int source_local_node;
    SourcePosition position;
  } cases[] = {{1, SourcePosition::first_node},  {2, SourcePosition::middle_node},
               {3, SourcePosition::third_node},  {0, SourcePosition::first_node},
               {4, SourcePosition::first_node},  {-3, SourcePosition::first_node}};
  for (const Case& c : cases)
    EXPECT_EQ(bem_common::source_position(c.source_local_node), c.position) << c.source_local_node;
}

TEST(SingularSplit, SetUpFromEachSourceNode) {
  // a curved element: P1 (1, 0), P2 (2, 1), P3 (5, 3)
  struct Case {
    int source_local_node;
    float dx1, dx2, dx3, dy1, dy2, dy3, p_x, q_x, p_y, q_y;
  } cases[] = {
      // P1: d2 = (1, 1), d3 = (4, 3); p = (d3 - 2 d2) / 2, q = d2
      {1, 0, 1, 4, 0, 1, 3, 1.0f, 1, 0.5f, 1},
      // P2: d1 = (-1, -1), d3 = (3, 2); p = d1 + d3, q = d3 - d1
      {2, -1, 0, 3, -1, 0, 2, 2, 4, 1, 3},
      // P3: d1 = (-4, -3), d2 = (-3, -2); p = (d1 - 2 d2) / 2, q = -d2
      {3, -4, -3, 0, -3, -2, 0, 1.0f, 3, 0.5f, 2},
  };
  for (const Case& c : cases) {
    const auto s = singular_split(1, 0, 2, 1, 5, 3, c.source_local_node);
    EXPECT_EQ(s.dx1, c.dx1);
    EXPECT_EQ(s.dx2, c.dx2);
    EXPECT_EQ(s.dx3, c.dx3);
    EXPECT_EQ(s.dy1, c.dy1);
    EXPECT_EQ(s.dy2, c.dy2);
    EXPECT_EQ(s.dy3, c.dy3);
    EXPECT_EQ(s.p_x, c.p_x);
    EXPECT_EQ(s.q_x, c.q_x);
    EXPECT_EQ(s.p_y, c.p_y);
    EXPECT_EQ(s.q_y, c.q_y);
  }
}

// The factorisation of the distance that the split rests on, checked against the
// position on the element: r = 2 eta |xi p + q| from an extreme node and
// |xi| |xi p + q| / 2 from the middle node.
TEST(SingularSplit, FactorReproducesTheDistanceFromTheSource) {
  const float x[3] = {1, 2, 5};
  const float y[3] = {0, 1, 3};
  const auto element = bem_common::quadratic_element(x[0], y[0], x[1], y[1], x[2], y[2]);
  for (int s = 1; s <= 3; ++s) {
    const auto split = singular_split(x[0], y[0], x[1], y[1], x[2], y[2], s);
    for (int i = 0; i < 10; ++i) {
      const float xi = bem_common::gauss_legendre_10.abscissa[i];
      const auto shape = bem_common::shape_function(xi);
      const double r = std::hypot(element.point_x(shape) - x[s - 1], element.point_y(shape) - y[s - 1]);
      const double chord = std::hypot((double)split.chord_x(xi), (double)split.chord_y(xi));
      const double factor = s == 1 ? 1.0 + xi : s == 3 ? 1.0 - xi : std::fabs(xi) / 2.0;
      EXPECT_NEAR(r, factor * chord, 1e-5) << "source " << s << " xi " << xi;
    }
  }
}

// Jacobians and remainder against the element's own Jacobian and distance.
TEST(SingularSplit, PiecesAgreeWithTheElementGeometry) {
  const float x[3] = {1, 2, 5};
  const float y[3] = {0, 1, 3};
  const auto element = bem_common::quadratic_element(x[0], y[0], x[1], y[1], x[2], y[2]);
  auto jacobian_at = [&](double xi) {
    return std::hypot(element.a_x * xi + element.b_x, element.a_y * xi + element.b_y);
  };
  auto distance_at = [&](double xi, int s) {
    const auto shape = bem_common::shape_function((float)xi);
    return std::hypot(element.point_x(shape) - x[s - 1], element.point_y(shape) - y[s - 1]);
  };
  for (int s = 1; s <= 3; ++s) {
    const auto split = singular_split(x[0], y[0], x[1], y[1], x[2], y[2], s);
    for (int i = 0; i < 10; ++i) {
      const float xi = bem_common::gauss_legendre_10.abscissa[i];
      const float eta = bem_common::log_weighted_10.abscissa[i];
      const auto point = singular_point(split, xi, eta);
      EXPECT_NEAR(point.j_xi, jacobian_at(xi), 1e-5);
      if (s == 2) {
        EXPECT_NEAR(point.j_minus, jacobian_at(-eta), 1e-5);
        EXPECT_NEAR(point.j_plus, jacobian_at(eta), 1e-5);
        EXPECT_NEAR(point.log_remainder, std::log(std::fabs(xi) / distance_at(xi, s)), 1e-5);
      } else {
        const double xi_of_eta = s == 1 ? 2.0 * eta - 1.0 : 1.0 - 2.0 * eta;
        EXPECT_NEAR(point.j_eta, 2.0 * jacobian_at(xi_of_eta), 1e-5);
        const double eta_of_xi = s == 1 ? (1.0 + xi) / 2.0 : (1.0 - xi) / 2.0;
        EXPECT_NEAR(point.log_remainder, std::log(eta_of_xi / distance_at(xi, s)), 1e-5);
      }
      // the shape values along eta are those of the element at xi = 2 eta - 1 and xi = eta
      const auto at_extreme = bem_common::shape_function(2.0f * eta - 1.0f);
      const auto at_middle = bem_common::shape_function(eta);
      for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(point.extreme_shape(k), at_extreme(k), 1e-6);
        EXPECT_EQ(point.middle_shape(k), at_middle(k));
      }
    }
  }
}

TEST(SingularSplitDeathTest, CoincidentNodesEndTheRunInTheLogarithm) {
  const auto split = singular_split(2, 2, 2, 2, 2, 2, 1);
  EXPECT_EXIT(singular_point(split, 0.5f, 0.25f), testing::ExitedWithCode(1), "M6202");
}

}  // namespace
