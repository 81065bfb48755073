// bem-elastic-constant run as a user runs it: the two answers on standard input,
// then the report, the console, standard error and the exit status.  The numbers
// are checked against fields with a closed-form solution.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/problem_text.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/report_matching.hpp"
#include "tests/support/report_tables.hpp"

namespace {

const std::string console_of_a_complete_run =
    "NAME OF THE INPUT FILE (MAX. 10 CHART.)\r\n"
    "NAME OF THE OUTPUT FILE (MAX.10 CHART.)\r\n"
    "Stop - Program terminated.\r\n";

bem_test::ProgramRun run_problem(const std::string& problem) {
  return bem_test::run_problem(BEM_PROGRAM, problem);
}

// A run of a problem file that must go through: the console shows the two prompts
// and the stop line, and nothing goes to standard error.
bem_test::ProgramRun run_complete(const std::string& path) {
  const std::string problem = bem_test::read_file(path);
  EXPECT_FALSE(problem.empty()) << path;
  const bem_test::ProgramRun run = run_problem(problem);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.standard_output, console_of_a_complete_run);
  EXPECT_EQ(run.standard_error, "");
  return run;
}

// The index of the line that equals text, or -1.
int find_line(const std::vector<std::string>& lines, const std::string& text) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == text) return static_cast<int>(i);
  }
  return -1;
}

struct InternalResult {
  double x, y, ux, uy, sigma_x, tau_xy, sigma_y;
};

// The two internal-point tables side by side, one result per point.
std::vector<InternalResult> internal_results(const std::string& report) {
  const bem_test::ReportTables tables = bem_test::report_tables(report);
  const bem_test::Table& u = tables.internal_displacements;
  const bem_test::Table& s = tables.internal_stresses;
  EXPECT_EQ(u.size(), s.size());
  std::vector<InternalResult> results;
  for (std::size_t k = 0; k < u.size() && k < s.size(); ++k) {
    EXPECT_EQ(u[k].size(), 4u);
    EXPECT_EQ(s[k].size(), 5u);
    if (u[k].size() != 4 || s[k].size() != 5) return {};
    results.push_back({u[k][0], u[k][1], u[k][2], u[k][3], s[k][2], s[k][3], s[k][4]});
  }
  return results;
}

// ---- uniform strain on the unit square (the example problem) ----
// u = (0.001 x + 0.0002 y, 0.0002 x - 0.0005 y), G = 1, nu = 0.3: lambda = 1.5, so
// sigma x = 0.00275, tau xy = 0.0004, sigma y = -0.00025 everywhere.
TEST(ElasticConstantRun, UniformStrainIsReproducedInside) {
  const bem_test::ProgramRun run =
      run_complete(BEM_EXAMPLES_DIR "/elastic-constant-uniform-strain.dat");
  const std::vector<InternalResult> r = internal_results(run.file("r.txt"));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].x, 0.5);
  EXPECT_EQ(r[0].y, 0.5);
  EXPECT_NEAR(r[0].ux, 0.0006, 0.03 * 0.0006);
  EXPECT_NEAR(r[0].uy, -0.00015, 0.03 * 0.00015);
  EXPECT_NEAR(r[0].sigma_x, 0.00275, 0.03 * 0.00275);
  EXPECT_NEAR(r[0].tau_xy, 0.0004, 0.03 * 0.0004);
  EXPECT_NEAR(r[0].sigma_y, -0.00025, 0.03 * 0.00025);
}

// The echo headings, as their layouts give them.
const std::vector<std::string> coordinates_heading = {
    "",
    "",
    "  COORDINATES OF THE EXTREME POINTS OF THE BOUNDARY ELEMENTS",
    "",
    "    POINT          X                  Y",
};

const std::vector<std::string> conditions_heading = {
    "",
    "",
    "  BOUNDARY CONDITIONS",
    "",
    "               PRESCRIBED VALUE               PRESCRIBED VALUE",
    "     NODE         X DIRECTION        CODE        Y DIRECTION        CODE",
};

