#pragma once
// The run parameters of bem-elastic-constant and the array limits they must fit.
// Every array of the program is indexed from 1 as the unknowns are numbered
// (slot 0 unused): node i carries the unknowns 2i-1 (x) and 2i (y).
#include <cstdint>

#include "common/numerics/several_boundaries.hpp"

namespace elastic_constant {

constexpr std::int32_t max_elements = 50;
constexpr std::int32_t max_internal_points = 20;
constexpr std::int32_t max_boundaries = bem_common::max_boundaries;
constexpr std::int32_t max_unknowns = 2 * max_elements;

struct RunParameters {
  std::int32_t node_count;
  std::int32_t internal_point_count;
  std::int32_t boundary_last_node[max_boundaries + 1];  // [1..boundary_count]
  std::int32_t boundary_count;
  float shear_modulus;
  float poisson_ratio;
  std::int32_t input_unit;
  std::int32_t output_unit;
};

extern RunParameters run_parameters;

}  // namespace elastic_constant
