/*
 * Defines the one shared parameter object, all zero at program start.
 */
#include "elastic/quadratic/run_parameters.hpp"

namespace elastic_quadratic {

RunParameters run_parameters{};

}  // namespace elastic_quadratic
