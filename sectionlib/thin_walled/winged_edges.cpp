// The model as a plane graph: lines linked around their nodes, connected parts, and the
// outlines on both sides of every line, which tell closed cells from outer boundaries.
#include <cmath>
#include <numbers>

#include "codepage/codepage.h"
#include "sectionlib/thin_walled/section_model.h"

namespace {

// Lines linked around one node at most.
constexpr int kLinesPerNode = 100;

constexpr std::int32_t kWalkBits = 0xF;
constexpr std::int32_t kTagBits = kSideTagLeft | kSideTagRight;
constexpr std::int32_t kMarkBits = kSideClosedCell | kSideOuterBoundary;

// The two turning senses: sense L pairs 0x1|0x8 with 0x2|0x4, sense R 0x1|0x4 with 0x2|0x8.
constexpr std::int32_t kForwardL = kSideWalkLeftForward | kSideTurn8;
constexpr std::int32_t kBackwardL = kSideWalkRightBackward | kSideTurn4;
constexpr std::int32_t kForwardR = kSideWalkLeftForward | kSideTurn4;
constexpr std::int32_t kBackwardR = kSideWalkRightBackward | kSideTurn8;

// Direction in which the line leaves the node, in [0, 2π).
double Leaving_Angle(const SectionLine* line, const SectionNode* node) {
  const LineGeometry& g = line->geometry;
  double angle = line->node_a == node ? g.direction + g.half_angle
                                      : g.direction + std::numbers::pi - g.half_angle;
  angle = std::fmod(angle, 2 * std::numbers::pi);
  if (angle < 0) angle += 2 * std::numbers::pi;
  return angle;
}

// Counter-clockwise order around the node; equal angles keep the list order.
void Sort_Lines_At_Node(SectionLine** lines, int count, const SectionNode* node) {
  double angles[kLinesPerNode];
  for (int i = 0; i < count; ++i) angles[i] = Leaving_Angle(lines[i], node);
  for (int i = 1; i < count; ++i) {
    SectionLine* line = lines[i];
    const double angle = angles[i];
    int j = i;
    for (; j > 0 && angles[j - 1] > angle; --j) {
      lines[j] = lines[j - 1];
      angles[j] = angles[j - 1];
    }
    lines[j] = line;
    angles[j] = angle;
  }
}

void Link_Lines_Around_Nodes() {
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    if (node->line_ends <= 1) continue;
    SectionLine* lines[kLinesPerNode];
    int count = 0;
    for (SectionLine* line = First_Section_Line(); line; line = line->next) {
      if (line->node_a != node && line->node_b != node) continue;
      if (count == kLinesPerNode) {
        Set_Section_Status(kSectionLimitExceeded);
        Mark_Section_Degraded();
        break;
      }
      lines[count++] = line;
    }
    if (count < 2) continue;
    Sort_Lines_At_Node(lines, count, node);
    for (int i = 0; i < count; ++i) {
      SectionLine* line = lines[i];
      SectionLine* prev = lines[(i + count - 1) % count];
      SectionLine* next = lines[(i + 1) % count];
      if (line->node_a == node) {
        line->next_at_a = next;
        line->prev_at_a = prev;
      } else if (line->node_b == node) {
        line->next_at_b = next;
        line->prev_at_b = prev;
      } else {
        Dwqb_Trace("Fehler in _Winged_Edge_Structure: node %d, line %d\n"_cp, node->id, line->id);
        Mark_Section_Degraded();
      }
    }
  }
}

bool Share_Node(const SectionLine* a, const SectionLine* b) {
  return (a->node_a && (a->node_a == b->node_a || a->node_a == b->node_b)) ||
         (a->node_b && (a->node_b == b->node_a || a->node_b == b->node_b));
}

// Gives every line its part's first line; returns the number of parts.
int Find_Parts() {
  int parts = 0;
  for (SectionLine* start = First_Section_Line(); start; start = start->next) {
    if (start->part_line) continue;
    start->part_line = start;
    ++parts;
    bool added = true;
    while (added) {
      added = false;
      for (SectionLine* line = start->next; line; line = line->next) {
        if (line->part_line) continue;
        for (SectionLine* member = start; member; member = member->next) {
          if (member->part_line == start && Share_Node(line, member)) {
            line->part_line = start;
            added = true;
            break;
          }
        }
      }
    }
  }
  return parts;
}

// Signed area contribution of the line's centre line from A to B as a polygon.
double Centre_Line_Area(const SectionLine* line) {
  const LineGeometry& g = line->geometry;
  double y1 = g.y_a;
  double z1 = g.z_a;
  double sum = 0;
  const int k = g.segments;
  for (int i = 1; i < k; ++i) {
    double y2 = 0;
    double z2 = 0;
    Line_Point(2.0 * i / k - 1, 0, &g, &y2, &z2);
    sum += y1 * z2 - y2 * z1;
    y1 = y2;
    z1 = z2;
  }
  sum += y1 * g.z_b - g.y_b * z1;
  return sum / 2;
}

void Outline_Error(const SectionLine* start) {
  Dwqb_Trace("Fehler in _Winged_Edge_Outline: line %d\n"_cp, start->id);
  Mark_Section_Degraded();
}

