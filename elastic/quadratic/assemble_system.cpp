#include "elastic/quadratic/assemble_system.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/column_matrix.hpp"
#include "common/numerics/quadratic_source_node.hpp"
#include "elastic/quadratic/element_blocks.hpp"
#include "elastic/quadratic/integrate_element.hpp"
#include "elastic/quadratic/integrate_singular_element.hpp"
#include "elastic/quadratic/prescribed_displacement_rule.hpp"
#include "elastic/quadratic/run_parameters.hpp"

namespace elastic_quadratic {

using bem_common::ColumnMatrix;
using bem_common::extended;

namespace {

// Clears just the part in use, since the blocks are added into it: for n = 4 that is 8 x 8 of h
// and 8 x 12 of g.
void clear_matrices(const ColumnMatrix& g, const ColumnMatrix& h, std::int32_t n) {
  for (std::int32_t m = 1; m <= 2 * n; ++m) {
    for (std::int32_t c = 1; c <= 2 * n; ++c) h(m, c) = 0.0f;
    for (std::int32_t c = 1; c <= 3 * n; ++c) g(m, c) = 0.0f;
  }
}

void add_element_blocks(const float* node_x, const float* node_y, const ColumnMatrix& g,
                        const ColumnMatrix& h, std::int32_t n,
                        const elastic_kernels::Material& material) {
  for (std::int32_t i = 1; i <= n; ++i) {
    for (std::int32_t k = 1; k <= n - 1; k += 2) {
      ElementBlock element_h;
      ElementBlock element_g;
      integrate_element(node_x[i], node_y[i], node_x[k], node_y[k], node_x[k + 1], node_y[k + 1],
                        node_x[k + 2], node_y[k + 2], element_h, element_g, material);
      if (bem_common::source_on_element(i, k, n)) {
        const std::int32_t source_local_node = bem_common::source_local_node(i, k, n);
        integrate_singular_element(node_x[k], node_y[k], node_x[k + 1], node_y[k + 1],
                                   node_x[k + 2], node_y[k + 2], element_g, source_local_node,
                                   material);
      }
      for (std::int32_t l = 1; l <= 2; ++l) {
        const std::int32_t row = 2 * i - 2 + l;
        for (std::int32_t j = 1; j <= 6; ++j) {
          g(row, 3 * k - 3 + j) = (extended)g(row, 3 * k - 3 + j) + element_g(l, j);
          // The last element's third node is node 1.
          const std::int32_t c = (k == n - 1 && j >= 5) ? j - 4 : 2 * k - 2 + j;
          h(row, c) = (extended)h(row, c) + element_h(l, j);
        }
      }
    }
  }
}

// For the region outside a clockwise boundary the rigid-body sum of the block at
// (x, y) comes out negative, and the translation's free term adds the identity.
// Only the block's first entry is tested.
void exterior_correction(const ColumnMatrix& h, std::int32_t x, std::int32_t y) {
  if (h(x, x) < 0.0f) {
    h(x, x) = 1.0L + h(x, x);
    h(y, y) = 1.0L + h(y, y);
  }
}

// A rigid-body translation gives no tractions: each 2 x 2 diagonal block is minus
// the sum of the node's other blocks in its rows, then takes its exterior correction.
void set_rigid_body_diagonal(const ColumnMatrix& h, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t x = 2 * i - 1;
    const std::int32_t y = 2 * i;
    h(x, x) = 0.0f;
    h(y, x) = 0.0f;
    h(x, y) = 0.0f;
    h(y, y) = 0.0f;
    for (std::int32_t other = 1; other <= n; ++other) {
      if (other == i) continue;
      h(x, x) = (extended)h(x, x) - h(x, 2 * other - 1);
      h(y, x) = (extended)h(y, x) - h(y, 2 * other - 1);
      h(x, y) = (extended)h(x, y) - h(x, 2 * other);
      h(y, y) = (extended)h(y, y) - h(y, 2 * other);
    }
    exterior_correction(h, x, y);
  }
}

// The traction unknown of a node whose displacement is prescribed is the traction
// divided by the shear modulus, which keeps the columns of the system on one
// scale: the g_matrix entries taken into h_matrix are multiplied by mu.
void apply_boundary_conditions(const ColumnMatrix& g, const ColumnMatrix& h,
                               const std::int32_t* boundary_code, std::int32_t n, float mu) {
  bem_common::move_prescribed_columns(element_values(n / 2), boundary_code, h, g, 2 * n, mu);
}

void form_right_hand_side(const ColumnMatrix& g, float* displacement, const float* traction,
                          std::int32_t n) {
  // The running sum is rounded to float after each product, so the order of j affects the last
  // digits.
  for (std::int32_t i = 1; i <= 2 * n; ++i) {
    displacement[i] = 0.0f;
    for (std::int32_t j = 1; j <= 3 * n; ++j)
      displacement[i] = (extended)g(i, j) * traction[j] + displacement[i];
  }
}

}  // namespace

void assemble_system(float* node_x, float* node_y, float* g_matrix, float* h_matrix,
                     float* displacement, const float* traction, const std::int32_t* boundary_code,
                     const std::int32_t& leading_dimension) {
  const std::int32_t n = run_parameters.node_count;
  const ColumnMatrix g(g_matrix, leading_dimension);
  const ColumnMatrix h(h_matrix, leading_dimension);
  clear_matrices(g, h, n);
  node_x[n + 1] = node_x[1];
  node_y[n + 1] = node_y[1];
  const elastic_kernels::Material material{run_parameters.shear_modulus,
                                           run_parameters.poisson_ratio};
  add_element_blocks(node_x, node_y, g, h, n, material);
  set_rigid_body_diagonal(h, n);
  apply_boundary_conditions(g, h, boundary_code, n, material.shear_modulus);
  form_right_hand_side(g, displacement, traction, n);
}

}  // namespace elastic_quadratic
