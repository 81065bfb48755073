/*
 * Reads the one-boundary problem into run_parameters and the caller's arrays, echoing it to the
 * report as it goes. The title and counts are handled here, the rest by the shared reader.
 */
#include "potential/constant/read_problem.hpp"

#include "common/io/list_reader.hpp"
#include "common/io/problem_title.hpp"
#include "common/io/record_writer.hpp"
#include "potential/constant/problem_reading.hpp"
#include "potential/constant/run_parameters.hpp"

namespace potential_constant {

void read_problem(float* internal_x, float* internal_y, float* extreme_x, float* extreme_y,
                  std::int32_t* boundary_code, float* potential) {
  RunParameters& p = run_parameters;
  bem_common::read_and_echo_title(p.input_unit, p.output_unit);
  bem_common::read_list(p.input_unit, p.node_count, p.internal_point_count);
  // Must come before the shared reader, which fills slots 1 to node_count of fixed-size arrays on
  // the strength of these counts.
  check_counts(p.node_count, p.internal_point_count);
  bem_common::write_formatted(p.output_unit, data_block, {p.node_count, p.internal_point_count});
  read_boundary_and_internal_points(p.node_count, p.internal_point_count, p.input_unit,
                                    p.output_unit, internal_x, internal_y, extreme_x, extreme_y,
                                    boundary_code, potential);
}

}  // namespace potential_constant
