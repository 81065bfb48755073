#pragma once
// The run's boundary list as the several-boundaries rule reads it.
#include "common/numerics/several_boundaries.hpp"
#include "elastic/constant/run_parameters.hpp"

namespace elastic_constant {

inline bem_common::BoundaryList run_boundaries() {
  return bem_common::BoundaryList{run_parameters.boundary_count, run_parameters.boundary_last_node};
}

}  // namespace elastic_constant
