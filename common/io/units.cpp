#include "common/io/units.hpp"

#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>

#include "common/io/floating_point_traps.hpp"
#include "common/io/failure_exits.hpp"
#include "common/io/input_stream.hpp"
#include "common/io/console_line.hpp"
#include "common/io/units_internal.hpp"
#include "common/io/units_test_hooks.hpp"

namespace bem_common {

namespace {

constexpr std::size_t output_buffer_size = 1 << 16;

// The failure texts name an input as this.
const char* const file_input = "the file";
const char* const console_input = "standard input";

struct Unit {
  std::string name;
  int descriptor = -1;   // -1 for a unit held in memory
  bool in_memory = false;
  // The problem file's input, read as the reads need it.
  std::optional<InputStream> input;
  // The bytes not yet written to the file (or all of them, in memory).
  std::string pending;
};

std::map<int, Unit>& units() {
  static std::map<int, Unit> table;
  return table;
}

bool redirected_standard_input() { return !standard_input_is_terminal(); }

// Ctrl-Z and NUL bytes at the very end of redirected input are not part of it;
// on a terminal a typed line of its own stands for the end (the record cursor's).
InputStream standard_input() {
  return InputStream(0, "CON", console_input, redirected_standard_input);
}

struct Console {
  std::string name = "CON";
  InputStream input = standard_input();
  std::string* output_sink = nullptr;
  int pretend_terminal = -1;
};

Console& console() {
  static Console state;
  return state;
}

void write_all(int descriptor, std::string_view bytes, const std::string& name, bool report_failure) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (!report_failure) return;
      if (n < 0 && (errno == ENOSPC || errno == EDQUOT))
        fatal_io_error(6422, IoStatement::write, name, "no space left on the device");
      // A file-size limit set on the process: the device has room, but this
      // process may not write past the limit, as it may not write a file it has
      // no access to; so it is the refused write, not the full disk.
      if (n < 0 && errno == EFBIG)
        fatal_io_error(6421, IoStatement::write, name,
                       "the file cannot grow beyond the file-size limit of the process");
      fatal_io_error(6421, IoStatement::write, name, "the file cannot be written");
    }
    written += static_cast<std::size_t>(n);
  }
}

void flush_unit(Unit& unit, bool report_failure) {
  if (unit.in_memory || unit.pending.empty()) return;
  std::string bytes;
  bytes.swap(unit.pending);
  write_all(unit.descriptor, bytes, unit.name, report_failure);
}

int read_console_byte() { return console().input.next(); }

}  // namespace

void connect_file(int unit_number, const std::string& name, int descriptor, OpenMode mode) {
  Unit unit;
  unit.name = name;
  unit.descriptor = descriptor;
  if (mode == OpenMode::existing) unit.input.emplace(descriptor, name, file_input, InputStream::always);
  units()[unit_number] = std::move(unit);
}

std::map<int, std::string> open_unit_names() {
  std::map<int, std::string> names;
  for (const auto& [number, unit] : units()) names[number] = unit.name;
  return names;
}

const std::string& unit_file_name(int unit_number) {
  if (unit_number == console_unit) return console().name;
  auto found = units().find(unit_number);
  static const std::string unknown;
  return found == units().end() ? unknown : found->second.name;
}

int read_byte(int unit_number) {
  if (unit_number == console_unit) return read_console_byte();
  auto found = units().find(unit_number);
  if (found == units().end()) return -1;
  Unit& unit = found->second;
  if (!unit.input) return -1;
  return unit.input->next();
}

void write_bytes(int unit_number, std::string_view bytes) {
  // Nothing goes out while a trapped exception is still pending in the x87 unit.
  raise_pending_floating_point_exception();
  if (unit_number == console_unit) {
    if (console().output_sink) {
      console().output_sink->append(bytes);
      return;
    }
    write_all(1, bytes, console().name, true);
    return;
  }
  auto found = units().find(unit_number);
  if (found == units().end()) return;
  Unit& unit = found->second;
  unit.pending.append(bytes);
  if (!unit.in_memory && unit.pending.size() >= output_buffer_size) flush_unit(unit, true);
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
  while (!units().empty()) {
    auto first = units().begin();
    Unit unit = std::move(first->second);
    units().erase(first);
    flush_unit(unit, true);
    if (unit.descriptor >= 0 && ::close(unit.descriptor) != 0 && !unit.in_memory)
      fatal_io_error(6421, IoStatement::close, unit.name, "the file cannot be closed");
  }
}

void close_all_units_after_failure() {
  for (auto& [number, unit] : units()) {
    flush_unit(unit, false);
    if (unit.descriptor >= 0) ::close(unit.descriptor);
  }
  units().clear();
}

void connect_input_text(int unit_number, std::string content, std::string name) {
  if (unit_number == console_unit) {
    console().input = InputStream::holding(std::move(content), console().name, console_input,
                                           redirected_standard_input);
    return;
  }
  Unit unit;
  unit.name = std::move(name);
  unit.in_memory = true;
  unit.input = InputStream::holding(std::move(content), unit.name, file_input, InputStream::always);
  units()[unit_number] = std::move(unit);
}

void connect_output_memory(int unit_number, std::string name) {
  Unit unit;
  unit.name = std::move(name);
  unit.in_memory = true;
  units()[unit_number] = std::move(unit);
}

std::string take_memory_output(int unit_number) {
  auto found = units().find(unit_number);
  if (found == units().end()) return "";
  std::string taken;
  taken.swap(found->second.pending);
  return taken;
}

void capture_console_output(std::string* sink) { console().output_sink = sink; }

void pretend_console_terminal(int answer) { console().pretend_terminal = answer; }

void reset_units() {
  for (auto& [number, unit] : units()) {
    if (!unit.in_memory && unit.descriptor >= 0) ::close(unit.descriptor);
  }
  units().clear();
  Console& state = console();
  state.input = standard_input();
  state.output_sink = nullptr;
  state.pretend_terminal = -1;
  console_line_ended_by_read();  // no console line open, as at the start of a run
}

}  // namespace bem_common
