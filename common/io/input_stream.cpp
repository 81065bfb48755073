#include "common/io/input_stream.hpp"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "common/io/failure_exits.hpp"

namespace bem_common {

namespace {

constexpr unsigned char line_feed = 10;

bool is_end_filler(unsigned char byte) { return byte == 26 || byte == 0; }

}  // namespace

InputStream::InputStream(int descriptor, std::string name, std::string what,
                         FillerRule end_fillers_dropped, std::size_t longest_record)
    : descriptor_(descriptor),
      name_(std::move(name)),
      what_(std::move(what)),
      end_fillers_dropped_(end_fillers_dropped),
      longest_record_(longest_record) {}

InputStream InputStream::holding(std::string content, std::string name, std::string what,
                                 FillerRule end_fillers_dropped, std::size_t longest_record) {
  InputStream stream(-1, std::move(name), std::move(what), end_fillers_dropped, longest_record);
  stream.buffer_ = std::move(content);
  stream.ended_ = true;
  return stream;
}

void InputStream::fail(const std::string& text) const {
  fatal_io_error(6500, IoStatement::read, name_, text);
}

void InputStream::record_too_long(const std::string& where) const {
  fail("a record of " + what_ + " is longer than " + std::to_string(longest_record_) + " bytes" +
       where);
}

bool InputStream::fetch() {
  if (ended_) return false;
  // What was given out is dropped; what is still ahead (a run being looked at)
  // stays, so offsets from position_ keep their meaning.
  buffer_.erase(0, position_);
  position_ = 0;
  char chunk[input_chunk_size];
  for (;;) {
    const ssize_t n = ::read(descriptor_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail(errno == EISDIR ? what_ + " cannot be read: it is a directory" : what_ + " cannot be read");
    if (n == 0) {
      ended_ = true;
      return false;
    }
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
  }
}

// Looks over the run of Ctrl-Z and NUL bytes at position_: true when other bytes
// follow it (the run is data of the record), false when it reaches the end.
bool InputStream::filler_run_is_data() {
  std::size_t run = 0;
  for (;;) {
    while (position_ + run < buffer_.size() &&
           is_end_filler(static_cast<unsigned char>(buffer_[position_ + run]))) {
      ++run;
      // The run would be part of this record unless the input ends in it; it is
      // not looked at further than a record may reach.
      if (record_length_ + run > longest_record_) record_too_long(", in a run of NUL or Ctrl-Z bytes");
    }
    if (position_ + run < buffer_.size()) {
      filler_data_ = run;
      return true;
    }
    if (!fetch()) return false;
  }
}

void InputStream::count_in_record(unsigned char byte) {
  if (byte == line_feed) {
    record_length_ = 0;
    return;
  }
  if (++record_length_ > longest_record_) record_too_long("");
}

int InputStream::next() {
  if (position_ >= buffer_.size() && !fetch()) return end_of_input;
  const unsigned char byte = static_cast<unsigned char>(buffer_[position_]);
  if (is_end_filler(byte)) {
    if (filler_data_ == 0 && end_fillers_dropped_() && !filler_run_is_data()) {
      position_ = buffer_.size();  // the run and the end of the input
      return end_of_input;
    }
    if (filler_data_ > 0) --filler_data_;
  }
  ++position_;
  count_in_record(byte);
  return byte;
}

}  // namespace bem_common
