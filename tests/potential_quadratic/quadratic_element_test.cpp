#include "common/numerics/quadratic_element.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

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
    // shape counts from 1 and node from 0, hence node + 1. Exact equality is fair because the
    // products at -1, 0 and 1 carry no rounding.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(shape(k), k == node + 1 ? 1.0f : 0.0f);
  }
}

TEST(ShapeFunction, SumsToOneAndInterpolatesAQuadratic) {
  for (int i = 0; i < 10; ++i) {
    const float xi = bem_common::gauss_legendre_10.abscissa[i];
    const bem_common::ShapeValues shape = shape_function(xi);
    // A sum of one makes an element move rigidly with its nodes; otherwise shifting the origin
    // would distort it.
    EXPECT_NEAR(shape(1) + shape(2) + shape(3), 1.0, 1e-7);
    // f(xi) = 3 xi^2 - 2 xi + 5 from its values 10, 5, 6 at the nodes
    EXPECT_NEAR(10.0 * shape(1) + 5.0 * shape(2) + 6.0 * shape(3), 3.0 * xi * xi - 2.0 * xi + 5.0,
                1e-5);
  }
}

// Elements whose curve, length and normal are known in closed form: the
// coefficients of the tangent dx/dxi = a_x xi + b_x (and of y), and at every
// point of the 10-point rule the point, the jacobian and the unit normal (the
// tangent turned clockwise).
struct ElementCase {
  const char* name;
  float nodes[6];            // x1, y1, x2, y2, x3, y3
  float a_x, a_y, b_x, b_y;  // exact
  std::function<double(double)> x, y, jacobian, normal_x, normal_y;
  double point_tolerance, tolerance;  // of the points; of the jacobian and the normal
};

void PrintTo(const ElementCase& c, std::ostream* out) { *out << c.name; }

class KnownElement : public testing::TestWithParam<ElementCase> {};

TEST_P(KnownElement, FollowsItsCurve) {
  const ElementCase& c = GetParam();
  const float* n = c.nodes;
  const auto element = quadratic_element(n[0], n[1], n[2], n[3], n[4], n[5]);
  EXPECT_EQ(element.a_x, c.a_x);
  EXPECT_EQ(element.a_y, c.a_y);
  EXPECT_EQ(element.b_x, c.b_x);
  EXPECT_EQ(element.b_y, c.b_y);
  for (int i = 0; i < 10; ++i) {
    const float xi = bem_common::gauss_legendre_10.abscissa[i];
    const auto shape = shape_function(xi);
    EXPECT_NEAR(element.point_x(shape), c.x(xi), c.point_tolerance) << "xi " << xi;
    EXPECT_NEAR(element.point_y(shape), c.y(xi), c.point_tolerance) << "xi " << xi;
    const auto jn = jacobian_and_normal(element.tangent_x(xi), element.tangent_y(xi));
    EXPECT_NEAR(jn.jacobian, c.jacobian(xi), c.tolerance) << "xi " << xi;
    EXPECT_NEAR(jn.normal_x, c.normal_x(xi), c.tolerance) << "xi " << xi;
    EXPECT_NEAR(jn.normal_y, c.normal_y(xi), c.tolerance) << "xi " << xi;
  }
}

