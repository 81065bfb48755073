#include "potential/linear/run_parameters.hpp"

#include "common/numerics/quadrature.hpp"

namespace potential_linear {

RunParameters run_parameters{};

const float two_pi = bem_common::float_from_bits(0x40C90FDA);

}  // namespace potential_linear
