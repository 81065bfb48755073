/*
 * Checks a finished run against the behaviour shared by all refusals, using the run's exit status,
 * captured output and report r.txt.
 */
#include "tests/support/refusal_check.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace bem_test {

void expect_refusal(const ProgramRun& run, const std::string& diagnostic,
                    const std::string& last_report_line) {
  EXPECT_EQ(run.exit_status, 1) << diagnostic;
  const std::string& error = run.standard_error;
  // Searching backwards from position 0 can match only there, so this tests the beginning of the
  // text.
  EXPECT_EQ(error.rfind("\r\nproblem file p.dat refused\r\n- ", 0), 0u) << error;
  EXPECT_NE(error.find(diagnostic), std::string::npos) << diagnostic << "\n" << error;
  EXPECT_EQ(run.standard_output.find("Stop"), std::string::npos) << diagnostic;
  const std::vector<std::string> lines = report_lines(run.file("r.txt"));
  // Stops here on an empty or absent report, since back() needs a line.
  ASSERT_FALSE(lines.empty()) << diagnostic;
  EXPECT_EQ(lines.back(), last_report_line) << diagnostic;
}

}  // namespace bem_test
