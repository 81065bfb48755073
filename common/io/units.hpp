#pragma once
// Units: the problem file, the report file and the console.  The console is
// the unit without a number; a write to unit 0 also goes to it.  The unit
// numbers and the names of the open units are open_units.hpp's.
#include <string>
#include <string_view>

#include "common/io/open_units.hpp"

namespace bem_common {

enum class OpenMode { existing, create_new };

// Connects a unit to a file already opened on descriptor (taken over) under
// name: an existing file is read from, a new one written to.
void connect_file(int unit, const std::string& name, int descriptor, OpenMode mode);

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
// Used at the end of the run; a failure to write or close ends the run (the
// failure exits close what is left through close_all_units_after_failure).
void close_all_units();

}  // namespace bem_common
