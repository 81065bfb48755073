// Coefficients of one constant element against the exact integrals of ln(1/r)
// and of its normal derivative (minus the angle the element subtends).
#include <gtest/gtest.h>

#include <cmath>

#include "common/numerics/quadrature.hpp"
#include "common/numerics/straight_element.hpp"
#include "potential/constant/element_integration.hpp"

namespace {

using potential_constant::integrate_element;
using potential_constant::integrate_singular_element;

struct Segment {
  double x1, y1, x2, y2;
};

// Exact integral of ln(1/r) over the segment, r measured from (xs, ys).
double exact_log_integral(const Segment& e, double xs, double ys) {
  const double length = std::hypot(e.x2 - e.x1, e.y2 - e.y1);
  const double tx = (e.x2 - e.x1) / length, ty = (e.y2 - e.y1) / length;
  const double a = (e.x1 - xs) * tx + (e.y1 - ys) * ty;  // along the element, from the foot
  const double b = a + length;
  const double h = std::fabs((e.x1 - xs) * ty - (e.y1 - ys) * tx);  // distance from the line
  auto primitive = [h](double s) {
    // integral of ln(sqrt(s^2 + h^2)) ds
    const double log_part = s == 0.0 ? 0.0 : s * 0.5 * std::log(s * s + h * h);
    return log_part - s + (h > 0.0 ? h * std::atan(s / h) : 0.0);
  };
  return -(primitive(b) - primitive(a));
}

// Signed angle the segment subtends at (xs, ys), positive for a point to its left.
double subtended_angle(const Segment& e, double xs, double ys) {
  const double ax = e.x1 - xs, ay = e.y1 - ys, bx = e.x2 - xs, by = e.y2 - ys;
  return std::atan2(ax * by - ay * bx, ax * bx + ay * by);
}

TEST(SignedDistance, SignFollowsTheSideOfTheElement) {
  struct Case {
    Segment element;
    float xs, ys;
    float expected;
  } cases[] = {
      {{1, 0, 1, 1}, 0, 0, 1.0f},          // vertical, running upward, point to its left
      {{1, 0, 1, 1}, 2, 0, -1.0f},         // ... point to its right
      {{1, 1, 1, 0}, 0, 0, -1.0f},         // vertical, running downward
      {{0, 0, 2, 0}, 1, 3, 3.0f},          // horizontal
      {{0, 0, 2, 0}, 1, -3, -3.0f},
      {{0, 0, 2, 0}, 5, 0, 0.0f},          // on the line, outside the element
      {{1, 0, 1, 1}, 1, 7, 0.0f},
      {{0, 0, 1, 1}, 0, 1, 0.70710678f},   // sloped
      {{0, 0, 1, 1}, 2, 0, -1.41421356f},
  };
  for (const Case& c : cases) {
    const float x1 = c.element.x1, y1 = c.element.y1, x2 = c.element.x2, y2 = c.element.y2;
    const auto element = bem_common::straight_element(x1, y1, x2, y2);
    EXPECT_NEAR(bem_common::signed_distance(c.xs, c.ys, x1, y1, x2, y2, element), c.expected, 1e-6)
        << "element (" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << "), point (" << c.xs
        << "," << c.ys << ")";
  }
}

// A point on the line of a sloped element, off the element: the orientation
// value is exactly 0, so the distance keeps its sign, but the slope form leaves
// the rounding of the stored slope in it.  For the element (0, 0)-(3, 1) the
// slope is the float nearest 1/3, 1/3 + 2^-25/3; at (6, 2) the residue is
// 6 x 2^-25/3 = 2^-24, at (-3, -1) it is 2^-25, each divided by
// sqrt(1 + 1/9) = sqrt(10)/3.
TEST(SignedDistance, OnTheLineOfASlopedElementKeepsTheResidueOfTheSlope) {
  struct Case {
    float xs, ys;
    double residue;
  } cases[] = {{6, 2, std::ldexp(1.0, -24)}, {-3, -1, std::ldexp(1.0, -25)}};
  const auto element = bem_common::straight_element(0, 0, 3, 1);
  for (const Case& c : cases) {
    const double expected = c.residue * 3.0 / std::sqrt(10.0);
    const float d = bem_common::signed_distance(c.xs, c.ys, 0, 0, 3, 1, element);
    EXPECT_NEAR(d, expected, expected * 1e-6) << "point (" << c.xs << "," << c.ys << ")";
  }
}

TEST(IntegrateElement, MatchesTheExactIntegralsForPointsOffTheElement) {
  struct Case {
    Segment element;
    float xs, ys;
  } cases[] = {
      {{0, 0, 1, 0}, 0.5f, 2.0f},    // above a horizontal element: to its left
      {{0, 0, 1, 0}, 0.5f, -2.0f},   // below: to its right
      {{2, -1, 2, 1}, -1.0f, 0.3f},  // vertical
      {{0, 0, 1, 2}, 3.0f, -1.0f},   // sloped
      {{-1, 3, -2, 2.5}, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    const float x1 = c.element.x1, y1 = c.element.y1, x2 = c.element.x2, y2 = c.element.y2;
    float element_h = 99.0f, element_g = 99.0f;
    integrate_element(c.xs, c.ys, x1, y1, x2, y2, element_h, element_g);
    // 4 Gauss points on an element seen from two lengths or more: a few 1e-4
    EXPECT_NEAR(element_g, exact_log_integral(c.element, c.xs, c.ys), 2e-4);
    EXPECT_NEAR(element_h, -subtended_angle(c.element, c.xs, c.ys), 2e-4);
  }
}

TEST(IntegrateElement, SwappedEndsChangeOnlyTheSignOfH) {
  float h_forward, g_forward, h_backward, g_backward;
  integrate_element(0.3f, 1.7f, -1.0f, 0.5f, 2.0f, -0.25f, h_forward, g_forward);
  integrate_element(0.3f, 1.7f, 2.0f, -0.25f, -1.0f, 0.5f, h_backward, g_backward);
  EXPECT_NE(h_forward, 0.0f);
  EXPECT_FLOAT_EQ(h_backward, -h_forward);
  EXPECT_FLOAT_EQ(g_backward, g_forward);
}

TEST(IntegrateElement, PointOnTheLineOutsideTheElementHasNoNormalDerivative) {
  const Segment cases[] = {{0, 0, 1, 0}, {0, 0, 0, 1}};
  for (const Segment& e : cases) {
    // a point two lengths beyond the second end, on the element's line
    const float xs = 3 * e.x2 - 2 * e.x1, ys = 3 * e.y2 - 2 * e.y1;
    float element_h = 99.0f, element_g = 99.0f;
    integrate_element(xs, ys, e.x1, e.y1, e.x2, e.y2, element_h, element_g);
    EXPECT_EQ(element_h, 0.0f);
    EXPECT_NEAR(element_g, exact_log_integral(e, xs, ys), 1e-5);
  }
}

TEST(IntegrateElement, ZeroLengthElementGivesNoCoefficients) {
  float element_h = 99.0f, element_g = 99.0f;
  integrate_element(0.0f, 0.0f, 1.5f, 2.0f, 1.5f, 2.0f, element_h, element_g);
  EXPECT_EQ(element_h, 0.0f);
  EXPECT_EQ(element_g, 0.0f);
}

TEST(IntegrateSingularElement, IsTheExactIntegralAboutTheMidpoint) {
  float element_g = 99.0f;
  integrate_singular_element(-1.0f, 0.0f, 1.0f, 0.0f, element_g);  // length 2: 2 (1 - ln 1)
  EXPECT_EQ(element_g, 2.0f);
  integrate_singular_element(0.0f, 0.0f, 0.0f, 2.0f * std::exp(1.0f), element_g);  // h = e
  EXPECT_NEAR(element_g, 0.0f, 1e-6);
  // a sloped element of length 0.5: 2h (1 - ln h) with h = 0.25
  integrate_singular_element(0.0f, 0.0f, 0.3f, 0.4f, element_g);
  EXPECT_NEAR(element_g, 0.5 * (1.0 - std::log(0.25)), 1e-6);
}

using IntegrationDeathTest = ::testing::Test;

TEST(IntegrationDeathTest, ZeroLengthSingularElementTakesTheLogarithmOfZero) {
  EXPECT_EXIT(
      {
        float element_g;
        integrate_singular_element(1.0f, 2.0f, 1.0f, 2.0f, element_g);
      },
      ::testing::ExitedWithCode(1), "M6202: MATH\r\n- log: SING error");
}

TEST(IntegrationDeathTest, SourceOnAGaussPointDividesByZero) {
  // on the element from (-1, 0) to (1, 0) the first Gauss point is the abscissa itself
  const float on_gauss_point = bem_common::gauss_legendre_4.abscissa[0];
  EXPECT_EXIT(
      {
        float element_h;
        float element_g;
        integrate_element(on_gauss_point, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f, element_h, element_g);
      },
      ::testing::ExitedWithCode(131), "M6103: MATH\r\n- floating-point error: divide by 0");
}

}  // namespace
