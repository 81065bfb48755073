#!/usr/bin/env python3
"""Writes the problem files of the golden-report test, and random valid problems.

    make_cases.py golden DIR              the fixed set: DIR/<program>/<case>.dat
    make_cases.py random DIR SEED COUNT   COUNT random valid problems per program

The prescribed values come from exact solutions (harmonic potentials, linear
displacement fields, the decaying fields of a centre of dilatation and of a
rotation around a hole), so every report is a meaningful solution.  Coordinates
and values are written with nine significant digits, more than a 32-bit real
holds, so that the reader's rounding shows in the reports.  The output depends
only on the seeds written here: running the script again gives the same files.

Where the geometry must be exact (lattice polygons whose sloped sides keep their
points on one line as 32-bit reals) the coordinates are written with every digit
of the 32-bit real instead.  The random mode mixes such polygons, with internal
points and nodes on the lines of other elements, and large systems whose pivots
multiply beyond the 32-bit range in with the random valid problems.
"""
import math
import os
import random
import re
import struct
import sys
from fractions import Fraction

PROGRAMS = [
    "bem-potential-constant",
    "bem-potential-constant-multi",
    "bem-potential-linear",
    "bem-potential-quadratic",
    "bem-elastic-constant",
    "bem-elastic-quadratic",
]


def num(v):
    """A real with nine significant digits (negative zero as 0); an Exact value
    with every digit of it."""
    if v == 0:
        return "0"
    if isinstance(v, Exact):
        return repr(float(v))
    return "%.9g" % v


# ---------------------------------------------------------------- 32-bit reals

class Exact(float):
    """A value that is a 32-bit real, written with all its digits so that the
    reader stores exactly it."""


def rounded(q, bits):
    """The Fraction q rounded to `bits` significant bits, ties to even."""
    if q == 0:
        return Fraction(0)
    sign, q = (-1 if q < 0 else 1), abs(q)
    e = q.numerator.bit_length() - q.denominator.bit_length()
    if Fraction(2) ** e > q:
        e -= 1
    scale = Fraction(2) ** (bits - 1 - e)
    m = q * scale
    whole = m.numerator // m.denominator
    rest = m - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return sign * whole / scale


def stored(q):
    """An extended-precision result (64-bit significand) stored as a 32-bit real."""
    return rounded(rounded(Fraction(q), 64), 24)


def read_real(text):
    """The 32-bit real the reader makes of a decimal text."""
    return stored(Fraction(text))


def gauss_point(x1, y1, x2, y2):
    """The first 4-point Gauss point of the straight element from (x1, y1) to (x2, y2),
    all 32-bit reals, as the element integration places it: (xi h + c) stored."""
    xi = Fraction(struct.unpack(">f", bytes.fromhex("3F5C736E"))[0])  # +0.861136317
    hx, hy = stored((x2 - x1) / 2), stored((y2 - y1) / 2)
    cx, cy = stored((x2 + x1) / 2), stored((y2 + y1) / 2)
    return Exact(stored(xi * hx + cx)), Exact(stored(xi * hy + cy))


# ---------------------------------------------------------------- geometry

def star_points(count, radius, rng, centre=(0.0, 0.0), wave=0.15, lobes=3,
                jitter=0.3, clockwise=False, start=None):
    """Points on r = radius (1 + wave cos(lobes t + phase)), unevenly spaced."""
    phase = rng.uniform(0, 2 * math.pi)
    t0 = rng.uniform(0, 2 * math.pi) if start is None else start
    steps = [1.0 + jitter * rng.uniform(-1, 1) for _ in range(count)]
    total = sum(steps)
    points, t = [], t0
    for s in steps:
        r = radius * (1 + wave * math.cos(lobes * t + phase))
        points.append((centre[0] + r * math.cos(t), centre[1] + r * math.sin(t)))
        t += 2 * math.pi * s / total
    if clockwise:
        points = [points[0]] + points[:0:-1]
    return points


def star_radius(radius, wave, lobes, phase):
    return lambda t: radius * (1 + wave * math.cos(lobes * t + phase))


def curve_nodes(element_count, curve, rng, centre=(0.0, 0.0), clockwise=False, jitter=0.3,
                middle_shift=0.15):
    """2 E nodes of quadratic elements on a closed curve r = curve(t): extreme and
    middle nodes alternating; the middle nodes are off the parameter midpoint."""
    steps = [1.0 + jitter * rng.uniform(-1, 1) for _ in range(element_count)]
    total = sum(steps)
    t0 = rng.uniform(0, 2 * math.pi)
    ts, t = [], t0
    for s in steps:
        h = 2 * math.pi * s / total
        ts.append(t)
        ts.append(t + h * (0.5 + middle_shift * rng.uniform(-1, 1)))
        t += h
    sign = -1 if clockwise else 1
    nodes = []
    for t in ts:
        t = t0 + sign * (t - t0)
        r = curve(t)
        nodes.append((centre[0] + r * math.cos(t), centre[1] + r * math.sin(t)))
    return nodes


def polygon_points(corners, per_side, rng, jitter=0.25):
    """Points along the sides of a polygon (corners in order), unevenly spaced;
    every corner is a point."""
    points = []
    for k, a in enumerate(corners):
        b = corners[(k + 1) % len(corners)]
        n = per_side[k] if isinstance(per_side, list) else per_side
        cuts = [0.0]
        for i in range(1, n):
            cuts.append((i + jitter * rng.uniform(-1, 1)) / n)
        for c in cuts:
            points.append((a[0] + c * (b[0] - a[0]), a[1] + c * (b[1] - a[1])))
    return points


def polygon_quadratic_nodes(corners, per_side, rng, jitter=0.2, middle_shift=0.1):
    """2 E nodes of straight quadratic elements along a polygon's sides."""
    nodes = []
    for k, a in enumerate(corners):
        b = corners[(k + 1) % len(corners)]
        n = per_side[k] if isinstance(per_side, list) else per_side
        cuts = [0.0] + [(i + jitter * rng.uniform(-1, 1)) / n for i in range(1, n)] + [1.0]
        for i in range(n):
            c0, c1 = cuts[i], cuts[i + 1]
            cm = c0 + (c1 - c0) * (0.5 + middle_shift * rng.uniform(-1, 1))
            for c in (c0, cm):
                nodes.append((a[0] + c * (b[0] - a[0]), a[1] + c * (b[1] - a[1])))
    return nodes


