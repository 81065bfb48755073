#pragma once
// Units: the problem file, the report file and the console.  The console is
// the unit without a number; a write to unit 0 also goes to it.
#include <map>
#include <string>
#include <string_view>

namespace bem_common {

constexpr int console_unit = 0;
// The numbers the frame gives the two files of a run.
constexpr int problem_file_unit = 5;
constexpr int report_file_unit = 6;

enum class OpenMode { existing, create_new };

// Connects a unit to a file already opened on descriptor (taken over) under
// name: an existing file is read from, a new one written to.
void connect_file(int unit, const std::string& name, int descriptor, OpenMode mode);

// The numbers of the open units, with the names their files were opened under.
std::map<int, std::string> open_unit_names();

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

}  // namespace bem_common
