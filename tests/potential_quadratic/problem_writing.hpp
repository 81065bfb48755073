#pragma once
// Problem files for the quadratic program (and, for comparison, the constant
// program) on circles, with the boundary values of a harmonic potential.
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quadratic_problem {

constexpr double pi = 3.14159265358979323846;

struct Harmonic {
  std::function<double(double, double)> u;
  std::function<double(double, double)> u_x;
  std::function<double(double, double)> u_y;
};

using Point = std::pair<double, double>;

inline std::string number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.9g", v == 0.0 ? 0.0 : v);  // no "-0"
  return text;
}

// Nodes on a circle of radius r about the origin, counter-clockwise from (r, 0)
// or, for the region outside it, clockwise.
inline std::vector<Point> circle_nodes(int count, double r, bool clockwise) {
  std::vector<Point> nodes;
  for (int i = 0; i < count; ++i) {
    const double t = 2.0 * pi * i / count;
    nodes.push_back({r * std::cos(t), clockwise ? -r * std::sin(t) : r * std::sin(t)});
  }
  return nodes;
}

// Code of element e (1-based) at its local node k: 0 potential, 1 derivative.
using CodeRule = std::function<int(int e, int k)>;

// A quadratic-element problem on a circle: 2E nodes, the derivative taken along
// the circle's own normal out of the region (away from the centre inside a
// counter-clockwise circle, towards it outside a clockwise one).
inline std::string circle_problem(int element_count, double r, bool clockwise, const Harmonic& h,
                                  const CodeRule& code, const std::vector<Point>& internal) {
  const int N = 2 * element_count;
  const std::vector<Point> nodes = circle_nodes(N, r, clockwise);
  std::string text = "circle\n" + std::to_string(element_count) + " " +
                     std::to_string(internal.size()) + "\n";
  for (const Point& p : nodes) text += number(p.first) + " " + number(p.second) + "\n";
  const double sense = clockwise ? -1.0 : 1.0;
  for (int e = 1; e <= element_count; ++e) {
    for (int k = 1; k <= 3; ++k) {
      const Point& p = nodes[(2 * e + k - 3) % N];
      const int c = code(e, k);
      const double nx = sense * p.first / r, ny = sense * p.second / r;
      const double value = c == 0 ? h.u(p.first, p.second)
                                  : h.u_x(p.first, p.second) * nx + h.u_y(p.first, p.second) * ny;
      text += std::to_string(c) + " " + number(value) + (k < 3 ? "  " : "\n");
    }
  }
  for (const Point& p : internal) text += number(p.first) + " " + number(p.second) + "\n";
  return text;
}

// The constant-element problem on the polygon of the same nodes, with the
// potential prescribed at the element midpoints.
inline std::string constant_circle_problem(int node_count, double r, const Harmonic& h,
                                           const std::vector<Point>& internal) {
  const std::vector<Point> nodes = circle_nodes(node_count, r, false);
  std::string text = "circle\n" + std::to_string(node_count) + " " +
                     std::to_string(internal.size()) + "\n";
  for (const Point& p : nodes) text += number(p.first) + " " + number(p.second) + "\n";
  for (int i = 0; i < node_count; ++i) {
    const Point& a = nodes[i];
    const Point& b = nodes[(i + 1) % node_count];
    text += "0 " + number(h.u((a.first + b.first) / 2.0, (a.second + b.second) / 2.0)) + "\n";
  }
  for (const Point& p : internal) text += number(p.first) + " " + number(p.second) + "\n";
  return text;
}

}  // namespace quadratic_problem
