#pragma once
// Builds the linear system of a constant-element potential problem: closes the
// boundary, places the nodes, fills g_matrix and h_matrix, moves the columns of
// the potentials sought into g_matrix and forms the right-hand side in
// potential_derivative.  Arrays are indexed from 1; the matrices are stored by
// columns with leading_dimension rows.
#include <cstdint>

#include "common/numerics/several_boundaries.hpp"

namespace potential_constant {

// The assembly on a boundary list: a list of boundary_count 1 or below is one
// closed boundary, as in bem-potential-constant.
void assemble_on_boundaries(const bem_common::BoundaryList& boundaries, std::int32_t node_count,
                            float* extreme_x, float* extreme_y, float* node_x, float* node_y,
                            float* g_matrix, float* h_matrix, const float* potential,
                            float* potential_derivative, const std::int32_t* boundary_code,
                            const std::int32_t& leading_dimension);

// bem-potential-constant: reads node_count from run_parameters.
void assemble_system(float* extreme_x, float* extreme_y, float* node_x, float* node_y,
                     float* g_matrix, float* h_matrix, const float* potential,
                     float* potential_derivative, const std::int32_t* boundary_code,
                     const std::int32_t& leading_dimension);

// The boundary list of a single closed boundary.
bem_common::BoundaryList single_boundary();

}  // namespace potential_constant
