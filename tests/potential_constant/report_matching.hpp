#pragma once
// Compares a report with expected lines written by hand from the layouts.  A
// line may hold placeholders {value~tolerance} for solved results: each stands
// for one field of two blanks and an E14.5 field (16 characters) whose number
// lies within the tolerance of the exact value.  Everything else must match
// byte for byte.
#include <string>
#include <vector>

namespace potential_constant_test {

// "" when the report matches, else a description of the first difference.
std::string report_mismatch(const std::string& report, const std::vector<std::string>& expected);

// The same for lines already split (for a part of a report).
std::string lines_mismatch(const std::vector<std::string>& lines,
                           const std::vector<std::string>& expected);

// One blank and 79 asterisks.
std::string rule();

}  // namespace potential_constant_test
