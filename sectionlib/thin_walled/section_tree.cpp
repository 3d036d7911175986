// Walks over the section tree and over the closed cells of a part, the bottom-up sums, and the
// small callbacks that several passes share.
#include <algorithm>
#include <iterator>

#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_tree.h"

namespace {

// Runs callbacks over the section tree, its shear order and its closed cells, and adds child
// records up into their groups. The walks share one protocol: a callback that gives 0 ends the
// walk at once, so the closing callbacks after it are not reached. State passes between callbacks
// through the user pointers, as in the shear scan and the slot-code query, whose records live on
// the caller's stack for the length of the walk. Line results must be filled before the sums are
// formed, since the sums read the children's fields and recompute only groups.
bool Is_Line_Result(const SectionPart* node) {
  return node && (node->kind == kTreeLine || node->kind == kTreeTypeOneLine);
}

// The line entry of a slot's line, when it has one.
PartLineResult* Slot_Result(const ShearOrderSlot* slot) {
  return slot && slot->line ? slot->line->part_entry : nullptr;
}

// Plain addition is valid because all these integrals refer to the model origin, so no
// parallel-axis terms are needed. The centroid can be derived after summing.
void Add_Centre(CentreLineSums& to, const CentreLineSums& from) {
  to.area += from.area;
  to.y += from.y;
  to.z += from.z;
  to.yy += from.yy;
  to.yz += from.yz;
  to.zz += from.zz;
  to.yyy += from.yyy;
  to.yyz += from.yyz;
  to.yzz += from.yzz;
  to.zzz += from.zzz;
}

// Shared by both summing functions: Sum_Part_Results clears the target first,
// Sum_Part_Warping_Sums does not.
void Add_Warping(WarpingSums& to, const WarpingSums& from) {
  to.w += from.w;
  to.wy += from.wy;
  to.wz += from.wz;
  to.ww += from.ww;
  to.wyy += from.wyy;
  to.wyz += from.wyz;
  to.wzz += from.wzz;
}

// Leaves the extents in OutlineMoments alone. They cannot be added, and Sum_Part_Results merges
// them by minimum and maximum.
void Add_Area(OutlineMoments& to, const OutlineMoments& from) {
  to.area += from.area;
  to.y += from.y;
  to.z += from.z;
  to.yy += from.yy;
  to.yz += from.yz;
  to.zz += from.zz;
  to.yyy += from.yyy;
  to.yyz += from.yyz;
  to.yzz += from.yzz;
  to.zzz += from.zzz;
}

// Visits the cell (L, f) of a part.
int Visit_Cell(SectionPart* part, SectionLine* cell, std::int32_t flags, const CellWalker& w) {
  // A refusal here skips the cell's lines and its cell_post, and the callers then end the whole
  // walk.
  if (w.cell_pre && !w.cell_pre(cell, flags, w.user_cell)) return 0;
  if (w.cell_line) {
    for (int i = 0; i < part->child_count; ++i) {
      const SectionPart* child = part->children[i];
      if (!child || !child->line) continue;
      SectionLine* p = child->line;
      // The two sides are tested separately, so a line with the same cell on both sides is
      // reported twice, each time with the flags of the side concerned. A pointer match alone is
      // not enough: the side must also be marked as a closed cell.
      if (p->left_outline == cell && (p->left_flags & kSideClosedCell) &&
          !w.cell_line(p, cell, p->left_flags, w.user_line)) {
        return 0;
      }
      if (p->right_outline == cell && (p->right_flags & kSideClosedCell) &&
          !w.cell_line(p, cell, p->right_flags, w.user_line)) {
        return 0;
      }
    }
  }
  return w.cell_post ? w.cell_post(cell, flags, w.user_cell) : 1;
}

}  // namespace

// Goes one level deep: a group child is reported with a null line and its kind but is not entered.
// A caller that wants the lower levels has to start a walk on each group itself.
int Walk_Section_Tree(SectionPart* node, const SectionWalker* walker) {
  if (!node || node->kind != kTreeGroup || !walker) return 0;
  const SectionWalker& w = *walker;
  if (w.pre && !w.pre(node, w.user_node)) return 0;
  if (w.child && node->children) {
    for (int i = 0; i < node->child_count; ++i) {
      SectionPart* child = node->children[i];
      if (!child) continue;
      // The callback must expect a null line, which it gets for groups and for line results
      // without a line.
      SectionLine* line = Is_Line_Result(child) ? child->line : nullptr;
      if (!w.child(line, child->kind, w.user_child)) return 0;
    }
  }
  if (w.entry && node->entries) {
    for (int i = 0; i < node->entry_count; ++i) {
      if (!w.entry(&node->entries[i], w.user_entry)) return 0;
    }
  }
  // Any non-zero verdict of post is reduced to 1.
  return w.post ? (w.post(node, w.user_node) ? 1 : 0) : 1;
}

