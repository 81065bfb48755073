#pragma once
// The console's open line.  A console record is shown without a line end, so
// the cursor stays at the end of its line until something ends it: the next
// record's line control, a read from a terminal or the stop line.
#include <string>

namespace bem_common {

// Shows one record on the console: its first character is line control and
// selects what stands in front of the rest; the record's line is left open.
void write_console_record(const std::string& record);

// True when the last console output was a record whose line has not been ended yet.
bool console_line_open();
// Writes CR LF to standard output when a console line is open and marks it ended.
void end_console_line();
// A console read when both standard streams are terminals: the typed line ended it.
void console_line_ended_by_read();

}  // namespace bem_common
