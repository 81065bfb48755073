#include "common/io/units.hpp"

#include <unistd.h>

#include <cerrno>
#include <map>

#include "common/io/failure_exits.hpp"
#include "common/io/floating_point_traps.hpp"
#include "common/io/units_internal.hpp"

namespace bem_common {

const char* const file_input = "the file";
const char* const console_input = "standard input";

bool redirected_standard_input() { return !standard_input_is_terminal(); }

InputStream standard_input() {
  return InputStream(0, unit_file_name(console_unit), console_input, redirected_standard_input);
}

std::map<int, InputStream>& unit_inputs() {
  static std::map<int, InputStream> inputs;
  return inputs;
}

Console& console() {
  static Console state;
  return state;
}

namespace {

constexpr std::size_t output_buffer_size = 1 << 16;

// A write that fails ends the run with the failure's message.
void write_all(int descriptor, std::string_view bytes, const std::string& name) {
  const int error = write_to_descriptor(descriptor, bytes);
  if (error == 0) return;
  if (error == ENOSPC || error == EDQUOT)
    fatal_io_error(6422, IoStatement::write, name, "no space left on the device");
  // A file-size limit set on the process: the device has room, but this
  // process may not write past the limit, as it may not write a file it has
  // no access to; so it is the refused write, not the full disk.
  if (error == EFBIG)
    fatal_io_error(6421, IoStatement::write, name,
                   "the file cannot grow beyond the file-size limit of the process");
  fatal_io_error(6421, IoStatement::write, name, "the file cannot be written");
}

void flush_unit(OpenUnit& unit) {
  if (unit.in_memory || unit.pending.empty()) return;
  std::string bytes;
  bytes.swap(unit.pending);
  write_all(unit.descriptor, bytes, unit.name);
}

}  // namespace

void connect_file(int unit_number, const std::string& name, int descriptor, OpenMode mode) {
  OpenUnit unit;
  unit.name = name;
  unit.descriptor = descriptor;
  open_units()[unit_number] = std::move(unit);
  unit_inputs().erase(unit_number);
  if (mode == OpenMode::existing)
    unit_inputs().emplace(unit_number, InputStream(descriptor, name, file_input, InputStream::always));
}

int read_byte(int unit_number) {
  if (unit_number == console_unit) return console().input.next();
  auto found = unit_inputs().find(unit_number);
  if (found == unit_inputs().end()) return -1;
  return found->second.next();
}

void write_bytes(int unit_number, std::string_view bytes) {
  // Nothing goes out while a trapped exception is still pending in the x87 unit.
  raise_pending_floating_point_exception();
  if (unit_number == console_unit) {
    if (console().output_sink) {
      console().output_sink->append(bytes);
      return;
    }
    write_all(1, bytes, unit_file_name(console_unit));
    return;
  }
  auto found = open_units().find(unit_number);
  if (found == open_units().end()) return;
  OpenUnit& unit = found->second;
  unit.pending.append(bytes);
  if (!unit.in_memory && unit.pending.size() >= output_buffer_size) flush_unit(unit);
}

bool standard_input_is_terminal() {
  if (console().pretend_terminal >= 0) return console().pretend_terminal == 1;
  return ::isatty(0) == 1;
}

bool console_is_terminal() {
  if (console().pretend_terminal >= 0) return console().pretend_terminal == 1;
  return ::isatty(0) == 1 && ::isatty(1) == 1;
}

void close_all_units() {
  // in unit-number order: the problem file before the report
  while (!open_units().empty()) {
    auto first = open_units().begin();
    unit_inputs().erase(first->first);
    OpenUnit unit = std::move(first->second);
    open_units().erase(first);
    flush_unit(unit);
    if (unit.descriptor >= 0 && ::close(unit.descriptor) != 0 && !unit.in_memory)
      fatal_io_error(6421, IoStatement::close, unit.name, "the file cannot be closed");
  }
}

}  // namespace bem_common
