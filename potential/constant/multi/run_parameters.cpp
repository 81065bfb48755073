#include "potential/constant/multi/run_parameters.hpp"

namespace potential_constant_multi {

// Zero in every field until the problem is read and the units are set.
RunParameters run_parameters;

bem_common::BoundaryList boundary_list() {
  return {run_parameters.boundary_count, run_parameters.boundary_last_node};
}

}  // namespace potential_constant_multi
