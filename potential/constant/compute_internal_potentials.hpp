#pragma once
// After the solve: puts every boundary value back into the array of its own
// quantity and computes the potential at each internal point.  Arrays are
// indexed from 1.
#include <cstdint>

#include "common/numerics/several_boundaries.hpp"

namespace potential_constant {

void compute_on_boundaries(const bem_common::BoundaryList& boundaries, std::int32_t node_count,
                           std::int32_t internal_point_count, float* potential,
                           float* potential_derivative, const std::int32_t* boundary_code,
                           const float* internal_x, const float* internal_y,
                           const float* extreme_x, const float* extreme_y,
                           float* internal_potential);

// bem-potential-constant: reads the counts from run_parameters.
void compute_internal_potentials(float* potential, float* potential_derivative,
                                 const std::int32_t* boundary_code, const float* internal_x,
                                 const float* internal_y, const float* extreme_x,
                                 const float* extreme_y, float* internal_potential);

}  // namespace potential_constant
