// The regular and the singular integrals of one quadratic element.
#include <gtest/gtest.h>

#include <cmath>

#include "common/numerics/quadratic_element.hpp"
#include "common/numerics/quadrature.hpp"
#include "potential/quadratic/integrate_element.hpp"
#include "tests/potential_quadratic/element_reference.hpp"

namespace {

using potential_quadratic::integrate_element;
using potential_quadratic::integrate_singular_element;

constexpr double pi = 3.14159265358979323846;

struct Values {
  float v[4];  // indexed from 1
};

Values singular_g(const float (&x)[3], const float (&y)[3], int source_local_node) {
  Values g{};
  const std::int32_t s = source_local_node;
  integrate_singular_element(x[0], y[0], x[1], y[1], x[2], y[2], g.v, s);
  return g;
}

TEST(SingularElement, StraightElementsGiveTheExactIntegrals) {
  struct Case {
    const char* name;
    float x[3];
    int source_local_node;
    double expected[3];
  } cases[] = {
      {"length 1, source at P1", {0.0f, 0.5f, 1.0f}, 1, {17.0 / 36, 5.0 / 9, -1.0 / 36}},
      {"length 1, source at P3", {0.0f, 0.5f, 1.0f}, 3, {-1.0 / 36, 5.0 / 9, 17.0 / 36}},
      {"length 2, source at P2", {-1.0f, 0.0f, 1.0f}, 2, {1.0 / 9, 16.0 / 9, 1.0 / 9}},
  };
  const float y[3] = {0.0f, 0.0f, 0.0f};
  for (const Case& c : cases) {
    const Values g = singular_g(c.x, y, c.source_local_node);
    for (int k = 1; k <= 3; ++k) EXPECT_NEAR(g.v[k], c.expected[k - 1], 3e-7) << c.name << " k=" << k;
  }
}

TEST(SingularElement, OtherSourceLocalNodesActAsTheFirst) {
  const float x[3] = {1.0f, 2.0f, 5.0f};
  const float y[3] = {0.0f, 1.0f, 3.0f};
  const Values first = singular_g(x, y, 1);
  for (int s : {0, 4, -1, 7}) {
    const Values g = singular_g(x, y, s);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(g.v[k], first.v[k]) << "source_local_node " << s;
  }
}

// Curved elements against a graded reference integration of ln(1/r) N_k J over the
// parabola through their nodes: a mild arc (nodes on a circle of radius 2, from 0
// to 60 degrees), and a strong bend where the remainder of the split is far from
// constant and the 10-point rules are no longer exact.
TEST(SingularElement, CurvedElementsAgreeWithTheReferenceIntegral) {
  const float root3 = (float)std::sqrt(3.0);
  struct Case {
    const char* name;
    float x[3];
    float y[3];
    double tolerance;
  } cases[] = {{"arc", {2.0f, root3, 1.0f}, {0.0f, 1.0f, root3}, 2e-7},
               {"bend", {0.0f, 1.0f, 0.5f}, {0.0f, 0.75f, 1.5f}, 1e-5}};
  const double source_xi[3] = {-1.0, 0.0, 1.0};
  for (const Case& c : cases) {
    const quadratic_reference::Element e{{c.x[0], c.x[1], c.x[2]}, {c.y[0], c.y[1], c.y[2]}};
    for (int s = 1; s <= 3; ++s) {
      const Values g = singular_g(c.x, c.y, s);
      for (int k = 1; k <= 3; ++k) {
        const double reference =
            quadratic_reference::log_integral(e, k, c.x[s - 1], c.y[s - 1], source_xi[s - 1]);
        EXPECT_NEAR(g.v[k], reference, c.tolerance) << c.name << " source " << s << " k=" << k;
      }
    }
  }
}

struct ElementValues {
  Values h, g;
};

ElementValues regular(float xs, float ys, const float (&x)[3], const float (&y)[3]) {
  ElementValues r{};
  integrate_element(xs, ys, x[0], y[0], x[1], y[1], x[2], y[2], r.h.v, r.g.v);
  return r;
}

TEST(RegularElement, SourceOnTheLineOfAStraightElementGivesNoH) {
  // from (1, 1) to (3, 2), middle node at the midpoint
  const float x[3] = {1.0f, 2.0f, 3.0f};
  const float y[3] = {1.0f, 1.5f, 2.0f};
  // a point beyond the end, and the element's own nodes
  const float sources[][2] = {{5.0f, 3.0f}, {-1.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 1.5f}, {3.0f, 2.0f}};
  for (const auto& s : sources) {
    const ElementValues r = regular(s[0], s[1], x, y);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(r.h.v[k], 0.0, 1e-6) << s[0] << "," << s[1];
      EXPECT_TRUE(std::isfinite(r.g.v[k]));
    }
  }
}

