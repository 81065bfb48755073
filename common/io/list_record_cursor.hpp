#pragma once
// The characters of one read, record by record.  A record ends at LF; a CR ends
// its data (the rest up to the LF is skipped); a last line without LF is a record.
// On a terminal the console answer is taken a whole typed line at a time.
#include <string_view>

namespace bem_common {

class RecordCursor {
 public:
  static constexpr int record_end = -1;

  // Starts a read on unit, at the start of a record.
  explicit RecordCursor(int unit);

  // The next character of the current record, or record_end at its CR, LF or
  // the end of a last line without LF; after record_end the rest of the record
  // is consumed and the cursor stands at the start of the next one.  The end of
  // the input where a new record would begin ends the run with 6501.
  int next();

  // Consumes what is left of the current record through its LF (at the start of
  // a record, the whole record).  The end of the input here is no fault.
  void skip_rest_of_record();

  // True until the read has taken a character or a record end.
  bool at_record_start() const { return at_record_start_; }

  int unit() const { return unit_; }

  // Ends the run through fatal_io_error as a read on this unit.
  [[noreturn]] void fail(int number, std::string_view text) const;

 private:
  static constexpr int end_of_input = -1;
  static constexpr int longest_typed_line = 130;

  int next_byte();
  void take_typed_line();

  int unit_;
  bool typed_;                 // the console, with standard input a terminal
  bool at_record_start_ = true;
  // A typed line (only when typed_): its characters and whether an LF ended it.
  char line_[longest_typed_line + 1];
  int line_length_ = 0;
  int line_position_ = 0;
  bool line_taken_ = false;
  bool line_has_end_ = false;
};

}  // namespace bem_common
