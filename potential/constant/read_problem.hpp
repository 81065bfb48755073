#pragma once
// Reads the problem file of bem-potential-constant and writes the data echo.
#include <cstdint>

namespace potential_constant {

// Fills the arrays (indexed from 1) and the counts of run_parameters.
void read_problem(float* internal_x, float* internal_y, float* extreme_x, float* extreme_y,
                  std::int32_t* boundary_code, float* potential);

}  // namespace potential_constant
