#pragma once
// The results of a report as numbers: each table is the run of lines of numbers
// below its heading, one row per line, the columns in the order printed.
#include <string>
#include <vector>

namespace bem_test {

using Row = std::vector<double>;
using Table = std::vector<Row>;

// The numbers of a line of blank-separated numbers; empty when one of its
// fields is not a number.
Row numbers_of(const std::string& line);

// The rows below the first line equal to `heading`: past the lines without
// numbers (empty lines and column heads), the run of lines that hold as many
// numbers as the first of them.  Empty when the heading is absent or has no rows.
Table table_below(const std::string& report, const std::string& heading);

// The tables of a report, empty where the report has none.
struct ReportTables {
  // Below "BOUNDARY NODES", one row per node.  Potential programs: x, y,
  // potential, derivative (one column in the constant-element programs, before
  // and after the node in the others).  bem-elastic-constant: x, y, displacement
  // x and y, traction x and y.  bem-elastic-quadratic: x, y, displacement x and y.
  Table nodes;
  // bem-elastic-quadratic: x, y, traction x and y before the node, then after it.
  Table node_tractions;
  // Potential programs: x, y, potential.
  Table internal_potentials;
  // Elastic programs: x, y, displacement x and y; x, y, sigma x, tau xy, sigma y.
  Table internal_displacements;
  Table internal_stresses;
};

ReportTables report_tables(const std::string& report);

}  // namespace bem_test
