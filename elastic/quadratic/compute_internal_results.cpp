/*
 * Turns the solved system into boundary values and then into displacements and stresses at the
 * internal points. The reordering comes first because the sums read displacement and traction as
 * true boundary values, not as the mixed unknowns left by the solve. Each point then gathers,
 * element by element, kernel block times traction minus kernel block times displacement, building
 * up the results in the caller's arrays.
 */
#include "elastic/quadratic/compute_internal_results.hpp"

#include "common/numerics/arithmetic.hpp"
#include "elastic/quadratic/element_blocks.hpp"
#include "elastic/quadratic/integrate_element.hpp"
#include "elastic/quadratic/integrate_stress_kernels.hpp"
#include "elastic/quadratic/prescribed_displacement_rule.hpp"
#include "elastic/quadratic/run_parameters.hpp"

namespace elastic_quadratic {

using bem_common::extended;

// Exchanges values in place, so it must run once per solve: a second run would swap the prescribed
// slots again, with another factor mu.
void reorder_boundary_values(float* displacement, float* traction,
                             const std::int32_t* boundary_code, std::int32_t element_count,
                             float mu) {
  for_each_prescribed_displacement(
      element_count, boundary_code, [&](const bem_common::ColumnStep& step) {
        const std::int32_t v = step.slot;
        // When a slot shares its unknown with an earlier one, displacement already holds the
        // prescribed value, so the traction is copied from the first slot instead of being scaled
        // again.
        if (step.kind == bem_common::ColumnStep::Kind::merge) {
          // The side met first has been put back already.
          traction[v] = traction[step.first_slot];
        } else {
          const std::int32_t s = step.node;
          // Held aside because the next line overwrites its source. The unknown was solved as
          // traction over mu, so 0.002 with mu = 80000 becomes a traction of about 160.
          const float solved_traction = (extended)displacement[s] * mu;
          displacement[s] = traction[v];
          traction[v] = solved_traction;
        }
      });
}

namespace {

void add_element_contributions(std::int32_t k, std::int32_t e, std::int32_t element_count,
                               const float* displacement, const float* traction,
                               const ElementBlock& element_g, const ElementBlock& element_h,
                               const StressBlock& element_d, const StressBlock& element_s,
                               float* internal_stress, float* internal_displacement) {
  const auto add = [](float& sum, extended difference) { sum = (extended)sum + difference; };
  for (std::int32_t j = 1; j <= 6; ++j) {
    const float p = traction[6 * (e - 1) + j];
    // Tractions are stored per element, displacements per node. For e = 2 the six values use
    // traction slots 7 to 12 but displacement slots 5 to 10; with three elements, slots 13 and 14
    // of the last one wrap to 1 and 2.
    std::int32_t h = 4 * e + j - 4;
    if (h > 4 * element_count) h = j - 4;  // the last element's third node is node 1
    const float u = displacement[h];
    add(internal_stress[3 * k - 2],
        (extended)element_d(sigma_x, j) * p - (extended)element_s(sigma_x, j) * u);
    add(internal_stress[3 * k - 1],
        (extended)element_d(tau_xy, j) * p - (extended)element_s(tau_xy, j) * u);
    add(internal_stress[3 * k],
        (extended)element_d(sigma_y, j) * p - (extended)element_s(sigma_y, j) * u);
    add(internal_displacement[2 * k - 1],
        (extended)p * element_g(1, j) - (extended)u * element_h(1, j));
    add(internal_displacement[2 * k],
        (extended)p * element_g(2, j) - (extended)u * element_h(2, j));
  }
}

}  // namespace

void compute_internal_results(float* displacement, float* traction,
                              const std::int32_t* boundary_code, const float* internal_x,
                              const float* internal_y, const float* node_x, const float* node_y,
                              float* internal_stress, float* internal_displacement) {
  const std::int32_t element_count = run_parameters.node_count / 2;
  reorder_boundary_values(displacement, traction, boundary_code, element_count,
                          run_parameters.shear_modulus);
  const std::int32_t point_count = run_parameters.internal_point_count;
  // Leaving only after the reordering keeps the boundary values right in a run without internal
  // points.
  if (point_count == 0) return;
  const elastic_kernels::Material material{run_parameters.shear_modulus,
                                           run_parameters.poisson_ratio};
  for (std::int32_t k = 1; k <= point_count; ++k) {
    internal_stress[3 * k - 2] = 0.0f;
    internal_stress[3 * k - 1] = 0.0f;
    internal_stress[3 * k] = 0.0f;
    internal_displacement[2 * k - 1] = 0.0f;
    internal_displacement[2 * k] = 0.0f;
    for (std::int32_t e = 1; e <= element_count; ++e) {
      const float x1 = node_x[2 * e - 1], y1 = node_y[2 * e - 1];
      const float x2 = node_x[2 * e], y2 = node_y[2 * e];
      // For the last element this reads slot node_count + 1, which assemble_system fills with node
      // 1, so coordinates need no wrap, unlike the displacements.
      const float x3 = node_x[2 * e + 1], y3 = node_y[2 * e + 1];
      ElementBlock element_h;
      ElementBlock element_g;
      integrate_element(internal_x[k], internal_y[k], x1, y1, x2, y2, x3, y3, element_h,
                        element_g, material);
      StressBlock element_d;
      StressBlock element_s;
      integrate_stress_kernels(internal_x[k], internal_y[k], x1, y1, x2, y2, x3, y3, element_d,
                               element_s, material);
      add_element_contributions(k, e, element_count, displacement, traction, element_g,
                                element_h, element_d, element_s, internal_stress,
                                internal_displacement);
    }
  }
}

}  // namespace elastic_quadratic
