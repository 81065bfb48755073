#pragma once
// Puts the solved values back where they belong (potential: one per node,
// potential_derivative: one per element_node slot) and computes the potential
// at every internal point.
#include <cstdint>

namespace potential_linear {

void compute_internal_potentials(float* potential, float* potential_derivative,
                                 std::int32_t* boundary_code, float* internal_x, float* internal_y,
                                 float* extreme_x, float* extreme_y, float* internal_potential);

}  // namespace potential_linear
