/*
 * Builds the quadrature rules from stored bit patterns, so that no decimal conversion can alter a
 * last digit. The rules are filled by function calls during static initialisation; initialisers of
 * globals in other source files must not rely on them being ready.
 */
#include "common/numerics/quadrature.hpp"

#include <cstring>

namespace bem_common {

// Copies the representation, not the number: 0x3F800000 becomes 1.0, where a cast would give
// 1065353216.
float float_from_bits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

namespace {

struct Bits {
  std::uint32_t abscissa;
  std::uint32_t weight;
};

// N comes from the table's length and must not exceed the 10 entries of the rule's arrays. A
// shorter table leaves the remaining entries zero, so loops should stop at point_count.
template <int N>
QuadratureRule rule_from_bits(const Bits (&points)[N]) {
  QuadratureRule rule{};
  rule.point_count = N;
  for (int k = 0; k < N; ++k) {
    rule.abscissa[k] = float_from_bits(points[k].abscissa);
    rule.weight[k] = float_from_bits(points[k].weight);
  }
  return rule;
}

// +0.861136317, -0.861136317, +0.339981049, -0.339981049
const Bits gauss_legendre_4_bits[4] = {
    {0x3F5C736E, 0x3EB21A08}, {0xBF5C736E, 0x3EB21A08},
    {0x3EAE11FF, 0x3F26F2FC}, {0xBEAE11FF, 0x3F26F2FC}};

// pairs from the outside in: 0.973906517, 0.865063369, 0.679409564, 0.433395386, 0.148874342
const Bits gauss_legendre_10_bits[10] = {
    {0x3F7951F0, 0x3D888AFC}, {0xBF7951F0, 0x3D888AFC},
    {0x3F5D74CB, 0x3E1909C6}, {0xBF5D74CB, 0x3E1909C6},
    {0x3F2DEDC9, 0x3E60582D}, {0xBF2DEDC9, 0x3E60582D},
    {0x3EDDE600, 0x3E89DD54}, {0xBEDDE600, 0x3E89DD54},
    {0x3E187284, 0x3E974EF4}, {0xBE187284, 0x3E974EF4}};

// 0.0090426309 ... 0.96884799, weights summing to 1
const Bits log_weighted_10_bits[10] = {
    {0x3C14278B, 0x3DF7B753}, {0x3D5D10F9, 0x3E3ED616},
    {0x3E0A8F2F, 0x3E485B53}, {0x3E7CFB4F, 0x3E31BE35},
    {0x3EC2AB38, 0x3E0AF3CE}, {0x3F061741, 0x3DBFC9DF},
    {0x3F2A703E, 0x3D6481AC}, {0x3F4B5010, 0x3CDE7E40},
    {0x3F65EDE3, 0x3C1BE592}, {0x3F78066C, 0x3AD6B773}};

}  // namespace

const QuadratureRule gauss_legendre_4 = rule_from_bits(gauss_legendre_4_bits);
const QuadratureRule gauss_legendre_10 = rule_from_bits(gauss_legendre_10_bits);
const QuadratureRule log_weighted_10 = rule_from_bits(log_weighted_10_bits);

}  // namespace bem_common
