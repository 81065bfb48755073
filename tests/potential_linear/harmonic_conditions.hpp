#pragma once
// The boundary values of bem-potential-linear problems from a harmonic function,
// element by element, and a run of the program on a problem text.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/problem_text.hpp"
#include "tests/support/program_run.hpp"

namespace linear_test {

using bem_test::Condition;
using bem_test::Point;
using bem_test::Problem;

// A harmonic function with its gradient.
struct Harmonic {
  std::function<double(double, double)> u;
  std::function<Point(double, double)> gradient;
};

// The normal derivative of u at point p on the element from a to b, the normal
// pointing to the right of the direction from a to b.
double normal_derivative(const Harmonic& f, Point a, Point b, Point p);

// The conditions lists of every element from f, the element from point j to
// point j + 1 (the last one back to point 1): its first node's condition, then
// its second's.  A code 0 slot gets u at its node, a code 1 slot the normal
// derivative there; code_of_element(j) gives the code of both slots of element
// j (from 1).
std::vector<std::vector<Condition>> conditions_from(const Harmonic& f, const std::vector<Point>& points,
                                                    const std::function<int(int)>& code_of_element);

// The condition of slot c (from 1): slot 2j - 1 is the first node of element j,
// slot 2j its second node.
Condition& slot(Problem& problem, int c);
const Condition& slot(const Problem& problem, int c);

// Runs the program on the problem file p.dat with the report r.txt, answering
// both prompts on standard input.
bem_test::ProgramRun run_linear(const std::string& problem_file_text);

}  // namespace linear_test
