#pragma once
// The frame's table of a constant-element potential program: the arrays of the
// run, held in static storage, and the program's routines bound to them.
#include <cstdint>

#include "potential/constant/run_parameters.hpp"

namespace potential_constant {

// Every array is indexed from 1 (slot 0 unused); the extreme points have one slot
// more than the elements, for the point that closes the boundary.
struct ProblemArrays {
  float extreme_x[max_elements + 2];
  float extreme_y[max_elements + 2];
  float node_x[max_elements + 1];
  float node_y[max_elements + 1];
  std::int32_t boundary_code[max_elements + 1];
  float potential[max_elements + 1];
  float potential_derivative[max_elements + 1];
  float internal_x[max_internal_points + 1];
  float internal_y[max_internal_points + 1];
  float internal_potential[max_internal_points + 1];
  float g_matrix[max_elements * max_elements];
  float h_matrix[max_elements * max_elements];
};

// The three routines in which the two programs differ.
struct ProgramRoutines {
  void (*read_problem)(float* internal_x, float* internal_y, float* extreme_x, float* extreme_y,
                       std::int32_t* boundary_code, float* potential);
  void (*assemble_system)(float* extreme_x, float* extreme_y, float* node_x, float* node_y,
                          float* g_matrix, float* h_matrix, const float* potential,
                          float* potential_derivative, const std::int32_t* boundary_code,
                          const std::int32_t& leading_dimension);
  void (*compute_internal_potentials)(float* potential, float* potential_derivative,
                                      const std::int32_t* boundary_code, const float* internal_x,
                                      const float* internal_y, const float* extreme_x,
                                      const float* extreme_y, float* internal_potential);
};

// The fields of the program's run parameters that the shared steps use.
struct RunCounts {
  std::int32_t& node_count;
  std::int32_t& internal_point_count;
  std::int32_t& input_unit;
  std::int32_t& output_unit;
};

// Runs the frame with the program's routines bound to the arrays; never returns.
[[noreturn]] void run_constant_element_analysis(ProblemArrays& arrays, const RunCounts& counts,
                                                const ProgramRoutines& routines);

}  // namespace potential_constant
