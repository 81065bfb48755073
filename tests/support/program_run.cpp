#include "tests/support/program_run.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bem_test {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

static void write_file(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

std::string ProgramRun::file(const std::string& name) const {
  return read_file(directory + "/" + name);
}

bool ProgramRun::exists(const std::string& name) const {
  struct stat status;
  return ::stat((directory + "/" + name).c_str(), &status) == 0;
}

// Only CR LF ends a line. A final CR LF adds no empty line, but unterminated text at the end is
// kept: "A\r\n\r\nB" gives "A", "" and "B".
std::vector<std::string> report_lines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < report.size()) {
    std::size_t end = report.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(report.substr(start));
      break;
    }
    lines.push_back(report.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The walk is depth first, so a directory is already empty when remove reaches it. A nonzero
// return stops the walk.
static int remove_entry(const char* path, const struct stat*, int, struct FTW*) {
  return ::remove(path);
}

// Removes a run's scratch directory and everything in it.
static void remove_directory(const std::string& directory) {
  ::nftw(directory.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
}

// A shared_ptr calls its deleter even for a null pointer, so the handle needs no object; the path
// is captured by value.
std::shared_ptr<void> owned_directory(const std::string& directory) {
  return std::shared_ptr<void>(nullptr, [directory](void*) { remove_directory(directory); });
}

// A pipe holding the answers whose writing end stays with the caller, so that
// the program's read past them waits.  The answers must fit in the pipe.
static void open_held_input(const std::string& answers, int ends[2]) {
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  const ssize_t written = ::write(ends[1], answers.data(), answers.size());
  if (written != static_cast<ssize_t>(answers.size()))
    throw std::runtime_error("the answers do not fit in a pipe");
}

static void pause_for(std::chrono::nanoseconds pause) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(pause);
  struct timespec interval {};
  interval.tv_sec = static_cast<time_t>(seconds.count());
  interval.tv_nsec = static_cast<long>((pause - seconds).count());
  ::nanosleep(&interval, nullptr);
}

static int wait_for(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Waits for the program to end.  Past the time limit its process group (the
// program and whatever it started) is killed; `overran` tells.  The polls
// start short, so a quick run is not held up.
static int wait_within(pid_t child, std::chrono::milliseconds limit, bool& overran) {
  using clock = std::chrono::steady_clock;
  const clock::time_point deadline = clock::now() + limit;
  std::chrono::nanoseconds pause = std::chrono::microseconds(50);
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return status;
    if (ended < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
    const clock::time_point now = clock::now();
    if (now >= deadline) break;
    pause_for(std::min<std::chrono::nanoseconds>(pause, deadline - now));
    pause = std::min<std::chrono::nanoseconds>(pause * 2, std::chrono::milliseconds(5));
  }
  overran = true;
  ::kill(-child, SIGKILL);
  ::kill(child, SIGKILL);  // the program too, should it have left its group
  return wait_for(child);
}

// The executable the run starts: the program itself, or its copy in the directory.
static std::string program_to_start(const RunRequest& request, const std::string& directory) {
  if (request.program_copy.empty()) return request.program;
  const std::string copy = directory + "/" + request.program_copy;
  write_file(copy, read_file(request.program));  // closed again before the copy is started
  ::chmod(copy.c_str(), 0755);
  return copy;
}

// One process per FIFO: it blocks in its open until the program opens the FIFO
// for reading, writes the content and closes its end, which is the end of the
// program's input.  A reader that goes early only ends the writer (EPIPE).
static std::vector<pid_t> start_fifo_writers(const RunRequest& request, const std::string& directory) {
  std::vector<pid_t> writers;
  for (const auto& [name, content] : request.fifos) {
    const std::string path = directory + "/" + name;
    if (::mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
    const pid_t writer = ::fork();
    if (writer < 0) throw std::runtime_error("fork failed");
    if (writer == 0) {
      ::signal(SIGPIPE, SIG_IGN);
      const int fd = ::open(path.c_str(), O_WRONLY);
      if (fd < 0) ::_exit(1);
      std::size_t written = 0;
      while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0) ::_exit(1);
        written += static_cast<std::size_t>(n);
      }
      ::close(fd);
      ::_exit(0);
    }
    writers.push_back(writer);
  }
  return writers;
}

// After the run: a writer whose FIFO the program never opened is still waiting.
static void end_fifo_writers(const std::vector<pid_t>& writers) {
  for (pid_t writer : writers) {
    if (::waitpid(writer, nullptr, WNOHANG) == writer) continue;
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
  }
}

// In the program's process, before it starts.
static void limit_file_size(const RunRequest& request) {
  if (request.file_size_limit < 0) return;
  struct rlimit limit {};
  limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(request.file_size_limit);
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(123);
}

ProgramRun run_program(const RunRequest& request) {
  ProgramRun run;
  char pattern[] = "/tmp/bem-run-XXXXXX";
  if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
  run.directory = pattern;
  run.directory_owner = owned_directory(run.directory);
  for (const auto& [name, content] : request.files) write_file(run.directory + "/" + name, content);
  for (const auto& name : request.write_protected) ::chmod((run.directory + "/" + name).c_str(), 0444);
  const std::string input_path = run.directory + "/.stdin";
  const std::string output_path = run.directory + "/.stdout";
  const std::string error_path = run.directory + "/.stderr";
  write_file(input_path, request.standard_input);
  int held_input[2] = {-1, -1};
  if (request.standard_input_held_open) open_held_input(request.standard_input, held_input);
  const std::string program = program_to_start(request, run.directory);
  const std::vector<pid_t> fifo_writers = start_fifo_writers(request, run.directory);

  const pid_t child = ::fork();
  if (child < 0) {
    end_fifo_writers(fifo_writers);
    throw std::runtime_error("fork failed");
  }
  if (child == 0) {
    ::setpgid(0, 0);  // a group of its own, killed as one at the time limit
    if (::chdir(run.directory.c_str()) != 0) ::_exit(120);
    const int in = request.standard_input_held_open ? ::dup(held_input[0])
                                                    : ::open(input_path.c_str(), O_RDONLY);
    int out = -1;
    switch (request.standard_output_to) {
      case RunRequest::Output::file:
        out = ::open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        break;
      case RunRequest::Output::full_device:
        out = ::open("/dev/full", O_WRONLY);
        break;
      case RunRequest::Output::closed_pipe: {
        int ends[2];
        if (::pipe(ends) != 0) ::_exit(121);
        ::close(ends[0]);
        out = ends[1];
        break;
      }
    }
    const int err = ::open(error_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) ::_exit(121);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    for (int descriptor : {in, out, err})
      if (descriptor > 2) ::close(descriptor);
    if (request.standard_error_closed) ::close(2);
    limit_file_size(request);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : request.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(122);
  }
  ::setpgid(child, child);  // as the child does, whichever runs first
  if (held_input[0] >= 0) ::close(held_input[0]);
  const int status = wait_within(child, request.time_limit, run.overran);
  if (held_input[1] >= 0) ::close(held_input[1]);
  if (run.overran) {
    ADD_FAILURE() << request.program << " was still running after " << request.time_limit.count()
                  << " ms and was killed";
  }
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.standard_output = read_file(output_path);
  run.standard_error = read_file(error_path);
  ::unlink(input_path.c_str());
  ::unlink(output_path.c_str());
  ::unlink(error_path.c_str());
  end_fifo_writers(fifo_writers);
  return run;
}

std::string ending(const ProgramRun& run) {
  if (run.signal != 0) return "killed by signal " + std::to_string(run.signal);
  return std::to_string(run.exit_status);
}

ProgramRun run_problem(const std::string& program, const std::string& problem) {
  RunRequest request;
  request.program = program;
  // The first answer must match the key under which the problem is stored below.
  request.standard_input = "p.dat\nr.txt\n";
  request.files["p.dat"] = problem;
  return run_program(request);
}

}  // namespace bem_test
