// The failure exits in a real process: message frame, exit status, and the
// report keeping what was written before the failure.
#include <gtest/gtest.h>

#include <string>

#include "tests/common_frame/probe_request.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/report_matching.hpp"

namespace {

// One way for the probe program to fail. The mode is the number on the second line of its problem
// file and selects the failure.
struct FailureCase {
  const char* label;
  int mode;
  int exit_status;
  std::string message;
};

// Lets googletest print the label of a failing case instead of its bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.label; }

class FailureExit : public testing::TestWithParam<FailureCase> {};

// The probe echoes the title before it acts on the mode, so the report must hold exactly the rule
// and the title: nothing lost from before the failure and nothing written after it.
TEST_P(FailureExit, EndsTheRunWithItsMessageAndKeepsTheEcho) {
  const auto run = bem_test::run_program(
      frame_test::probe_request("PROBE TITLE\n" + std::to_string(GetParam().mode) + "\n"));
  EXPECT_EQ(run.exit_status, GetParam().exit_status);
  EXPECT_EQ(run.standard_error, GetParam().message);
  EXPECT_EQ(run.file("r.txt"),
            bem_test::rule_line() + "\r\n" + bem_test::title_line("PROBE TITLE") + "\r\n");
  EXPECT_EQ(run.standard_output.find("Stop"), std::string::npos);
}

// Mode 0 is the run without a failure and mode 5 the singular system, which does not end the run,
// so both are tested below. Mode 6 expects the same message and status 132 as mode 3, and the
// report still ends at the title.
INSTANTIATE_TEST_SUITE_P(
    Exits, FailureExit,
    testing::Values(
        FailureCase{"LogarithmOfZero", 1, 1, "\r\nrun-time error M6202: MATH\r\n- log: SING error\r\n"},
        FailureCase{"DivisionByZero", 2, 131,
                    "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by 0\r\n"},
        FailureCase{"OverflowOnStore", 3, 132,
                    "\r\nrun-time error M6104: MATH\r\n- floating-point error: overflow\r\n"},
        FailureCase{"InvalidOperation", 4, 129,
                    "\r\nrun-time error M6101: MATH\r\n- floating-point error: invalid\r\n"},
        FailureCase{"OverflowOnTheLastStoreBeforeALine", 6, 132,
                    "\r\nrun-time error M6104: MATH\r\n- floating-point error: overflow\r\n"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.label); });

// Only the start of the message is held; the reason after "- " is left open.
struct ConsoleCase {
  const char* label;
  bem_test::RunRequest::Output output;
  std::string message_start;
};

void PrintTo(const ConsoleCase& c, std::ostream* out) { *out << c.label; }

class ConsoleWriteFailure : public testing::TestWithParam<ConsoleCase> {};

// Mode 0 completes on a working console, so the redirected output is the only cause of the
// failure.
TEST_P(ConsoleWriteFailure, EndsTheRunThroughTheWriteFailure) {
  bem_test::RunRequest request = frame_test::probe_request("PROBE TITLE\n0\n");
  request.standard_output_to = GetParam().output;
  const auto run = bem_test::run_program(request);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error.rfind(GetParam().message_start, 0), 0u) << run.standard_error;
}

// The two outputs differ in their error number, F6422 for the full device and F6421 for the closed
// pipe, but both end with status 1.
INSTANTIATE_TEST_SUITE_P(
    Consoles, ConsoleWriteFailure,
    testing::Values(
        ConsoleCase{"FullDevice", bem_test::RunRequest::Output::full_device,
                    "\r\nrun-time error F6422: WRITE(CON)\r\n- "},
        ConsoleCase{"ClosedPipe", bem_test::RunRequest::Output::closed_pipe,
                    "\r\nrun-time error F6421: WRITE(CON)\r\n- "}),
    [](const testing::TestParamInfo<ConsoleCase>& info) { return std::string(info.param.label); });

// A singular matrix is no failure exit: the message goes to standard output, the stop line follows
// and the status is 0.
TEST(SingularSystem, IsReportedOnTheConsoleAndTheRunGoesOn) {
  const auto run = bem_test::run_program(frame_test::probe_request("PROBE TITLE\n5\n"));
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.standard_error, "");
  EXPECT_EQ(run.standard_output,
            "NAME OF INPUT FILE (MAX. 10 CHART.)\r\nNAME OF OUTPUT FILE (MAX. 10 CHART.)\r\n"
            "**** SINGULARITY IN ROW    1\r\nStop - Program terminated.\r\n");
  // the right-hand side is left as it was: 1.0
  EXPECT_NE(run.file("r.txt").find("    .10000E+01\r\n"), std::string::npos);
}

}  // namespace
