// The result buffer of a multi-part computation: the section tree (section record, line list,
// one record per connected part, one per line), the shear order of every part, and the values
// of every line (its outline area, its centre line, its torsion values).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_tree.h"

namespace {

// Keeps the memory of the section tree between computations. Init_Result_Buffer clears the two
// record pointers, grows both blocks, builds parts and line results in `block`, lets Order_Part
// fill `slots`, and sets the pointers again only once every placed line has its values. A null
// `section` therefore means that there is no finished tree, even though both blocks may still hold
// old bytes. A new build overwrites the former tree in place or moves it, so pointers into it must
// not be kept across computations.
struct TreeState {
  // One block: section record, line list, parts, line results, children arrays.
  void* block = nullptr;
  std::size_t block_size = 0;
  ShearOrderSlot* slots = nullptr;
  std::size_t slot_capacity = 0;
  SectionPart* section = nullptr;
  SectionPart* line_list = nullptr;
};

TreeState& Tree() {
  static TreeState state;
  return state;
}

// Grows a heap block to at least `size` bytes; never shrinks it.
bool Grow(void** block, std::size_t* capacity, std::size_t size) {
  // The null test also covers a request of 0 bytes on a block that was never obtained.
  if (*capacity >= size && *block) return true;
  void* grown = KVX_REALLOC(*block, size);
  // Block and capacity are written only after success, so a failed call leaves the caller's pair
  // as it was.
  if (!grown) return false;
  *block = grown;
  *capacity = size;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Shear order

// A closed cell on one side of a line: the line that starts the cell's outline and the side tag.
struct Cell {
  const SectionLine* start = nullptr;
  // Part of the identity of a cell: the same start line with another tag is a different cell.
  std::int32_t tag = 0;
  bool operator==(const Cell&) const = default;
};

// Masks off the other bits of a side's flags, which would otherwise make equal cells compare
// unequal.
constexpr std::int32_t kTagBits = kSideTagLeft | kSideTagRight;

// Gives 0, 1 or 2 cells, the right one first; only that many entries of `cells` are meaningful.
int Line_Cells(const SectionLine* line, Cell cells[2]) {
  int count = 0;
  if ((line->right_flags & kSideClosedCell) && line->right_outline) {
    cells[count++] = {line->right_outline, line->right_flags & kTagBits};
  }
  if ((line->left_flags & kSideClosedCell) && line->left_outline) {
    const Cell left{line->left_outline, line->left_flags & kTagBits};
    // A line with the same cell on both sides yields it once, so that it does not rank like a wall
    // between two cells.
    if (count == 0 || !(cells[0] == left)) cells[count++] = left;
  }
  return count;
}

bool Contains(const Cell* cells, int count, const Cell& cell) {
  return std::find(cells, cells + count, cell) != cells + count;
}

// The rank of a line without a free end as the start of a run: lines next to few cells, and
// next to cells not yet cut, come first.
long long Line_Rank(const SectionLine* line, const ShearOrderSlot* placed, int placed_count) {
  Cell own[2];
  const int k_own = Line_Cells(line, own);
  // Behind every line that borders a cell: their rank is at most 10 * (2 + 256) + 1 + 2 * 1000000
  // = 2002581.
  if (k_own == 0) return 10000001;
  // Further cells adjacent to the line's cells through lines with cells on both sides.
  constexpr int kMaxAdjacent = 256;
  Cell adjacent[kMaxAdjacent];
  int k_adjacent = 0;
  for (const SectionLine* m = First_Section_Line(); m; m = m->next) {
    if (m == line) continue;
    Cell both[2];
    if (!((m->right_flags & kSideClosedCell) && m->right_outline &&
          (m->left_flags & kSideClosedCell) && m->left_outline)) {
      continue;
    }
    both[0] = {m->right_outline, m->right_flags & kTagBits};
    both[1] = {m->left_outline, m->left_flags & kTagBits};
    for (int i = 0; i < 2; ++i) {
      const Cell& other = both[1 - i];
      // Passes only when side i is one of the line's own cells and the opposite side is not; walls
      // between two own cells or two foreign ones add nothing.
      if (!Contains(own, k_own, both[i]) || Contains(own, k_own, other)) continue;
      // A neighbour reached through several walls counts once. When the array is full, further
      // neighbours are dropped and the rank merely stops growing.
      if (Contains(adjacent, k_adjacent, other) || k_adjacent == kMaxAdjacent) continue;
      adjacent[k_adjacent++] = other;
    }
  }
  // One cell without neighbours gives 11; a wall between two cells that have one further neighbour
  // gives 10 * 3 + 1 = 31.
  long long rank = 10LL * (k_own + k_adjacent) + 1;
  // Cells that a line already in this part's shear order borders (by the outline's start line).
  for (int c = 0; c < k_own; ++c) {
    for (int i = 0; i < placed_count; ++i) {
      const SectionLine* p = placed[i].line;
      if (p && (p->left_outline == own[c].start || p->right_outline == own[c].start)) {
        // Outweighs any number of neighbours (at most 2581), so the count of cells already touched
        // decides first. The break lets each own cell add this once.
        rank += 1000000;
        break;
      }
    }
  }
  return rank;
}

// A line result has no `entries` until Order_Part points it at the line's slot, so that pointer
// doubles as the placed mark.
bool Placed(const SectionLine* line) { return line->part_entry && line->part_entry->entries; }

// Orders the lines of one part into runs; its slots start at *next. Gives false when the
// ordering had to stop.
bool Order_Part(SectionPart* part, ShearOrderSlot* slots, int* next) {
  const int first = *next;
  part->entries = slots + first;
  bool ok = true;
  // Each pass makes one run. SectionNode::work counts the line ends at a node that are not yet
  // placed; Compute_Multi_Part must have reset it to line_ends beforehand. Example: three lines
  // meet at a node with count 3. The first run comes in from a free end and stops there (count 2);
  // the second comes in (count 1) and goes on into the third line. That makes two runs for three
  // lines.
  for (;;) {
    SectionLine* line = nullptr;
    SectionNode* node = nullptr;
    std::int32_t flags = kShearRunStart;
    bool left = false;
    // A line with a free end (countdown 1) starts the run there.
    for (int i = 0; i < part->child_count && !line; ++i) {
      SectionLine* l = part->children[i]->line;
      if (Placed(l)) continue;
      left = true;
      if (l->node_a->work == 1) {
        line = l;
        node = l->node_a;
      } else if (l->node_b->work == 1) {
        line = l;
        node = l->node_b;
      }
    }
    if (!left) break;
    if (!line) {
      // No free end: the best ranked cut through the cells.
      long long best_rank = 0;
      for (int i = 0; i < part->child_count; ++i) {
        SectionLine* l = part->children[i]->line;
        if (Placed(l)) continue;
        const long long rank = Line_Rank(l, slots + first, *next - first);
        for (SectionNode* candidate : {l->node_a, l->node_b}) {
          if (candidate->work < 1) continue;
          // The lowest rank wins, then the node with fewer open line ends; on a full tie the first
          // one found stays. `!line` is tested first because `node` is still null then.
          if (!line || rank < best_rank || (rank == best_rank && candidate->work < node->work)) {
            line = l;
            node = candidate;
            best_rank = rank;
          }
        }
      }
      if (!line) break;
      // A box of four lines has count 2 at every node: the run starts with the cut flag, goes
      // round all four lines and ends at its start node, whose count is then 0.
      flags = node->work < 2 ? kShearRunStart : kShearRunStart | kShearCutStart;
    }
    ShearOrderSlot* last = nullptr;
    while (line) {
      // Tested before the counts go down, so that they never become negative. The lines placed so
      // far keep their slots, and the run is still closed below.
      if (line->node_a->work < 1 || line->node_b->work < 1) {
        Dwqb_Trace("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n"_cp,
                   line->id);
        Mark_Section_Degraded();
        ok = false;
        break;
      }
      ShearOrderSlot* slot = &slots[(*next)++];
      slot->flags |= flags;
      slot->line = line;
      // Marks the line as placed and links its result to its slot; the searches above and below
      // skip it from here on, so a line takes no second slot.
      line->part_entry->entries = slot;
      --line->node_a->work;
      --line->node_b->work;
      const bool from_a = node == line->node_a;
      slot->flags |= from_a ? kShearWalkAToB : kShearWalkBToA;
      SectionNode* far = from_a ? line->node_b : line->node_a;
      last = slot;
      node = far;
      flags = 0;
      line = nullptr;
      // The run goes on only if exactly one line is left at the far node. With two or more it ends
      // there, and a later run that brings the count down to 1 carries on.
      if (far->work == 1) {
        for (int i = 0; i < part->child_count; ++i) {
          SectionLine* l = part->children[i]->line;
          if (!Placed(l) && (l->node_a == far || l->node_b == far)) {
            line = l;
            break;
          }
        }
      }
    }
    // `last` is null when the very first line of the run was refused; then there is no slot to
    // close.
    if (last) last->flags |= kShearRunEnd;
    if (!ok) break;
  }
  part->entry_count = *next - first;
  return ok;
}

// ---------------------------------------------------------------------------------------------
// Values of a line

bool Used(const OutlinePiece& piece) {
  return (piece.flags & kOutlinePieceValid) && !(piece.flags & kOutlinePieceEmpty);
}

// The outline area of the line and, for plates, its outline lengths on outer and cell
// boundaries.
void Integrate_Outline(PartLineResult& r) {
  const SectionLine* line = r.line;
  // No neighbour on either side at node a means that the line ends freely there; the same holds
  // for b.
  const bool free_a = !line->next_at_a && !line->prev_at_a;
  const bool free_b = !line->next_at_b && !line->prev_at_b;
  // Carried through all pieces, so that their edges go into one outline sum instead of one per
  // piece.
  int started = 0;
  for (int i = 0; i < 10; ++i) {
    const OutlinePiece& piece = line->outline[i];
    if (!Used(piece)) continue;
    double length = 0;
    if (!(piece.flags & kOutlinePieceArc)) {
      Add_Outline_Edge(&r.area.outline, &started, piece.y1, piece.z1, piece.y2, piece.z2);
      length = std::hypot(piece.y2 - piece.y1, piece.z2 - piece.z1);
    } else {
      // An arc becomes n chords over the parameter range -1 to 1; with 2 segments n is 4 and the
      // points lie at -1, -0.5, 0, 0.5 and 1. Area and length are those of the chords.
      const int n = std::max(2 * piece.segments, 1);
      double y1 = 0;
      double z1 = 0;
      Outline_Piece_Point(-1, &piece, &y1, &z1);
      for (int j = 1; j <= n; ++j) {
        double y2 = 0;
        double z2 = 0;
        Outline_Piece_Point(j == n ? 1.0 : -1.0 + 2.0 * j / n, &piece, &y2, &z2);
        Add_Outline_Edge(&r.area.outline, &started, y1, z1, y2, z2);
        length += std::hypot(y2 - y1, z2 - z1);
        y1 = y2;
        z1 = z2;
      }
    }
    // Lines of type 1 contribute their area but no boundary lengths.
    if (r.kind != kTreeLine) continue;
    // Pieces 1 to 3 belong to the right side and 6 to 8 to the left. The end pieces 0 and 9 (at a)
    // and 4 and 5 (at b) count only at a free end; at a joint they still enter the area but no
    // length.
    const bool right = (i >= 1 && i <= 3) || ((i == 0 || i == 9) && free_a);
    const bool left = (i >= 6 && i <= 8) || ((i == 4 || i == 5) && free_b);
    if (!right && !left) continue;
    const std::int32_t side = right ? line->right_flags : line->left_flags;
    if (side & kSideClosedCell) {
      r.cell_length += length;
    } else {
      r.outer_length += length;
    }
  }
}

// ∫y³, ∫y²z, ∫yz², ∫z³ t ds along the centre line: the 5-point Gauss rule on up to four
// sub-intervals of an arc.
void Third_Order_Moments(PartLineResult& r) {
  static constexpr double kAbscissa[5] = {-0.9061798459386640, -0.5384693101056831, 0,
                                          0.5384693101056831, 0.9061798459386640};
  // The weights are halved so that they add up to 1 and can be multiplied directly by the length.
  static constexpr double kWeight[5] = {0.2369268850561891 / 2, 0.4786286704993665 / 2,
                                        0.5688888888888889 / 2, 0.4786286704993665 / 2,
                                        0.2369268850561891 / 2};
  const SectionLine* line = r.line;
  const LineGeometry& g = line->geometry;
  const int n = std::clamp(g.segments, 1, 4);
  double yyy = 0, yyz = 0, yzz = 0, zzz = 0;
  for (int j = 0; j < n; ++j) {
    // Centre of sub-interval j, whose half width is 1/n: for n = 2 the centres are -0.5 and 0.5. A
    // straight line with linear thickness needs only one interval, since the integrand is then of
    // degree 4 and the rule is exact up to degree 9.
    const double centre = -1 + (2.0 * j + 1) / n;
    for (int k = 0; k < 5; ++k) {
      const double e = centre + kAbscissa[k] / n;
      double y = 0;
      double z = 0;
      Geometry_Centre_Point(&g, &y, &z, e);
      const double t = ((1 - e) * line->t_a + (1 + e) * line->t_b) / 2;
      const double w = kWeight[k] / n * g.length * t;
      yyy += w * y * y * y;
      yyz += w * y * y * z;
      yzz += w * y * z * z;
      zzz += w * z * z * z;
    }
  }
  r.centre.yyy = yyy;
  r.centre.yyz = yyz;
  r.centre.yzz = yzz;
  r.centre.zzz = zzz;
}

void Line_Values(PartLineResult& r) {
  const SectionLine* line = r.line;
  Integrate_Outline(r);
  r.area.t_min = std::min(line->t_a, line->t_b);
  r.area.t_max = std::max(line->t_a, line->t_b);
  CentreLineSums& c = r.centre;
  Line_Piece_Moments(line, &c.area, &c.y, 1, &c.z, &c.yy, &c.zz, &c.yz);
  Third_Order_Moments(r);
  const double length = line->geometry.length;
  const double t_m = (line->t_a + line->t_b) / 2;
  const double dt = line->t_b - line->t_a;
  // The exact integral of t³/3 along a linearly varying thickness. For t from 1 to 3: t_m = 2, dt
  // = 2, and 2 * (4 + 1) = 10 is the mean of t³, whereas the cube of the mean thickness would be
  // 8.
  r.it_open = length / 3 * t_m * (t_m * t_m + dt * dt / 4);
  Line_Torsion_With_Ends(line, &r.it_end_zones);
}

}  // namespace

SectionPart* Section_Record() { return Tree().section; }
SectionPart* Section_Line_Record() { return Tree().line_list; }

void Forget_Section_Record() {
  Tree().section = nullptr;
  Tree().line_list = nullptr;
}

// Counts first and builds afterwards, because growing a block may move it and no pointer into it
// may exist before that. The outlines and the node counts must be ready when this is called.
int Init_Result_Buffer() {
  TreeState& tree = Tree();
  Forget_Section_Record();
  int n = 0;
  int p = 0;
  for (SectionLine* line = First_Section_Line(); line; line = line->next) {
    // Drops the link into the former tree, which Placed would otherwise take for a finished
    // placement.
    line->part_entry = nullptr;
    ++n;
    // The line that is its own part_line represents its part, so p is the number of connected
    // parts.
    if (line->part_line == line) ++p;
  }
  const std::size_t parts_offset = 2 * sizeof(SectionPart);
  const std::size_t results_offset = parts_offset + p * sizeof(SectionPart);
  const std::size_t pointers_offset = results_offset + n * sizeof(PartLineResult);
  // The pointer area holds p entries for the section's children and n for the lines. With 4 lines
  // in one part the block holds 2 records, 1 part, 4 line results and 5 pointers.
  const std::size_t size = pointers_offset + (n + p) * sizeof(SectionPart*);
  if (!Grow(&tree.block, &tree.block_size, size)) return 0;
  void* slot_block = tree.slots;
  std::size_t slot_bytes = tree.slot_capacity * sizeof(ShearOrderSlot);
  if (!Grow(&slot_block, &slot_bytes, std::max(n, 1) * sizeof(ShearOrderSlot))) return 0;
  tree.slots = static_cast<ShearOrderSlot*>(slot_block);
  tree.slot_capacity = slot_bytes / sizeof(ShearOrderSlot);

  char* base = static_cast<char*>(tree.block);
  // Every record is constructed anew, since the kept memory still holds the counts and pointers of
  // the previous tree.
  SectionPart* section = new (base) SectionPart{};
  SectionPart* line_list = new (base + sizeof(SectionPart)) SectionPart{};
  section->kind = kTreeGroup;
  line_list->kind = kTreeGroup;
  SectionPart* parts = reinterpret_cast<SectionPart*>(base + parts_offset);
  PartLineResult* results = reinterpret_cast<PartLineResult*>(base + results_offset);
  SectionPart** pointers = reinterpret_cast<SectionPart**>(base + pointers_offset);
  SectionPart** part_pointers = pointers;
  // One array serves two views: each part's children are a consecutive stretch of it, and the line
  // list sees it whole. With parts of 3 and 2 lines the second part starts at index 3.
  SectionPart** line_pointers = pointers + p;
  ShearOrderSlot* slots = tree.slots;
  for (int i = 0; i < n; ++i) new (&slots[i]) ShearOrderSlot{};
  section->children = part_pointers;

  int placed_parts = 0;
  int placed_lines = 0;
  int next_slot = 0;
  bool ordering = true;
  for (SectionLine* rep = First_Section_Line(); rep; rep = rep->next) {
    if (rep->part_line != rep || placed_parts == p) continue;
    SectionPart* part = new (&parts[placed_parts]) SectionPart{};
    part->kind = kTreeGroup;
    part_pointers[placed_parts++] = part;
    ++section->child_count;
    part->children = line_pointers + placed_lines;
    // Starts at the representative, so a line of the part that stood before it in the list would
    // be missed and show up as a difference in the totals below.
    for (SectionLine* line = rep; line; line = line->next) {
      if (line->part_line != rep || placed_lines == n) continue;
      PartLineResult* r = new (&results[placed_lines]) PartLineResult{};
      r->kind = line->type == 1 ? kTreeTypeOneLine : kTreeLine;
      r->child_count = 1;
      r->line = line;
      line_pointers[placed_lines++] = r;
      ++part->child_count;
      line->part_entry = r;
    }
    // Also needed for parts after a stopped ordering, for which Order_Part is no longer called.
    part->entries = slots + next_slot;
    if (ordering) ordering = Order_Part(part, slots, &next_slot);
  }
  line_list->child_count = placed_lines;
  line_list->children = line_pointers;
  line_list->entry_count = next_slot;
  line_list->entries = slots;
  // A shortfall only marks the section degraded; the tree is kept and the computation goes on with
  // the lines that were placed.
  if (placed_parts != p || placed_lines != n || next_slot != n) {
    Dwqb_Trace("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d "
               "Linien, %d Schub-Linien)\n"_cp,
               placed_parts, placed_lines, next_slot, p, n, n);
    Mark_Section_Degraded();
  }
  for (int i = 0; i < placed_lines; ++i) Line_Values(results[i]);
  tree.section = section;
  tree.line_list = line_list;
  return 1;
}
