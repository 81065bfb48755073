// The internal displacements and stresses from exact boundary values: with the
// displacements and tractions of an exact solution at every node, the boundary
// integrals give the solution at the internal points (Somigliana's identity).
// This checks the regular kernels and the stress kernels on curved elements.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "elastic/quadratic/compute_internal_results.hpp"
#include "elastic/quadratic/run_parameters.hpp"
#include "tests/elastic_quadratic/circle_problems.hpp"

namespace elastic_quadratic {
namespace {

using elastic_quadratic_test::Point;

// Each case carries a closed-form solution that serves twice: sampled at the nodes of a circle of
// radius 2 it fills the boundary arrays, and evaluated at the internal points it gives the
// expected values. Between the two, the test sets the shared run_parameters and calls
// compute_internal_results once.
struct ExactSolution {
  const char* name;
  bool clockwise;  // the region outside the circle
  std::function<std::array<double, 2>(Point)> displacement;
  // Ordered xx, xy, yy: the middle value enters both traction components.
  std::function<std::array<double, 3>(Point)> stress;
  // At most 20, the room in the internal arrays, and off the circle on the region's side.
  std::vector<Point> points;
};

const elastic_quadratic_test::LinearField uniform_strain{0.1, 0.02, 0.01, -0.05, 0.03, -0.01,
                                                        1.0, 0.25};
const elastic_quadratic_test::PressurisedHole hole{2.0, 1.0, 1.0};

class SomiglianaIdentity : public testing::TestWithParam<ExactSolution> {};

TEST_P(SomiglianaIdentity, ReproducesTheSolutionInside) {
  const ExactSolution& s = GetParam();
  // Neighbouring elements share an end node, so each adds two nodes.
  const std::int32_t elements = 12, n = 2 * elements;
  const double radius = 2.0;
  // Shared state that the computation reads, so it is set before the call.
  run_parameters.node_count = n;
  run_parameters.shear_modulus = 1.0f;
  run_parameters.poisson_ratio = 0.25f;
  run_parameters.internal_point_count = static_cast<std::int32_t>(s.points.size());

  // Index 0 is unused. The sizes allow 25 elements: 50 nodes plus the closing one, 100
  // displacements, 150 tractions.
  float node_x[52], node_y[52], displacement[101], traction[151];
  std::vector<std::int32_t> code(151, 1);  // nothing to reorder
  const std::vector<Point> circle = bem_test::circle_points(radius, n, s.clockwise);
  for (std::int32_t i = 1; i <= n; ++i) {
    node_x[i] = static_cast<float>(circle[i - 1].x);
    node_y[i] = static_cast<float>(circle[i - 1].y);
    // Evaluated at the rounded float node, so the values match the geometry passed on.
    const std::array<double, 2> u = s.displacement({node_x[i], node_y[i]});
    displacement[2 * i - 1] = static_cast<float>(u[0]);
    displacement[2 * i] = static_cast<float>(u[1]);
  }
  // The last element ends at node 2 * 12 - 2 + 3 = 25, which must repeat node 1 before the
  // tractions are computed.
  node_x[n + 1] = node_x[1];
  node_y[n + 1] = node_y[1];
  // With the region outside the circle, its outward normal points to the centre.
  const double outward = s.clockwise ? -1.0 : 1.0;
  for (std::int32_t e = 1; e <= elements; ++e)
    for (std::int32_t k = 1; k <= 3; ++k) {
      const std::int32_t node = 2 * e - 2 + k;
      const Point p{node_x[node], node_y[node]};
      const Point normal{outward * p.x / radius, outward * p.y / radius};
      const std::array<double, 3> sigma = s.stress(p);
      // Tractions are stored by element, so a shared node appears twice: node 3 fills 5 and 6 for
      // element 1, then 7 and 8 for element 2.
      traction[6 * (e - 1) + 2 * k - 1] = static_cast<float>(sigma[0] * normal.x + sigma[1] * normal.y);
      traction[6 * (e - 1) + 2 * k] = static_cast<float>(sigma[1] * normal.x + sigma[2] * normal.y);
    }
  float internal_x[21], internal_y[21], internal_stress[61], internal_displacement[41];
  for (std::size_t k = 0; k < s.points.size(); ++k) {
    internal_x[k + 1] = static_cast<float>(s.points[k].x);
    internal_y[k + 1] = static_cast<float>(s.points[k].y);
  }
  compute_internal_results(displacement, traction, code.data(), internal_x, internal_y, node_x,
                           node_y, internal_stress, internal_displacement);

  for (std::size_t k = 1; k <= s.points.size(); ++k) {
    const std::array<double, 2> u = s.displacement(s.points[k - 1]);
    const std::array<double, 3> sigma = s.stress(s.points[k - 1]);
    // Errors are measured against the whole vector, so a component near zero is not held to its
    // own size; a point with no displacement at all would leave no tolerance.
    const double u_scale = std::hypot(u[0], u[1]);
    const double s_scale = std::fmax(std::fabs(sigma[0]), std::fmax(std::fabs(sigma[1]), std::fabs(sigma[2])));
    EXPECT_NEAR(internal_displacement[2 * k - 1], u[0], 2e-3 * u_scale) << "point " << k;
    EXPECT_NEAR(internal_displacement[2 * k], u[1], 2e-3 * u_scale) << "point " << k;
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(internal_stress[3 * k - 2 + c], sigma[c], 5e-3 * s_scale)
          << "point " << k << " component " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(
    InsideAndOutside, SomiglianaIdentity,
    testing::Values(
        ExactSolution{"uniform_strain_in_a_disc", false,
                      [](Point p) { return uniform_strain.displacement(p); },
                      [](Point) { return uniform_strain.stress(); },
                      {{0.0, 0.0}, {0.7, -0.4}, {-1.0, 0.9}, {1.2, 1.0}}},
        ExactSolution{"pressurised_hole", true, [](Point p) { return hole.displacement(p); },
                      [](Point p) { return hole.stress(p); },
                      {{3.0, 0.0}, {0.0, -4.0}, {2.5, 2.5}, {-6.0, 1.0}}}),
    [](const testing::TestParamInfo<ExactSolution>& info) { return info.param.name; });

}  // namespace
}  // namespace elastic_quadratic
