#pragma once
// The frame every program runs: ask for and open the problem file and the report
// file, run the program's steps in order, close both files and stop.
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

// How the order of the system follows from node_count: one equation per node, or
// equation_count = 2 x node_count, two per node (x and y).
enum class SystemOrder { node_count, equation_count };

// The system that assemble_system leaves for the solver.  right_hand_side is
// indexed from 1 (slot 0 unused); it receives the solution.
struct LinearSystem {
  float* system_matrix;
  float* right_hand_side;
  SystemOrder order;
};

// What a program gives the frame: its leading_dimension, its prompts, where the
// solver's singularity message goes, its system and its routines, each bound to
// its arrays.  assemble_system receives the frame's leading_dimension.
struct ProgramTable {
  std::int32_t leading_dimension;
  PromptSet prompts;
  int singularity_destination;  // console_unit or report_file_unit
  std::function<void()> read_problem;
  std::function<void(std::int32_t& leading_dimension)> assemble_system;
  LinearSystem system;
  std::function<void()> compute_internal;  // compute_internal_potentials or _results
  std::function<void()> write_results;
};

// Starts a run: installs the floating-point traps and records the arguments.
void start_run(int argc, char** argv);

// Writes the prompt as one console record and reads the 10-character answer.
std::string ask_file_name(const char* prompt);

// Runs the program: sets leading_dimension and the two unit numbers, asks for
// and opens both files, reads the problem, assembles and solves the system
// (equation_count is taken from node_count once the system is assembled),
// computes the internal results, writes the results, closes the units and
// stops.  node_count is the run parameter that read_problem sets.
[[noreturn]] void run_analysis(const ProgramTable& table, const std::int32_t& node_count,
                               std::int32_t& input_unit, std::int32_t& output_unit);

// The same with the program's run parameters.
template <class RunParameters>
[[noreturn]] void run_analysis(const ProgramTable& table, RunParameters& run_parameters) {
  run_analysis(table, run_parameters.node_count, run_parameters.input_unit,
               run_parameters.output_unit);
}

// Ends the run normally: ends an open console line, writes
// "Stop - Program terminated." CR LF to standard output, closes units, exit 0.
[[noreturn]] void stop_program();

}  // namespace bem_common
