#include "common/frame/file_opening.hpp"

#include <fcntl.h>

#include <cctype>
#include <cerrno>
#include <string>

#include "common/frame/open_failure.hpp"
#include "common/io/console_line.hpp"
#include "common/io/failure_exits.hpp"
#include "common/io/list_reader.hpp"
#include "common/io/units.hpp"

namespace bem_common {

namespace {

int argument_count = 0;
char** argument_values = nullptr;
int next_argument = 1;

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The name for a blank answer: the next command-line argument, or asked for.
// A blank argument is not followed by the next one: the name is then asked for.
std::string blank_file_name_prompt(int unit) {
  std::string name;
  if (next_argument < argument_count) {
    std::string argument(argument_values[next_argument]);
    ++next_argument;
    name = trimmed(argument.substr(0, 80));
  } else {
    end_console_line();
  }
  while (name.empty()) {
    write_bytes(console_unit, "File name missing or blank - please enter file name\r\nUNIT " +
                                  std::to_string(unit) + "? ");
    name = trimmed(read_text(console_unit, 79));
  }
  return name;
}

// The problem file is only read: opened for writing as well, a FIFO or a pipe
// would have this process as a writer of its own and never reach its end.
// The report is created new, for writing (and reading, where allowed).
int open_descriptor(const std::string& name, OpenMode mode, int& error) {
  error = 0;
  if (mode == OpenMode::existing) {
    for (;;) {
      const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
      if (descriptor >= 0) return descriptor;
      error = errno;
      if (error != EINTR) return -1;
    }
  }
  for (int access : {O_RDWR, O_RDONLY, O_WRONLY}) {
    const int descriptor = ::open(name.c_str(), access | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) return descriptor;
    error = errno;
    if (error != EACCES && error != EPERM && error != EROFS && error != EISDIR) break;
  }
  return -1;
}

}  // namespace

void set_command_arguments(int argc, char** argv) {
  argument_count = argc;
  argument_values = argv;
  next_argument = 1;
}

void open_file(int unit_number, const std::string& answer, OpenMode mode) {
  std::string name = trimmed(answer);
  if (name.empty()) name = blank_file_name_prompt(unit_number);
  for (const auto& [number, other_name] : open_unit_names()) {
    if (number != unit_number && same_name(other_name, name))
      fatal_io_error(6413, IoStatement::open, name, "the file is already open on another unit");
  }
  int error = 0;
  const int descriptor = open_descriptor(name, mode, error);
  if (descriptor < 0) {
    const OpenFailure failure = open_failure(error, mode, name);
    fatal_io_error(failure.message_number, IoStatement::open, name, failure.text);
  }
  connect_file(unit_number, name, descriptor, mode);
}

}  // namespace bem_common
