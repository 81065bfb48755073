#include "common/io/list_reader.hpp"

#include "common/io/console_line.hpp"
#include "common/io/list_number_conversion.hpp"
#include "common/io/list_record_cursor.hpp"
#include "common/io/units.hpp"

namespace bem_common {
namespace {

constexpr int record_end = RecordCursor::record_end;

// The prompt line on the screen is ended before the answer is typed.
void begin_read(int unit) {
  if (unit == console_unit && console_is_terminal()) end_console_line();
}

// The typed line and its Enter moved the cursor to a new line.
void finish_read(int unit) {
  if (unit == console_unit && console_is_terminal()) console_line_ended_by_read();
}

}  // namespace

std::string read_text(int unit, int length) {
  begin_read(unit);
  RecordCursor cursor(unit);
  std::string text;
  bool record_ended = false;
  while (static_cast<int>(text.size()) < length) {
    int c = cursor.next();
    if (c == record_end) {
      record_ended = true;
      break;
    }
    text.push_back(static_cast<char>(c));
  }
  if (!record_ended) cursor.skip_rest_of_record();
  if (static_cast<int>(text.size()) < length) text.append(length - text.size(), ' ');
  finish_read(unit);
  return text;
}

struct ListRead::State {
  enum class Separator { blank, comma, slash };
  // Longer value texts are outside what the programs read; they are refused.
  static constexpr int longest_value_text = 259;

  explicit State(int unit) : cursor(unit) {}

  RecordCursor cursor;
  // One character more than is read, so that a longer text shows as one.
  char value_text[longest_value_text + 1];
  int value_length = 0;
  std::int32_t repeat_owed = 0;
  bool repeat_in_front = false;
  bool last_was_null = false;
  bool ended_by_record_end = false;
  bool slash_seen = false;
  bool ended = false;
  Separator last_separator = Separator::comma;

  std::string_view text() const { return std::string_view(value_text, value_length); }
  bool text_too_long() const { return value_length > longest_value_text; }

  void append(int c) {
    if (value_length <= longest_value_text) value_text[value_length++] = static_cast<char>(c);
  }

  template <class Item>
  void take(Item& item) {
    if (repeat_owed == 0 && slash_seen) return;
    if (repeat_owed > 0) {
      --repeat_owed;
    } else {
      scan_value();
    }
    if (!last_was_null) store(item);
  }

  void store(std::int32_t& item) {
    if (text_too_long()) cursor.fail(6101, "integer value of more than 259 characters");
    item = accepted_or_fail(convert_integer(text()));
  }

  void store(float& item) {
    item = accepted_or_fail(convert_real(text()));
  }

  template <class Value>
  Value accepted_or_fail(const Conversion<Value>& conversion) {
    if (!conversion.accepted()) cursor.fail(conversion.failure_number, conversion.reason);
    return conversion.value;
  }

  bool nothing_in_front() const { return value_length == 0 && !repeat_in_front; }

  void scan_value() {
    value_length = 0;
    repeat_in_front = false;
    ended_by_record_end = false;
    for (;;) {
      int c = cursor.next();
      if (c == record_end) {
        // A record end acts as a blank; its rest is already consumed.
        if (nothing_in_front()) continue;
        ended_by_record_end = true;
        last_separator = Separator::blank;
        break;
      }
      if (c == ' ' || c == '\t') {
        if (nothing_in_front()) continue;
        last_separator = Separator::blank;
        break;
      }
      if (c == ',') {
        // A comma with blanks before it is one separator with them.
        bool joins_blanks = nothing_in_front() && last_separator == Separator::blank;
        last_separator = Separator::comma;
        if (joins_blanks) continue;
        break;
      }
      if (c == '/') {
        last_separator = Separator::slash;
        slash_seen = true;
        break;
      }
      if (c == '*') {
        take_repeat_count();
        continue;
      }
      if ((c == '\'' || c == '(') && value_length == 0) refuse_quoted_value(c == '\'' ? '\'' : ')');
      append(c);
    }
    last_was_null = value_length == 0;
  }

  void take_repeat_count() {
    if (repeat_in_front) cursor.fail(6503, "second repeat count in one value");
    if (value_length == 0) cursor.fail(6502, "asterisk without a repeat count in front of it");
    if (text_too_long()) cursor.fail(6101, "repeat count of more than 259 characters");
    std::int32_t count = accepted_or_fail(convert_integer(text()));
    if (count <= 0) cursor.fail(6502, "repeat count must be 1 or more");
    repeat_owed = count - 1;
    repeat_in_front = true;
    value_length = 0;
  }

  // A quoted text or a parenthesised pair: the programs read numbers only.
  [[noreturn]] void refuse_quoted_value(int closing) {
    while (cursor.next() != closing) {
    }
    cursor.fail(6504, "a text or a pair where a number is to be read");
  }

  void end() {
    if (ended) return;
    ended = true;
    if (!ended_by_record_end) {
      // A read needs a record even when its list asks for no item: at the end of
      // the input that is the end-of-file failure, as for any other read.
      if (cursor.at_record_start() && cursor.next() == record_end) {
        // an empty record: taken whole
      } else {
        cursor.skip_rest_of_record();
      }
    }
    finish_read(cursor.unit());
  }
};

ListRead::ListRead(int unit) {
  begin_read(unit);
  state_ = std::make_unique<State>(unit);
}

ListRead::~ListRead() { end(); }

ListRead& ListRead::operator>>(std::int32_t& item) {
  state_->take(item);
  return *this;
}

ListRead& ListRead::operator>>(float& item) {
  state_->take(item);
  return *this;
}

void ListRead::end() { state_->end(); }

}  // namespace bem_common
