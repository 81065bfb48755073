#pragma once
// Hooks for the tests of the units and of what reads and writes through them;
// the programs never use them.
#include <string>

namespace bem_common {

// Connects a unit to text held in memory, as if a file of that name held it.
void connect_input_text(int unit, std::string content, std::string name);
// Connects a unit to an output file kept in memory; take_memory_output returns
// (and clears) what has been written to it so far.
void connect_output_memory(int unit, std::string name);
std::string take_memory_output(int unit);
// Sends console output (standard output) to *sink instead; nullptr restores it.
void capture_console_output(std::string* sink);
// Overrides what standard_input_is_terminal / console_is_terminal report;
// -1 restores the real answer, 0 false, 1 true.
void pretend_console_terminal(int answer);
// Disconnects every unit without writing anything and leaves no console line
// open, as at the start of a run (between tests).
void reset_units();

}  // namespace bem_common
