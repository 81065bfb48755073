/*
 * Prepares the integral of ln(1/r) over a quadratic element when one of its own nodes is the
 * source. Control runs from singular_split, which reduces the geometry to p and q, through
 * singular_point, which evaluates one pair of quadrature points, to singular_terms, which weights
 * and adds the pieces. The source position chosen at the start steers the later switches, so a
 * point must be combined with the split it came from.
 */
#include "common/numerics/quadratic_singular_split.hpp"

namespace bem_common {

SourcePosition source_position(std::int32_t source_local_node) {
  switch (source_local_node) {
    case 2: return SourcePosition::middle_node;
    case 3: return SourcePosition::third_node;
    default: return SourcePosition::first_node;
  }
}

namespace {

// The set-up of one coordinate: the differences from the source node and p, q.
struct Axis {
  float d1, d2, d3;
  float p, q;
};

// Writing the coordinate as shape values times differences from the source lets the factor that
// vanishes at the source be taken out, leaving xi p + q. For c = 0, 1, 2 and the source at the
// first node, d2 = 1 and d3 = 2 give p = 0, q = 1; at xi = 1, eta is 1 and the offset 2 eta (xi p
// + q) is 2. p and q are formed from the differences after these are rounded to 32 bits.
Axis axis_set_up(SourcePosition position, float c1, float c2, float c3) {
  Axis a{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  switch (position) {
    case SourcePosition::first_node:
      a.d2 = (extended)c2 - c1;
      a.d3 = (extended)c3 - c1;
      a.p = ((extended)a.d3 - 2.0L * a.d2) * 0.5L;
      a.q = a.d2;
      break;
    case SourcePosition::middle_node:
      a.d1 = (extended)c1 - c2;
      a.d3 = (extended)c3 - c2;
      a.p = (extended)a.d1 + a.d3;
      a.q = (extended)a.d3 - a.d1;
      break;
    case SourcePosition::third_node:
      a.d1 = (extended)c1 - c3;
      a.d2 = (extended)c2 - c3;
      a.p = ((extended)a.d1 - 2.0L * a.d2) * 0.5L;
      // Here the offset is -(1 - xi)(xi p + q); the leading minus drops out of r, which is a
      // length.
      a.q = -a.d2;
      break;
  }
  return a;
}

extended squared_length(extended u, extended v) { return u * u + v * v; }

}  // namespace

SingularSplit singular_split(float x1, float y1, float x2, float y2, float x3, float y3,
                             std::int32_t source_local_node) {
  const SourcePosition position = source_position(source_local_node);
  const Axis x = axis_set_up(position, x1, x2, x3);
  const Axis y = axis_set_up(position, y1, y2, y3);
  return SingularSplit{position, x.d1, x.d2, x.d3, y.d1, y.d2, y.d3, x.p, x.q, y.p, y.q};
}

// For an extreme source r is 2 eta times the length of this vector; for a middle source it is |xi|
// / 2 times that length.
extended SingularSplit::chord_x(float xi) const { return (extended)xi * p_x + q_x; }

extended SingularSplit::chord_y(float xi) const { return (extended)xi * p_y + q_y; }

SingularPoint singular_point(const SingularSplit& s, float xi, float eta) {
  // Zeroed first, because each position fills only its own Jacobians: j_eta for an extreme source,
  // j_minus and j_plus for the middle one.
  SingularPoint point{};
  const extended e = eta;
  point.extreme_shape.value[0] = (e - 1.0L) * (2.0L * e - 1.0L);
  point.extreme_shape.value[1] = ((1.0L - e) * e) * 4.0L;
  point.extreme_shape.value[2] = e * (2.0L * e - 1.0L);
  point.middle_shape = shape_function(eta);

  switch (s.position) {
    case SourcePosition::first_node: {
      // The tangent is 2 xi p + d3 / 2, and xi = 2 eta - 1 turns 2 xi into 4 eta - 2; eta = 0.25
      // gives -1, twice xi = -0.5.
      const extended along = 4.0L * e - 2.0L;
      point.j_eta = 2.0L * checked_sqrt(squared_length(along * s.p_x + (extended)s.dx3 / 2.0L,
                                                       along * s.p_y + (extended)s.dy3 / 2.0L));
      point.j_xi = checked_sqrt(squared_length(2.0L * xi * s.p_x + (extended)s.dx3 / 2.0L,
                                               2.0L * xi * s.p_y + (extended)s.dy3 / 2.0L));
      break;
    }
    case SourcePosition::third_node: {
      // Now eta runs from node 3, so xi = 1 - 2 eta and 2 xi = 2 - 4 eta. The constant part of the
      // tangent is (c3 - c1) / 2, which is -d1 / 2.
      const extended along = 2.0L - 4.0L * e;
      point.j_eta = 2.0L * checked_sqrt(squared_length(along * s.p_x - (extended)s.dx1 / 2.0L,
                                                       along * s.p_y - (extended)s.dy1 / 2.0L));
      point.j_xi = checked_sqrt(squared_length(2.0L * xi * s.p_x - (extended)s.dx1 / 2.0L,
                                               2.0L * xi * s.p_y - (extended)s.dy1 / 2.0L));
      break;
    }
    case SourcePosition::middle_node: {
      // With the source in the middle the tangent is xi p + q / 2, taken at xi = -eta here and at
      // xi = +eta for j_plus. Since |dxi/deta| is 1 on both halves, no factor 2 appears.
      point.j_minus = checked_sqrt(squared_length((extended)s.q_x / 2.0L - e * s.p_x,
                                                  (extended)s.q_y / 2.0L - e * s.p_y));
      point.j_plus = checked_sqrt(squared_length(e * s.p_x + (extended)s.q_x / 2.0L,
                                                 e * s.p_y + (extended)s.q_y / 2.0L));
      point.j_xi = checked_sqrt(squared_length((extended)xi * s.p_x + (extended)s.q_x / 2.0L,
                                               (extended)xi * s.p_y + (extended)s.q_y / 2.0L));
      break;
    }
  }

  // Half the logarithm of the squared length replaces the logarithm of a root. Nodes at 0, 1, 2 on
  // a line give q = 2 and p = 0, so the remainder is 0; from an extreme source the same element
  // gives -ln 2.
  if (s.position == SourcePosition::middle_node) {
    point.log_remainder =
        -0.5L * checked_log(squared_length((extended)xi * s.p_x * 0.5L + (extended)s.q_x * 0.5L,
                                           (extended)xi * s.p_y * 0.5L + (extended)s.q_y * 0.5L));
  } else {
    point.log_remainder =
        -checked_log(2.0L * checked_sqrt(squared_length(s.chord_x(xi), s.chord_y(xi))));
  }
  return point;
}

SingularTerms singular_terms(const SingularSplit& split, const SingularPoint& point,
                             const ShapeValues& shape, float w, float om) {
  // the bounded remainder with the Gauss rule at xi
  auto regular = [&](int k) -> extended {
    return (((extended)w * shape(k)) * point.j_xi) * point.log_remainder;
  };
  // ln(1/eta) with the logarithmic rule from an extreme source
  auto logarithmic = [&](float along_eta) -> extended {
    return ((extended)om * along_eta) * point.j_eta;
  };
  const ShapeValues& l = point.extreme_shape;
  const ShapeValues& m = point.middle_shape;
  SingularTerms terms{};
  switch (split.position) {
    case SourcePosition::first_node:
      for (int k = 1; k <= 3; ++k) terms.value[k - 1] = regular(k) + logarithmic(l(k));
      break;
    case SourcePosition::third_node:
      // The index 4 - k reverses the shape values because eta is 0 at node 3, where L1 is 1.
      for (int k = 1; k <= 3; ++k) terms.value[k - 1] = regular(k) + logarithmic(l(4 - k));
      break;
    case SourcePosition::middle_node:
      // both halves: xi = -eta (J_minus) and xi = +eta (J_plus)
      terms.value[0] = ((extended)m(3) * point.j_minus + (extended)m(1) * point.j_plus) * om + regular(1);
      // N2 is even in xi, so M2 holds on both halves and only the Jacobians differ.
      terms.value[1] = (((extended)point.j_minus + point.j_plus) * om) * m(2) + regular(2);
      terms.value[2] = ((extended)m(1) * point.j_minus + (extended)m(3) * point.j_plus) * om + regular(3);
      break;
  }
  return terms;
}

}  // namespace bem_common
