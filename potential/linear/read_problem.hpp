#pragma once
// Reads the problem file (title, counts, extreme points, two conditions per
// element, internal points) and echoes it into the report as it goes.
#include <cstdint>

namespace potential_linear {

void read_problem(float* internal_x, float* internal_y, float* extreme_x, float* extreme_y,
                  std::int32_t* boundary_code, float* potential_derivative);

}  // namespace potential_linear
