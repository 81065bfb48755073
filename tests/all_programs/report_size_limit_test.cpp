// A report that reaches the file-size limit of the process: the write fails as
// a refused write of the report, the run ends with its message and exit status 1,
// and the report keeps the bytes written before the limit.
#include <gtest/gtest.h>

#include <string>

#include "tests/all_programs/six_programs.hpp"
#include "tests/support/program_run.hpp"

namespace {

using all_programs::Program;

// Below the size of every example's report, above what the console and the
// failure message need on standard output and standard error.
constexpr long long file_size_limit = 1000;

class ReportSizeLimit : public testing::TestWithParam<Program> {};

TEST_P(ReportSizeLimit, EndsWithTheWriteFailureAndKeepsTheFirstBytes) {
  const std::string problem = all_programs::example_problem(GetParam());
  const bem_test::ProgramRun regular = bem_test::run_problem(GetParam().path, problem);
  ASSERT_EQ(regular.exit_status, 0) << regular.standard_error;
  const std::string report = regular.file("r.txt");
  ASSERT_GT(report.size(), static_cast<std::size_t>(file_size_limit));

  bem_test::RunRequest request;
  request.program = GetParam().path;
  request.standard_input = "p.dat\nr.txt\n";
  request.files["p.dat"] = problem;
  request.file_size_limit = file_size_limit;
  const bem_test::ProgramRun run = bem_test::run_program(request);
  EXPECT_EQ(run.exit_status, 1);
  EXPECT_EQ(run.standard_error,
            "\r\nrun-time error F6421: WRITE(r.txt)\r\n"
            "- the file cannot grow beyond the file-size limit of the process\r\n");
  // The console up to the stop line, which is not reached (nor the line end
  // written before it).
  const std::string console = regular.standard_output;
  EXPECT_EQ(run.standard_output, console.substr(0, console.find("\r\nStop - Program terminated.")));
  EXPECT_EQ(run.file("r.txt"), report.substr(0, file_size_limit));
}

INSTANTIATE_TEST_SUITE_P(
    SixPrograms, ReportSizeLimit, testing::ValuesIn(all_programs::six_programs()),
    [](const testing::TestParamInfo<Program>& info) { return all_programs::test_name(info.param); });

}  // namespace
