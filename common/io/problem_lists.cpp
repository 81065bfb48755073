/*
 * Reads point lists through ListRead straight into the caller's arrays, which need count + 1
 * elements.
 */
#include "common/io/problem_lists.hpp"

#include "common/io/list_reader.hpp"

namespace bem_common {

void read_and_echo_coordinates(int input_unit, int output_unit,
                               const FormatSpec& coordinates_heading,
                               const FormatSpec& coordinates_line, std::int32_t point_count,
                               float* x, float* y) {
  write_formatted(output_unit, coordinates_heading);
  {
    // One list spans all points, so pairs may share a record; a list per point would discard the
    // rest of each record.
    ListRead coordinates_list(input_unit);
    for (std::int32_t i = 1; i <= point_count; ++i) coordinates_list >> x[i] >> y[i];
    coordinates_list.end();
  }
  for (std::int32_t i = 1; i <= point_count; ++i)
    write_formatted(output_unit, coordinates_line, {i, x[i], y[i]});
}

void read_internal_points(int input_unit, std::int32_t internal_point_count, float* internal_x,
                          float* internal_y) {
  // Ending even an empty list consumes a record, or fails with 6501 at the end of input.
  if (internal_point_count == 0) return;
  ListRead internal_points_list(input_unit);
  for (std::int32_t k = 1; k <= internal_point_count; ++k)
    internal_points_list >> internal_x[k] >> internal_y[k];
  internal_points_list.end();
}

}  // namespace bem_common