// ---- a square plate with a square hole: two boundaries, every line of the echo ----
// The same uniform strain with G = 80000 (sigma x = 220, tau xy = 32, sigma y = -20):
// displacements prescribed on the outer boundary, tractions on the hole, and at
// node 2 the traction in x with the displacement in y.
std::vector<std::string> expected_echo() {
  const std::string title = "Uniform strain in a square plate with a square hole";
  return bem_test::joined({{
      "",
      bem_test::rule_line(),
      bem_test::title_line(title),
      "",
      "",
      " DATA",
      "",
      "  NUMBER OF BOUNDARY ELEMENTS = 16",
      "  NUMBER OF INTERNAL POINTS =  2",
      "  SHEAR MODULUS =  .8000000E+05",
      "  POISSON RATIO =  .3000000E+00",
      "  NUMBER OF DIFFERENT BOUNDARIES=  2",
      "  LAST NODES OF THESE BOUNDARIES =   12   16",
  }, coordinates_heading, {
      "       1       .0000000E+00       .0000000E+00",
      "       2       .1000000E+01       .0000000E+00",
      "       3       .2000000E+01       .0000000E+00",
      "       4       .3000000E+01       .0000000E+00",
      "       5       .3000000E+01       .1000000E+01",
      "       6       .3000000E+01       .2000000E+01",
      "       7       .3000000E+01       .3000000E+01",
      "       8       .2000000E+01       .3000000E+01",
      "       9       .1000000E+01       .3000000E+01",
      "      10       .0000000E+00       .3000000E+01",
      "      11       .0000000E+00       .2000000E+01",
      "      12       .0000000E+00       .1000000E+01",
      "      13       .1000000E+01       .1000000E+01",
      "      14       .1000000E+01       .2000000E+01",
      "      15       .2000000E+01       .2000000E+01",
      "      16       .2000000E+01       .1000000E+01",
  }, conditions_heading, {
      "       1          .5000000E-03        0          .1000000E-03        0",
      "       2         -.3200000E+02        1          .3000000E-03        0",
      "       3          .2500000E-02        0          .5000000E-03        0",
      "       4          .3100000E-02        0          .3500000E-03        0",
      "       5          .3300000E-02        0         -.1500000E-03        0",
      "       6          .3500000E-02        0         -.6500000E-03        0",
      "       7          .3100000E-02        0         -.1000000E-02        0",
      "       8          .2100000E-02        0         -.1200000E-02        0",
      "       9          .1100000E-02        0         -.1400000E-02        0",
      "      10          .5000000E-03        0         -.1250000E-02        0",
      "      11          .3000000E-03        0         -.7500000E-03        0",
      "      12          .1000000E-03        0         -.2500000E-03        0",
      "      13          .2200000E+03        1          .3200000E+02        1",
      "      14         -.3200000E+02        1          .2000000E+02        1",
      "      15         -.2200000E+03        1         -.3200000E+02        1",
      "      16          .3200000E+02        1         -.2000000E+02        1",
  }});
}

const std::vector<std::string> expected_results_heading = {
    bem_test::rule_line(),
    "",
    " RESULTS",
    "",
    "  BOUNDARY NODES",
    "",
    "      X            Y         DISPL. X     DISPL. Y    TRACTION X   TRACTION Y",
    "",
};

struct Field {
  double ux(double x, double y) const { return 0.001 * x + 0.0002 * y; }
  double uy(double x, double y) const { return 0.0002 * x - 0.0005 * y; }
  static constexpr double sigma_x = 220.0, tau_xy = 32.0, sigma_y = -20.0;
};

