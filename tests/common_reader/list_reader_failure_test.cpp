// Faults in the problem file and the console input end the run through the
// read failure exit with the reader's failure number and exit status 1.
#include <gtest/gtest.h>

#include <string>

#include "common/io/units_test_hooks.hpp"
#include "common/io/list_reader.hpp"
#include "common/io/units.hpp"

namespace {

using bem_common::ListRead;
using bem_common::read_text;

constexpr int problem_unit = 5;
constexpr int console = bem_common::console_unit;

struct FaultCase {
  std::string input;
  const char* kinds;  // I integer item, R real item, T a title of 80 characters
  int failure_number;
};

void PrintTo(const FaultCase& fault, std::ostream* out) {
  *out << fault.failure_number << " from " << fault.kinds << " <";
  for (char c : fault.input) {
    if (c == '\n') *out << "\\n";
    else if (c == '\r') *out << "\\r";
    else if (static_cast<unsigned char>(c) < 32) *out << "^" << static_cast<int>(c);
    else *out << c;
  }
  *out << ">";
}

void read_items(int unit, const std::string& kinds) {
  if (kinds == "T") {
    read_text(unit, 80);
    return;
  }
  std::int32_t integer = 0;
  float real = 0.0f;
  ListRead list(unit);
  for (char kind : kinds) {
    if (kind == 'I') list >> integer;
    else list >> real;
  }
  list.end();
}

std::string failure_frame(int number, const std::string& file) {
  return "\r\nrun-time error F" + std::to_string(number) + ": READ\\(" + file + "\\)\r\n- [^\r\n]+\r\n";
}

class ProblemFileFault : public testing::TestWithParam<FaultCase> {};

TEST_P(ProblemFileFault, EndsTheRunWithItsFailureNumber) {
  const FaultCase& c = GetParam();
  EXPECT_EXIT(
      {
        bem_common::reset_units();
        bem_common::connect_input_text(problem_unit, c.input, "prob.dat");
        read_items(problem_unit, c.kinds);
        std::exit(0);
      },
      testing::ExitedWithCode(1), failure_frame(c.failure_number, "prob\\.dat"));
}

const FaultCase problem_file_faults[] = {
    // the input ends before every item has a value, or before the title
    {"1", "II", 6501},
    {"1\n", "II", 6501},
    {"", "I", 6501},
    {"\n\n  \n", "I", 6501},
    {"", "T", 6501},
    {"1\n\x1a\x1a", "II", 6501},  // trailing Ctrl-Z is not a record
    {"2*3", "III", 6501},
    {"", "", 6501},  // a read with no item still needs a record
    // integers
    {"5.", "I", 6101},
    {"1E3", "I", 6101},
    {"2#102", "I", 6101},
    {"2147483648", "I", 6100},
    {"1#1", "I", 6303},
    {"16#1#1", "I", 6302},
    {std::string(260, '0'), "I", 6101},
    // reals
    {"1.5E", "R", 6103},
    {"3.4028235E38", "R", 6104},
    {"..", "R", 6102},
    {"1.5Q3", "R", 6103},
    {std::string(101, '1'), "R", 6103},
    {"4 5 x", "IRR", 6103},
    // repeat counts and values that are no numbers
    {"0*5", "I", 6502},
    {"*5", "I", 6502},
    {"-2*5", "I", 6502},
    {"2.5*3", "R", 6101},
    {"2*3*4", "I", 6503},
    {"2**4", "I", 6503},
    {"'ab'", "I", 6504},
    {"(1.0, 2.0)", "R", 6504},
    {"1 2*'x'", "III", 6504},
    {"'open quote\n", "I", 6501},
    // a repeated text is converted for each item in turn
    {"2*3.5", "RI", 6101},
};

INSTANTIATE_TEST_SUITE_P(Table, ProblemFileFault, testing::ValuesIn(problem_file_faults));

class TypedConsoleFault : public testing::TestWithParam<FaultCase> {};

TEST_P(TypedConsoleFault, EndsTheRunWithItsFailureNumber) {
  const FaultCase& c = GetParam();
  EXPECT_EXIT(
      {
        bem_common::reset_units();
        bem_common::pretend_console_terminal(1);
        bem_common::connect_input_text(console, c.input, "");
        read_items(console, c.kinds);
        std::exit(0);
      },
      testing::ExitedWithCode(1), failure_frame(c.failure_number, "CON"));
}

const FaultCase typed_console_faults[] = {
    {std::string(131, 'x') + "\n", "T", 6407},
    {std::string(131, 'x') + "\r\n", "T", 6407},
    {"1 " + std::string(129, ' ') + "\n2\n", "II", 6407},
    {"p.dat\x1a\n", "T", 6501},  // a typed line ending in Ctrl-Z is the end of the input
    {"\x1a\n", "T", 6501},
    {"1\n\x1a\n", "II", 6501},
    {"", "T", 6501},
};

INSTANTIATE_TEST_SUITE_P(Table, TypedConsoleFault, testing::ValuesIn(typed_console_faults));

}  // namespace
