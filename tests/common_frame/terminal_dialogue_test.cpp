// The dialogue when standard input and standard output are a terminal: each
// prompt's line is ended just before the answer is read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/support/program_run.hpp"

namespace {

struct TerminalRun {
  std::string screen;  // every byte the program wrote to the terminal
  int exit_status = -1;
  std::string directory;
  std::shared_ptr<void> directory_owner;
};

// Runs the probe on a pseudo-terminal in raw mode (no echo, no output
// translation), typing `typed` once the program is started.
TerminalRun run_on_terminal(const std::string& typed,
                            const std::string& content = "PROBE TITLE\n0\n") {
  TerminalRun run;
  char pattern[] = "/tmp/bem-tty-XXXXXX";
  run.directory = ::mkdtemp(pattern);
  run.directory_owner = bem_test::owned_directory(run.directory);
  {
    const std::string problem = run.directory + "/p.dat";
    const int fd = ::open(problem.c_str(), O_WRONLY | O_CREAT, 0644);
    EXPECT_EQ(::write(fd, content.data(), content.size()), (ssize_t)content.size());
    ::close(fd);
  }
  struct termios raw {};
  ::cfmakeraw(&raw);
  int master = -1;
  const pid_t child = ::forkpty(&master, nullptr, &raw, nullptr);
  if (child == 0) {
    if (::chdir(run.directory.c_str()) != 0) ::_exit(120);
    ::execl(FRAME_PROBE, FRAME_PROBE, static_cast<char*>(nullptr));
    ::_exit(122);
  }
  EXPECT_EQ(::write(master, typed.data(), typed.size()), (ssize_t)typed.size());
  char buffer[4096];
  for (;;) {
    struct pollfd ready {master, POLLIN, 0};
    if (::poll(&ready, 1, 5000) <= 0) break;
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) break;
    run.screen.append(buffer, static_cast<std::size_t>(n));
  }
  // The program has gone quiet: it must end now.  One still waiting for a line
  // of the terminal is killed, and the test fails.
  int status = 0;
  bool ended = false;
  for (int tries = 0; tries < 500 && !ended; ++tries) {
    ended = ::waitpid(child, &status, WNOHANG) == child;
    if (!ended) ::usleep(10000);
  }
  if (!ended) {
    ADD_FAILURE() << "the program on the terminal was still running and was killed";
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  // A death by a signal is not an exit status: it leaves -1, which no test expects.
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ::close(master);
  return run;
}

// Complete runs: the screen the program leaves, and its report.
struct ScreenCase {
  const char* label;
  std::string typed;
  std::string problem;
  std::string screen;
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.label; }

class TerminalScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(TerminalScreen, ShowsEachLineEndedOnce) {
  const ScreenCase& c = GetParam();
  const auto run = run_on_terminal(c.typed, c.problem);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.screen, c.screen);
  EXPECT_NE(bem_test::read_file(run.directory + "/r.txt").find("PROBE TITLE"), std::string::npos);
}

const std::string input_prompt = "NAME OF INPUT FILE (MAX. 10 CHART.)\r\n";
const std::string output_prompt = "NAME OF OUTPUT FILE (MAX. 10 CHART.)\r\n";
const std::string stop_line = "Stop - Program terminated.\r\n";

INSTANTIATE_TEST_SUITE_P(
    TerminalDialogue, TerminalScreen,
    testing::Values(
        ScreenCase{"EachPromptLineIsEndedBeforeTheAnswerIsRead", "p.dat\nr.txt\n", "PROBE TITLE\n0\n",
                   input_prompt + output_prompt + stop_line},
        // A blank answer: the request for a name follows the ended prompt line,
        // and the typed name's Enter ends its line, so the next prompt has
        // nothing in front.
        ScreenCase{"BlankAnswerAsksForTheNameOnTheNextLine", "\np.dat\nr.txt\n", "PROBE TITLE\n0\n",
                   input_prompt + "File name missing or blank - please enter file name\r\nUNIT 5? " +
                       output_prompt + stop_line},
        // The singularity message stands on a line of its own, ended before the
        // stop line.
        ScreenCase{"SingularityMessageStandsOnItsOwnLine", "p.dat\nr.txt\n", "PROBE TITLE\n5\n",
                   input_prompt + output_prompt + "**** SINGULARITY IN ROW    1\r\n" + stop_line}),
    [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.label); });

TEST(TerminalDialogue, TypedCtrlZAtTheEndOfALineIsTheEndOfInput) {
  const auto run = run_on_terminal("\x1a\n");
  EXPECT_EQ(run.exit_status, 1);
}

}  // namespace
