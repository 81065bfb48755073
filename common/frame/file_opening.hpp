#pragma once
// Opening the problem file and the report file on the names the user gives: a
// blank answer takes the next command-line argument or is asked for again.
#include <string>

#include "common/io/units.hpp"

namespace bem_common {

// Records the command-line arguments that stand in for blank file names.
void set_command_arguments(int argc, char** argv);

// Connects unit to the file that the 10-character answer names (blank answers
// are taken from the command line or asked for again).  An existing file (the
// problem file) is opened for reading only; a new one (the report) is created
// and never replaces a file of that name.  Every failure ends the run, with the
// number and text of open_failure.hpp.
void open_file(int unit, const std::string& answer, OpenMode mode);

}  // namespace bem_common
