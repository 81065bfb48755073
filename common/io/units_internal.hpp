#pragma once
// What the units read from and the console, shared by units.cpp and the test
// hooks (units_test_hooks.cpp), which connect inputs held in memory.
#include <map>
#include <string>

#include "common/io/input_stream.hpp"

namespace bem_common {

// The failure texts name an input as one of these.
extern const char* const file_input;
extern const char* const console_input;

// Ctrl-Z and NUL bytes at the very end of standard input are not part of it
// when it is redirected; on a terminal a typed line of its own stands for the
// end (the record cursor's).
bool redirected_standard_input();
InputStream standard_input();

// The inputs of the open units that are read, by unit number: the problem
// file's, read as the reads need it.
std::map<int, InputStream>& unit_inputs();

struct Console {
  InputStream input = standard_input();
  std::string* output_sink = nullptr;  // when set, console output goes here instead
  int pretend_terminal = -1;           // -1: ask the streams; 0 or 1: the answer
};

Console& console();

}  // namespace bem_common
