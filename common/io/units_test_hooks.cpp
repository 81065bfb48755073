/*
 * Replaces the files and console behind the shared unit tables with text in memory, so that reads
 * and writes take their usual path without touching real files. Connect the units first, run the
 * code, take the output, then reset before the next test.
 */
#include "common/io/units_test_hooks.hpp"

#include <unistd.h>

#include "common/io/console_line.hpp"
#include "common/io/open_units.hpp"
#include "common/io/units_internal.hpp"

namespace bem_common {

void connect_input_text(int unit_number, std::string content, std::string name) {
  if (unit_number == console_unit) {
    console().input = InputStream::holding(std::move(content), unit_file_name(console_unit),
                                           console_input, redirected_standard_input);
    return;
  }
  OpenUnit unit;
  unit.name = name;
  // Marks the unit so that flushing skips it and its output stays in pending.
  unit.in_memory = true;
  open_units()[unit_number] = std::move(unit);
  unit_inputs().insert_or_assign(
      unit_number, InputStream::holding(std::move(content), std::move(name), file_input, InputStream::always));
}

void connect_output_memory(int unit_number, std::string name) {
  OpenUnit unit;
  unit.name = std::move(name);
  unit.in_memory = true;
  open_units()[unit_number] = std::move(unit);
  // Drops an input left from an earlier connection, so reading this unit gives -1.
  unit_inputs().erase(unit_number);
}

std::string take_memory_output(int unit_number) {
  auto found = open_units().find(unit_number);
  if (found == open_units().end()) return "";
  std::string taken;
  // The swap leaves pending empty, so a second call returns only what was written since.
  taken.swap(found->second.pending);
  return taken;
}

void capture_console_output(std::string* sink) { console().output_sink = sink; }

void pretend_console_terminal(int answer) { console().pretend_terminal = answer; }

void reset_units() {
  for (auto& [number, unit] : open_units()) {
    if (!unit.in_memory && unit.descriptor >= 0) ::close(unit.descriptor);
  }
  open_units().clear();
  unit_inputs().clear();
  // Brings back real standard input, no sink and the real terminal answer in one step.
  console() = Console{};
  console_line_ended_by_read();  // no console line open, as at the start of a run
}

}  // namespace bem_common
