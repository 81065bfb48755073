/*
 * Holds the process's one table of units, which name lookup and closing on failure go through; the
 * write loop returns an errno instead of ending the run.
 */
#include "common/io/open_units.hpp"

#include <unistd.h>

#include <cerrno>

namespace bem_common {

std::map<int, OpenUnit>& open_units() {
  static std::map<int, OpenUnit> table;
  return table;
}

const std::string& unit_file_name(int unit_number) {
  static const std::string console_name = "CON";
  static const std::string unknown;
  if (unit_number == console_unit) return console_name;
  // An unknown number gives the empty name; operator[] would add an entry.
  auto found = open_units().find(unit_number);
  return found == open_units().end() ? unknown : found->second.name;
}

std::map<int, std::string> open_unit_names() {
  std::map<int, std::string> names;
  for (const auto& [number, unit] : open_units()) names[number] = unit.name;
  return names;
}

int write_to_descriptor(int descriptor, std::string_view bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    // A write may be partial: after 3 of 10 bytes, the next pass sends 7 from offset 3.
    const ssize_t n = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

void close_all_units_after_failure() {
  for (auto& [number, unit] : open_units()) {
    if (!unit.in_memory) write_to_descriptor(unit.descriptor, unit.pending);
    if (unit.descriptor >= 0) ::close(unit.descriptor);
  }
  // A repeated call then finds nothing to write or close twice.
  open_units().clear();
}

}  // namespace bem_common
