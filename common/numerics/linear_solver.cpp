#include "common/numerics/linear_solver.hpp"

#include <cfloat>
#include <cmath>

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/column_matrix.hpp"
#include "common/io/record_writer.hpp"
#include "common/io/units.hpp"

namespace bem_common {

namespace {

int singularity_destination = console_unit;

// |c| - pivot_tolerance > 0.0, in extended precision.
bool passes(float c, float pivot_tolerance) {
  return std::fabs((extended)c) - pivot_tolerance > 0.0L;
}

void singular_exit(std::int32_t row, float& determinant) {
  static const FormatSpec singularity_message = layout("(\" **** SINGULARITY IN ROW\", I5)");
  write_formatted(singularity_destination, singularity_message, {row});
  determinant = 0.0f;
}

}  // namespace

void set_singularity_destination(int unit) { singularity_destination = unit; }

void solve_linear_system(float* system_matrix, float* right_hand_side, float& determinant,
                         const std::int32_t& order, const std::int32_t& leading_dimension) {
  const ColumnMatrix a(system_matrix, leading_dimension);
  float* const b = right_hand_side - 1;  // b[1..n]
  const std::int32_t n = order;
  const float pivot_tolerance = 1.0E-6f;
  if (n < 1) return;  // no system: the programs refuse such counts before this

  for (std::int32_t k = 1; k <= n - 1; ++k) {
    float c = a(k, k);
    if (!passes(c, pivot_tolerance)) {
      std::int32_t j = k + 1;
      while (j <= n && !passes(a(j, k), pivot_tolerance)) ++j;
      if (j > n) {
        singular_exit(k, determinant);
        return;
      }
      // interchange rows k and j in the columns k to n only
      for (std::int32_t l = k; l <= n; ++l) {
        const float t = a(k, l);
        a(k, l) = a(j, l);
        a(j, l) = t;
      }
      const float t = b[k];
      b[k] = b[j];
      b[j] = t;
      c = a(k, k);
    }
    for (std::int32_t l = k + 1; l <= n; ++l) a(k, l) = (extended)a(k, l) / c;
    b[k] = (extended)b[k] / c;
    for (std::int32_t i = k + 1; i <= n; ++i) {
      const float m = a(i, k);
      for (std::int32_t l = k + 1; l <= n; ++l) a(i, l) = (extended)a(i, l) - (extended)a(k, l) * m;
      b[i] = (extended)b[i] - (extended)b[k] * m;
    }
  }

  if (!passes(a(n, n), pivot_tolerance)) {
    singular_exit(n, determinant);
    return;
  }
  b[n] = (extended)b[n] / a(n, n);

  for (std::int32_t k = n - 1; k >= 1; --k) {
    for (std::int32_t l = k + 1; l <= n; ++l) b[k] = (extended)b[k] - (extended)a(k, l) * b[l];
  }

  // The product of the pivots; nobody reads it, and a product beyond the 32-bit
  // range is held at the largest 32-bit value rather than trapping on the store.
  determinant = 1.0f;
  for (std::int32_t i = 1; i <= n; ++i) {
    const extended product = (extended)a(i, i) * determinant;
    determinant = std::fabs(product) > FLT_MAX ? std::copysign(FLT_MAX, (float)(product > 0 ? 1 : -1))
                                               : (float)product;
  }
}

}  // namespace bem_common
