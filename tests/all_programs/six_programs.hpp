#pragma once
// The six programs, each with an example problem that it solves.
#include <ostream>
#include <string>
#include <vector>

namespace all_programs {

struct Program {
  const char* name;     // the deliverable, also the name of its test cases
  const char* path;     // the built executable
  const char* example;  // a file of examples/ that the program solves
};

void PrintTo(const Program& program, std::ostream* out);

const std::vector<Program>& six_programs();

// The content of the program's example problem.
std::string example_problem(const Program& program);

// A test name from the program's name: bem-potential-constant gives PotentialConstant.
std::string test_name(const Program& program);

}  // namespace all_programs
