/*
 * Creates, fills, evaluates and frees section objects. Evaluation goes through the section
 * library's shared model: it is cleared, given the object's nodes and lines under their indexes
 * and computed, and each line's outline pieces are then turned into point arrays that the object
 * owns. Whatever that model held before is lost. Outlines and extents describe the object as it
 * was at the last evaluation; later changes to nodes or lines do not reach them until the next
 * one.
 */
#include "sections/section_objects/section_object.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/envlib/allocation.h"
#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_model.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr int kPieces = 10;

void Free_Outline(SectionObjectLine& line) {
  KVX_FREE(line.outline_y);
  KVX_FREE(line.outline_z);
  line.outline_y = line.outline_z = nullptr;
  line.outline_count = 0;
}

bool In_Use(const OutlinePiece& piece) {
  return (piece.flags & kOutlinePieceValid) != 0 && (piece.flags & kOutlinePieceEmpty) == 0;
}

// The points a piece gives: an arc of k segments k (at least 1), pieces 2 and 7 2k when k is at
// least 2; a straight piece 1.
int Points_Of(const OutlinePiece& piece, int number) {
  // Both passes of Take_Outline rely on this, so the array size and the points written agree. With
  // k = 8, pieces 2 and 7 give 16 points and other arcs 8; an arc with k = 0 still gives 1.
  if (!In_Use(piece)) return 0;
  if ((piece.flags & kOutlinePieceArc) == 0) return 1;
  const int k = piece.segments;
  if (number == 2 || number == 7) return k >= 2 ? 2 * k : 1;
  return std::max(1, k);
}

void Take_Outline(SectionObjectLine& line, int id) {
  Free_Outline(line);
  const OutlinePiece* pieces = Get_Line_Outline(id);
  if (!pieces) return;
  int count = 0;
  for (int p = 0; p < kPieces; ++p) count += Points_Of(pieces[p], p);
  if (count == 0) return;
  line.outline_y = static_cast<double*>(KVX_MALLOC(sizeof(double) * static_cast<std::size_t>(count)));
  line.outline_z = static_cast<double*>(KVX_MALLOC(sizeof(double) * static_cast<std::size_t>(count)));
  // Both arrays or neither: on failure the line is left without outline and with a count of 0.
  if (!line.outline_y || !line.outline_z) {
    Free_Outline(line);
    return;
  }
  int at = 0;
  for (int p = 0; p < kPieces; ++p) {
    const int points = Points_Of(pieces[p], p);
    for (int j = 0; j < points; ++j, ++at) {
      // t starts at -1 and stops one step short of 1: four points lie at -1, -0.5, 0 and 0.5.
      const double t = points > 1 ? -1.0 + j * (2.0 / points) : -1.0;
      Outline_Piece_Point(t, &pieces[p], &line.outline_y[at], &line.outline_z[at]);
    }
  }
  line.outline_count = count;
}

}  // namespace

SectionObject* New_Section_Object(int node_count, int line_count) {
  const int n = std::max(0, node_count), m = std::max(0, line_count);
  auto* object = static_cast<SectionObject*>(KVX_CALLOC(1, sizeof(SectionObject)));
  if (!object) return nullptr;
  object->nodes = n ? static_cast<SectionObjectNode*>(KVX_CALLOC(n, sizeof(SectionObjectNode))) : nullptr;
  object->lines = m ? static_cast<SectionObjectLine*>(KVX_CALLOC(m, sizeof(SectionObjectLine))) : nullptr;
  if ((n && !object->nodes) || (m && !object->lines)) {
    Free_Section_Object(object);
    return nullptr;
  }
  // Set only once both arrays exist, so that Free_Section_Object above finds counts of zero and
  // walks over no lines.
  object->node_count = n;
  object->line_count = m;
  return object;
}

int Set_Section_Object_Node(SectionObject* object, int node, double y, double z) {
  if (!object || node < 0 || node >= object->node_count) return 0;
  object->nodes[node].y = y;
  object->nodes[node].z = z;
  return 1;
}

int Set_Section_Object_Line(SectionObject* object, int line, int node_a, int node_b, double rise,
                            double thickness_a, double thickness_b, double angle_a,
                            double angle_b, double left_radius_a, double left_radius_b,
                            double right_radius_a, double right_radius_b) {
  // All indexes are checked before the first write, so a refused call leaves the object and its
  // use counts unchanged.
  if (!object || line < 0 || line >= object->line_count || node_a < 0 ||
      node_a >= object->node_count || node_b < 0 || node_b >= object->node_count)
    return 0;
  SectionObjectLine& l = object->lines[line];
  l.node_a = node_a;
  l.node_b = node_b;
  l.rise = rise;
  l.thickness_a = thickness_a;
  l.thickness_b = thickness_b;
  l.angle_a = angle_a;
  l.angle_b = angle_b;
  l.left_radius_a = left_radius_a;
  l.left_radius_b = left_radius_b;
  l.right_radius_a = right_radius_a;
  l.right_radius_b = right_radius_b;
  ++object->nodes[node_a].use_count;
  ++object->nodes[node_b].use_count;
  return 1;
}

void Evaluate_Section_Object(SectionObject* object) {
  if (!object) return;
  Clear_Section_Model();
  // Nodes keep their index as number because the lines refer to it; a node with a use count of 0
  // is not entered.
  for (int i = 0; i < object->node_count; ++i)
    if (object->nodes[i].use_count != 0) Add_Section_Node(i, object->nodes[i].y, object->nodes[i].z);
  for (int i = 0; i < object->line_count; ++i) {
    const SectionObjectLine& l = object->lines[i];
    LineParams params;
    // The radii are ordered by end here (left and right at A, then at B), not by side as in
    // Set_Section_Object_Line; the angles turn from degrees into radians.
    const double values[9] = {l.thickness_a, l.thickness_b, l.rise,
                              l.angle_a * kRadiansPerDegree, l.angle_b * kRadiansPerDegree,
                              l.left_radius_a, l.right_radius_a, l.left_radius_b,
                              l.right_radius_b};
    std::copy(values, values + 9, params.value);
    Add_Section_Line(i, 0, l.node_a, l.node_b, &params);
  }
  Compute_Section_And_Invalidate();
  bool first = true;
  for (int i = 0; i < object->line_count; ++i) {
    SectionObjectLine& l = object->lines[i];
    Take_Outline(l, i);
    for (int p = 0; p < l.outline_count; ++p) {
      const double y = l.outline_y[p], z = l.outline_z[p];
      // The first point seeds the extents, so that the origin is not counted in by mistake.
      // Without any point they keep their former values, zero in a new object.
      if (first) {
        object->y_min = object->y_max = y;
        object->z_min = object->z_max = z;
        first = false;
      }
      object->y_min = std::min(object->y_min, y);
      object->y_max = std::max(object->y_max, y);
      object->z_min = std::min(object->z_min, z);
      object->z_max = std::max(object->z_max, z);
    }
  }
}

int Free_Section_Object(SectionObject* object) {
  if (!object) return 0;
  // The outlines are reached through the lines and so go first. The test of lines covers an object
  // that New_Section_Object could only partly allocate.
  for (int i = 0; object->lines && i < object->line_count; ++i) Free_Outline(object->lines[i]);
  KVX_FREE(object->lines);
  KVX_FREE(object->nodes);
  KVX_FREE(object);
  return 0;
}
