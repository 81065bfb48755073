#pragma once
// Problem files written from a boundary, its conditions and its internal
// points, in the layout of each program's problem file; and the editing of a
// problem text line by line.
#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/boundary_points.hpp"

namespace bem_test {

// One prescribed value: code 0 gives the potential (the displacement in the
// elastic programs), code 1 its normal derivative (the traction).
struct Condition {
  int code;
  double value;
};

struct Problem {
  std::string title = "test problem";
  std::vector<Point> points;  // the extreme points, or the nodes, in boundary order
  // One list per element (per node in the constant-element programs), in the
  // order of the file: per node of the element, then per direction.
  std::vector<std::vector<Condition>> conditions;
  std::vector<Point> internal_points;
  std::vector<int> last_nodes;  // the last node of each boundary; empty for one boundary
  double shear_modulus = 1.0, poisson_ratio = 0.3;  // the elastic programs
};

// Each writes the title, the counts, a line per point, a line per conditions
// list and a line per internal point.  The counts are those of the program:
// the element count is the number of conditions lists.  Every real is written
// with nine significant digits of its 32-bit value, so that it reads back as
// that value.
std::string potential_constant_file(const Problem& problem);
std::string potential_constant_multi_file(const Problem& problem);  // no last node for one boundary
std::string potential_linear_file(const Problem& problem);
std::string potential_quadratic_file(const Problem& problem);
std::string elastic_constant_file(const Problem& problem);  // the five last-node slots filled with 0
std::string elastic_quadratic_file(const Problem& problem);

// The lines of a text without their LF; a last line without one counts too.
std::vector<std::string> text_lines(const std::string& text);

// The text with its line `number` (from 1) replaced by `line`, which may be
// several lines; throws std::out_of_range when the text is shorter.
std::string with_line(const std::string& text, std::size_t number, const std::string& line);

}  // namespace bem_test