TEST(ElasticConstantRun, ReportOfTwoBoundaries) {
  const bem_test::ProgramRun run = run_complete(BEM_FIXTURES_DIR "/square_with_hole.dat");
  const std::string report = run.file("r.txt");
  const std::vector<std::string> lines = bem_test::report_lines(report);
  const std::vector<std::string> echo = expected_echo();
  const std::size_t node_lines = 16, internal_lines = 2;
  ASSERT_EQ(lines.size(), echo.size() + expected_results_heading.size() + node_lines +
                              2 * (5 + internal_lines) + 1);
  for (std::size_t i = 0; i < echo.size(); ++i) EXPECT_EQ(lines[i], echo[i]) << "line " << i + 1;
  for (std::size_t i = 0; i < expected_results_heading.size(); ++i) {
    EXPECT_EQ(lines[echo.size() + i], expected_results_heading[i]);
  }
  EXPECT_EQ(lines.back(), expected_results_heading.front());
  EXPECT_EQ(report.substr(report.size() - 2), "\r\n");

  // Node lines: the midpoints (the hole's last node closes on point 13), the
  // prescribed values as read, and the solved ones close to the field.
  const double node_x[16] = {0.5, 1.5, 2.5, 3, 3, 3, 2.5, 1.5, 0.5, 0, 0, 0, 1, 1.5, 2, 1.5};
  const double node_y[16] = {0, 0, 0, 0.5, 1.5, 2.5, 3, 3, 3, 2.5, 1.5, 0.5, 1.5, 2, 1.5, 1};
  // traction = sigma n with the normal out of the region, named by its direction
  // (on the hole the normal points into the hole)
  struct Traction { double tx, ty; };
  const Traction down{-Field::tau_xy, -Field::sigma_y}, right{Field::sigma_x, Field::tau_xy};
  const Traction up{Field::tau_xy, Field::sigma_y}, left{-Field::sigma_x, -Field::tau_xy};
  const Traction exact_traction[16] = {down, down, down,  right, right, right, up,   up,
                                       up,   left, left,  left,  right, down,  left, up};
  const Field field;
  const double displacement_tolerance = 0.03 * 0.0035, traction_tolerance = 0.1 * 220.0;
  const bem_test::Table nodes = bem_test::report_tables(report).nodes;
  ASSERT_EQ(nodes.size(), node_lines);
  for (std::size_t i = 0; i < node_lines; ++i) {
    const std::string& line = lines[echo.size() + expected_results_heading.size() + i];
    EXPECT_EQ(line.size(), 78u);
    const bem_test::Row& v = nodes[i];
    ASSERT_EQ(v.size(), 6u) << line;
    EXPECT_EQ(v[0], node_x[i]) << "node " << i + 1;
    EXPECT_EQ(v[1], node_y[i]) << "node " << i + 1;
    EXPECT_NEAR(v[2], field.ux(node_x[i], node_y[i]), displacement_tolerance) << "node " << i + 1;
    EXPECT_NEAR(v[3], field.uy(node_x[i], node_y[i]), displacement_tolerance) << "node " << i + 1;
    EXPECT_NEAR(v[4], exact_traction[i].tx, traction_tolerance) << "node " << i + 1;
    EXPECT_NEAR(v[5], exact_traction[i].ty, traction_tolerance) << "node " << i + 1;
  }
  // node 2: the prescribed x traction and y displacement come back as given
  EXPECT_EQ(nodes[1][4], -32.0);
  EXPECT_EQ(nodes[1][3], 0.0003);

  const std::size_t tables = echo.size() + expected_results_heading.size() + node_lines;
  const std::vector<std::string> displacement_heading = {
      "", "", "  INTERNAL POINTS DISPLACEMENTS", "",
      "        X               Y          DISPLACEMENT X     DISPLACEMENT Y"};
  const std::vector<std::string> stress_heading = {
      "", "", "  INTERNAL POINTS STRESSES", "",
      "        X               Y            SIGMA X          TAU XY         SIGMA Y"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(lines[tables + i], displacement_heading[i]);
    EXPECT_EQ(lines[tables + 5 + internal_lines + i], stress_heading[i]);
  }
  EXPECT_EQ(lines[tables + 5].substr(0, 32), "    .1500000E+01    .5000000E+00");
  EXPECT_EQ(lines[tables + 5 + 1].substr(0, 32), "    .2500000E+01    .1500000E+01");
  const std::vector<InternalResult> r = internal_results(report);
  ASSERT_EQ(r.size(), 2u);
  for (const InternalResult& p : r) {
    EXPECT_NEAR(p.ux, field.ux(p.x, p.y), displacement_tolerance);
    EXPECT_NEAR(p.uy, field.uy(p.x, p.y), displacement_tolerance);
    EXPECT_NEAR(p.sigma_x, Field::sigma_x, 0.2 * 220.0);
    EXPECT_NEAR(p.tau_xy, Field::tau_xy, 0.2 * 220.0);
    EXPECT_NEAR(p.sigma_y, Field::sigma_y, 0.2 * 220.0);
  }
}

