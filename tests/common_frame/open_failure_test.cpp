// Opening the problem file and the report: every failure ends the run with the
// number of the frame's table and a text that says what happened; only a name
// that does not exist is reported as a missing file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/frame/file_opening.hpp"
#include "common/io/units_test_hooks.hpp"
#include "common/io/units.hpp"
#include "tests/support/program_run.hpp"

namespace {

using bem_common::OpenMode;

// A scratch directory with a file, a directory, a symbolic link that leads to
// itself and a socket, each a name to open.  The failures are watched in forked
// processes ("fast" death tests), so that the directory is made and removed
// once, by this process.
class OpenFailure : public testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "fast");
    char pattern[] = "/tmp/bem-open-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    directory_ = pattern;
    owner_ = bem_test::owned_directory(directory_);
    const std::string file = directory_ + "/plain";
    ::close(::open(file.c_str(), O_WRONLY | O_CREAT, 0644));
    ::mkdir((directory_ + "/folder").c_str(), 0755);
    ASSERT_EQ(::symlink("loop", (directory_ + "/loop").c_str()), 0);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const std::string socket_path = directory_ + "/socket";
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(socket);
  }
  void TearDown() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  // Opens `name` from within the scratch directory, in a process of its own.
  void open_there(const std::string& name, OpenMode mode, int open_files_allowed = -1) const {
    if (::chdir(directory_.c_str()) != 0) std::exit(2);
    bem_common::reset_units();
    if (open_files_allowed > 0) {
      struct rlimit limit {};
      limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(open_files_allowed);
      ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    bem_common::open_file(mode == OpenMode::existing ? 5 : 6, name, mode);
  }

  std::string directory_;
  std::shared_ptr<void> owner_;
};

std::string open_message(int number, const std::string& name, const std::string& text) {
  return "\r\nrun-time error F" + std::to_string(number) + ": OPEN\\(" + name + "\\)\r\n- " + text +
         "\r\n";
}

TEST_F(OpenFailure, ProblemFile) {
  EXPECT_EXIT(open_there("absent", OpenMode::existing), testing::ExitedWithCode(1),
              open_message(6416, "absent", "the file does not exist"));
  EXPECT_EXIT(open_there("plain/inner", OpenMode::existing), testing::ExitedWithCode(1),
              open_message(6416, "plain/inner",
                           "the file does not exist: a part of its path is not a directory"));
  EXPECT_EXIT(open_there("loop", OpenMode::existing), testing::ExitedWithCode(1),
              open_message(6414, "loop",
                           "the file cannot be opened: its name leads through too many symbolic links"));
  EXPECT_EXIT(open_there("socket", OpenMode::existing), testing::ExitedWithCode(1),
              open_message(6414, "socket", "the file cannot be opened: no such device or address"));
  EXPECT_EXIT(open_there("plain", OpenMode::existing, 3), testing::ExitedWithCode(1),
              open_message(6417, "plain", "too many open files"));
}

TEST_F(OpenFailure, Report) {
  EXPECT_EXIT(open_there("plain", OpenMode::create_new), testing::ExitedWithCode(1),
              open_message(6415, "plain", "the file already exists"));
  EXPECT_EXIT(open_there("folder", OpenMode::create_new), testing::ExitedWithCode(1),
              open_message(6415, "folder", "the file already exists"));
  EXPECT_EXIT(open_there("absent/r.txt", OpenMode::create_new), testing::ExitedWithCode(1),
              open_message(6416, "absent/r.txt", "the directory does not exist"));
  EXPECT_EXIT(open_there("r.txt", OpenMode::create_new, 3), testing::ExitedWithCode(1),
              open_message(6417, "r.txt", "too many open files"));
}

// Opened for reading only, a directory opens; its first read is the fault.
TEST_F(OpenFailure, DirectoryAsProblemFileIsAReadingFault) {
  EXPECT_EXIT(
      {
        open_there("folder", OpenMode::existing);
        bem_common::read_byte(5);
        std::exit(0);
      },
      testing::ExitedWithCode(1),
      "\r\nrun-time error F6500: READ\\(folder\\)\r\n- the file cannot be read: it is a directory\r\n");
}

}  // namespace
