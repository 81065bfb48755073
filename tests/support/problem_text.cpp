/*
 * Turns a Problem into the text of a problem file in one of six layouts. Each public writer builds
 * only its counts line and hands it to file, which puts the title before it and body's points,
 * conditions and internal points after it. The conditions lists are written as given, so the
 * caller must put in each the number of conditions its program reads. text_lines and with_line
 * then work on finished text.
 */
#include "tests/support/problem_text.hpp"

#include <cstdio>
#include <stdexcept>

namespace bem_test {

namespace {

std::string real(double value) {
  // Narrowing comes first, so the digits are those of the float: 1.0 / 3.0 is written 0.333333343.
  // A negative value too small for a float becomes -0.0f, which compares equal to zero and is
  // written 0.
  const float stored = static_cast<float>(value);
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", stored == 0.0f ? 0.0 : static_cast<double>(stored));
  return text;  // never "-0"
}

std::string count(std::size_t n) { return std::to_string(n); }

// Everything after the counts: the points, the conditions lists, the internal points.
std::string body(const Problem& problem) {
  std::string text;
  for (const Point& p : problem.points) text += real(p.x) + " " + real(p.y) + "\n";
  for (const std::vector<Condition>& list : problem.conditions) {
    for (std::size_t i = 0; i < list.size(); ++i)
      text += (i == 0 ? "" : "  ") + std::to_string(list[i].code) + " " + real(list[i].value);
    text += "\n";
  }
  for (const Point& p : problem.internal_points) text += real(p.x) + " " + real(p.y) + "\n";
  return text;
}

std::string file(const Problem& problem, const std::string& counts) {
  return problem.title + "\n" + counts + "\n" + body(problem);
}

std::string elements_and_points(const Problem& problem) {
  return count(problem.conditions.size()) + " " + count(problem.internal_points.size());
}

std::string materials(const Problem& problem) {
  return real(problem.shear_modulus) + " " + real(problem.poisson_ratio);
}

}  // namespace

std::string potential_constant_file(const Problem& problem) {
  return file(problem, elements_and_points(problem));
}

std::string potential_constant_multi_file(const Problem& problem) {
  std::string counts = elements_and_points(problem) + " " + count(problem.last_nodes.size());
  for (int last : problem.last_nodes) counts += " " + std::to_string(last);
  return file(problem, counts);
}

std::string potential_linear_file(const Problem& problem) {
  return file(problem, elements_and_points(problem));
}

std::string potential_quadratic_file(const Problem& problem) {
  return file(problem, elements_and_points(problem));
}

std::string elastic_constant_file(const Problem& problem) {
  std::string counts = elements_and_points(problem) + " " + count(problem.last_nodes.size());
  // Five slots are written whatever the number of boundaries: last nodes {4, 8} give "2 4 8 0 0
  // 0", and an empty list gives six zeros.
  for (std::size_t slot = 0; slot < 5; ++slot)
    counts += " " + std::to_string(slot < problem.last_nodes.size() ? problem.last_nodes[slot] : 0);
  return file(problem, counts + " " + materials(problem));
}

std::string elastic_quadratic_file(const Problem& problem) {
  return file(problem, elements_and_points(problem) + " " + materials(problem));
}

std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // Stepping past the LF ends the loop when the text ends in one, so no empty last line is
    // added; two LFs in a row do give an empty line.
    start = end + 1;
  }
  return lines;
}

std::string with_line(const std::string& text, std::size_t number, const std::string& line) {
  std::size_t start = 0;
  for (std::size_t n = 1; n < number; ++n) {
    start = text.find('\n', start);
    if (start == std::string::npos) break;
    ++start;
  }
  if (number < 1 || start == std::string::npos || start >= text.size())
    throw std::out_of_range("the text has no line " + std::to_string(number));
  std::size_t end = text.find('\n', start);
  if (end == std::string::npos) end = text.size();
  return text.substr(0, start) + line + text.substr(end);
}

}  // namespace bem_test
