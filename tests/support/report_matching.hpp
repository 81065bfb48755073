#pragma once
// Compares a report with expected lines written by hand from the layouts, and
// gives the pieces such lines are made of.  A line may hold placeholders
// {value~tolerance} for solved results: each stands for one field of two
// blanks and an E14.5 field (16 characters) whose number lies within the
// tolerance of the exact value.  Everything else must match byte for byte.
#include <initializer_list>
#include <string>
#include <vector>

namespace bem_test {

// "" when the report matches, else a description of the first difference.
std::string report_mismatch(const std::string& report, const std::vector<std::string>& expected);

// The same for lines already split (for a part of a report).
std::string lines_mismatch(const std::vector<std::string>& lines,
                           const std::vector<std::string>& expected);

// The placeholder for a field within `tolerance` of `value`.
std::string near_field(double value, double tolerance);

// The numbers of a line made of fields of two blanks and an E14.5 field; empty
// when the line is not such a line.
std::vector<double> e14_5_fields(const std::string& line);

// One blank and 79 asterisks: the rule line that opens and closes every report.
std::string rule_line();

// Expected lines put together from blocks (headings, tables), in order.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> blocks);

// A title as the echo shows it: padded with blanks, or cut, to 80 characters.
std::string title_line(const std::string& title);

}  // namespace bem_test
