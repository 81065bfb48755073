#pragma once
// Writes the results section of the report.
namespace elastic_quadratic {

// Node displacements, node tractions before and after each node, the internal
// points' displacements and stresses when there are internal points, and the
// closing rule line.
void write_results(const float* node_x, const float* node_y, const float* displacement,
                   const float* traction, const float* internal_x, const float* internal_y,
                   const float* internal_stress, const float* internal_displacement);

}  // namespace elastic_quadratic
