#pragma once
// The extents of this program's arrays, fixed at build time.  Arrays of values
// are indexed from 1 as the routines number nodes and values (slot 0 unused).
#include <cstdint>

namespace elastic_quadratic {

constexpr std::int32_t max_elements = 25;
constexpr std::int32_t max_nodes = 2 * max_elements;            // 50
constexpr std::int32_t max_element_values = 6 * max_elements;   // 150: x and y at 3 nodes
constexpr std::int32_t max_internal_points = 20;
// Both matrices have a row for each node and direction, 2 x 2 x max_elements = 100
// (leading_dimension; h_matrix is square).  g_matrix has a column for each element
// value, an extreme node having one on either side: 6 x max_elements = 150
// (g_column_count).
constexpr std::int32_t matrix_rows = 2 * max_nodes;
constexpr std::int32_t g_matrix_columns = max_element_values;

}  // namespace elastic_quadratic