// ---- a singular system: its message stands in the report, and the run goes on ----
// A square of side 1e-7 with every displacement given: after the scaling by G every
// entry of column 1 is about J (1.8 ln(1/r) + 1) / (8 pi 0.7) < 2e-7 (J = 5e-8), below
// the pivot tolerance 1e-6, so the first step finds no pivot.  The given values are
// all zero, so the right-hand side H u is zero and every reported value is 0.
TEST(ElasticConstantRun, SingularSystemIsReportedBetweenEchoAndResults) {
  const std::string problem =
      "Tiny plate\n"
      "4 0 -1 0 0 0 0 0 1.0 0.3\n"
      "0 0  1e-7 0  1e-7 1e-7  0 1e-7\n"
      "0 0.0 0 0.0\n"
      "-1 0.0 0 0.0\n"  // a code below 0 counts as a given displacement
      "0 0.0 10 0.0\n"  // codes beyond one column are echoed as an asterisk
      "0 0.0 0 0.0\n";
  const bem_test::ProgramRun run = run_problem(problem);
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  EXPECT_EQ(run.standard_output, console_of_a_complete_run);
  EXPECT_EQ(run.standard_error, "");
  const std::string rule = bem_test::rule_line();
  const std::string zero_value = "  .0000000E+00", zero_result = "   .00000E+00";
  const std::string gap(8, ' ');
  const auto condition_line = [&](const char* node, char x_code, char y_code) {
    return std::string("       ") + node + gap + zero_value + gap + x_code + gap + zero_value +
           gap + y_code;
  };
  std::vector<std::string> expected = bem_test::joined({{
      "",
      rule,
      bem_test::title_line("Tiny plate"),
      "",
      "",
      " DATA",
      "",
      "  NUMBER OF BOUNDARY ELEMENTS =  4",
      "  NUMBER OF INTERNAL POINTS =  0",
      "  SHEAR MODULUS =  .1000000E+01",
      "  POISSON RATIO =  .3000000E+00",
      // a boundary count below 1 writes no boundary lines
  }, coordinates_heading, {
      "       1       .0000000E+00       .0000000E+00",
      "       2       .1000000E-06       .0000000E+00",
      "       3       .1000000E-06       .1000000E-06",
      "       4       .0000000E+00       .1000000E-06",
  }, conditions_heading, {
      condition_line("1", '0', '0'),
      condition_line("2", '*', '0'),
      condition_line("3", '0', '*'),
      condition_line("4", '0', '0'),
      " **** SINGULARITY IN ROW    1",
  }});
  expected.insert(expected.end(), expected_results_heading.begin(), expected_results_heading.end());
  const std::string zeros = zero_result + zero_result + zero_result + zero_result;
  expected.push_back("   .50000E-07" + zero_result + zeros);
  expected.push_back("   .10000E-06   .50000E-07" + zeros);
  expected.push_back("   .50000E-07   .10000E-06" + zeros);
  expected.push_back(zero_result + "   .50000E-07" + zeros);
  expected.push_back(rule);
  std::string expected_report;
  for (const std::string& line : expected) expected_report += line + "\r\n";
  EXPECT_EQ(run.file("r.txt"), expected_report);
}

