#pragma once
// The two lists that every problem file holds, whatever its program: the
// coordinates of the boundary points, echoed once the whole list is read, and
// the internal points, read last and not echoed (the results show them).
// Arrays are indexed from 1 (slot 0 unused).
#include <cstdint>

#include "common/io/record_writer.hpp"

namespace bem_common {

// Writes coordinates_heading, reads the x and y of points 1 to point_count as one
// list, then writes one coordinates_line per point with its number, x and y.
void read_and_echo_coordinates(int input_unit, int output_unit,
                               const FormatSpec& coordinates_heading,
                               const FormatSpec& coordinates_line, std::int32_t point_count,
                               float* x, float* y);

// Reads the x and y of internal points 1 to internal_point_count as one list.
// Only a count of 0 leaves the list unread: a negative count reads an empty list.
void read_internal_points(int input_unit, std::int32_t internal_point_count, float* internal_x,
                          float* internal_y);

}  // namespace bem_common
