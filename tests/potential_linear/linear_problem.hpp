#pragma once
// Problem files for bem-potential-linear built from a polygon and a harmonic
// function, a run of the program on them, and the numbers of its report.
#include <functional>
#include <string>
#include <vector>

#include "tests/support/program_run.hpp"
#include "tests/support/report_tables.hpp"

namespace linear_test {

struct Point {
  double x, y;
};

struct NodeCondition {
  int code;     // 0: potential prescribed, 1: derivative prescribed
  float value;
};

struct LinearProblem {
  std::string title = "linear-element test problem";
  std::vector<Point> points;                       // node j = points[j - 1]
  std::vector<NodeCondition> conditions;           // slot c = conditions[c - 1], 2 per element
  std::vector<Point> internal_points;
};

// The problem file: every real written with nine significant digits, so that it
// reads back as the same 32-bit value.
std::string problem_text(const LinearProblem& problem);

// A harmonic function with its gradient.
struct Harmonic {
  std::function<double(double, double)> u;
  std::function<Point(double, double)> gradient;
};

// The normal derivative of u at point p on the element from a to b, the normal
// pointing to the right of the direction from a to b.
double normal_derivative(const Harmonic& f, Point a, Point b, Point p);

// Conditions for every element from f: code 0 slots get u at their node,
// code 1 slots the normal derivative there.  code_of_element(j) gives the code
// of both slots of element j (1-based).
std::vector<NodeCondition> conditions_from(const Harmonic& f, const std::vector<Point>& points,
                                           const std::function<int(int)>& code_of_element);

// The square [x0, x0 + side] x [y0, y0 + side] counter-clockwise from its lower
// left corner, `per_side` elements on each side.
std::vector<Point> square(double x0, double y0, double side, int per_side);
// A regular polygon inscribed in the circle of the given radius about the origin,
// counter-clockwise from (radius, 0) (clockwise when `clockwise`).
std::vector<Point> circle(double radius, int count, bool clockwise = false);

// Runs the program on the problem file p.dat with the report r.txt, answering
// both prompts on standard input.
bem_test::ProgramRun run_linear(const std::string& problem_file_text);

}  // namespace linear_test
