/*
 * Holds the linear program's single parameter block, zero-initialized before use.
 */
#include "potential/linear/run_parameters.hpp"

namespace potential_linear {

RunParameters run_parameters{};

}  // namespace potential_linear
