#pragma once
// Reads the numbers back out of a potential report: the node table and the
// internal-point table, each a run of lines of 16-column fields (two blanks and
// an E14.5 field) below its heading.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/program_run.hpp"

namespace quadratic_report {

using Row = std::vector<double>;

// The fields of one results line, or an empty row when the line is not one.
inline Row fields(const std::string& line, int count) {
  Row row;
  if ((int)line.size() != 16 * count) return row;
  for (int f = 0; f < count; ++f) {
    const std::string field = line.substr(16 * f, 16);
    if (field.compare(0, 2, "  ") != 0 || field.find('E') == std::string::npos) return Row{};
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    if (*end != '\0') return Row{};
    row.push_back(value);
  }
  return row;
}

// The rows of `count` fields below the first line containing `heading`: they
// start after the next column-head line (the one with "POTENTIAL") and the empty
// line that follows it.
inline std::vector<Row> table_after(const std::string& report, const std::string& heading,
                                    int count) {
  const std::vector<std::string> lines = bem_test::report_lines(report);
  std::vector<Row> rows;
  std::size_t i = 0;
  while (i < lines.size() && lines[i].find(heading) == std::string::npos) ++i;
  while (i < lines.size() && lines[i].find("POTENTIAL") == std::string::npos) ++i;
  for (i += 2; i < lines.size(); ++i) {
    const Row row = fields(lines[i], count);
    if (row.empty()) break;
    rows.push_back(row);
  }
  return rows;
}

// x, y, potential, derivative before and after the node, one row per node.
inline std::vector<Row> node_table(const std::string& report) {
  return table_after(report, "AFTER NODE", 5);
}

// x, y, potential, one row per internal point.
inline std::vector<Row> internal_table(const std::string& report) {
  return table_after(report, "  INTERNAL POINTS", 3);
}

}  // namespace quadratic_report
