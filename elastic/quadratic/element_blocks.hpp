#pragma once
// The per-element coefficient blocks, indexed from 1 as the routines number them.
// Value j = 2(k - 1) + d of an element is direction d (1 x, 2 y) at its node k
// (1 first, 2 middle, 3 third).
#include <cstdint>

namespace elastic_quadratic {

// element_g and element_h: row l is the direction of the unit load at the source
// point, column j the element value.
struct ElementBlock {
  float entry[2][6];
  float& operator()(std::int32_t l, std::int32_t j) { return entry[l - 1][j - 1]; }
  float operator()(std::int32_t l, std::int32_t j) const { return entry[l - 1][j - 1]; }
};

// Rows of element_d and element_s: the stress components in the order of internal_stress.
enum StressComponent : std::int32_t { sigma_x = 1, tau_xy = 2, sigma_y = 3 };

// element_d and element_s: coefficient of element value j in stress component c.
struct StressBlock {
  float entry[3][6];
  float& operator()(std::int32_t c, std::int32_t j) { return entry[c - 1][j - 1]; }
  float operator()(std::int32_t c, std::int32_t j) const { return entry[c - 1][j - 1]; }
};

}  // namespace elastic_quadratic
