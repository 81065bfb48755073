#include "common/frame/frame.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "common/frame/file_opening.hpp"
#include "common/io/console_line.hpp"
#include "common/io/floating_point_traps.hpp"
#include "common/io/list_reader.hpp"
#include "common/io/record_writer.hpp"
#include "common/io/units.hpp"
#include "common/numerics/linear_solver.hpp"

namespace bem_common {

const PromptSet name_of_file_prompts = {" NAME OF INPUT FILE (MAX. 10 CHART.)",
                                        " NAME OF OUTPUT FILE (MAX. 10 CHART.)"};
const PromptSet name_of_the_file_prompts = {" NAME OF THE INPUT FILE (MAX. 10 CHART.)",
                                            " NAME OF THE OUTPUT FILE (MAX.10 CHART.)"};

void start_run(int argc, char** argv) {
  // A standard stream that was closed when the program started is opened on
  // /dev/null, so that no file the run opens takes its descriptor (a problem
  // file on descriptor 2 would receive the failure messages).
  for (int descriptor = 0; descriptor <= 2; ++descriptor) {
    if (::fcntl(descriptor, F_GETFD) == -1) {
      const int null_device = ::open("/dev/null", descriptor == 0 ? O_RDONLY : O_WRONLY);
      if (null_device >= 0 && null_device != descriptor) {
        ::dup2(null_device, descriptor);
        ::close(null_device);
      }
    }
  }
  install_floating_point_traps();
  // A console whose reader has gone is a write failure with its message, not a
  // silent end of the process.
  ::signal(SIGPIPE, SIG_IGN);
  // A report that reaches the file-size limit of the process is a write failure
  // with its message and the report written so far, not a killed process.
  ::signal(SIGXFSZ, SIG_IGN);
  set_command_arguments(argc, argv);
}

std::string ask_file_name(const char* prompt) {
  static const FormatSpec prompt_line = layout("(A)");
  write_formatted(console_unit, prompt_line, {std::string(prompt)});
  return read_text(console_unit, 10);
}

void run_analysis(const ProgramTable& table, const std::int32_t& node_count,
                  std::int32_t& input_unit, std::int32_t& output_unit) {
  std::int32_t leading_dimension = table.leading_dimension;
  std::int32_t equation_count = 0;
  float determinant = 0.0f;  // the solver's; nothing reads it
  set_singularity_destination(table.singularity_destination);
  input_unit = problem_file_unit;
  output_unit = report_file_unit;
  const std::string input_file_name = ask_file_name(table.prompts.input_file_prompt);
  open_file(input_unit, input_file_name, OpenMode::existing);
  const std::string output_file_name = ask_file_name(table.prompts.output_file_prompt);
  open_file(output_unit, output_file_name, OpenMode::create_new);
  table.read_problem();
  table.assemble_system(leading_dimension);
  const LinearSystem& system = table.system;
  const bool two_equations_per_node = system.order == SystemOrder::equation_count;
  if (two_equations_per_node) equation_count = 2 * node_count;
  const std::int32_t& order = two_equations_per_node ? equation_count : node_count;
  solve_linear_system(system.system_matrix, system.right_hand_side + 1, determinant, order,
                      leading_dimension);
  table.compute_internal();
  table.write_results();
  close_all_units();
  stop_program();
}

void stop_program() {
  end_console_line();
  write_bytes(console_unit, "Stop - Program terminated.\r\n");
  close_all_units();
  ::_exit(0);
}

}  // namespace bem_common
