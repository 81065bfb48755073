/*
 * Compares a program's report with expected lines in which results may be given as a value with a
 * tolerance. near_field writes such a placeholder, rule_line, title_line and joined help build the
 * rest, and report_mismatch splits the report and passes it to lines_mismatch, which takes the
 * lines one by one. The mismatch functions return "" for a match and otherwise a message that says
 * where the first difference is.
 */
#include "tests/support/report_matching.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tests/support/program_run.hpp"

namespace bem_test {

namespace {

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Blanks, an optional minus, then ".ddddd" and an exponent "E+dd" or "E-dd".
bool is_e14_5_field(const std::string& field) {
  std::size_t i = field.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  if (field[i] == '-') ++i;
  const std::string number = field.substr(i);
  // Ten characters, as in ".15000E+01": the point at 0, digits at 1 to 5, E at 6, the sign at 7
  // and the exponent at 8 and 9.
  if (number.size() != 10 || number[0] != '.' || number[6] != 'E') return false;
  if (number[7] != '+' && number[7] != '-') return false;
  for (std::size_t d : {1, 2, 3, 4, 5, 8, 9})
    if (!is_digit(number[d])) return false;
  return true;
}

// Two blanks and an E14.5 field.
bool is_result_field(const std::string& field) {
  return field.size() == 16 && field.compare(0, 2, "  ") == 0 && is_e14_5_field(field.substr(2));
}

// Walks both lines with separate positions, as a placeholder and the 16 columns it stands for
// differ in length: "{1.5~0.001}" accepts a field reading .15000E+01. A '{' in the expected text
// always opens a placeholder, so it cannot stand for itself.
std::string line_mismatch(const std::string& actual, const std::string& expected) {
  std::size_t a = 0;
  std::size_t e = 0;
  while (e < expected.size()) {
    if (expected[e] == '{') {
      const std::size_t close = expected.find('}', e);
      const std::string placeholder = expected.substr(e + 1, close - e - 1);
      const std::size_t tilde = placeholder.find('~');
      const double value = std::strtod(placeholder.substr(0, tilde).c_str(), nullptr);
      const double tolerance = std::strtod(placeholder.substr(tilde + 1).c_str(), nullptr);
      // `a` never passes the end of the line, so substr does not throw; a line that is too short
      // gives a short field, which is refused next.
      const std::string field = actual.substr(a, 16);
      if (!is_result_field(field)) {
        return "field at column " + std::to_string(a + 1) + " is not an E14.5 field: '" + field + "'";
      }
      const double printed = std::strtod(field.c_str(), nullptr);
      if (std::fabs(printed - value) > tolerance) {
        return "field at column " + std::to_string(a + 1) + " reads " + std::to_string(printed) +
               ", exact " + std::to_string(value);
      }
      a += 16;
      e = close + 1;
    } else {
      if (a >= actual.size() || actual[a] != expected[e]) {
        return "differs at column " + std::to_string(a + 1);
      }
      ++a;
      ++e;
    }
  }
  if (a != actual.size()) return "is longer than expected";
  return "";
}

}  // namespace

std::string rule_line() { return " " + std::string(79, '*'); }

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> blocks) {
  std::vector<std::string> lines;
  for (const std::vector<std::string>& block : blocks) lines.insert(lines.end(), block.begin(), block.end());
  return lines;
}

std::string title_line(const std::string& title) {
  return title.size() >= 80 ? title.substr(0, 80) : title + std::string(80 - title.size(), ' ');
}

std::string near_field(double value, double tolerance) {
  char text[64];
  std::snprintf(text, sizeof text, "{%.9g~%.9g}", value, tolerance);
  return text;
}

// All or nothing: a line of 32 columns gives two values, but one bad field or a length that is not
// a multiple of 16 gives an empty vector, which tells the caller it is no line of results.
std::vector<double> e14_5_fields(const std::string& line) {
  std::vector<double> values;
  if (line.empty() || line.size() % 16 != 0) return values;
  for (std::size_t at = 0; at < line.size(); at += 16) {
    const std::string field = line.substr(at, 16);
    if (!is_result_field(field)) return {};
    values.push_back(std::strtod(field.c_str(), nullptr));
  }
  return values;
}

std::string report_mismatch(const std::string& report, const std::vector<std::string>& expected) {
  // Tested on the raw text because report_lines drops the line ends and would hide a missing last
  // one.
  if (report.size() < 2 || report.compare(report.size() - 2, 2, "\r\n") != 0) {
    return "the report does not end with CR LF";
  }
  return lines_mismatch(report_lines(report), expected);
}

std::string lines_mismatch(const std::vector<std::string>& lines,
                           const std::vector<std::string>& expected) {
  for (std::size_t i = 0; i < lines.size() && i < expected.size(); ++i) {
    const std::string why = line_mismatch(lines[i], expected[i]);
    if (!why.empty()) {
      return "line " + std::to_string(i + 1) + " " + why + "\n  actual:   '" + lines[i] +
             "'\n  expected: '" + expected[i] + "'";
    }
  }
  // Counted only after the common lines agree, so a missing or extra line in the middle is usually
  // reported where the text first differs.
  if (lines.size() != expected.size()) {
    return "the report has " + std::to_string(lines.size()) + " lines, expected " +
           std::to_string(expected.size());
  }
  return "";
}

}  // namespace bem_test
