#pragma once
// The extents of this program's arrays, fixed at build time.  Arrays of values
// are indexed from 1 as the routines number nodes and values (slot 0 unused).
#include <cstdint>

namespace elastic_quadratic {

constexpr std::int32_t max_elements = 25;
constexpr std::int32_t max_nodes = 2 * max_elements;            // 50
constexpr std::int32_t max_element_values = 6 * max_elements;   // 150: x and y at 3 nodes
constexpr std::int32_t max_internal_points = 20;
constexpr std::int32_t matrix_rows = 100;                       // leading_dimension
constexpr std::int32_t g_matrix_columns = 150;                  // g_column_count

}  // namespace elastic_quadratic
