#include "potential/constant/run_parameters.hpp"

namespace potential_constant {

// The single object through which the one-boundary program's routines share their counts and
// units.
RunParameters run_parameters;

}  // namespace potential_constant
