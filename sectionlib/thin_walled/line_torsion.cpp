// The open-wall St. Venant torsion value of a line with the material of its end zones: where
// plates meet, the fillets and the joint add wedge-shaped strips that the centre lines alone do
// not describe.
#include <algorithm>
#include <cmath>

#include "sectionlib/thin_walled/section_tree.h"

namespace {

bool Used(const OutlinePiece& piece) {
  return (piece.flags & kOutlinePieceValid) && !(piece.flags & kOutlinePieceEmpty);
}

// Length of a piece along the face: its chord, or the sum of the chords of an arc piece.
double Piece_Length(const OutlinePiece& piece) {
  if (!(piece.flags & kOutlinePieceArc)) {
    return std::hypot(piece.y2 - piece.y1, piece.z2 - piece.z1);
  }
  const int n = std::max(2 * piece.segments, 1);
  double length = 0;
  double y1 = 0;
  double z1 = 0;
  Outline_Piece_Point(-1, &piece, &y1, &z1);
  for (int j = 1; j <= n; ++j) {
    double y2 = 0;
    double z2 = 0;
    Outline_Piece_Point(j == n ? 1.0 : -1.0 + 2.0 * j / n, &piece, &y2, &z2);
    length += std::hypot(y2 - y1, z2 - z1);
    y1 = y2;
    z1 = z2;
  }
  return length;
}

struct FacePiece {
  const OutlinePiece* piece = nullptr;
  bool corner_at_start = false;  // the piece starts at the corner point, ends on the face
};

double Corner_Y(const FacePiece& f) { return f.corner_at_start ? f.piece->y1 : f.piece->y2; }
double Corner_Z(const FacePiece& f) { return f.corner_at_start ? f.piece->z1 : f.piece->z2; }

// The wedge of one face piece at an end of the line (at_a: node A).
double End_Zone(const SectionLine* line, bool at_a, const FacePiece& face,
                const FacePiece& other) {
  const LineGeometry& g = line->geometry;
  const OutlinePiece& p = *face.piece;
  // The piece's far end from the node: its parameter there and its point.
  const double s_f = face.corner_at_start ? p.s2 : p.s1;
  const double far_y = face.corner_at_start ? p.y2 : p.y1;
  const double far_z = face.corner_at_start ? p.z2 : p.z1;
  const double centre_y = ((1 - s_f) * g.y_a + (1 + s_f) * g.y_b) / 2;
  const double centre_z = ((1 - s_f) * g.z_a + (1 + s_f) * g.z_b) / 2;
  const double t1 = 2 * std::hypot(far_y - centre_y, far_z - centre_z);

  const double node_y = at_a ? g.y_a : g.y_b;
  const double node_z = at_a ? g.z_a : g.z_b;
  double t2 = 2 * std::hypot(Corner_Y(face) - node_y, Corner_Z(face) - node_z);
  // The corner width between the two face pieces of the end, where the other one exists.
  if (other.piece->flags & kOutlinePieceValid) {
    const double w = std::hypot(Corner_Y(face) - Corner_Y(other), Corner_Z(face) - Corner_Z(other));
    t2 = std::min(t2, w);
  }

  const double chord = std::hypot(g.y_b - g.y_a, g.z_b - g.z_a);
  const double centre_length = chord / 2 * std::fabs(at_a ? 1 + s_f : 1 - s_f);
  const double length = Piece_Length(p) + centre_length;
  const double r = (t1 + t2) / 2;
  const double d = t1 - t2;
  return length * r * (r * r + d * d / 4) / 12;
}

void Add_End(const SectionLine* line, bool at_a, double* c) {
  const OutlinePiece* o = line->outline;
  // At A: piece 1 on the right face (corner -> face), piece 8 on the left (face -> corner).
  // At B: piece 3 on the right face (face -> corner), piece 6 on the left (corner -> face).
  const FacePiece right = at_a ? FacePiece{&o[1], true} : FacePiece{&o[3], false};
  const FacePiece left = at_a ? FacePiece{&o[8], false} : FacePiece{&o[6], true};
  if (Used(*right.piece)) *c += End_Zone(line, at_a, right, left);
  if (Used(*left.piece)) *c += End_Zone(line, at_a, left, right);
}

}  // namespace

void Line_Torsion_With_Ends(const SectionLine* line, double* out) {
  if (!out) return;
  if (!line) {
    *out = 0;
    return;
  }
  const double length = line->geometry.length;
  const double t_m = (line->t_a + line->t_b) / 2;
  const double dt = line->t_b - line->t_a;
  double c = length / 3 * t_m * (t_m * t_m + dt * dt / 4);
  if (line->next_at_a || line->prev_at_a) Add_End(line, true, &c);
  if (line->next_at_b || line->prev_at_b) Add_End(line, false, &c);
  *out = c;
}