// ---- thick cylinder under internal pressure, outer boundary and hole ----
// Inner radius a = 1, outer b = 3, pressure p = 1, G = 1, nu = 0.3 (plane strain):
// sigma r = A - B / r^2, sigma theta = A + B / r^2 with A = p a^2 / (b^2 - a^2),
// B = A b^2, and u r = ((1 - 2 nu) A r + B / r) / (2 G).  The outer boundary
// (counter-clockwise) carries the exact displacements, the hole (clockwise) the
// exact tractions, both at the element midpoints.
struct Cylinder {
  double a = 1, b = 3, p = 1, shear_modulus = 1, nu = 0.3;
  double big_a() const { return p * a * a / (b * b - a * a); }
  double big_b() const { return big_a() * b * b; }
  void displacement(double x, double y, double& ux, double& uy) const {
    const double r = std::hypot(x, y);
    const double ur = ((1 - 2 * nu) * big_a() * r + big_b() / r) / (2 * shear_modulus);
    ux = ur * x / r;
    uy = ur * y / r;
  }
  void stress(double x, double y, double& sx, double& txy, double& sy) const {
    const double r = std::hypot(x, y), c = x / r, s = y / r;
    const double sr = big_a() - big_b() / (r * r), st = big_a() + big_b() / (r * r);
    sx = sr * c * c + st * s * s;
    txy = (sr - st) * c * s;
    sy = sr * s * s + st * c * c;
  }
};

std::string cylinder_problem(const Cylinder& c, int outer, int inner) {
  bem_test::Problem problem;
  problem.title = "Thick cylinder under internal pressure";
  problem.points = bem_test::circle_points(c.b, outer);
  const std::vector<bem_test::Point> hole = bem_test::circle_points(c.a, inner, true);
  problem.points.insert(problem.points.end(), hole.begin(), hole.end());
  const int n = outer + inner;
  problem.last_nodes = {outer, n};
  problem.shear_modulus = c.shear_modulus;
  problem.poisson_ratio = c.nu;
  const std::vector<bem_test::Point>& p = problem.points;
  for (int i = 0; i < n; ++i) {
    const int j = i < outer ? (i + 1) % outer : outer + (i - outer + 1) % inner;
    const double xm = (p[i].x + p[j].x) / 2, ym = (p[i].y + p[j].y) / 2;
    if (i < outer) {
      double ux, uy;
      c.displacement(xm, ym, ux, uy);
      problem.conditions.push_back({{0, ux}, {0, uy}});
    } else {
      const double length = std::hypot(p[j].x - p[i].x, p[j].y - p[i].y);
      const double nx = (p[j].y - p[i].y) / length, ny = (p[i].x - p[j].x) / length;
      double sx, txy, sy;
      c.stress(xm, ym, sx, txy, sy);
      problem.conditions.push_back({{1, sx * nx + txy * ny}, {1, txy * nx + sy * ny}});
    }
  }
  problem.internal_points = {{2.0, 0.0}, {0.0, 2.0}, {1.6180340, 1.1755705}};
  return bem_test::elastic_constant_file(problem);
}

// The largest errors at the three internal points of a cylinder report: of the
// displacement relative to its magnitude, of the stresses relative to the pressure.
struct CylinderErrors {
  double displacement = 0, stress = 0;
};

CylinderErrors cylinder_errors(const Cylinder& c, const std::string& report) {
  const std::vector<InternalResult> r = internal_results(report);
  EXPECT_EQ(r.size(), 3u);
  CylinderErrors e;
  for (const InternalResult& point : r) {
    double ux, uy, sx, txy, sy;
    c.displacement(point.x, point.y, ux, uy);
    c.stress(point.x, point.y, sx, txy, sy);
    const double u_scale = std::hypot(ux, uy);
    e.displacement = std::max({e.displacement, std::fabs(point.ux - ux) / u_scale,
                               std::fabs(point.uy - uy) / u_scale});
    e.stress = std::max({e.stress, std::fabs(point.sigma_x - sx) / c.p,
                         std::fabs(point.tau_xy - txy) / c.p, std::fabs(point.sigma_y - sy) / c.p});
  }
  return e;
}

TEST(ElasticConstantRun, ThickCylinderConvergesToTheClosedForm) {
  const Cylinder c;
  const int meshes[3][2] = {{16, 8}, {24, 12}, {32, 16}};
  CylinderErrors previous{1e30, 1e30};
  for (const auto& mesh : meshes) {
    const bem_test::ProgramRun run = run_problem(cylinder_problem(c, mesh[0], mesh[1]));
    ASSERT_EQ(run.exit_status, 0) << run.standard_error;
    const CylinderErrors e = cylinder_errors(c, run.file("r.txt"));
    EXPECT_LT(e.displacement, previous.displacement) << mesh[0] << " + " << mesh[1];
    EXPECT_LT(e.stress, previous.stress) << mesh[0] << " + " << mesh[1];
    previous = e;
  }
  // the finest mesh: 48 elements
  EXPECT_LT(previous.displacement, 0.04);
  EXPECT_LT(previous.stress, 0.04);
}

