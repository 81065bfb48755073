#pragma once
// The opening of every data echo: a rule line (after an empty line where the
// program's opening says so), then the title record of the problem file,
// echoed at once as its 80 characters, trailing blanks included.
#include "common/io/record_writer.hpp"

namespace bem_common {

void read_and_echo_title(int input_unit, int output_unit, const FormatSpec& opening = rule_line);

}  // namespace bem_common
