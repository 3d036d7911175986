// Closed outlines of the plates: the faces, the end cuts and roundings of free ends, the fillets
// of corners, and the division of each joint region between the lines that meet at its node.
//
// Every corner of an outline is made by one call of Line_Outline, which writes two pieces of the
// line whose outline arrives at the node (the incoming line) and two of the line whose outline
// leaves it (the outgoing line). A face is named by a side code: 5 the right face (d = -1, walked
// from A to B), 10 the left face (d = +1, walked from B to A).
#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "sectionlib/thin_walled/section_model.h"

namespace {

constexpr int kRightFace = 5;
constexpr int kLeftFace = 10;

// A rotation or a radius counts only above this magnitude.
constexpr double kValueLimit = 1e-6;
// Squared distance at which two offset curves meet (cm²).
constexpr double kMeetLimitSq = 1e-10;
// At or below this turn (sin γ / 4 for straight lines) two faces count as parallel.
constexpr double kParallelTurn = 0.01;
// Chords per radian of half central angle of a fillet or rounding (1 / (2 √(6 · 0.001))).
constexpr double kChordsPerRadian = 6.454972243679028;
// Lines around one node at most (as linked by the winged-edge pass).
constexpr int kLinesPerNode = 100;

constexpr std::int32_t kStraight = kOutlinePieceValid;
constexpr std::int32_t kArc = kOutlinePieceValid | kOutlinePieceArc;
constexpr std::int32_t kValidEmpty = kOutlinePieceValid | kOutlinePieceEmpty;

// Outline values of a line: end-cut rotations at A and B, radii A left, A right, B left, B right.
double Rotation_At_A(const SectionLine* l) { return l->outline_values[0]; }
double Rotation_At_B(const SectionLine* l) { return l->outline_values[1]; }
double Radius_A_Left(const SectionLine* l) { return l->outline_values[2]; }
double Radius_A_Right(const SectionLine* l) { return l->outline_values[3]; }
double Radius_B_Left(const SectionLine* l) { return l->outline_values[4]; }
double Radius_B_Right(const SectionLine* l) { return l->outline_values[5]; }

bool Valid(const OutlinePiece& piece) { return (piece.flags & kOutlinePieceValid) != 0; }

// One line's share of a corner: its face, its parameter at the node and its two pieces there.
struct CornerSide {
  SectionLine* line = nullptr;
  int side = 0;
  double s = 0;  // the line's parameter at the node
  double d = 0;  // the face
  OutlinePiece* first = nullptr;
  OutlinePiece* second = nullptr;
};

// The incoming line arrives at its node B on the right face (pieces 3, 4) or at its node A on
// the left face (pieces 8, 9).
CornerSide Incoming(SectionLine* line, int side) {
  CornerSide c;
  c.line = line;
  c.side = side;
  const bool right = side == kRightFace;
  c.s = right ? 1 : -1;
  c.d = right ? -1 : 1;
  c.first = &line->outline[right ? 3 : 8];
  c.second = &line->outline[right ? 4 : 9];
  return c;
}

// The outgoing line leaves its node A on the right face (pieces 0, 1) or its node B on the left
// face (pieces 5, 6).
CornerSide Outgoing(SectionLine* line, int side) {
  CornerSide c;
  c.line = line;
  c.side = side;
  const bool right = side == kRightFace;
  c.s = right ? -1 : 1;
  c.d = right ? -1 : 1;
  c.first = &line->outline[right ? 0 : 5];
  c.second = &line->outline[right ? 1 : 6];
  return c;
}

struct Point {
  double y = 0, z = 0;
};

Point Face_Point(const SectionLine* line, double s, double d) {
  Point p;
  Line_Point(s, d, &line->geometry, &p.y, &p.z);
  return p;
}

double Distance(Point a, Point b) { return std::hypot(b.y - a.y, b.z - a.z); }

// Rewrites a piece from the template with the given values.
void Set_Piece(OutlinePiece* piece, std::int32_t flags, Point from, Point to, double s1, double s2,
               double d1, double d2, double rise = 0, std::int32_t segments = 0) {
  *piece = OutlinePiece{};
  piece->flags = flags;
  piece->y1 = from.y;
  piece->z1 = from.z;
  piece->y2 = to.y;
  piece->z2 = to.z;
  piece->s1 = s1;
  piece->s2 = s2;
  piece->d1 = d1;
  piece->d2 = d2;
  piece->rise = rise;
  piece->segments = segments;
}

// The meeting point of the offset curves d1 of g1 and d2 of g2 from the start values in s1, s2;
// they are changed only when the curves meet.
bool Offsets_Meet(const LineGeometry* g1, double d1, const LineGeometry* g2, double d2, double* s1,
                  double* s2) {
  IntersectionSetup& setup = Line_Intersection_Setup();
  setup.first = g1;
  setup.first_offset = d1;
  setup.second = g2;
  setup.second_offset = d2;
  setup.distance_limit_sq = kMeetLimitSq;
  double a = *s1;
  double b = *s2;
  if (Intersect_Line_Offsets(&a, &b) != 1) return false;
  *s1 = a;
  *s2 = b;
  return true;
}

// Rise of a circular arc of radius r over a chord (magnitude).
double Arc_Rise(double r, double chord) {
  const double q = r * r - chord * chord / 4;
  return q > 0 ? r - std::sqrt(q) : r;
}

// Chords of a fillet or rounding arc: none for a flat arc, else at least 20.
std::int32_t Arc_Segments(double rise, double chord) {
  if (std::fabs(rise) <= 0.001 * chord) return 0;
  const double c2 = chord * chord;
  const double f2 = 4 * rise * rise;
  const double cos_phi = std::clamp((c2 - f2) / (c2 + f2), -1.0, 1.0);
  const int k = static_cast<int>(std::acos(cos_phi) * kChordsPerRadian);
  if (k <= 0) return 20;
  return std::max(2 * k, 20);
}

// Cuts the face d of the line with the straight line through the node in the direction
// (-sin rotation, cos rotation); on success *s becomes the line's parameter at the cut.
bool Calc_Line_Node_Rot_Outline(const SectionNode* node, const SectionLine* line, double* s,
                                double rotation, double d) {
  const double length = line->geometry.length;
  LineGeometry cut;
  Calc_Line_Geometry(node->y, node->z, node->y - length * std::sin(rotation),
                     node->z + length * std::cos(rotation), 0, 0, 0, 0.001, &cut);
  double on_cut = 0;
  if (Offsets_Meet(&cut, 0, &line->geometry, d, &on_cut, s)) return true;
  Dwqb_Trace("_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, "
             "Linie %d\n"_cp,
             node->id, rotation, line->id);
  return false;
}

// A sharp corner at the face parameter sigma: the incoming line runs along its face to the
// corner point K and straight from K to the node.
void Sharp_Incoming(const SectionNode* node, const CornerSide& in, double sigma) {
  const Point k = Face_Point(in.line, sigma, in.d);
  const Point n{node->y, node->z};
  Set_Piece(in.first, kValidEmpty, k, k, sigma, sigma, in.d, in.d);
  Set_Piece(in.second, kStraight, k, n, sigma, in.s, in.d, 0);
}

// The outgoing line of a sharp corner: straight from the node to K, then along its face.
void Sharp_Outgoing(const SectionNode* node, const CornerSide& out, double sigma) {
  const Point k = Face_Point(out.line, sigma, out.d);
  const Point n{node->y, node->z};
  Set_Piece(out.first, kStraight, n, k, out.s, sigma, 0, out.d);
  Set_Piece(out.second, kValidEmpty, k, k, sigma, sigma, out.d, out.d);
}

// Tangent of the outline where it walks the face at the node, scaled by the line's length.
Point Walking_Tangent(const CornerSide& c) {
  Point t;
  Line_Tangent(c.s, c.d, &c.line->geometry, &t.y, &t.z);
  const double length = c.line->geometry.length;
  double scale = length != 0 ? 1 / length : 0;
  if (c.side == kLeftFace) scale = -scale;
  t.y *= scale;
  t.z *= scale;
  return t;
}

// The corner of two plates: their faces intersected, and a fillet when they carry a radius;
// nearly parallel faces are cut perpendicular to the mean walking direction through the node.
void Joint_Corner(const SectionNode* node, const CornerSide& in, const CornerSide& out) {
  const LineGeometry& gi = in.line->geometry;
  const LineGeometry& go = out.line->geometry;
  const Point ti = Walking_Tangent(in);
  const Point to = Walking_Tangent(out);
  // X > 0: the outline turns left (a convex corner); X < 0: a re-entrant corner.
  const double turn = ti.y * to.z - ti.z * to.y;

  double si = in.s;
  double so = out.s;
  bool met = false;
  if (std::fabs(turn) > kParallelTurn) {
    met = Offsets_Meet(&gi, in.d, &go, out.d, &si, &so);
    if (!met) {
      Dwqb_Trace("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n"_cp,
                 node->id, in.line->id, out.line->id);
    }
  }
  if (!met) {
    const Point sum{ti.y + to.y, ti.z + to.z};
    // Lines folding back onto each other keep their node parameters.
    if (std::fabs(sum.y) + std::fabs(sum.z) > kValueLimit) {
      const double rotation = std::atan2(sum.z, sum.y);
      Calc_Line_Node_Rot_Outline(node, in.line, &si, rotation, in.d);
      Calc_Line_Node_Rot_Outline(node, out.line, &so, rotation, out.d);
    }
    Sharp_Incoming(node, in, si);
    Sharp_Outgoing(node, out, so);
    return;
  }

  const double r_in = in.side == kRightFace ? Radius_B_Right(in.line) : Radius_A_Left(in.line);
  const double r_out =
      out.side == kRightFace ? Radius_A_Right(out.line) : Radius_B_Left(out.line);
  double r = r_out;
  if (std::fabs(r_out - r_in) > kValueLimit) {
    Dwqb_Trace("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n"_cp, in.line->id,
               out.line->id, r_in, r_out);
    r = (r_in + r_out) / 2;
  }
  if (r <= kValueLimit) {
    Sharp_Incoming(node, in, si);
    Sharp_Outgoing(node, out, so);
    return;
  }

  // The fillet's centre: the faces shifted by r towards the plate at a convex corner, away from
  // it at a re-entrant one.
  const double rho = turn >= 0 ? r : -r;
  LineGeometry shifted_in = gi;
  shifted_in.radius += in.side == kRightFace ? rho : -rho;
  LineGeometry shifted_out = go;
  shifted_out.radius += out.side == kRightFace ? rho : -rho;
  double fi = si;
  double fo = so;
  if (!Offsets_Meet(&shifted_in, in.d, &shifted_out, out.d, &fi, &fo)) {
    Dwqb_Trace(
        "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n"_cp,
        node->id, in.line->id, out.line->id);
    Sharp_Incoming(node, in, si);
    Sharp_Outgoing(node, out, so);
    return;
  }
  const Point p_in = Face_Point(in.line, fi, in.d);
  const Point p_out = Face_Point(out.line, fo, out.d);
  // A convex fillet bulges outwards (to the right of the walk): negative rise.
  const double sign = rho > 0 ? -1 : 1;
  LineGeometry fillet;
  Calc_Line_Geometry(p_in.y, p_in.z, p_out.y, p_out.z, sign * Arc_Rise(r, Distance(p_in, p_out)),
                     0, 0, 0.001, &fillet);
  Point m;
  Line_Point(0, 0, &fillet, &m.y, &m.z);
  const Point n{node->y, node->z};

  const double c1 = Distance(p_in, m);
  const double rise1 = sign * Arc_Rise(r, c1);
  const double c2 = Distance(m, p_out);
  const double rise2 = sign * Arc_Rise(r, c2);
  Set_Piece(in.first, kArc, p_in, m, fi, si, in.d, in.d / 2, rise1, Arc_Segments(rise1, c1));
  Set_Piece(in.second, kStraight, m, n, si, in.s, in.d / 2, 0);
  Set_Piece(out.first, kStraight, n, m, out.s, so, 0, out.d / 2);
  Set_Piece(out.second, kArc, m, p_out, so, fo, out.d / 2, out.d, rise2, Arc_Segments(rise2, c2));
}

// The rounding of radius r between the end cut from the node to the face point k and the face
// of the line: the tangent point p on the face (parameter *face_s) and q on the end cut. The
// plate lies to the left of the walk, so the end cut is shifted to the left of the walking
// direction: along the left normal of node -> k for an outgoing line, against it for an
// incoming one.
bool Round_End(const SectionNode* node, const CornerSide& c, bool incoming, Point k, double r,
               double* face_s, Point* p, Point* q) {
  LineGeometry cut;
  Calc_Line_Geometry(node->y, node->z, k.y, k.z, 0, 0, 0, 0.001, &cut);
  LineGeometry shifted_cut = cut;
  shifted_cut.radius += incoming ? -r : r;
  LineGeometry shifted_face = c.line->geometry;
  shifted_face.radius += c.side == kRightFace ? r : -r;
  double on_cut = 1;
  if (!Offsets_Meet(&shifted_cut, 0, &shifted_face, c.d, &on_cut, face_s)) return false;
  Line_Point(on_cut, 0, &cut, &q->y, &q->z);
  *p = Face_Point(c.line, *face_s, c.d);
  return true;
}

// A free end: the end cut (square, or turned by the line's end-cut rotation) and the rounding of
// the corner between cut and face.
void Free_End(const SectionNode* node, const CornerSide& c, bool incoming) {
  const SectionLine* line = c.line;
  const LineGeometry& g = line->geometry;
  // Incoming on the right face and outgoing on the left face meet the node as node B.
  const bool at_b = (c.side == kRightFace) == incoming;
  const double p = at_b ? Rotation_At_B(line) : Rotation_At_A(line);
  double sigma = c.s;
  bool may_round = true;
  if (std::fabs(p) > kValueLimit) {
    // The tangent direction at that end, turned by the rotation.
    const double rotation = at_b ? g.direction - g.half_angle + p : g.direction + g.half_angle + p;
    double cut_s = c.s;
    if (Calc_Line_Node_Rot_Outline(node, line, &cut_s, rotation, c.d)) {
      sigma = cut_s;
    } else {
      Dwqb_Trace("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n"_cp, line->id);
      may_round = false;
    }
  }
  const Point k = Face_Point(line, sigma, c.d);
  double r = 0;
  if (incoming) {
    r = c.side == kRightFace ? Radius_B_Right(line) : Radius_A_Left(line);
  } else {
    r = c.side == kRightFace ? Radius_A_Right(line) : Radius_B_Left(line);
  }
  if (may_round && r > kValueLimit) {
    double face_s = sigma;
    Point p_face;
    Point q_cut;
    if (Round_End(node, c, incoming, k, r, &face_s, &p_face, &q_cut)) {
      double q_s = 0;
      double q_d = 0;
      Line_Project(q_cut.y, q_cut.z, &g, &q_s, &q_d);
      const Point n{node->y, node->z};
      const double chord = Distance(p_face, q_cut);
      const double rise = -Arc_Rise(r, chord);
      const std::int32_t segments = Arc_Segments(rise, chord);
      if (incoming) {
        Set_Piece(c.first, kArc, p_face, q_cut, face_s, q_s, c.d, q_d, rise, segments);
        Set_Piece(c.second, kStraight, q_cut, n, q_s, c.s, q_d, 0);
      } else {
        Set_Piece(c.first, kStraight, n, q_cut, c.s, q_s, 0, q_d);
        Set_Piece(c.second, kArc, q_cut, p_face, q_s, face_s, q_d, c.d, rise, segments);
      }
      return;
    }
    if (incoming) {
      Dwqb_Trace("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n"_cp,
                 line->id, node->id);
    } else {
      Dwqb_Trace("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n"_cp,
                 node->id, line->id);
    }
  }
  if (incoming) {
    Sharp_Incoming(node, c, sigma);
  } else {
    Sharp_Outgoing(node, c, sigma);
  }
}

// One corner of the outline at the node; either line may be missing (a free end). Lines of
// type 1 take no part in corners: they get plain sharp ends.
void Line_Outline(const SectionNode* node, const CornerSide& in, const CornerSide& out) {
  const bool in_plate = in.line && in.line->type != 1;
  const bool out_plate = out.line && out.line->type != 1;
  if (in_plate && out_plate) {
    Joint_Corner(node, in, out);
    return;
  }
  if (in_plate) {
    Free_End(node, in, true);
  } else if (in.line) {
    Sharp_Incoming(node, in, in.s);
  }
  if (out_plate) {
    Free_End(node, out, false);
  } else if (out.line) {
    Sharp_Outgoing(node, out, out.s);
  }
}

bool Touches(const SectionLine* line, const SectionNode* node) {
  return line->node_a == node || line->node_b == node;
}

// The neighbour of the line around one of its nodes, turning clockwise or counter-clockwise and
// passing over lines of type 1; null at a free end, for a line of type 1 itself, and when the
// turn comes back to the line. *fault is set when a linked line does not touch the node.
SectionLine* Neighbour(SectionLine* line, bool at_a, bool clockwise, bool* fault) {
  if (line->type == 1) return nullptr;
  const SectionNode* node = at_a ? line->node_a : line->node_b;
  SectionLine* next = at_a ? (clockwise ? line->prev_at_a : line->next_at_a)
                           : (clockwise ? line->prev_at_b : line->next_at_b);
  for (int passed = 0; next && next != line; ++passed) {
    if (!Touches(next, node) || passed > kLinesPerNode) {
      *fault = true;
      return nullptr;
    }
    if (next->type != 1) return next;
    if (next->node_b == node) {
      next = clockwise ? next->prev_at_b : next->next_at_b;
    } else {
      next = clockwise ? next->prev_at_a : next->next_at_a;
    }
  }
  return nullptr;
}

// The face piece from the end of `from` to the start of `to`, bound to the line itself.
void Face_Piece(SectionLine* line, const OutlinePiece& from, const OutlinePiece& to,
                OutlinePiece* piece) {
  Set_Piece(piece, kStraight, {from.y2, from.z2}, {to.y1, to.z1}, from.s2, to.s1, from.d2, to.d1);
  piece->bound_line = line;
  if (line->geometry.segments > 0) {
    piece->segments = line->geometry.segments;
    piece->flags = kArc;
  }
}

// The corners of one line that its neighbours have not built yet, and its two faces. Gives
// false when the links are inconsistent or corner pieces are missing.
bool Build_Line_Outline(SectionLine* line) {
  OutlinePiece* o = line->outline;
  SectionNode* a = line->node_a;
  SectionNode* b = line->node_b;
  bool fault = false;
  if (!Valid(o[0])) {
    SectionLine* x = Neighbour(line, true, true, &fault);
    if (fault) return false;
    const CornerSide in = x ? Incoming(x, x->node_b == a ? kRightFace : kLeftFace) : CornerSide{};
    Line_Outline(a, in, Outgoing(line, kRightFace));
  }
  if (!Valid(o[4])) {
    SectionLine* x = Neighbour(line, false, false, &fault);
    if (fault) return false;
    const CornerSide out = x ? Outgoing(x, x->node_a == b ? kRightFace : kLeftFace) : CornerSide{};
    Line_Outline(b, Incoming(line, kRightFace), out);
  }
  if (!Valid(o[2])) {
    if (!Valid(o[0]) || !Valid(o[1]) || !Valid(o[3]) || !Valid(o[4])) return false;
    Face_Piece(line, o[1], o[3], &o[2]);
  }
  if (!Valid(o[5])) {
    SectionLine* x = Neighbour(line, false, true, &fault);
    if (fault) return false;
    const CornerSide in = x ? Incoming(x, x->node_b == b ? kRightFace : kLeftFace) : CornerSide{};
    Line_Outline(b, in, Outgoing(line, kLeftFace));
  }
  if (!Valid(o[9])) {
    SectionLine* x = Neighbour(line, true, false, &fault);
    if (fault) return false;
    const CornerSide out = x ? Outgoing(x, x->node_a == a ? kRightFace : kLeftFace) : CornerSide{};
    Line_Outline(a, Incoming(line, kLeftFace), out);
  }
  if (!Valid(o[7])) {
    if (!Valid(o[5]) || !Valid(o[6]) || !Valid(o[8]) || !Valid(o[9])) return false;
    Face_Piece(line, o[6], o[8], &o[7]);
  }
  return true;
}

// Where a corner point lies beyond the line's axis, the outline would double back through the
// node: the junction of the two node pieces at this end moves to that corner point. p arrives at
// the end, q leaves it, r is the node at the other end of the line.
void Close_End_Pieces(OutlinePiece* p, OutlinePiece* q, const SectionNode* r) {
  double uy = q->y1 - r->y;
  double uz = q->z1 - r->z;
  const double length = std::hypot(uy, uz);
  if (length > 0) {
    uy /= length;
    uz /= length;
  } else {
    uy = 1;
    uz = 0;
  }
  const auto cross = [&](double vy, double vz) { return uy * vz - uz * vy; };
  if (cross(q->y1 - p->y1, q->z1 - p->z1) < -1e-7) {
    p->y2 = q->y1 = p->y1;
    p->z2 = q->z1 = p->z1;
    p->s2 = q->s1 = p->s1;
    p->d2 = q->d1 = p->d1;
  } else if (cross(q->y2 - q->y1, q->z2 - q->z1) < -1e-7) {
    p->y2 = q->y1 = q->y2;
    p->z2 = q->z1 = q->z2;
    p->s2 = q->s1 = q->s2;
    p->d2 = q->d1 = q->d2;
  }
}

bool Outline_Complete(const SectionLine* line) {
  for (const OutlinePiece& piece : line->outline) {
    if (!Valid(piece)) return false;
  }
  return true;
}

}  // namespace

