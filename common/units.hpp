#pragma once
// Units: the problem file (unit 5), the report file (unit 6) and the console.
// The console is the unit without a number; a write to unit 0 also goes to it.
#include <string>
#include <string_view>

namespace bem_common {

constexpr int console_unit = 0;

enum class OpenMode { existing, create_new };

// Records the command-line arguments that stand in for blank file names.
void set_command_arguments(int argc, char** argv);

// Connects unit to the file that the 10-character answer names (blank answers
// are taken from the command line or asked for again).  An existing file (the
// problem file) is opened for reading only; a new one (the report) is created
// and never replaces a file of that name.  Every failure ends the run, with the
// number and text of open_failure.hpp.
void open_file(int unit, const std::string& answer, OpenMode mode);

// The name a unit's file was opened under (trimmed); "CON" for the console.
const std::string& unit_file_name(int unit);

// Byte-level input: the next byte of the unit, or -1 at the end of its input.
// The input is read as the reads need it (see input_stream.hpp).  On a file and
// on redirected standard input, Ctrl-Z and NUL bytes at the very end are not
// part of it.  A read fault, or a record longer than longest_input_record,
// ends the run with 6500.
int read_byte(int unit);

// Byte-level output: appends bytes to the unit's file (buffered) or writes them
// to standard output (the console and unit 0).  Failures end the run (6421, 6422).
void write_bytes(int unit, std::string_view bytes);

bool standard_input_is_terminal();
// Both standard input and standard output are terminals.
bool console_is_terminal();

// Closes every open unit, input first: writes out what is still buffered.
// Used at the end of the run and by every failure exit; it never fails itself
// when called from a failure exit.
void close_all_units();

// ---- Hooks for tests (never used by the programs) ----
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
