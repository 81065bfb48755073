#pragma once
// The results section of the report: boundary nodes, internal displacements and
// stresses, and the closing rule line.
namespace elastic_constant {

void write_results(float* node_x, float* node_y, float* displacement, float* traction,
                   float* internal_x, float* internal_y, float* internal_stress,
                   float* internal_displacement);

}  // namespace elastic_constant
