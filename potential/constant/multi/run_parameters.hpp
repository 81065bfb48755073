#pragma once
// The run parameters of bem-potential-constant-multi: those of the one-boundary
// program plus the boundary list.
#include <cstdint>

#include "common/numerics/several_boundaries.hpp"

namespace potential_constant_multi {

constexpr std::int32_t max_boundaries = bem_common::max_boundaries;

struct RunParameters {
  std::int32_t node_count = 0;
  std::int32_t internal_point_count = 0;
  std::int32_t boundary_last_node[max_boundaries + 1] = {};  // indexed 1 to max_boundaries
  std::int32_t boundary_count = 0;
  std::int32_t input_unit = 0;
  std::int32_t output_unit = 0;
};

extern RunParameters run_parameters;

// The boundary list of this run, as the several-boundaries rule reads it.
bem_common::BoundaryList boundary_list();

}  // namespace potential_constant_multi
