#pragma once
// Fixed quadrature tables; the points are used in stored order (every sum is
// accumulated in 32-bit reals point by point, so the order matters).
#include <cstdint>

namespace bem_common {

struct QuadratureRule {
  int point_count;
  float abscissa[10];
  float weight[10];
};

// 4-point Gauss-Legendre on [-1, 1]: constant and linear elements.
extern const QuadratureRule gauss_legendre_4;
// 10-point Gauss-Legendre on [-1, 1]: quadratic elements.
extern const QuadratureRule gauss_legendre_10;
// 10-point Gauss rule on [0, 1] for the weight ln(1/x): singular quadratic elements.
extern const QuadratureRule log_weighted_10;

// The 32-bit real with the given bit pattern.
float float_from_bits(std::uint32_t bits);

}  // namespace bem_common