def right_normal(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    return (dy / length, -dx / length)


def quadratic_normal(p1, p2, p3, xi):
    """Normal to the right of the curve through three nodes, at local xi."""
    d1, d2, d3 = xi - 0.5, -2 * xi, xi + 0.5
    tx = d1 * p1[0] + d2 * p2[0] + d3 * p3[0]
    ty = d1 * p1[1] + d2 * p2[1] + d3 * p3[1]
    length = math.hypot(tx, ty)
    return (ty / length, -tx / length)


def inside_points(count, curve, rng, centre=(0.0, 0.0), near=0, lo=0.1, hi=0.85):
    """Points inside r < curve(t); the first `near` of them close to the boundary."""
    points = []
    for k in range(count):
        t = rng.uniform(0, 2 * math.pi)
        f = rng.uniform(0.94, 0.975) if k < near else rng.uniform(lo, hi)
        r = f * curve(t)
        points.append((centre[0] + r * math.cos(t), centre[1] + r * math.sin(t)))
    return points


def outside_points(count, curve, rng, centre=(0.0, 0.0), near=0):
    points = []
    for k in range(count):
        t = rng.uniform(0, 2 * math.pi)
        f = rng.uniform(1.03, 1.06) if k < near else rng.uniform(1.3, 4.0)
        r = f * curve(t)
        points.append((centre[0] + r * math.cos(t), centre[1] + r * math.sin(t)))
    return points


# ---------------------------------------------------------------- exact solutions

class Harmonic:
    """u = c0 + c1 x + c2 y + c3 (x^2 - y^2) + c4 2xy + c5 (x^3 - 3 x y^2)."""

    def __init__(self, rng, scale=1.0):
        self.c = [rng.uniform(-2, 2) * scale for _ in range(6)]
        self.c[5] *= 0.2

    def u(self, p):
        x, y = p
        c = self.c
        return (c[0] + c[1] * x + c[2] * y + c[3] * (x * x - y * y) + c[4] * 2 * x * y
                + c[5] * (x ** 3 - 3 * x * y * y))

    def gradient(self, p):
        x, y = p
        c = self.c
        return (c[1] + 2 * c[3] * x + 2 * c[4] * y + c[5] * (3 * x * x - 3 * y * y),
                c[2] - 2 * c[3] * y + 2 * c[4] * x - 6 * c[5] * x * y)


class Power:
    """u = offset + Re(a z^n): large on a boundary beyond radius 1 and small near the
    centre, so the internal values are small differences of large terms and show
    the rounding of every term."""

    def __init__(self, a, n, offset=0.0):
        self.a, self.n, self.offset = a, n, offset

    def u(self, p):
        return self.offset + (self.a * complex(*p) ** self.n).real

    def gradient(self, p):
        d = self.n * self.a * complex(*p) ** (self.n - 1)
        return (d.real, -d.imag)


class Decaying:
    """u = a ln r + d1 x / r^2 + d2 y / r^2 about a centre inside the hole."""

    def __init__(self, rng, centre=(0.0, 0.0)):
        self.a = rng.uniform(-1, 1)
        self.d1 = rng.uniform(-1, 1)
        self.d2 = rng.uniform(-1, 1)
        self.centre = centre

    def u(self, p):
        x, y = p[0] - self.centre[0], p[1] - self.centre[1]
        r2 = x * x + y * y
        return self.a * 0.5 * math.log(r2) + (self.d1 * x + self.d2 * y) / r2

    def gradient(self, p):
        x, y = p[0] - self.centre[0], p[1] - self.centre[1]
        r2 = x * x + y * y
        r4 = r2 * r2
        gx = self.a * x / r2 + self.d1 * (y * y - x * x) / r4 + self.d2 * (-2 * x * y) / r4
        gy = self.a * y / r2 + self.d1 * (-2 * x * y) / r4 + self.d2 * (x * x - y * y) / r4
        return (gx, gy)


class LinearField:
    """Plane strain: u = (a0 + a1 x + a2 y, b0 + b1 x + b2 y)."""

    def __init__(self, rng, G, nu, scale=1e-3):
        self.a = [rng.uniform(-1, 1) * scale for _ in range(3)]
        self.b = [rng.uniform(-1, 1) * scale for _ in range(3)]
        lam = 2 * G * nu / (1 - 2 * nu)
        exx, eyy, exy = self.a[1], self.b[2], 0.5 * (self.a[2] + self.b[1])
        self.sxx = 2 * G * exx + lam * (exx + eyy)
        self.syy = 2 * G * eyy + lam * (exx + eyy)
        self.sxy = 2 * G * exy

    def u(self, p):
        x, y = p
        return (self.a[0] + self.a[1] * x + self.a[2] * y, self.b[0] + self.b[1] * x + self.b[2] * y)

    def stress(self, p):
        return (self.sxx, self.sxy, self.syy)


class RigidMotion(LinearField):
    """A large rigid translation and rotation with a small strain: the internal
    stresses are small differences of large terms."""

    def __init__(self, rng, G, nu, translation=50.0, rotation=5.0, strain=1e-3):
        LinearField.__init__(self, rng, G, nu, strain)
        w = rng.uniform(-1, 1) * rotation
        self.a[0] += rng.uniform(-1, 1) * translation
        self.b[0] += rng.uniform(-1, 1) * translation
        self.a[2] -= w
        self.b[1] += w


class HoleField:
    """Outside a hole: a centre of dilatation c grad(ln r) and a rotation
    d (-y, x) / r^2; both harmonic and free of divergence, so plane-strain solutions."""

    def __init__(self, rng, G, centre=(0.0, 0.0), scale=1e-2):
        self.c = rng.uniform(-1, 1) * scale
        self.d = rng.uniform(-1, 1) * scale
        self.G = G
        self.centre = centre

    def u(self, p):
        x, y = p[0] - self.centre[0], p[1] - self.centre[1]
        r2 = x * x + y * y
        return ((self.c * x - self.d * y) / r2, (self.c * y + self.d * x) / r2)

    def stress(self, p):
        x, y = p[0] - self.centre[0], p[1] - self.centre[1]
        r2 = x * x + y * y
        r4 = r2 * r2
        G, c, d = self.G, self.c, self.d
        sxx = 2 * G * c * (y * y - x * x) / r4 + 4 * G * d * x * y / r4
        syy = 2 * G * c * (x * x - y * y) / r4 - 4 * G * d * x * y / r4
        sxy = -4 * G * c * x * y / r4 + 2 * G * d * (y * y - x * x) / r4
        return (sxx, sxy, syy)


def traction(field, p, n):
    sxx, sxy, syy = field.stress(p)
    return (sxx * n[0] + sxy * n[1], sxy * n[0] + syy * n[1])


def derivative(field, p, n):
    g = field.gradient(p)
    return g[0] * n[0] + g[1] * n[1]


# ---------------------------------------------------------------- codes

def random_codes(count, rng, derivative_share=0.5):
    codes = [1 if rng.random() < derivative_share else 0 for _ in range(count)]
    if 0 not in codes:
        codes[rng.randrange(count)] = 0
    return codes


def sided_codes(count, sides):
    """Codes by runs: sides is a list of (length, code)."""
    codes = []
    for length, code in sides:
        codes += [code] * length
    assert len(codes) == count, (len(codes), count)
    return codes


# ---------------------------------------------------------------- problem texts

def pairs_text(points, per_line=1):
    lines = []
    for k in range(0, len(points), per_line):
        lines.append("  ".join(num(x) + " " + num(y) for x, y in points[k:k + per_line]))
    return "\n".join(lines) + "\n"


def constant_elements(points, last_nodes):
    """(j, first end, second end, midpoint) of each constant element; each boundary,
    ending at one of last_nodes, closes on its own first point."""
    first = 1
    for b in last_nodes:
        for j in range(first, b + 1):
            a = points[j - 1]
            e = points[j] if j < b else points[first - 1]
            yield j, a, e, ((a[0] + e[0]) / 2, (a[1] + e[1]) / 2)
        first = b + 1


def constant_potential(title, points, codes, field, internal, boundaries=None, per_line=1):
    """bem-potential-constant, or -multi with boundaries = [last node, ...] (or [] for 0)."""
    n = len(points)
    last = boundaries if boundaries else [n]
    text = title + "\n" + "%d %d" % (n, len(internal))
    if boundaries is not None:
        text += " %d" % len(boundaries) + "".join(" %d" % b for b in boundaries)
    text += "\n" + pairs_text(points, per_line)
    for j, a, e, mid in constant_elements(points, last):
        code = codes[j - 1]
        value = field.u(mid) if code <= 0 else derivative(field, mid, right_normal(a, e))
        text += "%d %s\n" % (code, num(value))
    if internal:
        text += pairs_text(internal, 2)
    return text


def linear_potential(title, points, codes, field, internal):
    """codes: two per element (first node, second node)."""
    n = len(points)
    text = title + "\n%d %d\n" % (n, len(internal)) + pairs_text(points)
    for j in range(n):
        a, b = points[j], points[(j + 1) % n]
        normal = right_normal(a, b)
        parts = []
        for k, p in enumerate((a, b)):
            code = codes[2 * j + k]
            value = field.u(p) if code == 0 else derivative(field, p, normal)
            parts.append("%d %s" % (code, num(value)))
        text += " ".join(parts) + "\n"
    if internal:
        text += pairs_text(internal, 2)
    return text


def quadratic_potential(title, nodes, codes, field, internal):
    """codes: three per element (first, middle, third node)."""
    e_count = len(nodes) // 2
    text = title + "\n%d %d\n" % (e_count, len(internal)) + pairs_text(nodes)
    for e in range(e_count):
        p = (nodes[2 * e], nodes[2 * e + 1], nodes[(2 * e + 2) % len(nodes)])
        parts = []
        for k, xi in enumerate((-1.0, 0.0, 1.0)):
            code = codes[3 * e + k]
            value = field.u(p[k]) if code == 0 else derivative(field, p[k], quadratic_normal(*p, xi))
            parts.append("%d %s" % (code, num(value)))
        text += " ".join(parts) + "\n"
    if internal:
        text += pairs_text(internal, 2)
    return text


def elastic_constant(title, points, codes, field, internal, G, nu, boundaries=None):
    """codes: two per element (x, y); boundaries: last nodes (None: one boundary)."""
    n = len(points)
    last = boundaries if boundaries else [n]
    listed = (boundaries or []) + [0] * (5 - len(boundaries or []))
    text = title + "\n%d %d %d %s %s %s\n" % (n, len(internal), len(boundaries or []),
                                               " ".join(map(str, listed)), num(G), num(nu))
    text += pairs_text(points)
    for j, a, e, mid in constant_elements(points, last):
        u = field.u(mid)
        t = traction(field, mid, right_normal(a, e))
        parts = []
        for d in range(2):
            code = codes[2 * (j - 1) + d]
            parts.append("%d %s" % (code, num(t[d] if code > 0 else u[d])))
        text += " ".join(parts) + "\n"
    if internal:
        text += pairs_text(internal, 2)
    return text


def elastic_quadratic(title, nodes, codes, field, internal, G, nu):
    """codes: six per element (x, y of the first, middle and third node)."""
    e_count = len(nodes) // 2
    text = title + "\n%d %d %s %s\n" % (e_count, len(internal), num(G), num(nu))
    text += pairs_text(nodes)
    for e in range(e_count):
        p = (nodes[2 * e], nodes[2 * e + 1], nodes[(2 * e + 2) % len(nodes)])
        parts = []
        for k, xi in enumerate((-1.0, 0.0, 1.0)):
            u = field.u(p[k])
            t = traction(field, p[k], quadratic_normal(*p, xi))
            for d in range(2):
                code = codes[6 * e + 2 * k + d]
                parts.append("%d %s" % (code, num(t[d] if code > 0 else u[d])))
        text += " ".join(parts) + "\n"
    if internal:
        text += pairs_text(internal, 2)
    return text


# ---------------------------------------------------------------- node codes of the
# linear and quadratic programs: the codes of each element's nodes, with the
# corners (extreme nodes) given their own pair of codes.

def element_codes(per_element_code, nodes_per_element):
    return [c for c in per_element_code for _ in range(nodes_per_element)]


def with_corner(codes, nodes_per_element, element, before, after):
    """The extreme node at the start of `element` (1-based): `before` for the
    previous element's last node, `after` for this element's first node."""
    e_count = len(codes) // nodes_per_element
    prev = (element - 2) % e_count
    codes[prev * nodes_per_element + nodes_per_element - 1] = before
    codes[(element - 1) * nodes_per_element] = after
    return codes


def random_node_codes(element_count, nodes_per_element, rng):
    """Codes of the linear and quadratic programs: one random code per element,
    up to four extreme nodes given a pair of their own, the potential prescribed
    at one node at least."""
    codes = element_codes(random_codes(element_count, rng), nodes_per_element)
    for _ in range(rng.randint(0, 4)):
        with_corner(codes, nodes_per_element, rng.randint(1, element_count), rng.choice((0, 1)),
                    rng.choice((0, 1)))
    if 0 not in codes:
        codes[0] = 0
    return codes


def direction_codes(element_count, rng):
    """Random codes in x and y of bem-elastic-constant, the displacement of the
    first element prescribed."""
    codes = [rng.choice((0, 1)) for _ in range(2 * element_count)]
    codes[0] = codes[1] = 0
    return codes


def elastic_with_corner(codes, element, direction, before, after):
    """As with_corner for bem-elastic-quadratic: six codes per element."""
    e_count = len(codes) // 6
    prev = (element - 2) % e_count
    codes[6 * prev + 4 + direction] = before
    codes[6 * (element - 1) + direction] = after
    return codes


# ---------------------------------------------------------------- sloped sides whose
# points stay exactly collinear as 32-bit reals, with source points on the lines of
# other elements: the orientation value is then exactly 0 while the slope form of the
# distance leaves the rounding of the stored slope in it.

LATTICE_UNIT = 2.0 ** -14   # coordinates are multiples of this: exact 32-bit reals
LATTICE_STEP = 12           # corners on a lattice of 12 units: a side splits at twelfths


def lattice_corners(rng, count, radius, centre, clockwise=False):
    """Corners of an irregular star-shaped polygon, on the lattice; a reflex corner
    lets the line of a side run on into the region."""
    step = LATTICE_STEP * LATTICE_UNIT
    corners = []
    for t in sorted(rng.uniform(0, 2 * math.pi) for _ in range(count)):
        r = radius * rng.uniform(0.55, 1.0)
        p = (round((centre[0] + r * math.cos(t)) / step) * step,
             round((centre[1] + r * math.sin(t)) / step) * step)
        if not corners or p != corners[-1]:
            corners.append(p)
    if corners[0] == corners[-1]:
        corners.pop()
    if clockwise:
        corners = [corners[0]] + corners[:0:-1]
    return corners


def lattice_point(a, b, t):
    """The point t twelfths of the way from corner a to corner b (t may lie outside
    0 to 12): exactly on the side's line."""
    return (Exact(a[0] + (b[0] - a[0]) * t / LATTICE_STEP),
            Exact(a[1] + (b[1] - a[1]) * t / LATTICE_STEP))


def cut_sides(rng, corners, per_side):
    """The boundary points of a lattice polygon: side k cut unevenly into
    per_side(k) elements."""
    points = []
    for k, a in enumerate(corners):
        b = corners[(k + 1) % len(corners)]
        points.append((Exact(a[0]), Exact(a[1])))
        for t in sorted(rng.sample(range(1, LATTICE_STEP), per_side(k) - 1)):
            points.append(lattice_point(a, b, t))
    return points


def inside_polygon(corners, p):
    x, y = p
    inside = False
    for k, (x1, y1) in enumerate(corners):
        x2, y2 = corners[(k + 1) % len(corners)]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def segment_distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy)))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def points_on_side_lines(rng, polygons, inside, count, margin=0.05):
    """Points of the region exactly on the line of a side of one of the polygons,
    off the side and at least `margin` from every side."""
    sides = [(poly[k], poly[(k + 1) % len(poly)]) for poly in polygons for k in range(len(poly))]
    found = []
    for a, b in sides:
        for t in list(range(-8 * LATTICE_STEP, 0)) + list(range(LATTICE_STEP + 1, 9 * LATTICE_STEP)):
            p = lattice_point(a, b, t)
            if inside(p) and min(segment_distance(p, u, v) for u, v in sides) > margin:
                found.append(p)
    rng.shuffle(found)
    return list(dict.fromkeys(found))[:count]


