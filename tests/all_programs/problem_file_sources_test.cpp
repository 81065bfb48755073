// Problem files that are not plain regular files of a few lines: a FIFO fed by
// another process, the running program's own executable, and a file whose lines
// after the last list run past 16 MiB.  Every program reads them as it reads a
// regular file, or ends with a reading fault; none waits for ever or takes the
// file for a missing one.
#include <gtest/gtest.h>

#include <string>

#include "tests/all_programs/six_programs.hpp"
#include "tests/support/program_run.hpp"

namespace {

using all_programs::Program;

class ProblemFileSource : public testing::TestWithParam<Program> {
 protected:
  // The example as a regular file, the run to compare with.
  bem_test::ProgramRun regular_run() const {
    bem_test::ProgramRun run = bem_test::run_problem(GetParam().path, example());
    EXPECT_EQ(run.exit_status, 0) << run.standard_error;
    return run;
  }
  std::string example() const { return all_programs::example_problem(GetParam()); }
  // A run that went as the run on the regular file did.
  void expect_as_regular(const bem_test::ProgramRun& run) const {
    const bem_test::ProgramRun regular = regular_run();
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(run.standard_error, "");
    EXPECT_EQ(run.standard_output, regular.standard_output);
    EXPECT_EQ(run.file("r.txt"), regular.file("r.txt"));
  }
};

TEST_P(ProblemFileSource, FifoFedByAnotherProcessGivesTheReportOfARegularFile) {
  bem_test::RunRequest request;
  request.program = GetParam().path;
  request.standard_input = "p.fifo\nr.txt\n";
  request.fifos["p.fifo"] = example();
  expect_as_regular(bem_test::run_program(request));
}

TEST_P(ProblemFileSource, LinesPastSixteenMebibytesAfterTheLastListAreNotRead) {
  const std::string line = "this line follows the last list; 1 2 3 is not read\n";
  std::string tail;
  while (tail.size() <= (std::size_t(16) << 20)) tail += line;
  expect_as_regular(bem_test::run_problem(GetParam().path, example() + tail));
}

// Opened for reading only, a running executable is no busy file: its bytes are
// read as a problem and fail as one, with the report keeping its opening.
TEST_P(ProblemFileSource, TheRunningProgramAsItsOwnProblemFileIsAReadingFault) {
  const bem_test::ProgramRun regular = regular_run();
  bem_test::RunRequest request;
  request.program = GetParam().path;
  request.program_copy = "prog";
  request.standard_input = "prog\nr.txt\n";
  const bem_test::ProgramRun run = bem_test::run_program(request);
  const std::string& error = run.standard_error;
  EXPECT_EQ(run.exit_status, 1) << error;
  EXPECT_EQ(error.find("OPEN("), std::string::npos) << error;
  EXPECT_EQ(error.find("does not exist"), std::string::npos) << error;
  const bool reading_fault = error.rfind("\r\nrun-time error F", 0) == 0 &&
                             error.find(": READ(prog)\r\n- ") == 22;
  const bool refusal = error.rfind("\r\nproblem file prog refused\r\n- ", 0) == 0;
  EXPECT_TRUE(reading_fault || refusal) << error;
  EXPECT_EQ(run.standard_output.find("Stop"), std::string::npos);
  // The report was created and holds the opening of the echo, up to its rule line.
  const std::string opening = regular.file("r.txt").substr(0, 82 + regular.file("r.txt").find(" *"));
  EXPECT_EQ(run.file("r.txt").substr(0, opening.size()), opening);
}

INSTANTIATE_TEST_SUITE_P(
    SixPrograms, ProblemFileSource, testing::ValuesIn(all_programs::six_programs()),
    [](const testing::TestParamInfo<Program>& info) { return all_programs::test_name(info.param); });

}  // namespace
