#include "common/io/console_line.hpp"

#include "common/io/units.hpp"

namespace bem_common {

namespace {

// True while the last console output was a record whose line is not ended yet;
// false at the start of a run.
bool console_line_is_open = false;

}  // namespace

void write_console_record(const std::string& record) {
  const char control = record.empty() ? ' ' : record[0];
  std::string bytes;
  switch (control) {
    case '0': bytes = console_line_is_open ? "\r\n\r\n" : "\r\n"; break;
    case '1': bytes = "\r\n\f\b \r"; break;
    case '+': bytes = "\r"; break;
    default: bytes = console_line_is_open ? "\r\n" : ""; break;
  }
  if (record.size() > 1) bytes.append(record, 1, std::string::npos);
  write_bytes(console_unit, bytes);
  console_line_is_open = true;
}

bool console_line_open() { return console_line_is_open; }

void end_console_line() {
  if (!console_line_is_open) return;
  write_bytes(console_unit, "\r\n");
  console_line_is_open = false;
}

void console_line_ended_by_read() { console_line_is_open = false; }

}  // namespace bem_common
