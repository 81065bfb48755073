#pragma once
// The results section of the report: the potential and the derivatives before
// and after every node, in node order, then the potential at every internal point.

namespace potential_quadratic {

void write_results(float* node_x, float* node_y, float* potential, float* potential_derivative,
                   float* internal_x, float* internal_y, float* internal_potential);

}  // namespace potential_quadratic
