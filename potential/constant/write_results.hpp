#pragma once
// Writes the results section of the report: one line per node, one per internal
// point, between rule lines.  Arrays are indexed from 1.
#include <cstdint>

#include "common/io/record_writer.hpp"

namespace potential_constant {

extern const bem_common::FormatSpec results_heading;
extern const bem_common::FormatSpec node_results_line;
extern const bem_common::FormatSpec internal_heading;
extern const bem_common::FormatSpec internal_results_line;

// Both programs write their results with this routine; they pass the counts and
// the report's unit from their own run parameters.
void write_results(std::int32_t node_count, std::int32_t internal_point_count, int output_unit,
                   const float* node_x, const float* node_y, const float* potential,
                   const float* potential_derivative, const float* internal_x,
                   const float* internal_y, const float* internal_potential);

}  // namespace potential_constant
