#pragma once
// After the solve: every boundary value back into its own array, then the
// displacement and the stress at every internal point.
#include <cstdint>

namespace elastic_constant {

void compute_internal_results(float* displacement, float* traction, std::int32_t* boundary_code,
                              float* internal_x, float* internal_y, float* extreme_x,
                              float* extreme_y, float* internal_stress,
                              float* internal_displacement);

}  // namespace elastic_constant
