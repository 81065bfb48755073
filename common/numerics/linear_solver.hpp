#pragma once
// Gaussian elimination in place for the dense system of every program.
#include <cstdint>

namespace bem_common {

// Where the singularity message of this program goes: console_unit, or the
// report's unit.  The frame sets it from the program's table.
void set_singularity_destination(int unit);

// Solves A x = b in place: A of order n stored by columns with leading_dimension
// rows, b replaced by the solution, determinant := product of the pivots.  On a
// singular system writes " **** SINGULARITY IN ROW" and the row (I5), sets
// determinant := 0.0 and returns.
void solve_linear_system(float* system_matrix, float* right_hand_side, float& determinant,
                         const std::int32_t& order, const std::int32_t& leading_dimension);

}  // namespace bem_common
