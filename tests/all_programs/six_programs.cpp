/*
 * Holds the table over which the suites for all programs are instantiated; a suite takes a row as
 * its parameter, runs the row's path on the text from example_problem() and labels the case with
 * test_name().
 */
#include "tests/all_programs/six_programs.hpp"

#include <cctype>

#include "tests/support/program_run.hpp"

namespace all_programs {

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

const std::vector<Program>& six_programs() {
  static const std::vector<Program> programs = {
      {"bem-potential-constant", BEM_POTENTIAL_CONSTANT, "potential-constant-square.dat"},
      {"bem-potential-constant-multi", BEM_POTENTIAL_CONSTANT_MULTI,
       "potential-constant-multi-annulus.dat"},
      {"bem-potential-linear", BEM_POTENTIAL_LINEAR, "potential-linear-corner.dat"},
      {"bem-potential-quadratic", BEM_POTENTIAL_QUADRATIC, "potential-quadratic-circle.dat"},
      {"bem-elastic-constant", BEM_ELASTIC_CONSTANT, "elastic-constant-thick-cylinder.dat"},
      {"bem-elastic-quadratic", BEM_ELASTIC_QUADRATIC, "elastic-quadratic-hole.dat"},
  };
  return programs;
}

std::string example_problem(const Program& program) {
  return bem_test::read_file(std::string(BEM_EXAMPLES) + "/" + program.example);
}

std::string test_name(const Program& program) {
  const std::string full = program.name;
  std::string name;
  bool word_start = true;
  // Starts after the first hyphen, which drops "bem"; without a hyphen npos + 1 wraps to 0 and the
  // whole name is used. The other hyphens go because googletest does not accept them in test
  // names.
  for (char c : full.substr(full.find('-') + 1)) {
    if (c == '-') {
      word_start = true;
      continue;
    }
    name += word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    word_start = false;
  }
  return name;
}

}  // namespace all_programs
