#pragma once
// The run parameters every routine of the program sees.
#include <cstdint>

namespace elastic_quadratic {

struct RunParameters {
  std::int32_t node_count;
  std::int32_t internal_point_count;
  float shear_modulus;
  float poisson_ratio;
  std::int32_t input_unit;
  std::int32_t output_unit;
};

extern RunParameters run_parameters;

}  // namespace elastic_quadratic
