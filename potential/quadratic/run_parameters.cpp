/*
 * Holds the quadratic program's single parameter block, zero-initialized before use.
 */
#include "potential/quadratic/run_parameters.hpp"

namespace potential_quadratic {

RunParameters run_parameters{};

}  // namespace potential_quadratic
