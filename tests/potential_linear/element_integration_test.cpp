// The coefficients of one element against integrals worked out in closed form.
#include <gtest/gtest.h>

#include <cmath>

#include "potential/linear/element_integration.hpp"

namespace {

using potential_linear::integrate_element;
using potential_linear::integrate_singular_element;

TEST(SingularElement, ExactIntegralsOfTheTwoShapeFunctions) {
  struct Case {
    float x1, y1, x2, y2;
    double length;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 1.0f, 0.0f, 1.0},    // unit length: ln L = 0
      {3.0f, 1.0f, 3.0f, 0.0f, 1.0},    // vertical, running downward
      {0.0f, 0.0f, 2.0f, 0.0f, 2.0},
      {1.0f, 1.0f, -2.0f, 5.0f, 5.0},   // 3-4-5 triangle
      {0.0f, 0.0f, 0.25f, 0.0f, 0.25},  // short element: ln L < 0
  };
  for (const Case& c : cases) {
    float g1 = -1.0f, g2 = -1.0f;
    integrate_singular_element(c.x1, c.y1, c.x2, c.y2, g1, g2);
    const double l = c.length;
    EXPECT_NEAR(g1, l / 2 * (1.5 - std::log(l)), 1e-6 * l) << "length " << l;
    EXPECT_NEAR(g2, l / 2 * (0.5 - std::log(l)), 1e-6 * l) << "length " << l;
  }
  float g1, g2;
  integrate_singular_element(0.0f, 0.0f, 1.0f, 0.0f, g1, g2);
  EXPECT_EQ(g1, 0.75f);
  EXPECT_EQ(g2, 0.25f);
}

// h_a = -integral of d / r^2 times shape function a, g_a = integral of ln(1/r)
// times shape function a; a = 1 is the first node, a = 2 the second.
TEST(RegularElement, AgreesWithClosedFormIntegrals) {
  const double ln2 = std::log(2.0);
  const double pi = std::acos(-1.0);
  const double atan_quarter = std::atan(0.25);
  const double g_far = -0.5 * (std::log(17.0) - 2.0 + 8.0 * atan_quarter);
  struct Case {
    const char* name;
    float xs, ys, x1, y1, x2, y2;
    double h1, h2, g1, g2, tolerance;
  };
  const Case cases[] = {
      // Source below a horizontal element from (0,0) to (1,0): to its right, d = -1.
      {"right of horizontal element", 0.0f, -1.0f, 0.0f, 0.0f, 1.0f, 0.0f,
       pi / 4 - ln2 / 2, ln2 / 2, -0.5 * (ln2 - 2 + pi / 2 - (ln2 - 0.5)), -0.5 * (ln2 - 0.5),
       1e-4},
      // The same element reversed: the source is now to its left and the nodes swap.
      {"left of reversed element", 0.0f, -1.0f, 1.0f, 0.0f, 0.0f, 0.0f, -ln2 / 2,
       -(pi / 4 - ln2 / 2), -0.5 * (ln2 - 0.5), -0.5 * (ln2 - 2 + pi / 2 - (ln2 - 0.5)), 1e-4},
      // Vertical element from (1,-1) to (1,1): the source at (-3,0) lies to its left.
      {"left of vertical element", -3.0f, 0.0f, 1.0f, -1.0f, 1.0f, 1.0f, -atan_quarter,
       -atan_quarter, g_far, g_far, 1e-6},
      {"right of vertical element", 5.0f, 0.0f, 1.0f, -1.0f, 1.0f, 1.0f, atan_quarter,
       atan_quarter, g_far, g_far, 1e-6},
      // Collinear, off the element: d = 0, so no H; g from ln(1 + s) on [0, 1].
      {"collinear source", -1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0, 0.0, 1.25 - 2 * ln2, -0.25,
       1e-5},
      {"collinear with vertical element", 0.0f, -1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0, 0.0,
       1.25 - 2 * ln2, -0.25, 1e-5},
  };
  for (const Case& c : cases) {
    float h1, h2, g1, g2;
    integrate_element(c.xs, c.ys, c.x1, c.y1, c.x2, c.y2, h1, h2, g1, g2);
    EXPECT_NEAR(h1, c.h1, c.tolerance) << c.name;
    EXPECT_NEAR(h2, c.h2, c.tolerance) << c.name;
    EXPECT_NEAR(g1, c.g1, c.tolerance) << c.name;
    EXPECT_NEAR(g2, c.g2, c.tolerance) << c.name;
  }
}

TEST(RegularElement, SourceOnTheLineGivesNoHCoefficients) {
  float h1 = 1.0f, h2 = 1.0f, g1, g2;
  integrate_element(3.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, h1, h2, g1, g2);
  EXPECT_EQ(h1, 0.0f);
  EXPECT_EQ(h2, 0.0f);
  integrate_element(0.0f, 2.5f, 0.0f, 0.0f, 0.0f, 1.0f, h1, h2, g1, g2);
  EXPECT_EQ(h1, 0.0f);
  EXPECT_EQ(h2, 0.0f);
}

}  // namespace
