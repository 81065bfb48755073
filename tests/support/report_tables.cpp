/*
 * Turns printed tables back into numbers. report_tables splits the report once, then seeks each
 * table from the top by its heading, so the lookups don't depend on each other's order. A line is
 * a row only if numbers_of can read its every field.
 */
#include "tests/support/report_tables.hpp"

#include <cstdlib>
#include <sstream>

#include "tests/support/program_run.hpp"

namespace bem_test {

Row numbers_of(const std::string& line) {
  std::istringstream fields(line);
  Row row;
  std::string field;
  while (fields >> field) {
    char* end = nullptr;
    const double value = std::strtod(field.c_str(), &end);
    // strtod stops at the first character it can't use, so "12abc" leaves end on 'a' and the whole
    // line is rejected.
    if (end == field.c_str() || *end != '\0') return Row{};
    row.push_back(value);
  }
  return row;
}

static Table table_below(const std::vector<std::string>& lines, const std::string& heading) {
  std::size_t i = 0;
  while (i < lines.size() && lines[i] != heading) ++i;
  if (i < lines.size()) ++i;
  while (i < lines.size() && numbers_of(lines[i]).empty()) ++i;
  Table rows;
  for (; i < lines.size(); ++i) {
    Row row = numbers_of(lines[i]);
    // After a four-number row, a three-number line ends the table.
    if (row.empty() || (!rows.empty() && row.size() != rows.front().size())) break;
    rows.push_back(std::move(row));
  }
  return rows;
}

Table table_below(const std::string& report, const std::string& heading) {
  return table_below(report_lines(report), heading);
}

ReportTables report_tables(const std::string& report) {
  const std::vector<std::string> lines = report_lines(report);
  ReportTables tables;
  tables.nodes = table_below(lines, "  BOUNDARY NODES");
  tables.node_tractions = table_below(
      lines, "                            TRACTION X   TRACTION Y   TRACTION X   TRACTION Y");
  // Whole-line equality keeps this from matching the two longer headings below.
  tables.internal_potentials = table_below(lines, "  INTERNAL POINTS");
  tables.internal_displacements = table_below(lines, "  INTERNAL POINTS DISPLACEMENTS");
  tables.internal_stresses = table_below(lines, "  INTERNAL POINTS STRESSES");
  return tables;
}

}  // namespace bem_test
