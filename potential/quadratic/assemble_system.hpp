#pragma once
// The boundary equation collocated at every node: h_matrix has one column per
// node (the potential), g_matrix one per element_node slot (the derivative may
// differ on the two sides of an extreme node).  Afterwards the unknowns stand in
// h_matrix, the known values multiply g_matrix, and potential holds the
// right-hand side.
#include <cstdint>

namespace potential_quadratic {

void assemble_system(float* node_x, float* node_y, float* g_matrix, float* h_matrix,
                     float* potential, float* potential_derivative, std::int32_t* boundary_code,
                     std::int32_t& leading_dimension);

}  // namespace potential_quadratic
