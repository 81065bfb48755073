#pragma once
// The open units: for every unit number connected to a file, the name the file
// was opened under, its descriptor and the output not yet written to it.
// Nothing here ends the run, so that the failure exits can write out and close
// every open unit on their way out (units.hpp reads and writes them).
#include <map>
#include <string>
#include <string_view>

namespace bem_common {

constexpr int console_unit = 0;
// The numbers the frame gives the two files of a run.
constexpr int problem_file_unit = 5;
constexpr int report_file_unit = 6;

struct OpenUnit {
  std::string name;
  int descriptor = -1;  // -1 for a unit held in memory
  bool in_memory = false;
  std::string pending;  // the bytes not yet written to the file (or all of them, in memory)
};

// By unit number, so that they are closed in that order: the problem file
// before the report.
std::map<int, OpenUnit>& open_units();

// The name a unit's file was opened under (trimmed); "CON" for the console.
const std::string& unit_file_name(int unit);

// The numbers of the open units, with the names their files were opened under.
std::map<int, std::string> open_unit_names();

// Writes every byte to the descriptor: 0 when all are written, else the errno
// of the write that failed (EIO for a write that wrote nothing).
int write_to_descriptor(int descriptor, std::string_view bytes);

// Closes every open unit, writing out what is buffered, and ignores any failure
// on the way: the run is ending already.  The failure exits' one call.
void close_all_units_after_failure();

}  // namespace bem_common
