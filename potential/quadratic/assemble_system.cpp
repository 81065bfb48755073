/*
 * Turns the node coordinates and boundary conditions into a linear system. One row per source node
 * is summed over the elements, the diagonal of H is derived from its row, columns are moved
 * according to the boundary codes, and G times the known values becomes the right-hand side in
 * potential. The order is binding: the closing node must exist before the rows are built, and the
 * diagonal needs H before its columns move.
 */
#include "potential/quadratic/assemble_system.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/column_matrix.hpp"
#include "common/numerics/element_node_columns.hpp"
#include "common/numerics/quadratic_source_node.hpp"
#include "potential/quadratic/integrate_element.hpp"
#include "potential/quadratic/run_parameters.hpp"

namespace potential_quadratic {

using bem_common::ColumnMatrix;
using bem_common::extended;

namespace {

void build_rows(const float* node_x, const float* node_y, const ColumnMatrix& g,
                const ColumnMatrix& h, std::int32_t N) {
  for (std::int32_t i = 1; i <= N; ++i) {
    // j is the first node of each element, so it runs over 1, 3, ..., N - 1. For the last element
    // j + 2 is N + 1, the closing copy of node 1.
    for (std::int32_t j = 1; j <= N - 1; j += 2) {
      float element_h[4];
      float element_g[4];
      integrate_element(node_x[i], node_y[i], node_x[j], node_y[j], node_x[j + 1], node_y[j + 1],
                        node_x[j + 2], node_y[j + 2], element_h, element_g);
      // When the source lies on the element, the second call overwrites element_g with values that
      // treat the logarithmic singularity. element_h keeps the values of the ordinary rule.
      if (bem_common::source_on_element(i, j, N)) {
        const std::int32_t source_local_node = bem_common::source_local_node(i, j, N);
        integrate_singular_element(node_x[j], node_y[j], node_x[j + 1], node_y[j + 1],
                                   node_x[j + 2], node_y[j + 2], element_g, source_local_node);
      }
      for (std::int32_t k = 1; k <= 3; ++k) {
        // j is odd, so the division is exact: j = 3 starts element 2 and gives columns 4, 5 and 6.
        const std::int32_t c = 3 * (j - 1) / 2 + k;
        // The third node of the last element is node 1: with N = 8, j = 7 and k = 3 this gives 1,
        // not 9.
        const std::int32_t n = (k == 3 && j == N - 1) ? 1 : j + k - 1;
        g(i, c) = (extended)element_g[k] + g(i, c);
        // Two elements add into the same H column at an extreme node, since the potential there is
        // a single value. A G column receives one contribution per row.
        h(i, n) = (extended)element_h[k] + h(i, n);
      }
    }
  }
}

// Each row of H sums to zero for a constant potential inside the boundary; the
// element values on the diagonal are replaced by that rule.  Outside a clockwise
// boundary the row sum is 2 pi instead (the equation is multiplied by 2 pi).
void set_diagonal(const ColumnMatrix& h, std::int32_t N) {
  for (std::int32_t i = 1; i <= N; ++i) {
    // Drops what the elements added to the diagonal, so that only the other entries of the row
    // count.
    h(i, i) = 0.0f;
    for (std::int32_t k = 1; k <= N; ++k)
      if (k != i) h(i, i) = (extended)h(i, i) - h(i, k);
    // If the other entries sum to 3.14, the diagonal is first -3.14 and then becomes 6.28 - 3.14 =
    // 3.14.
    if (h(i, i) < 0.0f) h(i, i) = (extended)two_pi + h(i, i);
  }
}

}  // namespace

void assemble_system(float* node_x, float* node_y, float* g_matrix, float* h_matrix,
                     float* potential, float* potential_derivative, std::int32_t* boundary_code,
                     std::int32_t& leading_dimension) {
  const std::int32_t N = run_parameters.node_count;
  const std::int32_t E = N / 2;
  const ColumnMatrix g(g_matrix, leading_dimension);
  const ColumnMatrix h(h_matrix, leading_dimension);

  // build_rows adds to the matrices, so the part in use has to start from zero on each call.
  for (std::int32_t i = 1; i <= N; ++i) {
    for (std::int32_t j = 1; j <= N; ++j) h(i, j) = 0.0f;
    for (std::int32_t j = 1; j <= 3 * E; ++j) g(i, j) = 0.0f;
  }
  // the last element ends at node 1
  node_x[N + 1] = node_x[1];
  node_y[N + 1] = node_y[1];

  build_rows(node_x, node_y, g, h, N);
  set_diagonal(h, N);

  bem_common::move_prescribed_columns(element_node_slots(N), boundary_code, h, g, N, 1.0f);

  // After the move, potential_derivative still holds the prescribed values as read, potentials and
  // derivatives mixed. Each one multiplies the G column of its own slot.
  for (std::int32_t i = 1; i <= N; ++i) {
    potential[i] = 0.0f;
    for (std::int32_t c = 1; c <= 3 * E; ++c)
      potential[i] = (extended)g(i, c) * potential_derivative[c] + potential[i];
  }
}

}  // namespace potential_quadratic