void Set_Line_Outlines() {
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    for (OutlinePiece& piece : line->outline) piece = OutlinePiece{};
  }
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    if (Outline_Complete(line)) continue;
    // A line with an unbound node has no outline.
    if (!line->node_a || !line->node_b || !Build_Line_Outline(line)) {
      Dwqb_Trace("Fehler in _Set_Line_Outlines: line %d\n"_cp, line->id);
      Mark_Section_Degraded();
    }
  }
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    OutlinePiece* o = line->outline;
    for (int i = 1; i < 10; ++i) o[i].flags = (o[i].flags & ~kOutlinePieceNumber) | i;
    if (line->next_at_a || line->prev_at_a) {
      o[0].flags |= kOutlinePieceAtJoint;
      o[9].flags |= kOutlinePieceAtJoint;
    }
    if (line->next_at_b || line->prev_at_b) {
      o[4].flags |= kOutlinePieceAtJoint;
      o[5].flags |= kOutlinePieceAtJoint;
    }
  }
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    OutlinePiece* o = line->outline;
    if (Valid(o[9]) && Valid(o[0]) && line->node_b) Close_End_Pieces(&o[9], &o[0], line->node_b);
    if (Valid(o[4]) && Valid(o[5]) && line->node_a) Close_End_Pieces(&o[4], &o[5], line->node_a);
    // Missing pieces lose part of the line's area.
    if (!Outline_Complete(line)) Mark_Section_Degraded();
  }
}
