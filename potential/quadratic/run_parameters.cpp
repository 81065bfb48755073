#include "potential/quadratic/run_parameters.hpp"

#include "common/numerics/quadrature.hpp"

namespace potential_quadratic {

RunParameters run_parameters{};

const float two_pi = bem_common::float_from_bits(0x40C90FDB);

}  // namespace potential_quadratic
