#pragma once
// Reads the problem file and writes the data echo that opens the report.
#include <cstdint>

namespace elastic_quadratic {

// Arrays indexed from 1: node_x, node_y per node; boundary_code and traction per
// element value 6(e - 1) + j; internal_x, internal_y per internal point.  Sets
// node_count, internal_point_count, shear_modulus and poisson_ratio.
void read_problem(float* internal_x, float* internal_y, float* node_x, float* node_y,
                  std::int32_t* boundary_code, float* traction);

}  // namespace elastic_quadratic
