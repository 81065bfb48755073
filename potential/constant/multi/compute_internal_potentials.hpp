#pragma once
// Internal potentials of bem-potential-constant-multi: as in the one-boundary
// program, with each element ending where the several-boundaries rule says.
#include <cstdint>

namespace potential_constant_multi {

// Reads the counts and the boundary list from run_parameters.
void compute_internal_potentials(float* potential, float* potential_derivative,
                                 const std::int32_t* boundary_code, const float* internal_x,
                                 const float* internal_y, const float* extreme_x,
                                 const float* extreme_y, float* internal_potential);

}  // namespace potential_constant_multi
