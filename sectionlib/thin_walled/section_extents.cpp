// Services around the model before or after a computation: the bounding box of the section, a
// rigid motion of the whole model, and access to the outline pieces of a line.
#include <algorithm>
#include <cmath>

#include "sectionlib/thin_walled/section_model.h"

namespace {

// A bounding box that the first point sets and every later one widens.
struct Box {
  bool set = false;
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;

  void Add(double y, double z) {
    if (!set) {
      y_min = y_max = y;
      z_min = z_max = z;
      set = true;
      return;
    }
    y_min = std::min(y_min, y);
    y_max = std::max(y_max, y);
    z_min = std::min(z_min, z);
    z_max = std::max(z_max, z);
  }
};

bool Multi_Part_Mode() {
  return (Section_Model_Head().flags & kModelFlagMultiPart) != 0 || Multi_Part_Always != 0;
}

// Every point of the computed outline pieces: the two ends of a straight piece, the chord points
// of an arc piece (twice its segment count, at least one chord).
void Add_Outline_Points(Box& box) {
  Winged_Edge_Structure();
  Set_Line_Outlines();
  for (const SectionLine* line = First_Section_Line(); line; line = line->next) {
    for (const OutlinePiece& piece : line->outline) {
      if (!(piece.flags & kOutlinePieceValid) || (piece.flags & kOutlinePieceEmpty)) continue;
      if (!(piece.flags & kOutlinePieceArc)) {
        box.Add(piece.y1, piece.z1);
        box.Add(piece.y2, piece.z2);
        continue;
      }
      const int n = std::max(2 * piece.segments, 1);
      for (int j = 0; j <= n; ++j) {
        const double t = j == n ? 1.0 : -1.0 + 2.0 * j / n;
        double y = 0;
        double z = 0;
        Outline_Piece_Point(t, &piece, &y, &z);
        box.Add(y, z);
      }
    }
  }
}

// The centre lines widened across by half their mean thickness.
void Add_Centre_Line_Strips(Box& box) {
  for (const SectionLine* line = First_Section_Line(); line; line = line->next) {
    if (!line->node_a || !line->node_b) continue;
    const SectionNode& a = *line->node_a;
    const SectionNode& b = *line->node_b;
    const double h = line->t_mean / 2;
    const double dy = b.y - a.y;
    const double dz = b.z - a.z;
    const double chord = std::hypot(dy, dz);
    const double wy = chord > 0 ? std::fabs(dz * h / chord) : h;
    const double wz = chord > 0 ? std::fabs(dy * h / chord) : h;
    for (const SectionNode* node : {&a, &b}) {
      box.Add(node->y - wy, node->z - wz);
      box.Add(node->y + wy, node->z + wz);
    }
  }
}

}  // namespace

int Calc_Section_Extents(double* y_min, double* z_min, double* y_max, double* z_max) {
  const SectionValues& values = Section_Values();
  Box box;
  int result = 1;
  if (values.field[kExtentYMin] < values.field[kExtentYMax] &&
      values.field[kExtentZMin] < values.field[kExtentZMax]) {
    box.y_min = values.field[kExtentYMin];
    box.y_max = values.field[kExtentYMax];
    box.z_min = values.field[kExtentZMin];
    box.z_max = values.field[kExtentZMax];
    result = 0;
  } else if (Multi_Part_Mode()) {
    Add_Outline_Points(box);
  } else {
    Add_Centre_Line_Strips(box);
  }
  if (y_min) *y_min = box.y_min;
  if (z_min) *z_min = box.z_min;
  if (y_max) *y_max = box.y_max;
  if (z_max) *z_max = box.z_max;
  return result;
}

int Transform_Section_Model(const SectionTransform* transform) {
  if (!transform) return 0;
  const double c = std::cos(transform->angle);
  const double s = std::sin(transform->angle);
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    const double y = node->y + transform->dy;
    const double z = node->z + transform->dz;
    node->y = c * y - s * z;
    node->z = s * y + c * z;
  }
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    if (!line->node_a || !line->node_b) continue;
    const double rise = line->geometry.rise;
    Calc_Line_Geometry(line->node_a->y, line->node_a->z, line->node_b->y, line->node_b->z, rise,
                       line->t_a, line->t_b, 0.001, &line->geometry);
  }
  return 1;
}

OutlinePiece* Get_Line_Outline(std::int32_t id) {
  SectionLine* line = Find_Model_Line(id);
  return line ? line->outline : nullptr;
}

int Get_Line_End_Warping(std::int32_t id, double* at_a, double* at_b) {
  const SectionLine* line = Find_Model_Line(id);
  if (!line) return 0;
  if (at_a) *at_a = line->line_values[1];
  if (at_b) *at_b = line->line_values[2];
  return 1;
}

void Outline_Piece_Point(double t, const OutlinePiece* piece, double* y, double* z) {
  double py = 0;
  double pz = 0;
  if (piece) {
    if (!(piece->flags & kOutlinePieceArc)) {
      py = ((1 - t) * piece->y1 + (1 + t) * piece->y2) / 2;
      pz = ((1 - t) * piece->z1 + (1 + t) * piece->z2) / 2;
    } else if (piece->bound_line) {
      // On the offset curve of the line the piece follows.
      const double s = ((piece->s2 - piece->s1) * t + piece->s1 + piece->s2) / 2;
      const double d = ((piece->d2 - piece->d1) * t + piece->d1 + piece->d2) / 2;
      Line_Point(s, d, &piece->bound_line->geometry, &py, &pz);
    } else {
      // On the piece's own circle through its end points.
      LineGeometry circle;
      Calc_Line_Geometry(piece->y1, piece->z1, piece->y2, piece->z2, piece->rise, 0, 0, 0.001,
                         &circle);
      Line_Point(t, 0, &circle, &py, &pz);
    }
  }
  if (y) *y = py;
  if (z) *z = pz;
}