# The programs whose straight element takes a signed distance, with their
# largest element counts.
SLOPED_ELEMENT_LIMITS = {"bem-potential-constant": 100, "bem-potential-constant-multi": 100,
                         "bem-potential-linear": 80, "bem-elastic-constant": 50}


def sloped_sides_problem(program, rng,
                         title="Lattice polygon: sloped sides cut unevenly, points on the lines of sides"):
    """A lattice polygon (with a lattice hole in the several-boundaries programs)
    whose sloped sides are cut into several elements, and internal points on the
    lines of sides; values from an exact solution."""
    limit = SLOPED_ELEMENT_LIMITS[program]
    centre = (rng.uniform(-1, 1), rng.uniform(-1, 1))
    outer = lattice_corners(rng, rng.randint(6, 8), rng.uniform(2.5, 4.0), centre)
    polygons = [outer]
    if program in ("bem-potential-constant-multi", "bem-elastic-constant"):
        polygons.append(lattice_corners(rng, rng.randint(4, 5), 0.6, centre, clockwise=True))
    per = max(2, min(6, limit // sum(len(poly) for poly in polygons)))
    pieces = [cut_sides(rng, poly, lambda k: rng.randint(2, per)) for poly in polygons]
    points = [p for piece in pieces for p in piece]
    lasts = [sum(len(piece) for piece in pieces[:k + 1]) for k in range(len(pieces))]
    inside = lambda p: inside_polygon(outer, p) and not any(
        inside_polygon(hole, p) for hole in polygons[1:])
    internal = points_on_side_lines(rng, polygons, inside, 20)
    if program.startswith("bem-potential-constant"):
        boundaries = lasts if program.endswith("multi") else None
        return constant_potential(title, points, random_codes(len(points), rng),
                                  Harmonic(rng, 0.4), internal, boundaries=boundaries)
    if program == "bem-potential-linear":
        codes = element_codes(random_codes(len(points), rng), 2)
        codes[0] = 0
        return linear_potential(title, points, codes, Harmonic(rng, 0.4), internal)
    G, nu = rng.uniform(0.5, 100.0), rng.uniform(0.05, 0.45)
    return elastic_constant(title, points, direction_codes(len(points), rng),
                            LinearField(rng, G, nu), internal, G, nu, boundaries=lasts)


# ---------------------------------------------------------------- runs that end early:
# reading faults, refused values and the failure exits of the arithmetic, each made
# from a valid problem by changing one value (or cutting the file short).

def tokens(text):
    """(start, end) of every value after the title line."""
    body = text.index("\n") + 1
    return [(body + m.start(), body + m.end()) for m in re.finditer(r"\S+", text[body:])]


def with_value(text, k, new):
    """The text with its k-th value (0 the first count) replaced by `new`."""
    start, end = tokens(text)[k]
    return text[:start] + new + text[end:]


def value(text, k):
    start, end = tokens(text)[k]
    return text[start:end]


def cut_after(text, k):
    """The text up to the line end after its k-th value: the file ends there."""
    end = tokens(text)[k][1]
    return text[:end] + "\n"


def layout(program, text):
    """Where the lists of a problem text start, as value indexes: the first
    coordinate, the first boundary condition, the first internal point, and the
    values per element of each."""
    v = [value(text, k) for k in range(2)]
    n, internal = int(v[0]), int(v[1])
    if program == "bem-potential-constant":
        head, nodes, per_condition = 2, n, 2
    elif program == "bem-potential-constant-multi":
        head, nodes, per_condition = 3 + int(value(text, 2)), n, 2
    elif program == "bem-potential-linear":
        head, nodes, per_condition = 2, n, 4
    elif program == "bem-potential-quadratic":
        head, nodes, per_condition = 2, 2 * n, 6
    elif program == "bem-elastic-constant":
        head, nodes, per_condition = 10, n, 4
    else:
        head, nodes, per_condition = 4, 2 * n, 12
    conditions = head + 2 * nodes
    return {"coordinates": head, "conditions": conditions, "per_condition": per_condition,
            "internal": conditions + per_condition * n, "elements": n, "internal_count": internal}


def point(text, at, j):
    """The j-th point (1-based) of the coordinates list as 32-bit reals."""
    k = at["coordinates"] + 2 * (j - 1)
    return read_real(value(text, k)), read_real(value(text, k + 1))


def moved_points(text, at, j, onto):
    """The text with the points numbered in `onto` (1-based) moved onto point j."""
    k = at["coordinates"] + 2 * (j - 1)
    for m in onto:
        target = at["coordinates"] + 2 * (m - 1)
        text = with_value(with_value(text, target, value(text, k)), target + 1, value(text, k + 1))
    return text


def large_primary(text, at, first=0, large="3.0E38"):
    """The text with the potential (or displacement) prescribed at the boundary
    condition whose code is value `first` of the conditions, and that value large:
    its products with the coefficients overflow."""
    k = at["conditions"] + first
    return with_value(with_value(text, k, "0"), k + 1, large)


def on_gauss_point(text, at, j):
    """The text with its first internal point moved onto the first Gauss point of
    the straight element from point j to point j + 1."""
    x1, y1 = point(text, at, j)
    x2, y2 = point(text, at, j + 1)
    gx, gy = gauss_point(x1, y1, x2, y2)
    k = at["internal"]
    return with_value(with_value(text, k, num(gx)), k + 1, num(gy))


# Per program: (case name, the change of the valid problem).  Every reading fault
# of the reader and every refusal stands in at least one program; every program
# meets the failure exits of the arithmetic that its problems can reach.
FAULTS = {
    "bem-potential-constant": [
        ("fault-end-of-file-in-conditions", lambda t, a: cut_after(t, a["conditions"] + 5)),
        ("fault-count-with-a-point", lambda t, a: with_value(t, 0, value(t, 0) + ".")),
        ("fault-real-beyond-range", lambda t, a: with_value(t, a["coordinates"] + 3, "3.5E38")),
        ("refused-element-count-zero", lambda t, a: with_value(t, 0, "0")),
        ("refused-element-count-above", lambda t, a: with_value(t, 0, "101")),
        ("refused-internal-point-count", lambda t, a: with_value(t, 1, "21")),
        ("trap-divide-on-a-gauss-point", lambda t, a: on_gauss_point(t, a, 3)),
        ("trap-overflow-of-a-large-potential", large_primary),
        ("math-log-of-zero-length", lambda t, a: moved_points(t, a, 1, [2])),
    ],
    "bem-potential-constant-multi": [
        ("fault-integer-too-large", lambda t, a: with_value(t, 3, "2147483648")),
        ("fault-repeat-count-zero", lambda t, a: with_value(t, a["conditions"] + 3, "0*1.5")),
        ("refused-boundary-count", lambda t, a: with_value(t, 2, "6")),
        ("refused-last-node-beyond", lambda t, a: with_value(t, 3, str(a["elements"] + 1))),
        ("trap-divide-on-a-gauss-point", lambda t, a: on_gauss_point(t, a, 2)),
        ("trap-overflow-of-a-large-potential",
         lambda t, a: large_primary(t, a, 2, "-3.0E38")),
    ],
    "bem-potential-linear": [
        ("fault-second-point-before-a-digit", lambda t, a: with_value(t, a["coordinates"] + 4, "..5")),
        ("fault-quoted-value", lambda t, a: with_value(t, a["conditions"] + 2, "'one'")),
        ("refused-element-count-above", lambda t, a: with_value(t, 0, "81")),
        ("refused-code-at-the-second-node", lambda t, a: with_value(t, a["conditions"] + 6, "2")),
        ("trap-divide-on-a-gauss-point", lambda t, a: on_gauss_point(t, a, 4)),
        ("trap-overflow-of-a-large-potential", large_primary),
    ],
    "bem-potential-quadratic": [
        ("fault-exponent-without-digits", lambda t, a: with_value(t, a["conditions"] + 1, "1.5E")),
        ("fault-radix-base-above", lambda t, a: with_value(t, a["conditions"] + 2, "37#1")),
        ("refused-element-count-above", lambda t, a: with_value(t, 0, "51")),
        ("refused-code-at-the-third-node", lambda t, a: with_value(t, a["conditions"] + 10, "-1")),
        ("trap-invalid-of-coincident-nodes", lambda t, a: moved_points(t, a, 3, [4, 5])),
        ("trap-overflow-of-a-large-potential", large_primary),
    ],
    "bem-elastic-constant": [
        ("fault-second-repeat-count", lambda t, a: with_value(t, a["conditions"] + 1, "2*3*0.5")),
        ("fault-second-radix-mark", lambda t, a: with_value(t, a["conditions"] + 2, "2#1#0")),
        ("refused-boundary-count", lambda t, a: with_value(t, 2, "6")),
        ("refused-element-count-above", lambda t, a: with_value(t, 0, "51")),
        ("refused-last-node-of-the-second-boundary",
         lambda t, a: with_value(t, 4, str(a["elements"] + 3))),
        ("trap-invalid-of-a-zero-length-element", lambda t, a: moved_points(t, a, 2, [3])),
        ("trap-divide-by-a-zero-shear-modulus", lambda t, a: with_value(t, 8, "0.0")),
        ("trap-overflow-of-a-large-displacement", large_primary),
    ],
    "bem-elastic-quadratic": [
        ("fault-end-of-file-in-internal-points", lambda t, a: cut_after(t, a["internal"] + 2)),
        ("fault-code-with-a-point", lambda t, a: with_value(t, a["conditions"] + 4, "1.0")),
        ("fault-modulus-beyond-range", lambda t, a: with_value(t, 2, "1E39")),
        ("refused-element-count-above", lambda t, a: with_value(t, 0, "26")),
        ("refused-internal-point-count", lambda t, a: with_value(t, 1, "21")),
        ("refused-code-in-the-y-direction", lambda t, a: with_value(t, a["conditions"] + 14, "2")),
        ("trap-divide-by-a-zero-shear-modulus", lambda t, a: with_value(t, 2, "0")),
        ("trap-invalid-of-poisson-ratio-three-quarters", lambda t, a: with_value(t, 3, "0.75")),
        ("trap-overflow-of-a-large-displacement", large_primary),
    ],
}


def fault_cases(program):
    """The runs that end early, each from one valid problem of the program (in the
    several-boundaries programs one with two boundaries)."""
    rng = random.Random("faults " + program)
    text = random_problem(program, rng, 0, internal_count=6)
    while program in ("bem-potential-constant-multi", "bem-elastic-constant") and \
            value(text, 2) != "2":
        text = random_problem(program, rng, 0, internal_count=6)
    at = layout(program, text)
    return {name: change(text, at) for name, change in FAULTS[program]}


# ---------------------------------------------------------------- the golden set

def golden_cases():
    cases = {p: {} for p in PROGRAMS}

    # ---- bem-potential-constant
    c = cases["bem-potential-constant"]
    rng = random.Random(101)
    curve = star_radius(2.5, 0.18, 3, 0.7)
    pts = [(curve(t) * math.cos(t), curve(t) * math.sin(t))
           for t in sorted(rng.uniform(0, 2 * math.pi) for _ in range(37))]
    f = Harmonic(rng)
    internal = inside_points(12, curve, rng, near=4)
    c["star-mixed-codes"] = constant_potential(
        "Three-lobed star, 37 uneven elements, potential and derivative mixed, u cubic",
        pts, random_codes(37, rng), f, internal, per_line=3)
    rng = random.Random(102)
    corners = [(0.3, -0.2), (3.7, 0.4), (4.1, 2.9), (1.6, 4.3), (-0.8, 2.2)]
    pts = polygon_points(corners, [5, 4, 4, 5, 4], rng)
    f = Harmonic(rng)
    c["pentagon-potential-only"] = constant_potential(
        "Irregular pentagon, potential on every element", pts, [0] * len(pts), f,
        [(1.7, 1.9), (0.4, 0.1), (3.6, 0.55), (2.0, 4.0), (1.1, 1.3)])
    rng = random.Random(103)
    pts = polygon_points(corners, [5, 4, 4, 5, 4], rng)
    f = Harmonic(rng, 0.5)
    c["pentagon-derivative-first"] = constant_potential(
        "Irregular pentagon, derivative on the first two sides: rows are exchanged",
        pts, sided_codes(len(pts), [(9, 1), (13, 0)]), f, [(1.7, 1.9), (2.5, 2.5)])
    rng = random.Random(104)
    pts = star_points(100, 3.2, rng, wave=0.1, lobes=5)
    curve = lambda t: 3.2 * 0.9
    f = Harmonic(rng, 0.3)
    c["largest"] = constant_potential(
        "The largest problem: 100 elements and 20 internal points", pts,
        random_codes(100, rng, 0.4), f, inside_points(20, curve, rng, near=0, lo=0.05, hi=0.9))
    c["one-element"] = "One element: it starts and ends at point 1\n1 1\n1.5 2.5\n0 1.0\n0.5 0.5\n"
    c["two-elements"] = ("Two elements on one segment, there and back\n2 1\n"
                         "-1.25 0.5  2.75 1.5\n0 1.0\n1 -0.5\n0.5 0.25\n")
    c["tiny-square-singular"] = ("Tiny square: every pivot is below the tolerance\n4 1\n"
                                 "0 0  1E-8 0  1E-8 1E-8  0 1E-8\n0 1\n0 1\n0 1\n0 1\n5E-9 5E-9\n")
    rng = random.Random(105)
    pts = polygon_points([(0, 0), (2, 0), (2, 1.5), (0, 1.5)], 3, rng)
    f = Harmonic(rng)
    c["codes-beyond-one"] = constant_potential(
        "Codes 2, 10 and -1: above 0 is a derivative, the echo shows * where I1 cannot",
        pts, [0, 2, 1, 0, 10, 0, -1, 1, 0, 2, 0, 0], f, [(1.0, 0.75)])
    c["no-internal-points"] = constant_potential(
        "Square, no internal points: the file ends after the conditions",
        polygon_points([(0, 0), (1.5, 0), (1.5, 1.5), (0, 1.5)], 2, random.Random(106), 0.0),
        [0, 0, 1, 1, 0, 0, 1, 1], Harmonic(random.Random(107)), [])
    c["reader-forms"] = (
        "Reader forms: a title longer than eighty characters is cut at eighty ......... this is dropped\r\n"
        "\n"
        "  6 ,\t3 , 99\r\n"
        "-1.0 -1 , 1.0D0 -1.00000001E0\n"
        "  2.0 .5+0 , 1.00000000000000000001 2.0\n"
        "-1 2.E0 -2 0.05d1\n"
        "0 1.5\n"
        "1 2*\n"
        "0 ,,\n"
        "+0 4.5\n"
        "1 -.125E+1 extra values are skipped\n"
        "#0 3.25\n"
        "0.5 0.5 -1.0 1.5 / the third point keeps its old value\n")

    # ---- bem-potential-constant-multi
    c = cases["bem-potential-constant-multi"]
    rng = random.Random(201)
    outer = star_points(30, 4.0, rng, wave=0.12, lobes=4)
    hole = star_points(14, 1.2, rng, centre=(0.3, -0.2), wave=0.2, lobes=2, clockwise=True)
    f = Harmonic(rng)
    internal = [(2.6, 0.4), (-2.1, 1.7), (0.1, 2.4), (-1.0, -2.5), (0.3, -1.75), (2.0, -2.0)]
    c["outer-and-hole"] = constant_potential(
        "Lobed outer boundary and an offset hole, mixed codes", outer + hole,
        random_codes(30, rng) + random_codes(14, rng, 0.7), f, internal, boundaries=[30, 44])
    rng = random.Random(202)
    outer = polygon_points([(0, 0), (9, 0), (9, 7), (0, 7)], [6, 5, 6, 5], rng)
    holes, lasts = [], [len(outer)]
    for k, (cx, cy, r, m) in enumerate([(2, 2, 0.8, 8), (6.5, 2, 1.0, 9), (2.2, 5.1, 0.9, 8),
                                        (6.8, 5.2, 0.7, 7)]):
        h = star_points(m, r, rng, centre=(cx, cy), wave=0.25, lobes=k + 1, clockwise=True)
        holes += h
        lasts.append(lasts[-1] + m)
    pts = outer + holes
    extra = 100 - len(pts)
    f = Harmonic(rng, 0.3)
    internal = [(4.5, 3.5), (0.4, 0.5), (8.6, 6.6), (4.4, 0.3), (2.0, 3.3), (6.5, 3.3),
                (4.2, 5.5), (1.0, 6.3), (8.0, 1.0), (3.1, 2.0), (5.0, 3.6), (2.2, 6.5),
                (6.8, 6.15), (7.7, 5.2), (0.6, 2.0), (3.6, 5.0), (5.6, 5.3), (4.5, 6.8),
                (8.7, 3.5), (0.2, 3.5)]
    assert extra >= 0
    c["five-boundaries"] = constant_potential(
        "Rectangle with four holes, five boundaries", pts,
        random_codes(len(pts), rng, 0.45), f, internal, boundaries=lasts)
    rng = random.Random(203)
    outer = star_points(50, 4.0, rng, wave=0.0, jitter=0.0, start=0.0)
    hole = star_points(50, 2.0, rng, wave=0.0, jitter=0.0, clockwise=True, start=0.0)
    ln = Decaying(rng)
    ln.a, ln.d1, ln.d2 = 1.0, 0.0, 0.0
    internal = [(3 * math.cos(t), 3 * math.sin(t)) for t in (0.1, 1.7, 3.3, 4.9)]
    c["annulus-derivative-first"] = constant_potential(
        "Annulus 2 < r < 4, u = ln r: derivative on the outer circle, numbered first",
        outer + hole, [1] * 50 + [0] * 50, ln, internal, boundaries=[50, 100])
    c["annulus-potential-first"] = constant_potential(
        "Annulus 2 < r < 4, u = ln r: potential on the hole, numbered first",
        hole + outer, [0] * 50 + [1] * 50, ln, internal, boundaries=[50, 100])
    rng = random.Random(204)
    pts = star_points(24, 2.2, rng, wave=0.2, lobes=3)
    f = Harmonic(rng)
    internal = inside_points(5, star_radius(2.2 * 0.8, 0, 1, 0), rng, near=0)
    codes = random_codes(24, rng)
    c["boundary-count-zero"] = constant_potential(
        "One boundary given with a boundary count of 0", pts, codes, f, internal, boundaries=[])
    c["boundary-count-one"] = constant_potential(
        "One boundary given with a boundary count of 1", pts, codes, f, internal, boundaries=[24])
    c["tiny-singular"] = ("Tiny square with a tiny hole: every pivot is below the tolerance\n8 0 2 4 8\n"
                          "0 0  4E-8 0  4E-8 4E-8  0 4E-8\n1E-8 1E-8  1E-8 3E-8  3E-8 3E-8  3E-8 1E-8\n"
                          "0 1\n0 1\n0 1\n0 1\n1 0\n1 0\n1 0\n1 0\n")

    # ---- bem-potential-linear
    c = cases["bem-potential-linear"]
    # A quadrilateral with its corners at points 1 (elements 18 / 1), 6 (5 / 6),
    # 10 (9 / 10) and 15 (14 / 15); each corner gets its (before, after) codes.
    corners = [(0.2, 0.1), (3.3, -0.4), (3.9, 2.6), (0.9, 3.4)]
    for seed, name, title, code, corner_codes, other_elements, internal in [
            (301, "quadrilateral-corners",
             "Quadrilateral: corners with derivative/potential, potential/derivative, both of each",
             0, [(1, 1, 0), (6, 0, 1), (10, 1, 1), (15, 0, 0)], (7, 8, 9, 11, 12), None),
            (302, "quadrilateral-corners-node-one-potential",
             "Quadrilateral: node 1 with the potential on both sides, the other corners mixed",
             1, [(1, 0, 0), (6, 1, 0), (10, 0, 1), (15, 1, 1)], (2, 3, 4, 16, 17),
             [(1.9, 1.6), (0.5, 0.4), (3.5, 0.1), (1.1, 3.1)])]:
        rng = random.Random(seed)
        pts = polygon_points(corners, [5, 4, 5, 4], rng)
        f = Harmonic(rng)
        codes = element_codes([code] * 18, 2)
        for element, before, after in corner_codes:
            with_corner(codes, 2, element, before, after)
        for e in other_elements:
            codes[2 * (e - 1)] = codes[2 * (e - 1) + 1] = 1 - code
        if internal is None:
            internal = inside_points(8, star_radius(1.6, 0, 1, 0), rng, centre=(2.0, 1.5),
                                     near=0) + [(0.25, 0.2), (3.75, 2.5)]
        c[name] = linear_potential(title, pts, codes, f, internal)
    rng = random.Random(303)
    curve = star_radius(1.5, 0.2, 3, 0.3)
    pts = [(curve(t) * math.cos(-t), curve(t) * math.sin(-t))
           for t in sorted(rng.uniform(0, 2 * math.pi) for _ in range(30))]
    f = Decaying(rng)
    ext = outside_points(7, lambda t: curve(-t), rng, near=2)
    codes = with_corner(element_codes(random_codes(30, rng), 2), 2, 1, 0, 1)
    c["exterior-star"] = linear_potential(
        "Region outside a clockwise star, u = a ln r + dipoles", pts, codes, f, ext)
    rng = random.Random(304)
    pts = star_points(80, 2.6, rng, wave=0.14, lobes=4)
    f = Harmonic(rng, 0.4)
    codes = element_codes(random_codes(80, rng, 0.4), 2)
    for e in range(3, 80, 7):
        codes[2 * (e - 1)] = 1 - codes[2 * (e - 1)]
    with_corner(codes, 2, 1, 1, 1)
    c["largest"] = linear_potential(
        "The largest problem: 80 elements and 20 internal points", pts, codes, f,
        inside_points(20, star_radius(2.6 * 0.86, 0, 1, 0), rng, near=0, lo=0.05, hi=0.98))
    c["one-element"] = "One element from node 1 back to node 1\n1 1\n0.5 1.5\n0 1.0 0 1.0\n0.1 0.2\n"
    affine = Harmonic(random.Random(0))
    affine.c = [1.0, 1.0, -2.0, 0.0, 0.0, 0.0]
    c["triangle"] = linear_potential(
        "Triangle of three elements, u = 1 + x - 2y", [(0.5, 0.0), (1.5, 0.25), (0.75, 1.25)],
        [0, 0, 1, 1, 0, 1], affine, [(0.9, 0.5)])
    c["all-derivative-singular"] = linear_potential(
        "Derivative prescribed everywhere: the potential is free up to a constant",
        [(0.0, 0.0), (2.0, 0.25), (1.75, 1.5), (0.25, 1.25)], [1] * 8,
        Harmonic(random.Random(305)), [(1.0, 0.7)])

    # ---- bem-potential-quadratic
    c = cases["bem-potential-quadratic"]
    rng = random.Random(401)
    curve = star_radius(2.3, 0.16, 3, 1.1)
    nodes = curve_nodes(16, curve, rng)
    f = Harmonic(rng)
    codes = element_codes(random_codes(16, rng), 3)
    for element, before, after in [(1, 1, 0), (5, 0, 1), (9, 1, 1), (12, 0, 0)]:
        with_corner(codes, 3, element, before, after)
    c["star-curved-mixed"] = quadratic_potential(
        "Curved star, 16 quadratic elements, node codes mixed at extreme nodes", nodes, codes, f,
        inside_points(9, curve, rng, near=3))
    rng = random.Random(402)
    corners = [(0.0, 0.0), (3.1, 0.3), (2.7, 2.4), (0.2, 2.9)]
    nodes = polygon_quadratic_nodes(corners, [3, 3, 3, 3], rng)
    f = Harmonic(rng)
    codes = element_codes([0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1], 3)
    with_corner(codes, 3, 1, 0, 0)
    c["quadrilateral-corners"] = quadratic_potential(
        "Quadrilateral of straight quadratic elements, the conditions change at the corners",
        nodes, codes, f, [(1.5, 1.4), (0.3, 0.4), (2.9, 0.5), (0.4, 2.6), (1.6, 2.5)])
    rng = random.Random(403)
    nodes = polygon_quadratic_nodes(corners, [3, 3, 3, 3], rng)
    codes = element_codes([1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0], 3)
    with_corner(codes, 3, 1, 0, 1)
    c["quadrilateral-corners-node-one-mixed"] = quadratic_potential(
        "Quadrilateral, node 1 with the potential before and the derivative after it",
        nodes, codes, Harmonic(rng), [(1.5, 1.4), (0.3, 0.4)])
    rng = random.Random(404)
    curve = star_radius(1.1, 0.25, 2, 0.4)
    nodes = curve_nodes(14, curve, rng, centre=(0.4, -0.3), clockwise=True)
    f = Decaying(rng, centre=(0.4, -0.3))
    c["exterior-curved"] = quadratic_potential(
        "Region outside a clockwise curved oval, u = a ln r + dipoles", nodes,
        element_codes(random_codes(14, rng, 0.4), 3), f,
        outside_points(6, curve, rng, centre=(0.4, -0.3), near=2))
    rng = random.Random(405)
    curve = star_radius(3.0, 0.1, 5, 0.2)
    nodes = curve_nodes(50, curve, rng, jitter=0.2)
    f = Harmonic(rng, 0.3)
    codes = element_codes(random_codes(50, rng, 0.4), 3)
    for e in range(2, 50, 6):
        codes[3 * (e - 1) + 1] = 1 - codes[3 * (e - 1) + 1]
    c["largest"] = quadratic_potential(
        "The largest problem: 50 elements and 20 internal points", nodes, codes, f,
        inside_points(20, curve, rng, near=2, lo=0.05, hi=0.9))
    c["one-element"] = ("One element through node 2 and back to node 1\n1 1\n0 0  1 1\n"
                        "0 1.0 0 2.0 0 1.0\n0.5 0.25\n")
    c["all-derivative-singular"] = quadratic_potential(
        "Derivative prescribed everywhere: the potential is free up to a constant",
        polygon_quadratic_nodes([(0, 0), (2, 0), (2, 2), (0, 2)], 1, random.Random(406)),
        [1] * 12, Harmonic(random.Random(407)), [(1.0, 1.0)])

    # ---- bem-elastic-constant
    c = cases["bem-elastic-constant"]
    rng = random.Random(501)
    pts = star_points(28, 2.0, rng, wave=0.2, lobes=3)
    G, nu = 3.7, 0.27
    f = LinearField(rng, G, nu)
    codes = [rng.choice((0, 1)) for _ in range(56)]
    codes[0] = codes[1] = codes[30] = codes[31] = 0
    c["star-mixed-directions"] = elastic_constant(
        "Star, uniform strain, codes chosen per direction", pts, codes, f,
        inside_points(8, star_radius(2.0 * 0.8, 0, 1, 0), rng, near=0) + [(1.7, 0.2)], G, nu)
    rng = random.Random(502)
    outer = polygon_points([(0, 0), (6, 0), (6.5, 4), (-0.5, 4.5)], [5, 4, 5, 4], rng)
    h1 = star_points(12, 0.9, rng, centre=(1.8, 2.1), wave=0.2, lobes=2, clockwise=True)
    h2 = star_points(10, 0.8, rng, centre=(4.4, 2.2), wave=0.1, lobes=3, clockwise=True)
    h3 = star_points(10, 0.4, rng, centre=(3.2, 3.7), wave=0.0, clockwise=True)
    pts = outer + h1 + h2 + h3
    G, nu = 80.0, 0.33
    f = LinearField(rng, G, nu, 1e-4)
    codes = [0] * 36 + [1] * 64
    internal = [(3.0, 1.0), (0.3, 0.3), (5.8, 0.4), (6.0, 3.7), (-0.2, 4.2), (3.1, 2.4),
                (1.8, 3.2), (4.4, 3.2), (3.2, 4.15), (0.8, 1.0), (2.9, 0.2), (5.5, 2.0),
                (1.0, 3.9), (2.4, 3.6), (4.5, 4.1), (1.8, 0.9), (4.4, 1.2), (3.2, 3.1),
                (0.5, 2.1), (5.3, 3.0)]
    c["four-boundaries-largest"] = elastic_constant(
        "Plate with three holes, 50 elements, 20 internal points, tractions on the holes",
        pts, codes, f, internal, G, nu, boundaries=[18, 30, 40, 50])
    rng = random.Random(503)
    G, nu = 1.0, 0.3
    outer = star_points(16, 3.0, rng, wave=0.0, jitter=0.0, start=0.0)
    hole = star_points(16, 1.5, rng, wave=0.0, jitter=0.0, clockwise=True, start=0.0)
    f = LinearField(rng, G, nu)
    c["ring-traction-first"] = elastic_constant(
        "Ring, tractions on the outer circle (numbered first), displacements on the hole",
        outer + hole, [1] * 32 + [0] * 32, f, [(2.2, 0.1), (-0.3, 2.0), (1.2, -1.3)], G, nu,
        boundaries=[16, 32])
    c["one-element"] = "One element\n1 1 0 0 0 0 0 0 1.0 0.3\n1 1\n0 0 0 0\n0.5 0.5\n"
    c["tiny-singular"] = ("Tiny plate: every pivot is below the tolerance\n4 1 0 0 0 0 0 0 1.0 0.3\n"
                          "0 0  1e-7 0  1e-7 1e-7  0 1e-7\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n"
                          "5e-8 5e-8\n")

    # ---- bem-elastic-quadratic
    c = cases["bem-elastic-quadratic"]
    rng = random.Random(601)
    corners = [(0.0, 0.0), (2.6, 0.2), (2.4, 2.1), (0.1, 2.5)]
    nodes = polygon_quadratic_nodes(corners, [2, 2, 2, 2], rng)
    G, nu = 2.5, 0.22
    f = LinearField(rng, G, nu)
    codes = [0] * 48
    for e in (3, 4, 7, 8):
        for j in range(6):
            codes[6 * (e - 1) + j] = 1
    # corner pairs (before, after) per direction at the four corners (elements 1, 3, 5, 7)
    for element, pairs in [(1, ((0, 0), (1, 0))), (3, ((0, 1), (1, 1))),
                           (5, ((1, 0), (0, 0))), (7, ((1, 1), (0, 1)))]:
        for d, (before, after) in enumerate(pairs):
            elastic_with_corner(codes, element, d, before, after)
    c["quadrilateral-corners"] = elastic_quadratic(
        "Quadrilateral, uniform strain, every pair of codes at the corners in both directions",
        nodes, codes, f, [(1.3, 1.2), (0.2, 0.2), (2.4, 0.4), (2.2, 2.0), (0.3, 2.3)], G, nu)
    rng = random.Random(602)
    curve = star_radius(1.2, 0.2, 3, 0.5)
    nodes = curve_nodes(12, curve, rng, centre=(0.2, 0.1), clockwise=True)
    G, nu = 1.3, 0.31
    f = HoleField(rng, G, centre=(0.2, 0.1))
    codes = [1] * 72
    for e in (2, 3, 8):
        for j in range(6):
            codes[6 * (e - 1) + j] = 0
    c["exterior-curved"] = elastic_quadratic(
        "Outside a clockwise curved hole: centre of dilatation and rotation", nodes, codes, f,
        outside_points(6, curve, rng, centre=(0.2, 0.1), near=2), G, nu)
    rng = random.Random(603)
    curve = star_radius(2.0, 0.12, 4, 0.0)
    nodes = curve_nodes(25, curve, rng, jitter=0.2)
    G, nu = 26.0, 0.29
    f = LinearField(rng, G, nu)
    codes = [rng.choice((0, 1)) for _ in range(150)]
    for j in range(6):
        codes[j] = 0
        codes[6 * 12 + j] = 0
    c["largest"] = elastic_quadratic(
        "The largest problem: 25 curved elements and 20 internal points", nodes, codes, f,
        inside_points(20, curve, rng, near=2, lo=0.05, hi=0.9), G, nu)
    c["one-element"] = ("One element through node 2 and back to node 1\n1 1 1.0 0.3\n0 0  1 1\n"
                        "0 0 0 0 0 0 0 0 0 0 0 0\n0.5 0.25\n")
    c["tiny-singular"] = elastic_quadratic(
        "Tiny square: every pivot is below the tolerance",
        polygon_quadratic_nodes([(0, 0), (1e-7, 0), (1e-7, 1e-7), (0, 1e-7)], 1,
                                random.Random(604)),
        [0] * 24, LinearField(random.Random(605), 1.0, 0.3), [(5e-8, 5e-8)], 1.0, 0.3)
    # ---- cancellation: boundary values far larger than the internal results, so
    # that the rounding of every term of an internal sum shows in the report
    rng = random.Random(701)
    curve = star_radius(2.4, 0.08, 5, 0.3)
    big = Power(complex(0.6, -0.35), 7, 0.0)
    centre_points = lambda count: inside_points(count, star_radius(1.1, 0, 1, 0), rng, lo=0.05,
                                                hi=0.95)
    pts = star_points(60, 2.4, rng, wave=0.08, lobes=5)
    cases["bem-potential-constant"]["cancellation"] = constant_potential(
        "u = Re(a z^7) on r = 2.4: large on the boundary, small inside", pts,
        random_codes(60, rng, 0.3), big, centre_points(20))
    cases["bem-potential-constant-multi"]["cancellation"] = constant_potential(
        "u = 500 + Re(a z^7) on r = 2.4, a boundary count of 1", pts, random_codes(60, rng, 0.3),
        Power(complex(0.6, -0.35), 7, 500.0), centre_points(20), boundaries=[60])
    pts = star_points(70, 2.4, rng, wave=0.08, lobes=5)
    cases["bem-potential-linear"]["cancellation"] = linear_potential(
        "u = Re(a z^7) on r = 2.4: large on the boundary, small inside", pts,
        element_codes(random_codes(70, rng, 0.3), 2), big, centre_points(20))
    # node 1 where the boundary values are largest: the last element's terms of
    # every internal sum are the largest ones
    node_one_rng = random.Random(702)
    for degree, count in ((7, 80), (9, 64), (9, 80), (11, 80)):
        rng_before, rng = rng, node_one_rng
        pts = star_points(count, 2.4, rng, wave=0.05, lobes=3)
        t1 = math.atan2(pts[0][1], pts[0][0])
        peak = Power(0.4 * complex(math.cos(-degree * t1), math.sin(-degree * t1)), degree, 0.0)
        name = "cancellation-node-one-%d-%d" % (degree, count)
        cases["bem-potential-linear"][name] = linear_potential(
            "u = Re(a z^%d), largest at node 1: small differences of large terms" % degree, pts,
            element_codes(random_codes(count, rng, 0.3), 2), peak, centre_points(20))
        rng = rng_before
    nodes = curve_nodes(36, curve, rng, jitter=0.2)
    cases["bem-potential-quadratic"]["cancellation"] = quadratic_potential(
        "u = Re(a z^7) on r = 2.4: large on the boundary, small inside", nodes,
        element_codes(random_codes(36, rng, 0.3), 3), big, centre_points(20))
    nodes = curve_nodes(36, curve, rng, jitter=0.2)
    cases["bem-potential-quadratic"]["cancellation-offset"] = quadratic_potential(
        "u = 800 + Re(a z^7) on r = 2.4", nodes, element_codes(random_codes(36, rng, 0.3), 3),
        Power(complex(-0.2, 0.5), 7, 800.0), centre_points(20))
    G, nu = 1.5, 0.28
    field = RigidMotion(rng, G, nu)
    pts = star_points(50, 2.4, rng, wave=0.08, lobes=5)
    codes = [rng.choice((0, 1)) for _ in range(100)]
    codes[0] = codes[1] = codes[50] = codes[51] = 0
    cases["bem-elastic-constant"]["cancellation"] = elastic_constant(
        "Large rigid motion with a small strain: the stresses are small differences", pts,
        codes, field, centre_points(20), G, nu)
    nodes = curve_nodes(25, curve, rng, jitter=0.2)
    codes = [rng.choice((0, 1)) for _ in range(150)]
    for j in range(6):
        codes[j] = codes[72 + j] = 0
    cases["bem-elastic-quadratic"]["cancellation"] = elastic_quadratic(
        "Large rigid motion with a small strain: the stresses are small differences", nodes,
        codes, RigidMotion(rng, G, nu), centre_points(20), G, nu)

    # ---- sloped sides with source points on the lines of other elements
    for program, seeds in (("bem-potential-constant", (0, 3)),
                           ("bem-potential-constant-multi", (0, 1)),
                           ("bem-potential-linear", (3, 0)), ("bem-elastic-constant", (0, 1))):
        for k, seed in enumerate(seeds):
            cases[program]["sloped-sides-on-line-points-%d" % (k + 1)] = sloped_sides_problem(
                program, random.Random("sloped sides %s %d" % (program, seed)))

    # ---- the product of the pivots beyond the 32-bit range: pivots near pi
    # where the derivative is prescribed
    rng = random.Random("det 0.9 91")
    corners = [(-3.7, -2.2), (4.1, -2.6), (4.4, 2.9), (-3.3, 2.5)]
    pts = polygon_points(corners, [23, 23, 23, 22], rng)
    codes = random_codes(91, rng, 0.9)
    codes[0] = 0
    cases["bem-potential-constant"]["determinant-beyond-float"] = constant_potential(
        "Rectangle of 91 elements, nearly all derivatives: the pivots multiply beyond 3.4E38",
        pts, codes, Harmonic(rng, 0.3), [(0.1, 0.2), (-3.2, 2.1), (3.9, -2.0), (1.3, -0.7)])
    rng = random.Random("detq 0.9 50")
    curve = star_radius(2.5, 0.1, 3, 0.4)
    nodes = curve_nodes(50, curve, rng, clockwise=True)
    codes = element_codes(random_codes(50, rng, 0.9), 3)
    codes[0] = 0
    cases["bem-potential-quadratic"]["determinant-beyond-float"] = quadratic_potential(
        "Outside 50 curved elements, nearly all derivatives: the pivots multiply beyond 3.4E38",
        nodes, codes, Decaying(rng), outside_points(6, curve, rng, near=2))

    # ---- runs that end early
    for program in PROGRAMS:
        cases[program].update(fault_cases(program))

    # ---- random valid problems of every program, for the rounding of every path
    for program in PROGRAMS:
        rng = random.Random("golden " + program)
        for k in range(RANDOM_CASES):
            cases[program]["random-%02d" % k] = random_problem(program, rng, k, internal_count=20)
    return cases


# Each with the most internal points a program holds: every internal result is one
# more place where a changed rounding can show.
RANDOM_CASES = 24


# ---------------------------------------------------------------- random valid problems

def random_problem(program, rng, index, internal_count=None):
    """A random valid problem: irregular geometry, interior or exterior, mixed codes;
    internal_count internal points (a random count when None)."""
    title = "Random problem %d of %s" % (index, program)
    lobes = rng.randint(1, 5)
    wave = rng.uniform(0.0, 0.22)
    radius = rng.uniform(0.4, 5.0)
    if abs(radius - 1.0) < 0.1:
        radius += 0.3
    centre = (rng.uniform(-3, 3), rng.uniform(-3, 3))
    curve = star_radius(radius, wave, lobes, rng.uniform(0, 6.3))
    exterior = rng.random() < 0.3 and program in (
        "bem-potential-linear", "bem-potential-quadratic", "bem-elastic-quadratic")
    count_internal = rng.randint(0, 20)
    if internal_count is not None:
        count_internal = internal_count
    shifted = lambda pts: [(x + centre[0], y + centre[1]) for x, y in pts]

    def around(count):
        ts = sorted(rng.uniform(0, 2 * math.pi) for _ in range(count))
        while min((ts[(i + 1) % count] - ts[i]) % (2 * math.pi) for i in range(count)) < 0.3 / count:
            ts = sorted(rng.uniform(0, 2 * math.pi) for _ in range(count))
        sign = -1 if exterior else 1
        return [(centre[0] + curve(t) * math.cos(sign * t), centre[1] + curve(t) * math.sin(sign * t))
                for t in ts]

    def points_for(count):
        if exterior:
            return outside_points(count, curve, rng, centre=centre, near=rng.randint(0, count))
        return inside_points(count, curve, rng, centre=centre, near=rng.randint(0, count))

    def outer_and_hole(n_outer, n_hole):
        """An outer boundary, a hole inside it and internal points between the two."""
        hole_radius = rng.uniform(0.15, 0.45)
        outer = around(n_outer)
        hole = star_points(n_hole, hole_radius * radius * (1 - wave), rng, centre=centre,
                           wave=rng.uniform(0, 0.2), lobes=rng.randint(1, 3), clockwise=True)
        internal = [(centre[0] + rr * math.cos(t), centre[1] + rr * math.sin(t))
                    for t, rr in ((rng.uniform(0, 6.3),
                                   radius * (1 - wave) * rng.uniform(hole_radius * 1.4, 0.9))
                                  for _ in range(count_internal))]
        return outer, hole, internal

    if program in ("bem-potential-constant", "bem-potential-constant-multi"):
        if program == "bem-potential-constant-multi" and rng.random() < 0.6:
            n_outer = rng.randint(8, 60)
            n_hole = rng.randint(4, min(40, 100 - n_outer))
            outer, hole, internal = outer_and_hole(n_outer, n_hole)
            f = Harmonic(rng, 1.0 / max(1.0, radius))
            order = [(outer, random_codes(n_outer, rng)), (hole, random_codes(n_hole, rng))]
            if rng.random() < 0.5:
                order.reverse()
            pts = order[0][0] + order[1][0]
            return constant_potential(title, pts, order[0][1] + order[1][1], f, internal,
                                      boundaries=[len(order[0][0]), len(pts)],
                                      per_line=rng.randint(1, 4))
        n = rng.randint(3, 100)
        f = Harmonic(rng, 1.0 / max(1.0, radius))
        boundaries = None
        if program == "bem-potential-constant-multi":
            boundaries = rng.choice([[], [n]])
        return constant_potential(title, around(n), random_codes(n, rng), f,
                                  points_for(count_internal), boundaries=boundaries,
                                  per_line=rng.randint(1, 4))
    if program == "bem-potential-linear":
        n = rng.randint(3, 80)
        f = Decaying(rng, centre) if exterior else Harmonic(rng, 1.0 / max(1.0, radius))
        codes = random_node_codes(n, 2, rng)
        return linear_potential(title, around(n), codes, f, points_for(count_internal))
    if program == "bem-potential-quadratic":
        e = rng.randint(2, 50)
        nodes = curve_nodes(e, curve, rng, centre=centre, clockwise=exterior, jitter=0.25)
        f = Decaying(rng, centre) if exterior else Harmonic(rng, 1.0 / max(1.0, radius))
        codes = random_node_codes(e, 3, rng)
        return quadratic_potential(title, nodes, codes, f, points_for(count_internal))
    G = rng.uniform(0.5, 100.0)
    nu = rng.uniform(0.05, 0.45)
    if program == "bem-elastic-constant":
        f = LinearField(rng, G, nu)
        if rng.random() < 0.5:
            n_outer = rng.randint(8, 34)
            n_hole = rng.randint(4, 50 - n_outer)
            outer, hole, internal = outer_and_hole(n_outer, n_hole)
            pts = outer + hole
            codes = direction_codes(len(pts), rng)
            return elastic_constant(title, pts, codes, f, internal, G, nu,
                                    boundaries=[n_outer, len(pts)])
        n = rng.randint(3, 50)
        codes = direction_codes(n, rng)
        return elastic_constant(title, around(n), codes, f, points_for(count_internal), G, nu,
                                boundaries=rng.choice([None, [n]]))
    e = rng.randint(2, 25)
    nodes = curve_nodes(e, curve, rng, centre=centre, clockwise=exterior, jitter=0.25)
    f = HoleField(rng, G, centre) if exterior else LinearField(rng, G, nu)
    codes = [rng.choice((0, 1)) for _ in range(6 * e)]
    for j in range(6):
        codes[j] = 0
    return elastic_quadratic(title, nodes, codes, f, points_for(count_internal), G, nu)


# ---------------------------------------------------------------- random problems beyond
# the golden set: sloped sides whose points stay exactly on one line, and large
# systems whose pivots multiply beyond the 32-bit range.

def large_problem(program, rng, index):
    """Many elements on a large boundary, most of them with the potential
    (displacement) prescribed, so that the pivots are far above 1 and their
    product leaves the 32-bit range; the quadratic programs also outside their
    boundary."""
    title = "Large problem %d of %s" % (index, program)
    # the elastic pivots grow more slowly with the element length: larger still
    size = rng.uniform(60.0, 400.0) * (8.0 if program.startswith("bem-elastic") else 1.0)
    centre = (rng.uniform(-50, 50), rng.uniform(-50, 50))
    count_internal = rng.randint(0, 20)
    width, height = size, size * rng.uniform(0.3, 1.0)

    def rectangle(count):
        """count points on a rectangle about the centre, the sides cut by their lengths."""
        across = max(1, round(count * width / (2 * (width + height))))
        up = max(1, count // 2 - across)
        x0, y0 = centre[0] - width / 2, centre[1] - height / 2
        pts = polygon_points([(x0, y0), (x0 + width, y0), (x0 + width, y0 + height),
                              (x0, y0 + height)], [across, up, count - across - up - up, up], rng)
        internal = [(centre[0] + width * rng.uniform(-0.45, 0.45),
                     centre[1] + height * rng.uniform(-0.45, 0.45)) for _ in range(count_internal)]
        return pts, internal

    if program in ("bem-potential-constant", "bem-potential-constant-multi"):
        n = rng.randint(80, 100)
        if program == "bem-potential-constant-multi" and rng.random() < 0.5:
            pts, internal = rectangle(n - 10)
            hole_radius = height * rng.uniform(0.1, 0.3)
            hole = star_points(rng.randint(8, 110 - n), hole_radius, rng, centre=centre, wave=0.1,
                               clockwise=True)
            internal = [p for p in internal if math.dist(p, centre) > 1.5 * hole_radius]
            return constant_potential(title, pts + hole, random_codes(len(pts + hole), rng, 0.3),
                                      Harmonic(rng, 1.0 / size), internal,
                                      boundaries=[len(pts), len(pts + hole)])
        pts, internal = rectangle(n)
        boundaries = rng.choice([[], [n]]) if program == "bem-potential-constant-multi" else None
        return constant_potential(title, pts, random_codes(n, rng, 0.3), Harmonic(rng, 1.0 / size),
                                  internal, boundaries=boundaries)
    if program == "bem-potential-linear":
        n = rng.randint(60, 80)
        pts, internal = rectangle(n)
        return linear_potential(title, pts, element_codes(random_codes(n, rng, 0.3), 2),
                                Harmonic(rng, 1.0 / size), internal)
    exterior = rng.random() < 0.5
    curve = star_radius(size / 2, rng.uniform(0.0, 0.2), rng.randint(1, 5), rng.uniform(0, 6.3))

    def points_for(count):
        if exterior:
            return outside_points(count, curve, rng, centre=centre)
        return inside_points(count, curve, rng, centre=centre)

    if program == "bem-potential-quadratic":
        e = rng.randint(35, 50)
        nodes = curve_nodes(e, curve, rng, centre=centre, clockwise=exterior, jitter=0.25)
        field = Decaying(rng, centre) if exterior else Harmonic(rng, 1.0 / size)
        return quadratic_potential(title, nodes, element_codes(random_codes(e, rng, 0.3), 3),
                                   field, points_for(count_internal))
    G = 10 ** rng.uniform(-2.0, 2.0)
    nu = rng.uniform(0.05, 0.45)
    if program == "bem-elastic-constant":
        n = rng.randint(40, 50)
        pts, internal = rectangle(n)
        codes = [0 if rng.random() < 0.7 else 1 for _ in range(2 * n)]
        codes[0] = codes[1] = 0
        return elastic_constant(title, pts, codes, LinearField(rng, G, nu), internal, G, nu)
    e = rng.randint(18, 25)
    nodes = curve_nodes(e, curve, rng, centre=centre, clockwise=exterior, jitter=0.25)
    # the hole's field scaled to its radius, so that the stresses are not lost in it
    field = HoleField(rng, G, centre, 1e-2 * (size / 2) ** 2) if exterior else LinearField(rng, G, nu)
    codes = [0 if rng.random() < 0.7 else 1 for _ in range(6 * e)]
    for j in range(6):
        codes[j] = 0
    return elastic_quadratic(title, nodes, codes, field, points_for(count_internal), G, nu)


def random_extra_problem(program, rng, index):
    """A problem of the random mode: a quarter with sloped sides (for the programs
    with a signed distance from a straight element), a fifth large, the rest from
    random_problem."""
    share = rng.random()
    if share < 0.25 and program in SLOPED_ELEMENT_LIMITS:
        return sloped_sides_problem(program, rng, "Sloped sides %d of %s" % (index, program))
    if share >= 0.8:
        return large_problem(program, rng, index)
    return random_problem(program, rng, index)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="") as out:
        out.write(text)


def main(argv):
    if len(argv) == 3 and argv[1] == "golden":
        for program, cases in golden_cases().items():
            for name, text in cases.items():
                write(os.path.join(argv[2], program, name + ".dat"), text)
        return 0
    if len(argv) == 5 and argv[1] == "random":
        rng = random.Random(int(argv[3]))
        for program in PROGRAMS:
            for k in range(int(argv[4])):
                write(os.path.join(argv[2], program, "random-%04d.dat" % k),
                      random_extra_problem(program, rng, k))
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