int Walk_Part_Cells(SectionPart* part, const CellWalker* walker) {
  if (!part || part->kind != kTreeGroup || !part->children || !walker) return 0;
  for (int i = 0; i < part->child_count; ++i) {
    const SectionPart* child = part->children[i];
    if (!child || child->kind == kTreeGroup || !child->line) continue;
    SectionLine* line = child->line;
    // An outline that starts at this line points back to the line itself. Testing for that finds a
    // cell at its starting line and not again at the other lines around it.
    const bool left = line->left_outline == line && (line->left_flags & kSideClosedCell);
    const bool right = line->right_outline == line && (line->right_flags & kSideClosedCell);
    if (left) {
      if (!Visit_Cell(part, line, line->left_flags, *walker)) return 0;
      const std::int32_t tags = kSideTagLeft | kSideTagRight;
      // When both sides start an outline here, equal side tags are taken as one cell and different
      // tags as two. Example: left tag on one side and right tag on the other gives two visits,
      // the left tag on both gives one.
      if (right && (line->left_flags & tags) != (line->right_flags & tags) &&
          !Visit_Cell(part, line, line->right_flags, *walker)) {
        return 0;
      }
    } else if (right) {
      if (!Visit_Cell(part, line, line->right_flags, *walker)) return 0;
    }
  }
  return 1;
}

int Walk_Section_Parts(const SectionWalker* walker) {
  SectionPart* section = Section_Record();
  if (!section || section->kind != kTreeGroup || !walker) return 0;
  const SectionWalker& w = *walker;
  if (w.begin && !w.begin(section, w.user_begin)) return 0;
  // With begin and end alone the parts are not looked at, so a missing part does not make such a
  // walk fail.
  if (w.pre || w.child || w.entry || w.post) {
    for (int i = 0; i < section->child_count; ++i) {
      SectionPart* part = section->children ? section->children[i] : nullptr;
      // A missing part ends the walk without calling end, while a missing line record inside a
      // part is merely skipped below.
      if (!part || part->kind != kTreeGroup) return 0;
      if (w.pre && !w.pre(part, w.user_node)) return 0;
      if (w.child && part->children) {
        for (int j = 0; j < part->child_count; ++j) {
          SectionPart* child = part->children[j];
          if (!child) continue;
          SectionLine* line = Is_Line_Result(child) ? child->line : nullptr;
          if (!w.child(line, child->kind, w.user_child)) return 0;
        }
      }
      if (w.entry && part->entries) {
        for (int j = 0; j < part->entry_count; ++j) {
          if (!w.entry(&part->entries[j], w.user_entry)) return 0;
        }
      }
      if (w.post && !w.post(part, w.user_node)) return 0;
    }
  }
  if (w.end) return w.end(section, w.user_begin) ? 1 : 0;
  return 1;
}

// Collects five minima and five maxima over the lines by running Line_Shear_Extremes as the child
// callback. The output arrays, where given, need room for five values.
int Scan_Section_Shear_Extremes(int mode, int points, double* minimum, double value,
                                double* maximum, int divide) {
  double low[5] = {0, 0, 0, 0, 0};
  double high[5] = {0, 0, 0, 0, 0};
  ShearScan scan;
  scan.mode = mode;
  // A point count of 1 or less selects the default of 11.
  scan.points = points <= 1 ? 11 : points;
  scan.divide = divide;
  scan.value = value;
  scan.minimum = low;
  scan.maximum = high;
  SectionWalker walker;
  walker.child = Line_Shear_Extremes;
  walker.user_child = &scan;
  // The verdict is not used: without a section record no line is visited, the extremes stay 0 and
  // the function still gives 1. The scan record points at the local arrays, which are copied out
  // once the walk has ended.
  Walk_Section_Parts(&walker);
  if (minimum) std::copy(low, low + 5, minimum);
  if (maximum) std::copy(high, high + 5, maximum);
  return 1;
}

int Scale_Line_Torsion_Flow(ShearOrderSlot* slot, void* factor) {
  PartLineResult* r = Slot_Result(slot);
  // End B keeps its value. Slots without a line or without a line result are passed over, and the
  // walk goes on.
  if (r && factor) r->cell_torsion_a *= *static_cast<const double*>(factor);
  return 1;
}

int Count_Line_Entries(ShearOrderSlot* slot, void* counter) {
  if (slot && slot->line && counter) ++*static_cast<std::int32_t*>(counter);
  return 1;
}

int Entry_Position_Code(ShearOrderSlot* slot, void* query) {
  EntryCodeQuery& q = *static_cast<EntryCodeQuery*>(query);
  // Empty slots count as positions too. The comparison is by address, so the wanted line must be
  // the model's own object, as Find_Model_Line supplies it.
  if (!slot || slot->line != q.wanted) {
    ++q.counter;
    return 1;
  }
  const bool backwards = (slot->flags & kShearWalkBToA) != 0;
  q.sign = backwards ? -1 : 1;
  // The two bits are the run start (1000) and the run end (2000), so a run of a single slot adds
  // 3000. Example: the third slot with flags 0x30000 gives 2 + 1 + 1000 + 10000 = 11003, or -11003
  // when walked from B to A.
  q.counter += 1 + 1000 * ((slot->flags >> 17) & 3);
  if (slot->flags & kShearCutStart) q.counter += 10000;
  if (backwards) q.counter = -q.counter;
  // Giving 0 here means found, not failed: it keeps later slots from changing the counter.
  return 0;
}

