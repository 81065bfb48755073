// A small program on the shared frame: its problem file holds a title and one
// integer that selects what the run does, so that the dialogue, the failure
// exits and the stop line can be watched in a real process.
//   0: a normal run        1: logarithm of zero      2: division by zero
//   3: overflow on store   4: invalid operation      5: a singular 1 x 1 system
//   6: overflow on storing the last value computed, with no arithmetic after it
#include <cstdint>

#include "common/numerics/arithmetic.hpp"
#include "common/frame/frame.hpp"
#include "common/io/list_reader.hpp"
#include "common/io/record_writer.hpp"
#include "common/io/units.hpp"

namespace {

struct RunParameters {
  std::int32_t node_count;
  std::int32_t mode;
  std::int32_t input_unit;
  std::int32_t output_unit;
} run_parameters;

float system_matrix[1];
float right_hand_side[2];  // indexed from 1
volatile float zero = 0.0f;
volatile float huge = 3.0e38f;
volatile bem_common::extended beyond_float = 1.0e39L;

void read_problem() {
  bem_common::write_formatted(run_parameters.output_unit, bem_common::rule_line);
  const std::string title = bem_common::read_text(run_parameters.input_unit, 80);
  bem_common::write_formatted(run_parameters.output_unit, bem_common::layout("(A)"), {title});
  bem_common::read_list(run_parameters.input_unit, run_parameters.mode);
  run_parameters.node_count = 1;
}

void assemble_system() {
  using bem_common::extended;
  volatile float result = 0.0f;
  switch (run_parameters.mode) {
    case 1: result = bem_common::checked_log(zero); break;
    case 2: result = 1.0L / (extended)zero; break;
    case 3: result = (extended)huge * 10.0L; break;
    case 4: result = (extended)zero / (extended)zero; break;
    default: break;
  }
  (void)result;
  system_matrix[0] = run_parameters.mode == 5 ? 0.0f : 2.0f;
  right_hand_side[1] = 1.0f;
}

void write_results() {
  if (run_parameters.mode == 6) right_hand_side[1] = beyond_float;
  bem_common::write_formatted(run_parameters.output_unit, bem_common::layout("(2X, E14.5)"),
                              {right_hand_side[1]});
  bem_common::write_formatted(run_parameters.output_unit, bem_common::rule_line);
}

}  // namespace

int main(int argc, char** argv) {
  bem_common::start_run(argc, argv);
  bem_common::ProgramTable table;
  table.leading_dimension = 1;
  table.prompts = bem_common::name_of_file_prompts;
  table.singularity_destination = bem_common::console_unit;
  table.read_problem = read_problem;
  table.assemble_system = [](std::int32_t&) { assemble_system(); };
  table.system = {system_matrix, right_hand_side, bem_common::SystemOrder::node_count};
  table.compute_internal = [] {};
  table.write_results = write_results;
  bem_common::run_analysis(table, run_parameters);
}
