#pragma once
// The bytes of one input (the problem file or standard input), read from its
// descriptor a chunk at a time as the reads need them, never the whole input at
// once: what follows the last list of a problem file is never read.
//
// Ctrl-Z and NUL bytes at the very end of the input are not part of it.  Where
// such a byte comes, the run of them is looked at before the first is given out:
// a run that reaches the end is the end, a run that other bytes follow is data.
//
// A record (the bytes up to an LF) is bounded, and so is a run of Ctrl-Z and NUL
// bytes being looked at, so that an endless device or stream named as the input
// (/dev/zero, a stream without line ends) ends in a read fault, not an endless read.
#include <cstddef>
#include <string>

namespace bem_common {

// Far beyond any line a problem file can need, and as large as a whole problem
// file could once be: no file that was read before is refused by it.
constexpr std::size_t longest_input_record = std::size_t(16) << 20;

// How much is asked of the descriptor at a time.
constexpr std::size_t input_chunk_size = std::size_t(1) << 14;

class InputStream {
 public:
  static constexpr int end_of_input = -1;

  // Whether Ctrl-Z and NUL bytes at the end are dropped; asked only when such
  // a byte comes (standard input on a terminal keeps them: a typed Ctrl-Z line
  // ends it instead).
  using FillerRule = bool (*)();
  static bool always() { return true; }

  // Reads `descriptor` (not owned) as needed.  `name` is the file's name in
  // failure messages, `what` names the input in their texts ("the file",
  // "standard input").
  InputStream(int descriptor, std::string name, std::string what, FillerRule end_fillers_dropped,
              std::size_t longest_record = longest_input_record);

  // An input held in memory whole (the test hook of the units).
  static InputStream holding(std::string content, std::string name, std::string what,
                             FillerRule end_fillers_dropped,
                             std::size_t longest_record = longest_input_record);

  // The next byte (0 to 255), or end_of_input.  A read fault or a record beyond
  // the bound ends the run with 6500.
  int next();

 private:
  bool fetch();  // appends the next chunk; false at the end of the input
  bool filler_run_is_data();
  void count_in_record(unsigned char byte);
  [[noreturn]] void fail(const std::string& text) const;
  [[noreturn]] void record_too_long(const std::string& where) const;

  int descriptor_;
  std::string name_;
  std::string what_;
  FillerRule end_fillers_dropped_;
  std::size_t longest_record_;
  std::string buffer_;           // read and not yet given out, from position_ on
  std::size_t position_ = 0;
  bool ended_ = false;           // the descriptor has reported its end
  std::size_t filler_data_ = 0;  // Ctrl-Z and NUL bytes from position_ known to be data
  std::size_t record_length_ = 0;  // bytes given out since the last LF
};

}  // namespace bem_common
