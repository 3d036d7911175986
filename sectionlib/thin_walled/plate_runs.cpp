// Plate runs for the width-to-thickness checks: the lines of the model grouped into maximal
// straight chains joined end to end at nodes where nothing else meets, each with its support
// code, its width c and its mean thickness t.
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_tree.h"

namespace {

// Run codes.
constexpr std::int32_t kRunBothFree = 0;
constexpr std::int32_t kRunStartSupported = 1;  // the far end free: outstand
constexpr std::int32_t kRunFarSupported = 2;    // the start end free: outstand
constexpr std::int32_t kRunBothSupported = 3;   // internal element
constexpr std::int32_t kRunNotAPlate = -2;      // a line of type 1 in multi-part mode
// Mark of a line that joins no run (never a run number).
constexpr std::int32_t kMarkNoRun = -1;

double Chord_Direction(const SectionLine* line) {
  return std::atan2(line->node_b->z - line->node_a->z, line->node_b->y - line->node_a->y);
}

// The difference of two directions modulo π (a line and its reverse have the same direction).
double Direction_Difference(double a, double b) {
  double d = std::fmod(std::fabs(a - b), std::numbers::pi);
  return std::fmin(d, std::numbers::pi - d);
}

bool Joins_Same_Nodes(const SectionLine* a, const SectionLine* b) {
  return (a->node_a == b->node_a && a->node_b == b->node_b) ||
         (a->node_a == b->node_b && a->node_b == b->node_a);
}

// The line that continues the run of the representative line at the node: the first in list
// order other than the previous one that touches the node, does not join the representative's
// two nodes and runs within 0.1 rad of the representative's direction.
SectionLine* Next_Run_Line(const SectionLine* representative, const SectionLine* previous,
                           const SectionNode* node) {
  const double direction = Chord_Direction(representative);
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    if (line == previous || (line->node_a != node && line->node_b != node)) continue;
    if (Joins_Same_Nodes(line, representative)) continue;
    if (Direction_Difference(Chord_Direction(line), direction) < 0.1) return line;
  }
  return nullptr;
}

double Run_Length_Of(const SectionLine* line, int with_outlines) {
  return with_outlines ? line->geometry.length : line->length;
}

int Is_Type_One_Entry(const SectionLine* line) {
  if (line->part_entry) return line->part_entry->kind == kTreeTypeOneLine;
  return line->type == 1;
}

// One end of a run.
struct RunEnd {
  SectionNode* node = nullptr;
  SectionLine* line = nullptr;  // the run's line at that end
};

// Follows the run from `from` (an end node of the representative) as long as the node is a
// two-line node with a continuing line; marks the lines with the run number and adds their
// lengths and areas.
RunEnd Follow_Run(SectionLine* representative, SectionNode* from, std::int32_t number,
                  int with_outlines, double* length, double* area) {
  RunEnd end{from, representative};
  SectionLine* previous = representative;
  SectionNode* node = from;
  while (node->line_ends == 2) {
    SectionLine* next = Next_Run_Line(representative, previous, node);
    // A line marked already would close a loop: the run ends before it.
    if (!next || next->mark != 0) break;
    next->mark = number;
    const double l = Run_Length_Of(next, with_outlines);
    *length += l;
    *area += next->t_mean * l;
    node = next->node_a == node ? next->node_b : next->node_a;
    previous = next;
    end = {node, next};
  }
  return end;
}

// The fraction of the line that the joint zone takes up at its end at `node`, from the middle
// pieces of its two faces (only valid pieces); variant 0 the larger, 1 the smaller, each
// bounded by 0. Gives 0 without a valid piece.
double End_Deduction(const SectionLine* line, const SectionNode* node, int smaller) {
  const OutlinePiece& right = line->outline[2];
  const OutlinePiece& left = line->outline[7];
  const bool at_a = line->node_a == node;
  double d = 0;
  for (const OutlinePiece* piece : {&right, &left}) {
    if (!(piece->flags & kOutlinePieceValid)) continue;
    double f;
    if (at_a) {
      f = (1 + (piece == &right ? piece->s1 : piece->s2)) / 2;
    } else {
      f = (1 - (piece == &right ? piece->s2 : piece->s1)) / 2;
    }
    d = smaller ? std::fmin(d, f) : std::fmax(d, f);
  }
  return d;
}

int Line_Position(const SectionLine* wanted) {
  int position = 0;
  for (const SectionLine* line = First_Section_Line(); line; line = line->next, ++position) {
    if (line == wanted) return position;
  }
  return -1;
}

void Store_Run(SectionLine* line, std::int32_t code, const std::int32_t values[4], double c,
               double t, double start_deduction, double end_deduction) {
  for (int i = 0; i < 4; ++i) line->run_values[i] = values[i];
  line->run_values[4] = code;
  line->run_c = c;
  line->run_t = t;
  line->start_deduction = start_deduction;
  line->end_deduction = end_deduction;
}

}  // namespace

int Find_Plate_Runs(int with_outlines, int smaller) {
  for (SectionLine* line = First_Section_Line(); line; line = line->next) line->mark = 0;
  std::int32_t number = 1;
  for (SectionLine* p = First_Section_Line(); p; p = p->next) {
    if (p->mark != 0) continue;
    if (with_outlines && Is_Type_One_Entry(p)) {
      p->mark = kMarkNoRun;
      const std::int32_t none[4] = {0, 0, 0, 0};
      Store_Run(p, kRunNotAPlate, none, 0, 0, 0, 0);
      continue;
    }
    if (!p->node_a || !p->node_b) continue;
    p->mark = number;
    double length = Run_Length_Of(p, with_outlines);
    double area = p->t_mean * length;
    const RunEnd start = Follow_Run(p, p->node_a, number, with_outlines, &length, &area);
    const RunEnd far = Follow_Run(p, p->node_b, number, with_outlines, &length, &area);

    const int h_far = far.node->line_ends;
    const int h_start = start.node->line_ends;
    std::int32_t code = h_far <= 1 ? kRunStartSupported : kRunBothSupported;
    if (h_start < 2) code = h_far > 1 ? kRunFarSupported : kRunBothFree;

    double c = length;
    double start_deduction = 0, end_deduction = 0;
    if (with_outlines && length > 0) {
      const struct {
        const RunEnd* end;
        bool supported;
        double* fraction;
      } ends[2] = {{&start, h_start >= 2, &start_deduction}, {&far, h_far > 1, &end_deduction}};
      for (const auto& e : ends) {
        if (!e.supported) continue;
        const SectionLine* line = e.end->line;
        const double d = End_Deduction(line, e.end->node, smaller);
        if (d == 0) continue;
        const double l = Run_Length_Of(line, with_outlines);
        const bool at_a = line->node_a == e.end->node;
        const double t_n = at_a ? line->t_a : line->t_b;
        const double t_f = at_a ? line->t_b : line->t_a;
        *e.fraction = d * l / length;
        c -= d * l;
        area -= d * l * (t_n * (2 - d) + d * t_f) / 2;
      }
    }
    double t = 1e-6;
    if (c > 0) {
      t = area / c;
    } else {
      c = 0;
    }
    if (t < 1e-6) t = 1e-6;

    const std::int32_t values[4] = {start.node == start.line->node_b ? 1 : 0,
                                    far.node == far.line->node_b ? 1 : 0,
                                    Line_Position(start.line), Line_Position(far.line)};
    for (SectionLine* line = First_Section_Line(); line; line = line->next) {
      if (line->mark != number) continue;
      Store_Run(line, line == p ? code : -code, values, c, t, start_deduction, end_deduction);
    }
    ++number;
  }
  return number - 1;
}