// Traces one outline from the start line's side given by the start flags (0x29: left side,
// 0x16: right side). The walked side lies to the left of the walk, which turns clockwise at
// every node: an enclosed face is walked counter-clockwise, an outer boundary clockwise.
void Winged_Edge_Outline(SectionLine* start, std::int32_t start_flags) {
  SectionLine* line = start;
  std::int32_t flags = start_flags;
  int sides = 0;
  double area = 0;
  for (;;) {
    bool forward = false;
    if (flags & kSideWalkLeftForward) {
      if (line->left_outline) return Outline_Error(start);
      line->left_flags = flags;
      line->left_outline = start;
      forward = true;
      const bool same = line->right_outline == start &&
                        (line->right_flags & kTagBits) == (flags & kTagBits);
      sides += same ? -1 : 1;
    } else if (flags & kSideWalkRightBackward) {
      if (line->right_outline) return Outline_Error(start);
      line->right_flags = flags;
      line->right_outline = start;
      const bool same = line->left_outline == start &&
                        (line->left_flags & kTagBits) == (flags & kTagBits);
      sides += same ? -1 : 1;
    } else {
      return Outline_Error(start);
    }
    const double h = Centre_Line_Area(line);
    area += forward ? h : -h;

    // The next line around the node of arrival.
    const std::int32_t walk = flags & kWalkBits;
    SectionLine* next = nullptr;
    const SectionNode* arrival = forward ? line->node_b : line->node_a;
    bool sense_l = false;
    if (walk == kForwardL) {
      next = line->prev_at_b;
      sense_l = true;
    } else if (walk == kForwardR) {
      next = line->next_at_b;
    } else if (walk == kBackwardR) {
      next = line->next_at_a;
    } else if (walk == kBackwardL) {
      next = line->prev_at_a;
      sense_l = true;
    } else {
      return Outline_Error(start);
    }
    const std::int32_t high = flags & ~kWalkBits;
    if (!next) {
      // A free end: round it onto the other side of the same line.
      next = line;
      flags = high | (sense_l ? (forward ? kBackwardL : kForwardL) : (forward ? kBackwardR : kForwardR));
    } else if (next->node_b == arrival) {
      flags = high | (sense_l ? kBackwardL : kBackwardR);
    } else if (next->node_a == arrival) {
      flags = high | (sense_l ? kForwardL : kForwardR);
    } else {
      Dwqb_Trace("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n"_cp, line->id,
                 static_cast<unsigned>(flags));
      return Outline_Error(start);
    }
    line = next;
    if (line == start && flags == start_flags) {
      const bool cell = sides != 0 && area >= 0;
      std::int32_t& start_side =
          (start_flags & kSideTagLeft) ? start->left_flags : start->right_flags;
      start_side |= cell ? kSideClosedCell : kSideOuterBoundary;
      return;
    }
  }
}

// Copies the cell or boundary mark of a side's outline from the outline's start line.
void Propagate_Side(std::int32_t& side_flags, const SectionLine* outline_start) {
  const std::int32_t start_side = (side_flags & kSideTagLeft) ? outline_start->left_flags
                                  : (side_flags & kSideTagRight) ? outline_start->right_flags
                                                                 : 0;
  side_flags |= start_side & kMarkBits;
}

}  // namespace

void Winged_Edge_Structure() {
  int n_lines = 0;
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    line->left_flags = 0;
    line->right_flags = 0;
    line->next_at_a = line->prev_at_a = nullptr;
    line->prev_at_b = line->next_at_b = nullptr;
    line->left_outline = line->right_outline = nullptr;
    line->part_line = nullptr;
    ++n_lines;
  }
  int n_nodes = 0;
  for (const SectionNode* node = First_Section_Node(); node; node = node->next) ++n_nodes;

  Link_Lines_Around_Nodes();
  const int n_parts = Find_Parts();

  int n_cells = 0;
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    if (!line->left_outline) {
      Winged_Edge_Outline(line, kSideTagLeft | kForwardL);
      if (line->left_flags & kSideClosedCell) ++n_cells;
    }
    if (!line->right_outline) {
      Winged_Edge_Outline(line, kSideTagRight | kBackwardL);
      if (line->right_flags & kSideClosedCell) ++n_cells;
    }
  }

  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    if (line->right_outline) {
      Propagate_Side(line->right_flags, line->right_outline);
    } else {
      Dwqb_Trace("_Winged_Edge_Structure: Line[%d,rechts] nicht verknuepft.\n"_cp, line->id);
      Mark_Section_Degraded();
    }
    if (line->left_outline) {
      Propagate_Side(line->left_flags, line->left_outline);
    } else {
      Dwqb_Trace("_Winged_Edge_Structure: Line[%d,links] nicht verknuepft.\n"_cp, line->id);
      Mark_Section_Degraded();
    }
  }

  const int euler = n_nodes + n_cells - n_lines - n_parts;
  if (euler != 0) {
    Dwqb_Trace(
        "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = %d "
        "!= 0\n"_cp,
        n_nodes, n_cells, n_lines, n_parts, euler);
    Mark_Section_Degraded();
  }
}
