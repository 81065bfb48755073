#pragma once
// The run parameters of bem-potential-linear and the extents of its arrays.
// Every array is indexed from 1 as the nodes are numbered (slot 0 unused).
#include <cstdint>

#include "common/numerics/element_node_columns.hpp"

namespace potential_linear {

struct RunParameters {
  std::int32_t node_count;            // also the element count and the order of the system
  std::int32_t internal_point_count;
  std::int32_t input_unit;
  std::int32_t output_unit;
};

extern RunParameters run_parameters;

constexpr std::int32_t max_elements = 80;
constexpr std::int32_t max_internal_points = 20;
// Each node carries two element_node slots: one per element that meets there.
constexpr std::int32_t max_element_nodes = 2 * max_elements;

// Element j owns the slots 2j-1 (node j) and 2j (node j+1, or node 1).
inline bem_common::ElementNodeSlots element_node_slots(std::int32_t node_count) {
  return {2, node_count};
}

}  // namespace potential_linear
