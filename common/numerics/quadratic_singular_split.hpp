#pragma once
// The logarithmic split for a quadratic element that carries the source node.
//
// With the source at a node of the element, the distance factors as
//   source at P1:  r = 2 eta |xi p + q|,   eta = (1 + xi) / 2
//   source at P3:  r = 2 eta |xi p + q|,   eta = (1 - xi) / 2
//   source at P2:  r = |xi| |xi p / 2 + q / 2|, eta = |xi| on either half
// (p, q the vectors (p_x, p_y), (q_x, q_y) of the set-up).  So ln(1/r) is ln(1/eta),
// integrated with log_weighted_10 at eta against the shape values along eta and the
// Jacobian with respect to eta, plus the bounded remainder R, integrated with
// gauss_legendre_10 at xi against the shape values at xi and the Jacobian J_xi.
// Both rules are walked in one loop, point i of the one with point i of the other.
//
// This file gives the set-up, per pair of points the stored pieces, and their
// combination for each node; each program applies its own kernel factor and
// decides what it stores of that combination:
//
//     const SingularSplit split = singular_split(x1, y1, x2, y2, x3, y3, source_local_node);
//     for (int i = 0; i < 10; ++i) {
//       const SingularPoint point = singular_point(split, xi, eta);
//       const SingularTerms terms = singular_terms(split, point, shape_function(xi), w, om);
//       ... terms(k) is the point's share of the integral of ln(1/r) N_k J dxi
//     }
//
// The set-up and the pieces of a point are stored as 32-bit reals; the sums inside
// one formula are formed in extended precision.
#include <cstdint>

#include "common/numerics/arithmetic.hpp"
#include "common/numerics/quadratic_element.hpp"

namespace bem_common {

enum class SourcePosition { first_node, middle_node, third_node };

// source_local_node 1, 2, 3; any other value counts as 1.
SourcePosition source_position(std::int32_t source_local_node);

struct SingularSplit {
  SourcePosition position;
  // Node minus source node: P1 formed dx2, dx3; P2 dx1, dx3; P3 dx1, dx2.
  // The source's own difference is left 0.  The same for y.
  float dx1, dx2, dx3;
  float dy1, dy2, dy3;
  // The factor of r that does not vanish at the source:
  //   P1: p = (d3 - 2 d2) 0.5, q = d2;  P2: p = d1 + d3, q = d3 - d1;
  //   P3: p = (d1 - 2 d2) 0.5, q = -d2.
  float p_x, q_x, p_y, q_y;

  // xi p + q (the chord direction of the elastic kernel's r_i r_j part), not rounded.
  extended chord_x(float xi) const;
  extended chord_y(float xi) const;
};

SingularSplit singular_split(float x1, float y1, float x2, float y2, float x3, float y3,
                             std::int32_t source_local_node);

struct SingularPoint {
  // Along eta from an extreme source: L1 = (eta - 1)(2 eta - 1), L2 = (1 - eta) eta 4,
  // L3 = eta (2 eta - 1), the shape values at xi = 2 eta - 1.  A source at P3 takes
  // them in reverse: L3 for node 1, L1 for node 3.
  ShapeValues extreme_shape;
  // Along eta from a middle source: M1, M2, M3 = shape_function(eta), the values at
  // xi = +eta; at xi = -eta they are M3, M2, M1.
  ShapeValues middle_shape;
  // Extreme source: the Jacobian with respect to eta, dxi/deta = 2 included.
  float j_eta;
  // Middle source: the Jacobians at xi = -eta and xi = +eta.
  float j_minus;
  float j_plus;
  // The Jacobian at xi.
  float j_xi;
  // R: ln(1/r) - ln(1/eta) at xi; extreme source -ln(2 |xi p + q|),
  // middle source -0.5 ln(|xi p 0.5 + q 0.5|^2).
  float log_remainder;
};

// The pieces of one pair of points, xi of gauss_legendre_10 and eta of
// log_weighted_10.  The logarithm comes last: when p and q vanish (coincident
// nodes) it ends the run through math_error (log of 0); a caller whose own steps
// must fail first computes them before this call.
SingularPoint singular_point(const SingularSplit& split, float xi, float eta);

// One pair of points' share of the integral of ln(1/r) N_k J dxi, k = 1, 2, 3, not
// rounded (shape: N1..N3 at xi; w, om: the weights of xi and eta).  Terms in this
// order:
//   source at P1:  ((w N_k) J_xi) R + (om L_k) J_eta
//   source at P3:  the same with L3, L2, L1 for k = 1, 2, 3
//   source at P2:  node 1  (M3 J_minus + M1 J_plus) om + ((w N1) J_xi) R
//                  node 2  ((J_minus + J_plus) om) M2 + ((w N2) J_xi) R
//                  node 3  (M1 J_minus + M3 J_plus) om + ((w N3) J_xi) R
struct SingularTerms {
  extended value[3];
  extended operator()(int k) const { return value[k - 1]; }
};

SingularTerms singular_terms(const SingularSplit& split, const SingularPoint& point,
                             const ShapeValues& shape, float w, float om);

}  // namespace bem_common