TEST(ElasticConstantRun, ThickCylinderExampleIsCloseToTheClosedForm) {
  // the example file holds the finest mesh above, its values written to 7 digits
  const bem_test::ProgramRun run =
      run_complete(BEM_EXAMPLES_DIR "/elastic-constant-thick-cylinder.dat");
  const CylinderErrors e = cylinder_errors(Cylinder(), run.file("r.txt"));
  EXPECT_LT(e.displacement, 0.04);
  EXPECT_LT(e.stress, 0.04);
}

// ---- five boundaries: a plate with four square holes under the uniform strain ----
// The outer square 0..6 with four elements a side (counter-clockwise) and four
// holes of side 1 with two elements a side (clockwise), last nodes 16, 24, 32, 40, 48:
// the field's displacements on the outer boundary, its tractions on the holes.
TEST(ElasticConstantRun, FiveBoundariesEachCloseOnTheirOwnFirstPoint) {
  bem_test::Problem problem;
  problem.title = "Plate with four holes";
  problem.points = bem_test::square_points(0, 0, 6, 4);
  const double centres[4][2] = {{1.5, 1.5}, {4.5, 1.5}, {4.5, 4.5}, {1.5, 4.5}};
  // clockwise from the lower left corner
  const double turn[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}};
  for (const auto& centre : centres) {
    for (const auto& corner : turn)
      problem.points.push_back({centre[0] + 0.5 * corner[0], centre[1] + 0.5 * corner[1]});
  }
  problem.last_nodes = {16, 24, 32, 40, 48};
  problem.shear_modulus = 80000.0;
  const std::vector<bem_test::Point>& p = problem.points;
  const Field field;
  std::vector<double> node_x, node_y;
  for (int i = 0; i < 48; ++i) {
    // the end of element i + 1: the first point of its boundary after the last element
    int first = 0, j = i + 1;
    for (const int last : problem.last_nodes) {
      if (i + 1 == last) j = first;
      if (i + 1 <= last) break;
      first = last;
    }
    node_x.push_back((p[i].x + p[j].x) / 2);
    node_y.push_back((p[i].y + p[j].y) / 2);
    if (i < 16) {
      problem.conditions.push_back(
          {{0, field.ux(node_x[i], node_y[i])}, {0, field.uy(node_x[i], node_y[i])}});
    } else {
      const double nx = 2 * (p[j].y - p[i].y), ny = 2 * (p[i].x - p[j].x);  // elements 0.5 long
      problem.conditions.push_back({{1, Field::sigma_x * nx + Field::tau_xy * ny},
                                    {1, Field::tau_xy * nx + Field::sigma_y * ny}});
    }
  }
  problem.internal_points = {{3, 3}, {3, 1.5}, {1.5, 3}};
  const bem_test::ProgramRun run = run_problem(bem_test::elastic_constant_file(problem));
  ASSERT_EQ(run.exit_status, 0) << run.standard_error;
  const std::vector<std::string> lines = bem_test::report_lines(run.file("r.txt"));
  EXPECT_NE(find_line(lines, "  LAST NODES OF THESE BOUNDARIES =   16   24   32   40   48"), -1);
  const bem_test::Table nodes = bem_test::report_tables(run.file("r.txt")).nodes;
  ASSERT_EQ(nodes.size(), 48u);
  for (int i = 0; i < 48; ++i) {
    const bem_test::Row& v = nodes[i];
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0], node_x[i]) << "node " << i + 1;
    EXPECT_EQ(v[1], node_y[i]) << "node " << i + 1;
  }
  const std::vector<InternalResult> r = internal_results(run.file("r.txt"));
  ASSERT_EQ(r.size(), 3u);
  for (const InternalResult& p : r) {
    EXPECT_NEAR(p.ux, field.ux(p.x, p.y), 0.02 * 0.0072) << p.x << ", " << p.y;
    EXPECT_NEAR(p.uy, field.uy(p.x, p.y), 0.02 * 0.0072) << p.x << ", " << p.y;
    EXPECT_NEAR(p.sigma_x, Field::sigma_x, 0.05 * 220.0) << p.x << ", " << p.y;
    EXPECT_NEAR(p.tau_xy, Field::tau_xy, 0.05 * 220.0) << p.x << ", " << p.y;
    EXPECT_NEAR(p.sigma_y, Field::sigma_y, 0.05 * 220.0) << p.x << ", " << p.y;
  }
}

