/*
 * Builds the text of each fatal message and passes it to end_run, the single way out, which writes
 * it to descriptor 2, closes the units and exits. The two check functions return when the value is
 * acceptable and otherwise go through refuse_value, so code after a check can rely on the limit.
 */
#include "common/io/failure_exits.hpp"

#include <unistd.h>

#include <string>

#include "common/io/open_units.hpp"

namespace bem_common {

namespace {

[[noreturn]] void end_run(const std::string& message, int exit_status) {
  // Written before the units are closed, so that trouble in closing cannot hold the message back.
  write_to_descriptor(2, message);  // as far as it goes: the run ends either way
  close_all_units_after_failure();
  ::_exit(exit_status);
}

const char* statement_text(IoStatement statement) {
  switch (statement) {
    case IoStatement::open: return ": OPEN(";
    case IoStatement::read: return ": READ(";
    case IoStatement::write: return ": WRITE(";
    case IoStatement::close: return ": CLOSE(";
  }
  return ": READ(";
}

}  // namespace

void fatal_io_error(int message_number, IoStatement statement, std::string_view file_name,
                    std::string_view text) {
  std::string message = "\r\nrun-time error F" + std::to_string(message_number) +
                        statement_text(statement) + std::string(file_name) + ")\r\n";
  if (text.empty()) {
    message += "\r\n";
  } else {
    message += "- " + std::string(text) + "\r\n";
  }
  end_run(message, 1);
}

void math_error(int digit, std::string_view function_name) {
  static const char* const kinds[] = {"", ": DOMAIN error", ": SING error", ": OVERFLOW error"};
  // Slot 0 is a filler that lets the digit index the table directly. A digit outside 1..3 is still
  // printed in the number but gets the DOMAIN text.
  const char* kind = (digit >= 1 && digit <= 3) ? kinds[digit] : ": DOMAIN error";
  end_run("\r\nrun-time error M620" + std::to_string(digit) + ": MATH\r\n- " +
              std::string(function_name) + kind + "\r\n",
          1);
}

void floating_point_error(int digits) {
  const char* kind = digits == 3 ? "divide by 0" : digits == 4 ? "overflow" : "invalid";
  // Pads to two digits: 3 gives "03", hence M6103 and exit status 131.
  const std::string number = (digits < 10 ? "0" : "") + std::to_string(digits);
  end_run("\r\nrun-time error M61" + number + ": MATH\r\n- floating-point error: " + kind + "\r\n",
          128 + digits);
}

void refuse_value(std::string_view quantity, std::int32_t value, std::int32_t lowest,
                  std::int32_t highest, std::string_view which) {
  // Expects a value already known to be outside the limits: whatever is not above highest is
  // reported as below lowest. With value 120, highest 100 and which "of boundary 2", the line ends
  // "120 of boundary 2 is above the largest supported value 100".
  std::string range = value > highest ? "above the largest supported value " + std::to_string(highest)
                                      : "below the smallest supported value " + std::to_string(lowest);
  std::string refused = std::string(quantity) + " " + std::to_string(value);
  if (!which.empty()) refused += " " + std::string(which);
  end_run("\r\nproblem file " + unit_file_name(problem_file_unit) + " refused\r\n- " + refused + " is " + range +
              "\r\n",
          1);
}

void check_range(std::string_view quantity, std::int32_t value, std::int32_t lowest,
                 std::int32_t highest, std::string_view which) {
  if (value < lowest || value > highest) refuse_value(quantity, value, lowest, highest, which);
}

void check_at_most(std::string_view quantity, std::int32_t value, std::int32_t highest,
                   std::string_view which) {
  // The value stands in for the lowest limit, which is never printed here because value > highest
  // selects the other wording.
  if (value > highest) refuse_value(quantity, value, value, highest, which);
}

}  // namespace bem_common
