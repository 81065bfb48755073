#pragma once
// Builds the linear system of bem-potential-constant-multi: as in the one-boundary
// program, with every boundary closing on its own first point.
#include <cstdint>

namespace potential_constant_multi {

// Reads node_count and the boundary list from run_parameters.
void assemble_system(float* extreme_x, float* extreme_y, float* node_x, float* node_y,
                     float* g_matrix, float* h_matrix, const float* potential,
                     float* potential_derivative, const std::int32_t* boundary_code,
                     const std::int32_t& leading_dimension);

}  // namespace potential_constant_multi
