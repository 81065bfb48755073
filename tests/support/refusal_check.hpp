#pragma once
// What every program does with a problem it refuses.
#include <string>

#include "tests/support/program_run.hpp"

namespace bem_test {

// The run of a refused problem file p.dat: exit status 1, the refusal of p.dat
// on standard error with `diagnostic` in its text, no stop line, and a report
// that keeps the echo written before the refused value, `last_report_line`
// being its last line.
void expect_refusal(const ProgramRun& run, const std::string& diagnostic,
                    const std::string& last_report_line);

}  // namespace bem_test
