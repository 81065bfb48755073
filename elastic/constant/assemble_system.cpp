/*
 * Turns the outline and the prescribed values into a linear system ready for the solver. Midpoints
 * come first, because every block is integrated from a node to an element. The blocks then fill G
 * and H, columns trade places according to boundary_code, and the rearranged H is multiplied by
 * the prescribed values. Each stage reads what the one before left in the arrays, so their order
 * is fixed.
 */
#include "elastic/constant/assemble_system.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/column_matrix.hpp"
#include "elastic/constant/boundary_list.hpp"
#include "elastic/constant/element_integration.hpp"

namespace elastic_constant {

using bem_common::extended;

void assemble_system(float* extreme_x, float* extreme_y, float* node_x, float* node_y,
                     float* g_matrix, float* h_matrix, float* displacement, float* traction,
                     std::int32_t* boundary_code, std::int32_t& leading_dimension) {
  const std::int32_t n = run_parameters.node_count;
  const bem_common::BoundaryList boundaries = run_boundaries();
  const elastic_kernels::Material material{run_parameters.shear_modulus,
                                           run_parameters.poisson_ratio};
  const bem_common::ColumnMatrix g(g_matrix, leading_dimension);
  const bem_common::ColumnMatrix h(h_matrix, leading_dimension);

  // Repeating point 1 in slot n + 1 gives the last element an end point in the loop below. With n
  // = 50 this writes slot 51, so the extreme-point arrays need two slots more than the element
  // count.
  extreme_x[n + 1] = extreme_x[1];
  extreme_y[n + 1] = extreme_y[1];
  for (std::int32_t i = 1; i <= n; ++i) {
    node_x[i] = ((extended)extreme_x[i] + extreme_x[i + 1]) / 2.0L;
    node_y[i] = ((extended)extreme_y[i] + extreme_y[i + 1]) / 2.0L;
  }
  // Must follow the loop, which takes point i + 1 as the end of every element; that does not hold
  // for the last element of each outline when there are several.
  bem_common::place_boundary_closing_nodes(boundaries, extreme_x, extreme_y, node_x, node_y);

  // Rows: the unit load in x and in y at node i; columns: the x and y values of node j.
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t row_x = 2 * i - 1, row_y = 2 * i;
    for (std::int32_t j = 1; j <= n; ++j) {
      const std::int32_t column_x = 2 * j - 1, column_y = 2 * j;
      const std::int32_t p2 = bem_common::second_extreme_point(j, boundaries);
      if (i != j) {
        integrate_element(node_x[i], node_y[i], extreme_x[j], extreme_y[j], extreme_x[p2],
                          extreme_y[p2], h(row_x, column_x), h(row_x, column_y),
                          h(row_y, column_x), h(row_y, column_y), g(row_x, column_x),
                          g(row_x, column_y), g(row_y, column_y), material);
      } else {
        // Here i equals j, so row_x and row_y also serve as the column numbers of the diagonal
        // block.
        integrate_singular_element(extreme_x[j], extreme_y[j], extreme_x[p2], extreme_y[p2],
                                   g(row_x, row_x), g(row_x, row_y), g(row_y, row_y), material);
        // the free term of a smooth boundary at the node
        h(row_x, row_x) = 0.5f;
        h(row_y, row_y) = 0.5f;
        h(row_x, row_y) = 0.0f;
        h(row_y, row_x) = 0.0f;
      }
      // Both integration routines return only g12, so the symmetric entry is copied here for
      // either branch.
      g(row_y, column_x) = g(row_x, column_y);
    }
  }

  const std::int32_t unknowns = 2 * n;
  const float shear_modulus = run_parameters.shear_modulus;
  for (std::int32_t j = 1; j <= unknowns; ++j) {
    // A positive code means the traction is known and the displacement unknown. From H u = G t,
    // the unknown's column goes to the left as -h and the known traction's to the right as -g:
    // entries h = 0.5 and g = 0.2 become g = -0.5 and h = -0.2.
    if (boundary_code[j] > 0) {
      for (std::int32_t i = 1; i <= unknowns; ++i) {
        const float t = g(i, j);
        g(i, j) = -h(i, j);
        h(i, j) = -t;
      }
    } else {
      // the unknown of this column becomes traction / shear modulus
      for (std::int32_t i = 1; i <= unknowns; ++i) g(i, j) = (extended)shear_modulus * g(i, j);
    }
  }

  // Needs the exchanged columns: displacement holds the prescribed value of either kind, and h now
  // holds the coefficient that belongs to it.
  for (std::int32_t i = 1; i <= unknowns; ++i) {
    traction[i] = 0.0f;
    for (std::int32_t j = 1; j <= unknowns; ++j) {
      traction[i] = traction[i] + (extended)h(i, j) * displacement[j];
    }
  }
}

}  // namespace elastic_constant
