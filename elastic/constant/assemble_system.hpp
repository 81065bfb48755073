#pragma once
// Builds the plane-strain system H u = G t in 2 x 2 blocks and moves every
// unknown into g_matrix, leaving the right-hand side in traction.
#include <cstdint>

namespace elastic_constant {

void assemble_system(float* extreme_x, float* extreme_y, float* node_x, float* node_y,
                     float* g_matrix, float* h_matrix, float* displacement, float* traction,
                     std::int32_t* boundary_code, std::int32_t& leading_dimension);

}  // namespace elastic_constant
