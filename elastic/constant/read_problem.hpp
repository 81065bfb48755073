#pragma once
// Reads the problem file of bem-elastic-constant and writes the data echo.
#include <cstdint>

namespace elastic_constant {

// Fills run_parameters, the extreme points (slots 1..node_count), the codes and
// prescribed values (displacement holds every prescribed value, a displacement for
// code 0, a traction for code 1) and the internal points.
void read_problem(float* internal_x, float* internal_y, float* extreme_x, float* extreme_y,
                  std::int32_t* boundary_code, float* displacement);

}  // namespace elastic_constant
