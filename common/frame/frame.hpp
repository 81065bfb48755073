#pragma once
// The frame every program runs: ask for and open the problem file and the report
// file, run the program's five steps in order, close both files and stop.
#include <cstdint>
#include <functional>
#include <string>

namespace bem_common {

struct PromptSet {
  const char* input_file_prompt;
  const char* output_file_prompt;
};
// The two wordings of the prompts: " NAME OF INPUT FILE (MAX. 10 CHART.)" and
// " NAME OF THE INPUT FILE (MAX. 10 CHART.)", each with its output file prompt.
extern const PromptSet name_of_file_prompts;
extern const PromptSet name_of_the_file_prompts;

// The per-program table of the frame.  Each step is the program's routine bound
// to its arguments; solve_linear_system also computes equation_count where the
// program has one.
struct ProgramTable {
  PromptSet prompts;
  int singularity_destination;  // console_unit or report_file_unit
  std::function<void()> read_problem;
  std::function<void()> assemble_system;
  std::function<void()> solve_linear_system;
  std::function<void()> compute_internal;  // compute_internal_potentials or _results
  std::function<void()> write_results;
};

// Starts a run: installs the floating-point traps and records the arguments.
void start_run(int argc, char** argv);

// Writes the prompt as one console record and reads the 10-character answer.
std::string ask_file_name(const char* prompt);

// Frame steps 2 to 14: sets input_unit := 5 and output_unit := 6, asks for and
// opens both files, runs the five steps, closes the units and stops.
[[noreturn]] void run_analysis(const ProgramTable& table, std::int32_t& input_unit,
                               std::int32_t& output_unit);

// Ends the run normally: ends an open console line, writes
// "Stop - Program terminated." CR LF to standard output, closes units, exit 0.
[[noreturn]] void stop_program();

}  // namespace bem_common