TEST(RegularElement, CurvedElementAgreesWithTheReferenceIntegral) {
  const float x[3] = {2.0f, 1.7320508f, 1.0f};
  const float y[3] = {0.0f, 1.0f, 1.7320508f};
  const quadratic_reference::Element e{{x[0], x[1], x[2]}, {y[0], y[1], y[2]}};
  const float sources[][2] = {{0.0f, 0.0f}, {0.5f, 0.3f}, {-3.0f, 1.0f}, {4.0f, 4.0f}};
  for (const auto& s : sources) {
    const ElementValues r = regular(s[0], s[1], x, y);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(r.g.v[k], quadratic_reference::log_integral(e, k, s[0], s[1], -2.0), 5e-7)
          << s[0] << "," << s[1] << " k=" << k;
      EXPECT_NEAR(r.h.v[k], quadratic_reference::normal_derivative_integral(e, k, s[0], s[1]), 5e-7)
          << s[0] << "," << s[1] << " k=" << k;
    }
  }
}

// Over a closed counter-clockwise boundary the normal derivative of ln(1/r)
// integrates to -2 pi for a point inside and to 0 outside.
TEST(RegularElement, ClosedBoundaryEnclosesMinusTwoPi) {
  const int E = 8;
  float nx[2 * E + 1], ny[2 * E + 1];
  for (int i = 0; i <= 2 * E; ++i) {
    nx[i] = (float)(2.0 * std::cos(pi * i / E));
    ny[i] = (float)(1.5 * std::sin(pi * i / E));  // an ellipse
  }
  struct Case {
    float x, y;
    double expected;
  } cases[] = {{0.0f, 0.0f, -2 * pi}, {1.0f, 0.7f, -2 * pi}, {-1.2f, -0.5f, -2 * pi},
               {3.0f, 0.0f, 0.0},     {0.0f, -2.5f, 0.0},   {5.0f, 5.0f, 0.0}};
  for (const Case& c : cases) {
    double sum = 0.0;
    for (int e = 0; e < E; ++e) {
      const float x[3] = {nx[2 * e], nx[2 * e + 1], nx[2 * e + 2]};
      const float y[3] = {ny[2 * e], ny[2 * e + 1], ny[2 * e + 2]};
      const ElementValues r = regular(c.x, c.y, x, y);
      sum += (double)r.h.v[1] + r.h.v[2] + r.h.v[3];
    }
    EXPECT_NEAR(sum, c.expected, 1e-3) << c.x << "," << c.y;
  }
}

// r = 0 makes the direction 0/0 before the logarithm of 1/r is taken: the
// invalid operation, not the division by zero.
TEST(RegularElementDeathTest, SourceOnAGaussPointEndsTheRunWithTheInvalidOperation) {
  const float x[3] = {2.0f, 1.7320508f, 1.0f};
  const float y[3] = {0.0f, 1.0f, 1.7320508f};
  const auto element = bem_common::quadratic_element(x[0], y[0], x[1], y[1], x[2], y[2]);
  const auto shape = bem_common::shape_function(bem_common::gauss_legendre_10.abscissa[4]);
  EXPECT_EXIT(regular(element.point_x(shape), element.point_y(shape), x, y),
              testing::ExitedWithCode(129), "floating-point error: invalid");
}

TEST(RegularElementDeathTest, CoincidentNodesEndTheRunWithTheInvalidOperation) {
  const float x[3] = {1.0f, 1.0f, 1.0f};
  const float y[3] = {2.0f, 2.0f, 2.0f};
  EXPECT_EXIT(regular(0.0f, 0.0f, x, y), testing::ExitedWithCode(129), "floating-point error: invalid");
}

}  // namespace
