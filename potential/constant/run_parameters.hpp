#pragma once
// The run parameters of bem-potential-constant and the array capacities that the
// two constant-element potential programs share.
#include <cstdint>

namespace potential_constant {

constexpr std::int32_t max_elements = 100;
constexpr std::int32_t max_internal_points = 20;

struct RunParameters {
  std::int32_t node_count = 0;
  std::int32_t internal_point_count = 0;
  std::int32_t input_unit = 0;
  std::int32_t output_unit = 0;
};

extern RunParameters run_parameters;

}  // namespace potential_constant
