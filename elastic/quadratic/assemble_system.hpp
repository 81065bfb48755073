#pragma once
// Builds the system of the boundary equations, collocated at every node, and
// applies the boundary conditions.
#include <cstdint>

namespace elastic_quadratic {

// h_matrix and g_matrix are stored by columns with leading_dimension rows; row
// 2(i - 1) + l is source node i and load direction l.  Afterwards h_matrix
// (2N x 2N) holds the unknowns' coefficients and displacement (indexed from 1)
// the right-hand side; slot node_count + 1 of node_x and node_y holds node 1.
void assemble_system(float* node_x, float* node_y, float* g_matrix, float* h_matrix,
                     float* displacement, const float* traction, const std::int32_t* boundary_code,
                     const std::int32_t& leading_dimension);

}  // namespace elastic_quadratic
