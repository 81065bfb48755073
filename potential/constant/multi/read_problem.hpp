#pragma once
// Reads the problem file of bem-potential-constant-multi (the counts list also
// carries the boundary list) and writes the data echo.
#include <cstdint>

#include "common/io/record_writer.hpp"

namespace potential_constant_multi {

extern const bem_common::FormatSpec boundaries_block;

// Fills the arrays (indexed from 1), the counts and the boundary list of run_parameters.
void read_problem(float* internal_x, float* internal_y, float* extreme_x, float* extreme_y,
                  std::int32_t* boundary_code, float* potential);

}  // namespace potential_constant_multi
