/*
 * Defines the one parameter set the routines share, zero at start.
 */
#include "elastic/constant/run_parameters.hpp"

namespace elastic_constant {

RunParameters run_parameters{};

}  // namespace elastic_constant