int Line_Entry_Code(std::int32_t line_id, std::int32_t* sign) {
  const SectionLine* line = Find_Model_Line(line_id);
  if (!line) {
    if (sign) *sign = 0;
    return 0;
  }
  EntryCodeQuery query;
  query.wanted = line;
  SectionWalker walker;
  walker.entry = Entry_Position_Code;
  walker.user_entry = &query;
  // One query record serves all parts, so positions run on from part to part. The walk's result is
  // ignored because it is 0 both when the line is found and when there is no section.
  Walk_Section_Parts(&walker);
  if (sign) *sign = query.sign;
  return query.counter;
}

void Sum_Part_Results(SectionPart* node) {
  if (!node || node->kind != kTreeGroup) return;
  // Every field after `entries` is a sum.
  node->area = AreaIntegrals{};
  // The warping extremes are cleared but not merged from the children, so values stored in this
  // group before the call are lost. The clearing of the other fields keeps a repeated call from
  // doubling the sums.
  node->w_min = node->w_max = 0;
  node->centre = CentreLineSums{};
  node->warping = WarpingSums{};
  std::fill(std::begin(node->flow_sums), std::end(node->flow_sums), 0.0);
  std::fill(std::begin(node->warping_torsion_sums), std::end(node->warping_torsion_sums), 0.0);
  node->warping_torsion_product = 0;
  node->shear_deformation_y = node->shear_deformation_yz = node->shear_deformation_z = 0;
  node->it_open = node->it_cells = node->it_end_zones = 0;
  node->outer_length = node->cell_length = 0;
  if (!node->children) return;

  bool extents_set = false;
  for (int i = 0; i < node->child_count; ++i) {
    SectionPart* child = node->children[i];
    if (!child) continue;
    // Child groups are rebuilt first, because their sums are read right below.
    if (child->kind == kTreeGroup) Sum_Part_Results(child);
    const bool outline = child->kind != kTreeTypeOneLine;
    if (outline) Add_Area(node->area.outline, child->area.outline);
    Add_Centre(node->centre, child->centre);
    Add_Warping(node->warping, child->warping);
    for (int k = 0; k < 5; ++k) node->flow_sums[k] += child->flow_sums[k];
    for (int k = 0; k < 2; ++k) node->warping_torsion_sums[k] += child->warping_torsion_sums[k];
    node->warping_torsion_product += child->warping_torsion_product;
    node->shear_deformation_y += child->shear_deformation_y;
    node->shear_deformation_yz += child->shear_deformation_yz;
    node->shear_deformation_z += child->shear_deformation_z;
    node->it_open += child->it_open;
    node->it_cells += child->it_cells;
    node->it_end_zones += child->it_end_zones;
    node->outer_length += child->outer_length;
    node->cell_length += child->cell_length;
    if (!outline) continue;
    OutlineMoments& to = node->area.outline;
    const OutlineMoments& from = child->area.outline;
    // The first child with an outline sets the extents instead of being compared with the cleared
    // zeros. Example: children with y_min 5 and 8 give 5, where a comparison starting from 0 would
    // give 0.
    if (!extents_set) {
      extents_set = true;
      to.y_min = from.y_min;
      to.y_max = from.y_max;
      to.z_min = from.z_min;
      to.z_max = from.z_max;
      node->area.t_min = child->area.t_min;
      node->area.t_max = child->area.t_max;
      continue;
    }
    to.y_min = std::min(to.y_min, from.y_min);
    to.y_max = std::max(to.y_max, from.y_max);
    to.z_min = std::min(to.z_min, from.z_min);
    to.z_max = std::max(to.z_max, from.z_max);
    node->area.t_min = std::min(node->area.t_min, child->area.t_min);
    node->area.t_max = std::max(node->area.t_max, child->area.t_max);
  }
}

// Each group must have its warping sums at 0 beforehand. Example: lines with w = 2 and 3 give
// their part 5 and the section above it 5. A second call without clearing makes the part 10 and
// the section 15.
void Sum_Part_Warping_Sums(SectionPart* node) {
  if (!node || node->kind != kTreeGroup || !node->children) return;
  for (int i = 0; i < node->child_count; ++i) {
    SectionPart* child = node->children[i];
    if (!child) continue;
    // The child group has to be complete before its sums are added to this node.
    if (child->kind == kTreeGroup) Sum_Part_Warping_Sums(child);
    Add_Warping(node->warping, child->warping);
  }
}