INSTANTIATE_TEST_SUITE_P(
    QuadraticElement, KnownElement,
    testing::Values(
        // from (1, 2) to (4, 6): length 5, direction (0.6, 0.8), right normal (0.8, -0.6)
        ElementCase{"StraightElementWithCentredMiddleNode",
                    {1.0f, 2.0f, 2.5f, 4.0f, 4.0f, 6.0f},
                    0.0f, 0.0f, 1.5f, 2.0f,
                    [](double xi) { return 2.5 + 1.5 * xi; },
                    [](double xi) { return 4.0 + 2.0 * xi; },
                    [](double) { return 2.5; },
                    [](double) { return 0.8; },
                    [](double) { return -0.6; },
                    1e-6, 1e-7},
        // the symmetric arc of y = x^2 through (-1, 1), (0, 0), (1, 1): x(xi) = xi,
        // y(xi) = xi^2, tangent (1, 2 xi)
        ElementCase{"CurvedElementFollowsItsParabola",
                    {-1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f},
                    0.0f, 2.0f, 1.0f, 0.0f,
                    [](double xi) { return xi; },
                    [](double xi) { return xi * xi; },
                    [](double xi) { return std::sqrt(1.0 + 4.0 * xi * xi); },
                    [](double xi) { return 2.0 * xi / std::sqrt(1.0 + 4.0 * xi * xi); },
                    [](double xi) { return -1.0 / std::sqrt(1.0 + 4.0 * xi * xi); },
                    1e-7, 1e-7}),
    [](const testing::TestParamInfo<ElementCase>& info) { return std::string(info.param.name); });

TEST(QuadraticElement, StoredTangentGivesTheSameNormalToRounding) {
  // The potential program stores the tangent first, the elastic one does not.
  const auto element = quadratic_element(2.0f, 0.0f, 1.41421354f, 1.41421354f, 0.0f, 2.0f);
  for (int i = 0; i < 10; ++i) {
    const float xi = bem_common::gauss_legendre_10.abscissa[i];
    // The nodes lie on a circle of radius 2 at 0, 45 and 90 degrees, so both tangent components
    // change with xi.
    const float tx = element.tangent_x(xi);
    const float ty = element.tangent_y(xi);
    const auto stored = jacobian_and_normal(tx, ty);
    const auto kept = jacobian_and_normal(element.tangent_x(xi), element.tangent_y(xi));
    // EXPECT_FLOAT_EQ accepts four units in the last place, which leaves room for intermediates
    // kept in higher precision.
    EXPECT_FLOAT_EQ(stored.jacobian, kept.jacobian);
    EXPECT_FLOAT_EQ(stored.normal_x, kept.normal_x);
    EXPECT_FLOAT_EQ(stored.normal_y, kept.normal_y);
  }
}

TEST(QuadraticElementDeathTest, CoincidentNodesEndTheRunWithTheInvalidOperation) {
  const auto element = quadratic_element(3.0f, 1.0f, 3.0f, 1.0f, 3.0f, 1.0f);
  // Equal nodes make a and b zero, so the tangent is (0, 0) and normalising it is 0 / 0. The trap
  // turns that into exit status 129 instead of a NaN that spreads through the results.
  EXPECT_EXIT(jacobian_and_normal(element.tangent_x(0.5f), element.tangent_y(0.5f)),
              testing::ExitedWithCode(129), "floating-point error: invalid");
}

TEST(SourceOnElement, FindsTheNodesOfEachElement) {
  struct Case {
    int node_count;
    int j;         // the element's first node
    int nodes[3];  // its nodes as local nodes 1, 2, 3
  } elements[] = {
      // six nodes, three elements starting at 1, 3, 5; the last one ends at node 1
      {6, 1, {1, 2, 3}},
      {6, 3, {3, 4, 5}},
      {6, 5, {5, 6, 1}},
      // a single element takes node 1 as its first and its third node: the third counts
      {2, 1, {1, 2, 1}},
  };
  for (const Case& element : elements) {
    for (int i = 1; i <= element.node_count; ++i) {
      int expected_local = 0;
      for (int k = 0; k < 3; ++k)
        if (element.nodes[k] == i) expected_local = k + 1;
      EXPECT_EQ(bem_common::source_on_element(i, element.j, element.node_count), expected_local != 0)
          << "node " << i << " element from " << element.j << " of " << element.node_count;
      if (expected_local != 0) {
        EXPECT_EQ(bem_common::source_local_node(i, element.j, element.node_count), expected_local)
            << "node " << i << " element from " << element.j << " of " << element.node_count;
      }
    }
  }
}

}  // namespace