// ---- the boundary list of one boundary, and degenerate data ----
std::string small_problem(const std::string& counts, const std::string& points,
                          const std::string& internal = "") {
  std::string text = "Small plate\n" + counts + "\n" + points + "\n";
  for (int i = 0; i < 4; ++i) text += "0 0.0 0 0.0\n";
  return text + internal;
}

const std::string unit_square = "0 0  1 0  1 1  0 1";

TEST(ElasticConstantRun, BoundaryListIsUnusedForOneBoundary) {
  // with one boundary the last nodes are placeholders, whatever they hold
  const bem_test::ProgramRun run =
      run_problem(small_problem("4 0 1 99 -7 0 0 0 1.0 0.3", unit_square));
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  const std::vector<std::string> lines = bem_test::report_lines(run.file("r.txt"));
  EXPECT_NE(find_line(lines, "  NUMBER OF DIFFERENT BOUNDARIES=  1"), -1);
  EXPECT_NE(find_line(lines, "  LAST NODES OF THESE BOUNDARIES =   99"), -1);
}

TEST(ElasticConstantRun, DegenerateDataEndsTheRun) {
  struct Case {
    const char* what;
    std::string counts, points, internal;
    int exit_status;
    const char* diagnostic;
  };
  const Case cases[] = {
      {"zero-length first element", "4 0 0 0 0 0 0 0 1.0 0.3", "0 0  0 0  1 1  0 1", "", 1,
       "M6202"},
      {"zero-length later element", "4 0 0 0 0 0 0 0 1.0 0.3", "0 0  1 0  1 0  0 1", "", 129,
       "M6101"},
      {"shear modulus 0", "4 0 0 0 0 0 0 0 0.0 0.3", unit_square, "", 131, "M6103"},
      {"Poisson's ratio 1", "4 0 0 0 0 0 0 0 1.0 1.0", unit_square, "", 131, "M6103"},
      // the first Gauss point of the element from (-1, 0) to (1, 0)
      {"internal point on a Gauss point", "4 1 0 0 0 0 0 0 1.0 0.3", "-1 0  1 0  1 2  -1 2",
       "0.861136317 0\n", 129, "M6101"},
  };
  for (const Case& c : cases) {
    const bem_test::ProgramRun run = run_problem(small_problem(c.counts, c.points, c.internal));
    EXPECT_EQ(run.exit_status, c.exit_status) << c.what;
    EXPECT_NE(run.standard_error.find(c.diagnostic), std::string::npos)
        << c.what << ": " << run.standard_error;
    // the data echo is complete and kept
    const std::vector<std::string> lines = bem_test::report_lines(run.file("r.txt"));
    EXPECT_NE(find_line(lines, "  BOUNDARY CONDITIONS"), -1) << c.what;
    EXPECT_EQ(find_line(lines, " RESULTS"), -1) << c.what;
  }
}

TEST(ElasticConstantRun, NoInternalPoints) {
  // the problem file may end after the last conditions; the results are the node table only
  const bem_test::ProgramRun run =
      run_problem(small_problem("4 0 0 0 0 0 0 0 1.0 0.3", unit_square));
  EXPECT_EQ(run.exit_status, 0) << run.standard_error;
  const std::vector<std::string> lines = bem_test::report_lines(run.file("r.txt"));
  const int results = find_line(lines, " RESULTS");
  ASSERT_NE(results, -1);
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(results + 6 + 4 + 1));
  EXPECT_EQ(lines.back(), expected_results_heading.front());
}

}  // namespace
