#pragma once
// The failure exits of a run: each writes its message to standard error, closes
// every open unit (so the report keeps what was already written) and ends the process.
#include <cstdint>
#include <string_view>

namespace bem_common {

enum class IoStatement { open, read, write, close };

// "\r\nrun-time error F<number>: OPEN(<file>)\r\n- <text>\r\n", exit status 1.
[[noreturn]] void fatal_io_error(int message_number, IoStatement statement,
                                 std::string_view file_name, std::string_view text);

// "\r\nrun-time error M620<digit>: MATH\r\n- <function><kind>\r\n", exit status 1.
// digit 1 ": DOMAIN error", 2 ": SING error", 3 ": OVERFLOW error".
[[noreturn]] void math_error(int digit, std::string_view function_name);

// "\r\nrun-time error M61<dd>: MATH\r\n- floating-point error: <kind>\r\n",
// exit status 128 + dd (01 invalid, 03 divide by 0, 04 overflow).
[[noreturn]] void floating_point_error(int digits);

// A value read from the problem file that the program's arrays or rules cannot
// take: a diagnostic naming the problem file, the quantity, the value, which one
// of its kind it is, and the limit it passes,
//   "\r\nproblem file <name> refused\r\n- <quantity> <value>[ <which>] is above the
//    largest supported value <highest>\r\n"   (or "is below the smallest ... <lowest>"),
// then exit status 1 with the report keeping the echo written so far.  `which`
// is empty for a single value, else for instance "of boundary 2".
// The programs word their quantities through problem_refusals.hpp.
[[noreturn]] void refuse_value(std::string_view quantity, std::int32_t value,
                               std::int32_t lowest, std::int32_t highest,
                               std::string_view which = {});
// Checks lowest <= value <= highest and refuses the value otherwise.
void check_range(std::string_view quantity, std::int32_t value,
                 std::int32_t lowest, std::int32_t highest, std::string_view which = {});
// Checks value <= highest only (a count whose low values the programs accept).
void check_at_most(std::string_view quantity, std::int32_t value, std::int32_t highest,
                   std::string_view which = {});

}  // namespace bem_common
