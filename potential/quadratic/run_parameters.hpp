#pragma once
// The run parameters of bem-potential-quadratic and the extents of its arrays.
// Every array is indexed from 1 as the nodes and element_node slots are numbered
// (slot 0 unused).
#include <cstdint>

#include "common/numerics/element_node_columns.hpp"
#include "common/numerics/pi_constants.hpp"

namespace potential_quadratic {

struct RunParameters {
  std::int32_t node_count;  // twice the element count; also the order of the system
  std::int32_t internal_point_count;
  std::int32_t input_unit;
  std::int32_t output_unit;
};

extern RunParameters run_parameters;

constexpr std::int32_t max_elements = 50;
// Each element owns its first and its middle node; its third is the next one's first.
constexpr std::int32_t max_nodes = 2 * max_elements;
// Each element carries a condition at each of its three nodes.
constexpr std::int32_t max_element_nodes = 3 * max_elements;

// Element e owns the slots 3e-2, 3e-1, 3e of its first, middle and third node.
inline bem_common::ElementNodeSlots element_node_slots(std::int32_t node_count) {
  return {3, node_count / 2};
}
constexpr std::int32_t max_internal_points = 20;

// The matrices carry the boundary equation multiplied by this program's 2 pi,
// the float nearest to it, and the internal potentials are divided by it.
constexpr float two_pi = bem_common::nearest_two_pi;

}  // namespace potential_quadratic
