#include "common/io/list_record_cursor.hpp"

#include "common/io/failure_exits.hpp"
#include "common/io/units.hpp"

namespace bem_common {
namespace {

constexpr int line_feed = 10;
constexpr int carriage_return = 13;
constexpr int control_z = 26;

}  // namespace

RecordCursor::RecordCursor(int unit)
    : unit_(unit), typed_(unit == console_unit && standard_input_is_terminal()) {}

void RecordCursor::fail(int number, std::string_view text) const {
  fatal_io_error(number, IoStatement::read, unit_file_name(unit_), text);
}

// Reads one typed line whole: the terminal delivers it at once, its length is
// checked, and what the read does not use is discarded with it.
void RecordCursor::take_typed_line() {
  line_taken_ = true;
  line_length_ = 0;
  line_position_ = 0;
  line_has_end_ = false;
  int length = 0;  // counted beyond what line_ can hold
  for (;;) {
    int byte = read_byte(unit_);
    if (byte == end_of_input) break;
    if (byte == line_feed) {
      line_has_end_ = true;
      break;
    }
    if (length < longest_typed_line + 1) line_[length] = static_cast<char>(byte);
    ++length;
  }
  // The line end typed as CR LF: the CR belongs to the end, not to the line.
  if (line_has_end_ && length >= 1 && length <= longest_typed_line + 1 &&
      line_[length - 1] == carriage_return)
    --length;
  if (length > longest_typed_line) fail(6407, "console line of more than 130 characters");
  // A typed line that ends in Ctrl-Z stands for the end of the console input.
  if (length >= 1 && line_[length - 1] == control_z) {
    line_has_end_ = false;
    return;
  }
  line_length_ = length;
}

int RecordCursor::next_byte() {
  if (!typed_) return read_byte(unit_);
  if (!line_taken_) take_typed_line();
  if (line_position_ < line_length_) return static_cast<unsigned char>(line_[line_position_++]);
  line_taken_ = false;
  return line_has_end_ ? line_feed : end_of_input;
}

int RecordCursor::next() {
  int byte = next_byte();
  if (byte == end_of_input) {
    if (at_record_start_) fail(6501, "end of file: no further record to read");
    at_record_start_ = true;  // the last line had no LF
    return record_end;
  }
  if (byte == carriage_return) {
    skip_rest_of_record();
    return record_end;
  }
  if (byte == line_feed) {
    at_record_start_ = true;
    return record_end;
  }
  at_record_start_ = false;
  return byte;
}

void RecordCursor::skip_rest_of_record() {
  for (;;) {
    int byte = next_byte();
    if (byte == end_of_input || byte == line_feed) break;
  }
  at_record_start_ = true;
}

}  // namespace bem_common
