/*
 * Turns the errno of a failed open into a message number and a text. The mode picks one of two
 * tables, because the same errno means different things in each: ENOENT is a missing file when the
 * problem file is read, but a missing directory when the report is created. An errno without an
 * entry of its own falls to 6414 with the system's wording.
 */
#include "common/frame/open_failure.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace bem_common {

namespace {

// An existing file that may not be written: no write permission for anyone, or
// none for this process.
bool write_protected(const std::string& name) {
  struct stat status {};
  // A dangling symbolic link makes the exclusive create report EEXIST, yet stat fails on it; it
  // then counts as not write-protected and gets 6415.
  if (::stat(name.c_str(), &status) != 0) return false;
  if (S_ISDIR(status.st_mode)) return false;
  // The mode bits are tested besides access(), which grants a privileged user writing even to a
  // file of mode 0444.
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name.c_str(), W_OK) != 0;
}

// The system's own words for an error, as the rest of a sentence.
std::string system_reason(int error) {
  std::string reason = std::strerror(error);
  // The cast keeps the argument in the range tolower accepts; a negative char would be undefined
  // behaviour.
  if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return reason;
}

OpenFailure problem_file_failure(int error) {
  switch (error) {
    case ENOENT: return {6416, "the file does not exist"};
    case ENOTDIR: return {6416, "the file does not exist: a part of its path is not a directory"};
    case EACCES:
    case EPERM: return {6414, "access to the file is refused"};
    case EMFILE:
    case ENFILE: return {6417, "too many open files"};
    case ELOOP: return {6414, "the file cannot be opened: its name leads through too many symbolic links"};
    default: return {6414, "the file cannot be opened: " + system_reason(error)};
  }
}

OpenFailure report_file_failure(int error, const std::string& name) {
  switch (error) {
    case EEXIST:
      if (write_protected(name)) return {6414, "a write-protected file of that name exists"};
      return {6415, "the file already exists"};
    case ENOENT: return {6416, "the directory does not exist"};
    case ENOTDIR: return {6416, "the directory does not exist: a part of the path is not a directory"};
    case EACCES:
    case EPERM:
    case EISDIR: return {6414, "access to the file is refused"};
    case EROFS: return {6414, "access to the file is refused: the file system is read-only"};
    case EMFILE:
    case ENFILE: return {6417, "too many open files"};
    default: return {6414, "the file cannot be created: " + system_reason(error)};
  }
}

}  // namespace

OpenFailure open_failure(int error, OpenMode mode, const std::string& name) {
  return mode == OpenMode::existing ? problem_file_failure(error) : report_file_failure(error, name);
}

}  // namespace bem_common
