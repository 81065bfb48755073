#pragma once
// Runs a built program as a user would: in a scratch directory of its own, with
// the answers on standard input, and collects standard output, standard error,
// the exit status and the files the run left behind.
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bem_test {

struct ProgramRun {
  std::string standard_output;
  std::string standard_error;
  // The status the program exited with; -1 when it did not exit but was killed
  // by a signal, which `signal` then names.  A program's own failure exits 129,
  // 131 and 132 are exit statuses; a death by SIGILL or SIGFPE is not one of them.
  int exit_status = -1;
  int signal = 0;
  bool overran = false;  // killed at the time limit (the test has failed)
  std::string directory;  // removed with its files when the last copy of the run goes
  // The content of a file in the run's directory ("" when absent); exists() tells.
  std::string file(const std::string& name) const;
  bool exists(const std::string& name) const;

  std::shared_ptr<void> directory_owner;
};

struct RunRequest {
  std::string program;                          // path of the executable
  std::string standard_input;                   // the answers, "p.dat\nr.txt\n"
  std::map<std::string, std::string> files;     // files laid in the directory first
  std::vector<std::string> arguments;           // command-line arguments
  std::vector<std::string> write_protected;     // files of `files` laid without write permission
  // Where standard output goes: a file (read back), a full device, or a pipe
  // whose reading end is already closed.
  enum class Output { file, full_device, closed_pipe } standard_output_to = Output::file;
  // Starts the program with standard error closed (standard_error stays "").
  bool standard_error_closed = false;
  // The answers go through a pipe kept open until the run ends: a read past
  // them waits, as at a console where nobody types, instead of meeting the end.
  bool standard_input_held_open = false;
  // A run still going at this limit is killed, with every process it started,
  // and fails the test.
  std::chrono::milliseconds time_limit = std::chrono::seconds(30);
  // FIFOs made in the directory, each fed its content by a writer process of
  // its own (which waits for the program to open the FIFO for reading); a
  // writer still waiting when the run is over is ended.
  std::map<std::string, std::string> fifos;
  // The program's limit on the size of the files it writes (RLIMIT_FSIZE), in
  // bytes; none when negative.
  long long file_size_limit = -1;
  // When not empty, the program is copied into the directory under this name
  // and the copy is run, so that the running program can be named as a file.
  std::string program_copy;
};

ProgramRun run_program(const RunRequest& request);

// How the run ended, for a golden file or a failure message: the exit status,
// or "killed by signal N".
std::string ending(const ProgramRun& run);

// The usual run: the problem text as p.dat, the answers p.dat and r.txt.
ProgramRun run_problem(const std::string& program, const std::string& problem);

// Keeps a scratch directory until the last copy of the handle goes, then
// removes it with everything in it.
std::shared_ptr<void> owned_directory(const std::string& directory);

// Reads a whole file (binary); "" when it cannot be read.
std::string read_file(const std::string& path);

// The lines of a report without their CR LF ends.
std::vector<std::string> report_lines(const std::string& report);

}  // namespace bem_test
