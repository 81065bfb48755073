/*
 * Reads the problem in file order: title, counts and material, node coordinates, boundary
 * conditions, internal points. Everything except the internal points is echoed to the report along
 * the way. The counts are checked before any array is filled, since they bound the loops and reads
 * that follow. Sizes and material go into run_parameters, while the data per node, element value
 * and point go into the caller's arrays, which start at index 1.
 */
#include "elastic/quadratic/read_problem.hpp"

#include <string>
#include <vector>

#include "common/io/list_reader.hpp"
#include "common/io/problem_lists.hpp"
#include "common/io/problem_refusals.hpp"
#include "common/io/problem_title.hpp"
#include "common/io/record_writer.hpp"
#include "elastic/quadratic/array_limits.hpp"
#include "elastic/quadratic/run_parameters.hpp"

namespace elastic_quadratic {

namespace {

using bem_common::layout;

const bem_common::FormatSpec data_block = layout(
    "(/, /, 2X, \"DATA\", /, 2X, \"NUMBER OF BOUNDARY ELEMENTS=\", I3, /, 2X, "
    "\"NUMBER OF INTERNAL POINTS=\", I3, /, 2X, \"SHEAR MODULUS=\", E14.7, /, 2X, "
    "\"POISSON RATIO=\", E14.7)");
const bem_common::FormatSpec coordinates_heading = layout(
    "(/, /, 2X, \"BOUNDARY NODES COORDINATES\", /, /, /, 4X, \"NODE\", 10X, \"X\", 18X, \"Y\", /)");
const bem_common::FormatSpec coordinates_line = layout("(5X, I3, 2(5X, E14.7))");
const bem_common::FormatSpec conditions_heading = layout(
    "(/, /, 2X, \"BOUNDARY CONDITIONS\", /, /, 35X, \"PRESCRIBED VALUES\", /, 7X, "
    "\"-----FIRST NODE------\", 3X, \"-----SECOND NODE-----\", 3X, \"-----THIRD NODE------\", /, "
    "1X, \"ELE\", 3X, \"X DIR.\", 2X, \"C\", 3X, \"Y DIR.\", 2X, \"C\", 3X, \"X DIR.\", 2X, \"C\", "
    "3X, \"Y DIR.\", 2X, \"C\", 3X, \"X DIR.\", 2X, \"C\", 3X, \"Y DIR.\", 2X, \"C\", /)");
// After the element number come six pairs of value and code, which fixes the order in which the
// echo line is filled.
const bem_common::FormatSpec conditions_line = layout("(1X, I3, 6(F9.3, 2X, I1))");

constexpr int values_per_element = 6;

}  // namespace

void read_problem(float* internal_x, float* internal_y, float* node_x, float* node_y,
                  std::int32_t* boundary_code, float* traction) {
  const int input_unit = run_parameters.input_unit;
  const int output_unit = run_parameters.output_unit;

  bem_common::read_and_echo_title(input_unit, output_unit);

  // Stays local: write_results recovers it as node_count / 2.
  std::int32_t element_count = 0;
  bem_common::read_list(input_unit, element_count, run_parameters.internal_point_count,
                        run_parameters.shear_modulus, run_parameters.poisson_ratio);
  // The echo comes before the checks, so the counts are written even when one of them is then
  // refused.
  bem_common::write_formatted(output_unit, data_block,
                              {element_count, run_parameters.internal_point_count,
                               run_parameters.shear_modulus, run_parameters.poisson_ratio});
  // The arrays hold max_elements elements and max_internal_points points; the
  // report needs at least one element.
  bem_common::check_element_count(element_count, max_elements);
  bem_common::check_internal_point_count(run_parameters.internal_point_count, max_internal_points);
  // On the closed boundary each element shares its third node with the next and so adds two: 10
  // elements have 20 nodes, the odd ones extreme and the even ones middle.
  run_parameters.node_count = 2 * element_count;
  const std::int32_t node_count = run_parameters.node_count;

  bem_common::read_and_echo_coordinates(input_unit, output_unit, coordinates_heading,
                                        coordinates_line, node_count, node_x, node_y);

  bem_common::write_formatted(output_unit, conditions_heading);
  for (std::int32_t e = 1; e <= element_count; ++e) {
    // Element 3 starts after 12 values and fills slots 13 to 18.
    const std::int32_t first = values_per_element * (e - 1);
    {
      bem_common::ListRead conditions(input_unit);
      // The input gives each code before its value, the reverse of the echoed order.
      for (std::int32_t j = 1; j <= values_per_element; ++j)
        conditions >> boundary_code[first + j] >> traction[first + j];
      conditions.end();
    }
    std::vector<bem_common::FieldValue> line{e};
    for (std::int32_t j = 1; j <= values_per_element; ++j) {
      line.emplace_back(traction[first + j]);
      line.emplace_back(boundary_code[first + j]);
    }
    // Written before the codes are checked, so a refused code still appears beside its element
    // number.
    bem_common::write_formatted(output_unit, conditions_line, line);
    // Only 0 (displacement) and 1 (traction) have a meaning; at an extreme node
    // the column steps would treat other codes inconsistently.
    // j runs over x and y at the first, second and third node in turn.
    for (std::int32_t j = 1; j <= values_per_element; ++j)
      bem_common::check_boundary_code(
          boundary_code[first + j], e, (j + 1) / 2,
          j % 2 == 1 ? bem_common::CodeDirection::x : bem_common::CodeDirection::y);
  }

  bem_common::read_internal_points(input_unit, run_parameters.internal_point_count, internal_x,
                                   internal_y);
}

}  // namespace elastic_quadratic
