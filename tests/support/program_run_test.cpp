// The helper that runs a built program: a run that goes on past its time limit
// is killed and fails the test, instead of holding up the suite.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include "tests/support/program_run.hpp"

namespace {

using namespace std::chrono_literals;

// The program asks for the problem file's name on a standard input that stays
// open and never brings an answer, so it waits until it is killed.
TEST(RunTimeLimit, AProgramWaitingForAnAnswerIsKilledAtTheLimit) {
  bem_test::RunRequest request;
  request.program = BEM_POTENTIAL_CONSTANT;
  request.standard_input_held_open = true;
  request.time_limit = 500ms;
  const auto started = std::chrono::steady_clock::now();
  bem_test::ProgramRun run;
  EXPECT_NONFATAL_FAILURE(run = bem_test::run_program(request), "ms and was killed");
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_TRUE(run.overran);
  EXPECT_EQ(run.signal, SIGKILL);
  EXPECT_EQ(run.exit_status, -1);
  EXPECT_GE(took, 500ms);
  EXPECT_LT(took, 10s);
  EXPECT_EQ(run.standard_output, "NAME OF INPUT FILE (MAX. 10 CHART.)");
}

// The same standard input with the answers in it: the program reads them, runs
// to its end within the limit and is not killed.
TEST(RunTimeLimit, ARunThatEndsInTimeIsNotKilled) {
  bem_test::RunRequest request;
  request.program = BEM_POTENTIAL_CONSTANT;
  request.standard_input = "p.dat\nr.txt\n";
  request.standard_input_held_open = true;
  request.files["p.dat"] = bem_test::read_file(BEM_EXAMPLES "/potential-constant-square.dat");
  request.time_limit = 10s;
  const auto run = bem_test::run_program(request);
  EXPECT_FALSE(run.overran);
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_TRUE(run.exists("r.txt"));
}

// A death by a signal is told apart from an exit status: a test that expects
// the overflow exit 132 must not pass when the program was killed by SIGILL
// (128 + 4) or SIGFPE itself.
struct Ending {
  const char* command;
  int exit_status;
  int signal;
  const char* told;
};

class RunEnding : public testing::TestWithParam<Ending> {};

TEST_P(RunEnding, IsAnExitStatusOrASignal) {
  bem_test::RunRequest request;
  request.program = "/bin/sh";
  request.arguments = {"-c", GetParam().command};
  const auto run = bem_test::run_program(request);
  EXPECT_EQ(run.exit_status, GetParam().exit_status);
  EXPECT_EQ(run.signal, GetParam().signal);
  EXPECT_EQ(bem_test::ending(run), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RunEnding,
    testing::Values(Ending{"exit 132", 132, 0, "132"}, Ending{"exit 0", 0, 0, "0"},
                    Ending{"kill -ILL $$", -1, SIGILL, "killed by signal 4"},
                    Ending{"kill -FPE $$", -1, SIGFPE, "killed by signal 8"}));

}  // namespace
