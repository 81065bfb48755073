#pragma once
// Reads the problem file (title, counts, node coordinates, three conditions per
// element, internal points) and echoes it into the report as it goes.
#include <cstdint>

namespace potential_quadratic {

void read_problem(float* internal_x, float* internal_y, float* node_x, float* node_y,
                  std::int32_t* boundary_code, float* potential_derivative);

}  // namespace potential_quadratic
