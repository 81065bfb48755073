// The two 10-point tables of the quadratic elements and the 2 pi of this program,
// against the mathematics they stand for.  A mistyped or misplaced entry shifts
// the results by far less than the discretisation error, so no whole run shows it.
#include <gtest/gtest.h>

#include <cmath>

#include "common/numerics/quadrature.hpp"
#include "potential/quadratic/run_parameters.hpp"

namespace {

using bem_common::gauss_legendre_10;
using bem_common::log_weighted_10;

double moment(const bem_common::QuadratureRule& rule, int degree) {
  double sum = 0.0;
  for (int i = 0; i < rule.point_count; ++i)
    sum += (double)rule.weight[i] * std::pow((double)rule.abscissa[i], degree);
  return sum;
}

// 10 Gauss points integrate every polynomial of degree 19 or less exactly; what
// is left is the rounding of the stored values.
TEST(QuadratureTables, GaussLegendreIntegratesMonomialsOverMinusOneToOne) {
  ASSERT_EQ(gauss_legendre_10.point_count, 10);
  for (int degree = 0; degree <= 19; ++degree) {
    const double exact = degree % 2 == 0 ? 2.0 / (degree + 1) : 0.0;
    EXPECT_NEAR(moment(gauss_legendre_10, degree), exact, 1e-7) << "x^" << degree;
  }
}

// The integral over [0, 1] of ln(1/x) x^k is 1 / (k + 1)^2.
TEST(QuadratureTables, LogWeightedRuleIntegratesMonomialsAgainstLnOneOverX) {
  ASSERT_EQ(log_weighted_10.point_count, 10);
  for (int degree = 0; degree <= 19; ++degree) {
    const double exact = 1.0 / ((degree + 1.0) * (degree + 1.0));
    EXPECT_NEAR(moment(log_weighted_10, degree) / exact, 1.0, 5e-7) << "x^" << degree;
  }
}

// Every sum runs over the points in stored order: the Gauss points in +/- pairs
// from the outside in, each pair with one weight; the logarithmic points upwards.
TEST(QuadratureTables, PointsStandInTheirSummationOrder) {
  for (int pair = 0; pair < 5; ++pair) {
    const int plus = 2 * pair, minus = 2 * pair + 1;
    EXPECT_GT(gauss_legendre_10.abscissa[plus], 0.0f) << pair;
    EXPECT_EQ(gauss_legendre_10.abscissa[minus], -gauss_legendre_10.abscissa[plus]) << pair;
    EXPECT_EQ(gauss_legendre_10.weight[minus], gauss_legendre_10.weight[plus]) << pair;
    if (pair > 0) {
      EXPECT_LT(gauss_legendre_10.abscissa[plus], gauss_legendre_10.abscissa[plus - 2]) << pair;
    }
  }
  for (int i = 0; i < 10; ++i) {
    EXPECT_GT(log_weighted_10.abscissa[i], i == 0 ? 0.0f : log_weighted_10.abscissa[i - 1]) << i;
    EXPECT_LT(log_weighted_10.abscissa[i], 1.0f) << i;
  }
}

// This program divides by the float nearest to 2 pi (the linear-element program
// uses the one below it).
TEST(ProgramConstants, TwoPiIsTheFloatNearestToTwoPi) {
  const double two_pi = 6.283185307179586476925;
  const float nearest = (float)two_pi;
  EXPECT_EQ(potential_quadratic::two_pi, nearest);
  EXPECT_LT(std::fabs(nearest - two_pi), std::fabs(std::nextafter(nearest, 0.0f) - two_pi));
  EXPECT_LT(std::fabs(nearest - two_pi), std::fabs(std::nextafter(nearest, 10.0f) - two_pi));
}

}  // namespace
