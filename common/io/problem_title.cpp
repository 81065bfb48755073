/*
 * Writes the opening lines, then reads 80 characters of title and writes them back through a
 * layout parsed only once.
 */
#include "common/io/problem_title.hpp"

#include "common/io/list_reader.hpp"

namespace bem_common {

void read_and_echo_title(int input_unit, int output_unit, const FormatSpec& opening) {
  static const FormatSpec title_line = layout("(A)");
  write_formatted(output_unit, opening);
  const std::string title = read_text(input_unit, 80);
  write_formatted(output_unit, title_line, {title});
}

}  // namespace bem_common
