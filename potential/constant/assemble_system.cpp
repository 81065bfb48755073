/*
 * Turns boundary geometry and prescribed values into a system with g_matrix as its matrix and
 * potential_derivative as its right-hand side. Each coefficient pair comes from integrating
 * element j as seen from node i, the midpoint of element i. The order of the steps matters:
 * closing the boundary precedes the midpoints, these precede the coefficients, and the column
 * exchange precedes the right-hand side. On entry potential holds the prescribed value of each
 * node, whichever quantity that is.
 */
#include "potential/constant/assemble_system.hpp"

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/column_matrix.hpp"
#include "common/numerics/pi_constants.hpp"
#include "potential/constant/element_integration.hpp"
#include "potential/constant/run_parameters.hpp"

namespace potential_constant {

using bem_common::extended;

namespace {

// Needs room for slot n + 1. Without the copy the last midpoint would be formed from whatever that
// slot held.
void close_boundary(std::int32_t n, float* extreme_x, float* extreme_y) {
  extreme_x[n + 1] = extreme_x[1];
  extreme_y[n + 1] = extreme_y[1];
}

void place_nodes(const bem_common::BoundaryList& boundaries, std::int32_t n,
                 const float* extreme_x, const float* extreme_y, float* node_x, float* node_y) {
  for (std::int32_t i = 1; i <= n; ++i) {
    node_x[i] = ((extended)extreme_x[i] + extreme_x[i + 1]) / 2.0L;
    node_y[i] = ((extended)extreme_y[i] + extreme_y[i + 1]) / 2.0L;
  }
  // The loop pairs point i with i + 1, the wrong partner at the end of a boundary that another one
  // follows. This call deals with those nodes and has to come after the loop, which would
  // overwrite them.
  bem_common::place_boundary_closing_nodes(boundaries, extreme_x, extreme_y, node_x, node_y);
}

void fill_coefficients(const bem_common::BoundaryList& boundaries, std::int32_t n,
                       const float* extreme_x, const float* extreme_y, const float* node_x,
                       const float* node_y, const bem_common::ColumnMatrix& g,
                       const bem_common::ColumnMatrix& h) {
  for (std::int32_t i = 1; i <= n; ++i) {
    for (std::int32_t j = 1; j <= n; ++j) {
      const std::int32_t m = bem_common::second_extreme_point(j, boundaries);
      if (i != j) {
        integrate_element(node_x[i], node_y[i], extreme_x[j], extreme_y[j], extreme_x[m],
                          extreme_y[m], h(i, j), g(i, j));
      } else {
        integrate_singular_element(extreme_x[j], extreme_y[j], extreme_x[m], extreme_y[m],
                                   g(i, i));
        // Seen from the middle of a straight element, the ray along it is perpendicular to the
        // normal, so the element's own integral vanishes and only the angle pi of a smooth
        // boundary remains.
        h(i, i) = bem_common::pi_value;
      }
    }
  }
}

// A node whose derivative is prescribed has its potential sought: its column
// moves, with the sign of the other side of the equation, into g_matrix.
void column_exchange(std::int32_t n, const std::int32_t* boundary_code,
                     const bem_common::ColumnMatrix& g, const bem_common::ColumnMatrix& h) {
  // Each row states h times potential = g times derivative. Where the derivative is known, g = 2
  // and h = 3 become g = -3 and h = -2, so g then multiplies the unknown and h the prescribed
  // value. Codes of 0 or below leave the column alone.
  for (std::int32_t j = 1; j <= n; ++j) {
    if (boundary_code[j] > 0) {
      for (std::int32_t i = 1; i <= n; ++i) {
        const float t = g(i, j);
        g(i, j) = -h(i, j);
        h(i, j) = -t;
      }
    }
  }
}

// Overwrites potential_derivative. A row of h with 3 and -2 and prescribed values 10 and 5 gives
// 20.
void right_hand_side(std::int32_t n, const bem_common::ColumnMatrix& h, const float* potential,
                     float* potential_derivative) {
  for (std::int32_t i = 1; i <= n; ++i) {
    potential_derivative[i] = 0.0f;
    for (std::int32_t j = 1; j <= n; ++j) {
      potential_derivative[i] = potential_derivative[i] + (extended)h(i, j) * potential[j];
    }
  }
}

}  // namespace

void assemble_on_boundaries(const bem_common::BoundaryList& boundaries, std::int32_t node_count,
                            float* extreme_x, float* extreme_y, float* node_x, float* node_y,
                            float* g_matrix, float* h_matrix, const float* potential,
                            float* potential_derivative, const std::int32_t* boundary_code,
                            const std::int32_t& leading_dimension) {
  // Writes through g and h land in the caller's arrays. leading_dimension must be at least
  // node_count, or columns would overlap.
  const bem_common::ColumnMatrix g(g_matrix, leading_dimension);
  const bem_common::ColumnMatrix h(h_matrix, leading_dimension);
  close_boundary(node_count, extreme_x, extreme_y);
  place_nodes(boundaries, node_count, extreme_x, extreme_y, node_x, node_y);
  fill_coefficients(boundaries, node_count, extreme_x, extreme_y, node_x, node_y, g, h);
  column_exchange(node_count, boundary_code, g, h);
  right_hand_side(node_count, h, potential, potential_derivative);
}

bem_common::BoundaryList single_boundary() { return {}; }

void assemble_system(float* extreme_x, float* extreme_y, float* node_x, float* node_y,
                     float* g_matrix, float* h_matrix, const float* potential,
                     float* potential_derivative, const std::int32_t* boundary_code,
                     const std::int32_t& leading_dimension) {
  assemble_on_boundaries(single_boundary(), run_parameters.node_count, extreme_x, extreme_y,
                         node_x, node_y, g_matrix, h_matrix, potential, potential_derivative,
                         boundary_code, leading_dimension);
}

}  // namespace potential_constant
