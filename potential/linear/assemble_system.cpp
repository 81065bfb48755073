#include "potential/linear/assemble_system.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/column_matrix.hpp"
#include "common/numerics/element_node_columns.hpp"
#include "common/numerics/pi_constants.hpp"
#include "potential/linear/element_integration.hpp"
#include "potential/linear/run_parameters.hpp"

namespace potential_linear {

using bem_common::ColumnMatrix;
using bem_common::extended;

namespace {

// For a region outside a clockwise boundary the row sum leaves minus the interior
// angle in h(i, i); the equation carries 2 pi times the free term, so the full
// turn is added.
void exterior_correction(std::int32_t i, const ColumnMatrix& h) {
  if (h(i, i) < 0.0f) h(i, i) = (extended)bem_common::two_pi + h(i, i);
}

// Row i of both matrices; h(i, i) collects minus every H coefficient of the row
// (the rigid-body rule), since the H kernel of the two elements at node i is zero.
void build_row(std::int32_t i, std::int32_t N, const float* extreme_x, const float* extreme_y,
               const ColumnMatrix& h, const ColumnMatrix& g) {
  const float& source_x = extreme_x[i];
  const float& source_y = extreme_y[i];

  // The N - 2 elements that do not end at node i: element N ends at node 1.
  auto regular_element = [&](std::int32_t j) {
    float h1, h2, g1, g2;
    integrate_element(source_x, source_y, extreme_x[j], extreme_y[j], extreme_x[j + 1],
                      extreme_y[j + 1], h1, h2, g1, g2);
    const std::int32_t next = (j == N) ? 1 : j + 1;
    h(i, next) = (extended)h2 + h(i, next);
    h(i, j) = (extended)h1 + h(i, j);
    g(i, 2 * j - 1) = g1;
    g(i, 2 * j) = g2;
    h(i, i) = ((extended)h(i, i) - h1) - h2;
  };
  const std::int32_t last_after = (i == 1) ? N - 1 : N;
  for (std::int32_t j = i + 1; j <= last_after; ++j) regular_element(j);
  for (std::int32_t j = 1; j <= i - 2; ++j) regular_element(j);

  // The element that ends at node i carries the source at its second node.
  const std::int32_t ending = (i == 1) ? N : i - 1;
  float g1, g2;
  integrate_singular_element(extreme_x[ending], extreme_y[ending], extreme_x[ending + 1],
                             extreme_y[ending + 1], g1, g2);
  g(i, 2 * ending - 1) = g2;
  g(i, 2 * ending) = g1;
  integrate_singular_element(extreme_x[i], extreme_y[i], extreme_x[i + 1], extreme_y[i + 1], g1,
                             g2);
  g(i, 2 * i - 1) = g1;
  g(i, 2 * i) = g2;

  exterior_correction(i, h);
}

// The known values times their g_matrix columns, row by row into potential.
void right_hand_side(std::int32_t N, const ColumnMatrix& g, const float* potential_derivative,
                     float* potential) {
  for (std::int32_t i = 1; i <= N; ++i) {
    potential[i] = 0.0f;
    for (std::int32_t j = 1; j <= 2 * N; ++j)
      potential[i] = (extended)g(i, j) * potential_derivative[j] + potential[i];
  }
}

}  // namespace

void assemble_system(float* extreme_x, float* extreme_y, float* g_matrix, float* h_matrix,
                     float* potential, float* potential_derivative, std::int32_t* boundary_code,
                     std::int32_t& leading_dimension) {
  const std::int32_t N = run_parameters.node_count;
  const ColumnMatrix h(h_matrix, leading_dimension);
  const ColumnMatrix g(g_matrix, leading_dimension);

  for (std::int32_t i = 1; i <= N; ++i) {
    for (std::int32_t j = 1; j <= N; ++j) h(i, j) = 0.0f;
    for (std::int32_t j = 1; j <= 2 * N; ++j) g(i, j) = 0.0f;
  }

  // Close the boundary: element j always runs from point j to point j + 1.
  extreme_x[N + 1] = extreme_x[1];
  extreme_y[N + 1] = extreme_y[1];

  for (std::int32_t i = 1; i <= N; ++i) build_row(i, N, extreme_x, extreme_y, h, g);

  bem_common::move_prescribed_columns(element_node_slots(N), boundary_code, h, g, N, 1.0f);
  right_hand_side(N, g, potential_derivative, potential);
}

}  // namespace potential_linear
