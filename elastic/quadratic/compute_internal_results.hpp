#pragma once
// After the solve: every boundary value back in its own array, then the
// displacements and stresses at the internal points.
#include <cstdint>

namespace elastic_quadratic {

// Puts every solved unknown and every prescribed value where it belongs: then
// displacement (slots 2n - 1, 2n) holds the displacement of every node and
// traction (6(e - 1) + j) the traction at every element value.  The solved
// tractions are multiplied by the shear modulus mu.
void reorder_boundary_values(float* displacement, float* traction,
                             const std::int32_t* boundary_code, std::int32_t element_count,
                             float mu);

// reorder_boundary_values, then internal_displacement (2k - 1, 2k) and
// internal_stress (3k - 2 .. 3k: sigma x, tau xy, sigma y) at every internal point.
void compute_internal_results(float* displacement, float* traction,
                              const std::int32_t* boundary_code, const float* internal_x,
                              const float* internal_y, const float* node_x, const float* node_y,
                              float* internal_stress, float* internal_displacement);

}  // namespace elastic_quadratic
