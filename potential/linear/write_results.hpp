#pragma once
// The results section of the report: each node with its potential and the
// derivative before and after it, then each internal point with its potential.

namespace potential_linear {

void write_results(float* extreme_x, float* extreme_y, float* potential,
                   float* potential_derivative, float* internal_x, float* internal_y,
                   float* internal_potential);

}  // namespace potential_linear
