#pragma once
// The reading and echo of a constant-element potential problem that both programs
// share: everything but the counts list (and the multi program's boundary block).
#include <cstdint>

#include "common/io/record_writer.hpp"

namespace potential_constant {

extern const bem_common::FormatSpec data_block;
extern const bem_common::FormatSpec coordinates_heading;
extern const bem_common::FormatSpec coordinates_line;
extern const bem_common::FormatSpec conditions_heading;
extern const bem_common::FormatSpec conditions_line;

// Refuses counts that the arrays cannot hold.  A negative internal point count is
// kept: it reads and computes no internal point.
void check_counts(std::int32_t node_count, std::int32_t internal_point_count);

// From the coordinates heading on: the extreme points, one code and value per
// node, then the internal points (read, not echoed).  Arrays are indexed from 1.
void read_boundary_and_internal_points(std::int32_t node_count,
                                       std::int32_t internal_point_count, int input_unit,
                                       int output_unit, float* internal_x, float* internal_y,
                                       float* extreme_x, float* extreme_y,
                                       std::int32_t* boundary_code, float* potential);

}  // namespace potential_constant
