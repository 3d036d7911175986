// Warping of a multi-part computation: the warping sums of the lines, the shift of the
// ordinates to mean-free values, the shear centre and I_w from the sums, and the torsion pass
// with the sectorial first moments, the warping-torsion shear flows and the extreme ordinates.
#include <algorithm>
#include <cmath>
#include <vector>

#include "sectionlib/thin_walled/torsion_warping.h"

namespace {

// Bit in a node's work_word: Begin_Torsion_Pass clears it on all nodes, and Line_Sectorial_Moments
// sets it on both end nodes of a line it has handled.
constexpr std::int32_t kNodeSectorialSet = 0x2000;

// Gives null for a missing child, a group or a child without a line, so callers can walk a child
// list and skip whatever carries no line result.
PartLineResult* Result_Of(const SectionPart* child) {
  if (!child || child->kind == kTreeGroup || !child->line) return nullptr;
  return child->line->part_entry;
}

// The parameter e runs from -1 at node A to 1 at node B: with t_a = 1 and t_b = 2, e = 0 gives
// 1.5.
double Thickness_At(const SectionLine* line, double e) {
  return ((1 - e) * line->t_a + (1 + e) * line->t_b) / 2;
}

// The seven warping sums of one line over its centre-line area.
void Line_Warping_Sums(PartLineResult& r) {
  const SectionLine* line = r.line;
  double v[7] = {0, 0, 0, 0, 0, 0, 0};
  Integrate_Along_Line(
      line, 1, 7,
      [line](double* out, double e) {
        double y = 0, z = 0;
        Geometry_Centre_Point(&line->geometry, &y, &z, e);
        const double w = Line_Warping_Ordinate(line, e);
        // The length belongs in the integrand because the weights of Integrate_Along_Line sum to 1
        // over a whole line, not to its length.
        const double da = Thickness_At(line, e) * line->geometry.length;
        out[0] = w * da;
        out[1] = w * y * da;
        out[2] = w * z * da;
        out[3] = w * w * da;
        out[4] = w * y * y * da;
        out[5] = w * y * z * da;
        out[6] = w * z * z * da;
      },
      v);
  // The braces fill the members by position, so the order of out[0] to out[6] above is tied to the
  // member order of WarpingSums.
  r.warping = WarpingSums{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
}

// Moves warping sums by a constant shift of ω over centre-line sums c.
void Shift_Sums(WarpingSums& w, const CentreLineSums& c, double a) {
  // From ∫(ω − a)² dA = ww − 2a·w + a²·A. This line needs the unshifted w and so must precede the
  // next one. With A = 2 and constant ω = 3, w is 6 and ww is 18; a = 3 adds 3·(6 − 12) = −18 and
  // leaves 0.
  w.ww += a * (a * c.area - 2 * w.w);
  w.w -= a * c.area;
  w.wy -= a * c.y;
  w.wz -= a * c.z;
  w.wyy -= a * c.yy;
  w.wyz -= a * c.yz;
  w.wzz -= a * c.zz;
}

// Resets groups at all depths but leaves the line results alone, since Sum_Warping has just filled
// those and adds them up next.
void Clear_Warping_Sums(SectionPart* node) {
  if (!node || node->kind != kTreeGroup) return;
  node->warping = WarpingSums{};
  for (int i = 0; i < node->child_count; ++i) {
    SectionPart* child = node->children ? node->children[i] : nullptr;
    if (child && child->kind == kTreeGroup) Clear_Warping_Sums(child);
  }
}

// Second moments and shear centres gathered over the parts for the common pole.
struct PoleSums {
  double iy = 0, iz = 0, iyz = 0, r1 = 0, r2 = 0;
  void Add(double p_iy, double p_iz, double p_iyz, double y_m, double z_m) {
    iy += p_iy;
    iz += p_iz;
    iyz += p_iyz;
    // Right-hand sides of the equations for the common pole, each shear centre weighted by its
    // part's second moments. With iyz = 0, parts of iy 100 and 300 at y_m 0 and 8 give r1 = 2400
    // against iy = 400, a weighted mean of 6.
    r1 += p_iy * y_m - p_iyz * z_m;
    r2 += p_iz * z_m - p_iyz * y_m;
  }
};

// The state of the shift passes.
struct ShiftState {
  SectionPart* reference = nullptr;  // the section record, moved with its parts
  int mode = 0;                      // 0 mean-free per part, 1 to the common pole
  int part_count = 0;
  // Written by Warping_Part_Start and read by Shift_Line_Warping through user_entry, so it must be
  // set before the lines of the part are visited.
  WarpingShift shift;                // for the lines of the current part
  double pole_y = 0, pole_z = 0;     // the common pole (mode 1)
  PoleSums centre_line, outline;     // gathered in mode 0 with several parts
};

// pre: the shift of one part (see Shift_Part_Warping).
int Warping_Part_Start(SectionPart* part, void* user) {
  if (!part || !user) return 1;
  ShiftState& s = *static_cast<ShiftState*>(user);
  const CentreLineSums& c = part->centre;
  const double inv_a = c.area != 0 ? 1 / c.area : 0;
  const double y_p = c.y * inv_a;
  const double z_p = c.z * inv_a;
  // The mean ordinate of the part; subtracting it makes ∫ω dA zero. A part without centre-line
  // area gets 0 here instead of a division by zero.
  double shift = part->warping.w * inv_a;
  if (s.mode == 1 && s.reference) {
    // Keeps the ordinates about the common pole mean-free per part while the lines take the
    // section's centroid as their reference point.
    const CentreLineSums& rc = s.reference->centre;
    const double inv_ra = rc.area != 0 ? 1 / rc.area : 0;
    const double y_c = rc.y * inv_ra;
    const double z_c = rc.z * inv_ra;
    // About the pole the ordinate is ω + pole_z·(y − y_c) − pole_y·(z − z_c). Its mean over the
    // part gains this term when the reference moves from the part's centroid to the section's, so
    // the shift has to absorb it. With pole_z = 2, pole_y = 0 and y_p − y_c = 3 the shift grows by
    // 6.
    shift += s.pole_z * (y_p - y_c) - s.pole_y * (z_p - z_c);
    s.shift.reference_y = y_c;
    s.shift.reference_z = z_c;
  } else {
    s.shift.reference_y = y_p;
    s.shift.reference_z = z_p;
  }
  s.shift.shift = shift;
  // When the section record is itself the part being walked, the Shift_Sums call on the part below
  // already moves its sums, and adding the share here would count it twice. The difference is
  // taken while part->warping still holds the old values.
  if (s.reference && s.reference != part) {
    // The section's sums move by the part's share.
    WarpingSums moved = part->warping;
    Shift_Sums(moved, c, shift);
    WarpingSums& ref = s.reference->warping;
    ref.w += moved.w - part->warping.w;
    ref.wy += moved.wy - part->warping.wy;
    ref.wz += moved.wz - part->warping.wz;
    ref.ww += moved.ww - part->warping.ww;
    ref.wyy += moved.wyy - part->warping.wyy;
    ref.wyz += moved.wyz - part->warping.wyz;
    ref.wzz += moved.wzz - part->warping.wzz;
  }
  Shift_Sums(part->warping, c, shift);
  // A common pole matters only with several parts. Both the centre-line and the outline moments
  // are gathered, because Sum_Warping falls back on the second set if the first cannot be used.
  if (s.mode != 1 && s.part_count > 1) {
    CentreLineValues cl;
    Centre_Line_Principal_Values(&part->centre, &cl);
    AreaValues av;
    Calc_Part_Properties(part, &part->area, &av);
    ShearCentreValues sc;
    Shear_Centre_Values(part, &sc);
    s.centre_line.Add(cl.iy, cl.iz, cl.iyz, sc.y_m, sc.z_m);
    s.outline.Add(av.iy, av.iz, av.iyz, sc.y_m, sc.z_m);
  }
  return 1;
}

// The state of the torsion pass.
struct TorsionState {
  ShearCentreValues section;
  ShearCentreValues part;
  double moment_sum = 0;   // Σ ∫ q_ω r_M ds
  double energy_sum = 0;   // Σ ∫ q_ω²/t ds
  double resultant_y = 0, resultant_z = 0;
  bool extremes_set = false;
  double w_min = 0, w_max = 0;
  bool part_extremes_set = false;
  double part_w_min = 0, part_w_max = 0;
};

// The first value sets both limits, so the initial zeros do not enter the range: 3 then 5 gives 3
// to 5, not 0 to 5.
void Widen(bool* set, double* low, double* high, double v) {
  if (!*set) {
    *low = *high = v;
    *set = true;
  } else {
    *low = std::min(*low, v);
    *high = std::max(*high, v);
  }
}

// ω about the section's shear centre at e.
double Warping_About(const SectionLine* line, double e, double y_m, double z_m) {
  // The stored ordinate refers to the reference point that Shift_Line_Warping left on the line,
  // and the correction for the pole vanishes there. The line must have a result, as the pointer is
  // used without a test.
  const PartLineResult* r = line->part_entry;
  double y = 0, z = 0;
  Geometry_Centre_Point(&line->geometry, &y, &z, e);
  return Line_Warping_Ordinate(line, e) + z_m * (y - r->pole_y) - y_m * (z - r->pole_z);
}

int Begin_Torsion_Pass(SectionPart* root, void* user) {
  TorsionState& s = *static_cast<TorsionState*>(user);
  s.extremes_set = false;
  Shear_Centre_Values(root, &s.section);
  const double a = std::fabs(root->centre.area);
  // I_w has the dimension of an area cubed, which makes the limit independent of scale: for an
  // area of 10 it is 0.001. The exact 0 is what Part_Warping_Torsion tests before it divides.
  if (std::fabs(s.section.i_w) < 1e-6 * a * a * a) s.section.i_w = 0;
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    node->work_word &= ~kNodeSectorialSet;
    // Line_Sectorial_Moments adds into these values, so remains of an earlier pass would enter the
    // node sums.
    for (double& w : node->work_values) w = 0;
  }
  return 1;
}

int Part_Shear_Centre(SectionPart* part, void* user) {
  TorsionState& s = *static_cast<TorsionState*>(user);
  s.part_extremes_set = false;
  s.part_w_min = s.part_w_max = 0;
  Shear_Centre_Values(part, &s.part);
  return 1;
}

// entry: the sectorial first moment ∫ω_M t ds along the shear order, and the extremes of ω_M.
int Line_Sectorial_Moments(ShearOrderSlot* slot, void* user) {
  SectionLine* line = slot ? slot->line : nullptr;
  PartLineResult* r = line ? line->part_entry : nullptr;
  if (!r) return 1;
  TorsionState& s = *static_cast<TorsionState*>(user);
  const double y_m = s.section.y_m;
  const double z_m = s.section.z_m;
  const auto integrand = [line, y_m, z_m](double* out, double e) {
    out[0] = Warping_About(line, e, y_m, z_m) * Thickness_At(line, e) * line->geometry.length;
  };
  double total = 0;
  Integrate_Along_Line(line, 1, 1, integrand, &total);
  for (int k = 0; k < 4; ++k) {
    // Interior points at 0.2, 0.4, 0.6 and 0.8 of the line; f = 0.2 ends the integral at e = −0.6.
    // What is stored is the departure from a linear course, so a constant integrand leaves four
    // zeros.
    const double f = 0.2 * (k + 1);
    double partial = 0;
    Integrate_Along_Line(line, 2 * f - 1, 1, integrand, &partial);
    r->warping_flow.deviation[k] = partial - f * total;
  }
  // A line that starts at a cut begins with zero moment. Otherwise it takes over what earlier
  // lines have delivered to its start node, which is why the shear order must be kept.
  const bool cut = (slot->flags & kShearCutStart) != 0;
  if (!(slot->flags & kShearWalkBToA)) {
    const double start = cut ? 0 : line->node_a->work_values[2];
    r->warping_flow.at_a = start;
    r->warping_flow.at_b = start + total;
    line->node_b->work_values[2] += start + total;
  } else {
    const double start = cut ? 0 : line->node_b->work_values[2];
    // Walking from B to A reverses the sign, since flows count positive from A to B. With start 2
    // and total 5, at_b is −2 and at_a is −7; at_b − at_a is still 5, so the deviations hold for
    // both directions.
    r->warping_flow.at_b = -start;
    r->warping_flow.at_a = -(total + start);
    line->node_a->work_values[2] += total + start;
  }
  line->node_a->work_word |= kNodeSectorialSet;
  line->node_b->work_word |= kNodeSectorialSet;

  bool line_set = false;
  // Twelve evenly spaced samples with both ends included (e = −1, −9/11, … 1). An extreme between
  // two samples of a curved course is approximated, not located.
  for (int j = -11; j <= 11; j += 2) {
    const double w = Warping_About(line, j / 11.0, y_m, z_m);
    Widen(&line_set, &r->w_min, &r->w_max, w);
    Widen(&s.extremes_set, &s.w_min, &s.w_max, w);
  }
  return 1;
}

// The integrands of the warping-torsion flows at e, each with factor L (see the header).
void Warping_Integrands(double out[5], int mode, const SectionLine* line, double e,
                        double y_m, double z_m) {
  // Modes are cumulative: a higher one fills more entries, and entries beyond the mode stay as the
  // caller set them. Integrate_Along_Line zeroes them before each call.
  if (mode < 1) return;
  const PartLineResult* r = line->part_entry;
  const double q = Eval_Line_Quintic(r->warping_flow.deviation, r->warping_flow.at_a,
                                     r->warping_flow.at_b, e);
  const double t = Thickness_At(line, e);
  const double length_over_t = t != 0 ? line->geometry.length / t : 0;
  out[0] = q * length_over_t;
  if (mode < 2) return;
  double ty = 0, tz = 0, y = 0, z = 0;
  // The tangent already carries the factor L, so the moment and resultant integrands below need no
  // further length, unlike out[0] and out[4].
  Line_Length_Tangent(line, e, &ty, &tz);
  Geometry_Centre_Point(&line->geometry, &y, &z, e);
  out[1] = mode == 2 ? 0 : ((y - y_m) * tz - (z - z_m) * ty) * q;
  if (mode >= 3) out[2] = ty * q;
  if (mode >= 4) out[3] = tz * q;
  if (mode >= 5) out[4] = q * q * length_over_t;
}

// post: the warping-torsion shear flows of the part, with its closed cells.
int Part_Warping_Torsion(SectionPart* part, void* user) {
  TorsionState& s = *static_cast<TorsionState*>(user);
  std::vector<PartLineResult*> lines;
  for (int i = 0; i < part->child_count; ++i) {
    PartLineResult* r = Result_Of(part->children[i]);
    if (r) lines.push_back(r);
  }
  const double y_m = s.section.y_m;
  const double z_m = s.section.z_m;
  if (s.section.i_w != 0) {
    // Turns the sectorial moments into flows per unit warping torque, q = −S/I_w: a moment of 50
    // with I_w = 200 gives −0.25. End values and deviations scale alike because the profile is
    // linear in them.
    const double f = -1 / s.section.i_w;
    for (PartLineResult* r : lines) {
      LineProfile& p = r->warping_flow;
      p.at_a *= f;
      p.at_b *= f;
      for (double& d : p.deviation) d *= f;
    }
  }
  for (PartLineResult* r : lines) {
    double load = 0;
    const SectionLine* line = r->line;
    Integrate_Along_Line(
        line, 1, 1,
        [line, y_m, z_m](double* out, double e) { Warping_Integrands(out, 1, line, e, y_m, z_m); },
        &load);
    // Holds ∫q/t ds of the flows before the cells are closed; the last loop replaces it with the
    // integral of the final flows.
    r->warping_load = load;
  }
  // Registering also clears the matrix and right-hand sides, so it has to come before assembly.
  // The solution then overwrites column 0 in place, from where the second walk distributes it.
  const int cells = Register_Part_Cells(part);
  if (cells > 0) {
    SectionWalker assemble;
    assemble.child = Add_Line_To_Warping_Cells;
    Walk_Section_Tree(part, &assemble);
    Solve_Cell_System_1(Cell_Matrix(), Cell_Column(0), cells);
    SectionWalker distribute;
    distribute.child = Add_Warping_Cell_Flows;
    Walk_Section_Tree(part, &distribute);
  }
  double resultant_y = 0, resultant_z = 0, energy = 0;
  bool part_set = false;
  double part_min = 0, part_max = 0;
  // The integrals are taken again from here because the cell flows have changed the profiles.
  for (PartLineResult* r : lines) {
    double v[5] = {0, 0, 0, 0, 0};
    const SectionLine* line = r->line;
    Integrate_Along_Line(
        line, 1, 5,
        [line, y_m, z_m](double* out, double e) { Warping_Integrands(out, 5, line, e, y_m, z_m); },
        v);
    r->warping_load = v[0];
    r->warping_torsion_sums[0] = v[2];
    r->warping_torsion_sums[1] = v[3];
    r->warping_torsion_product = v[4] * (r->it_open + r->it_cells);
    s.moment_sum += v[1];
    energy += v[4];
    resultant_y += v[2];
    resultant_z += v[3];
    Widen(&part_set, &part_min, &part_max, r->w_min);
    Widen(&part_set, &part_min, &part_max, r->w_max);
  }
  s.energy_sum += energy;
  s.resultant_y += resultant_y;
  s.resultant_z += resultant_z;
  part->warping_torsion_sums[0] = resultant_y;
  part->warping_torsion_sums[1] = resultant_z;
  // Formed from the part's torsion constant and its summed energy, so it is not the sum of the
  // line products. Two lines with constant 2 and energy 1 each have products 2 and 2, while a part
  // constant of 4 gives 4·2 = 8.
  part->warping_torsion_product = (part->it_open + part->it_cells) * energy;
  part->w_min = part_min;
  part->w_max = part_max;
  return 1;
}

}  // namespace

int Shift_Line_Warping(ShearOrderSlot* slot, void* user) {
  PartLineResult* r = slot && slot->line ? slot->line->part_entry : nullptr;
  if (!r || !user) return 1;
  const WarpingShift& s = *static_cast<const WarpingShift*>(user);
  // Both ends move by the same constant, so differences along the line stay as they were.
  // Ordinates, reference point and sums have to change together, since Warping_About combines the
  // first two.
  r->w_a -= s.shift;
  r->w_b -= s.shift;
  r->pole_y = s.reference_y;
  r->pole_z = s.reference_z;
  Shift_Sums(r->warping, r->centre, s.shift);
  return 1;
}

void Shear_Centre_Values(const SectionPart* sums, ShearCentreValues* out) {
  if (!out) return;
  *out = ShearCentreValues{};
  if (!sums) return;
  const CentreLineSums& c = sums->centre;
  const WarpingSums& k = sums->warping;
  const double a = c.area;
  if (a == 0) return;
  const double y_c = c.y / a;
  const double z_c = c.z / a;
  const double w_mean = k.w / a;
  const double iy = c.zz - c.z * z_c;
  const double iz = c.yy - c.y * y_c;
  // The negative centroidal product of inertia; r_z and r_y below are likewise ∫ω(z − z_c) dA and
  // −∫ω(y − y_c) dA.
  const double p = c.z * y_c - c.yz;
  const double r_z = k.wz - z_c * k.w;
  const double r_y = k.w * y_c - k.wy;
  const double root = std::sqrt((iy - iz) * (iy - iz) + 4 * p * p);
  const double l1 = (iy + iz + root) / 2;
  const double l2 = (iy + iz - root) / 2;
  const double c1 = z_c * c.yz + k.wz - (c.zz * y_c + w_mean * c.z) - z_c * k.w;
  const double c2 = z_c * c.yy + k.wy - (c.yz * y_c + w_mean * c.y) - k.w * y_c;
  double y_m = y_c;
  double z_m = z_c;
  double d = 0;
  // When one principal moment is negligible beside the other, as for a single straight plate, the
  // equations for the shear centre are nearly singular. The centre then stays at the centroid and
  // d stays 0.
  if (!(std::fabs(l1) < 1e-6 * std::fabs(l2) || std::fabs(l2) < 1e-6 * std::fabs(l1))) {
    double det = l1 * l2;
    if (det > 0) det = 1 / det;
    // Solves iy·y_m + p·z_m = r_z and p·y_m + iz·z_m = r_y, where l1·l2 equals iy·iz − p². With iy
    // = 100, iz = 50, p = 0, r_z = 200 and r_y = 0, y_m is 50·200/5000 = 2.
    y_m = (iz * r_z - r_y * p) * det;
    z_m = (iy * r_y - p * r_z) * det;
    d = (z_c - z_m) * c2 + (y_m - y_c) * c1;
  }
  double i_w = k.ww - w_mean * w_mean * a - (r_y * z_m + r_z * y_m);
  // A value small against area times torsion constant is treated as rounding and becomes 0. The
  // inner test is still needed: with a zero torsion constant the limit is 0 and i_w = 0 passes.
  if (i_w >= 1e-6 * a * (sums->it_open + sums->it_cells)) {
    out->i_w_centroid = d + i_w;
    if (i_w > 0) {
      out->warping_ratio = ((k.wyy + k.wzz) - (c.yyz + c.zzz) * y_m -
                            (c.yy + c.zz) * (w_mean + y_c * z_m - y_m * z_c) +
                            (c.yyy + c.yzz) * z_m) /
                           i_w;
    }
  } else {
    i_w = 0;
    out->i_w_centroid = d;
  }
  out->i_w = i_w;
  out->y_m = y_m;
  out->z_m = z_m;
  out->c1 = c1;
  out->c2 = c2;
  out->w_min = sums->w_min;
  out->w_max = sums->w_max;
}

void Sum_Warping() {
  SectionPart* section = Section_Record();
  SectionPart* lines = Section_Line_Record();
  if (!section || !lines) return;
  for (int i = 0; i < lines->child_count; ++i) {
    PartLineResult* r = Result_Of(lines->children[i]);
    if (r) Line_Warping_Sums(*r);
  }
  // Line sums must be complete and old group sums gone before the summation up the tree.
  Clear_Warping_Sums(section);
  Sum_Part_Warping_Sums(section);

  ShiftState state;
  state.reference = section;
  state.part_count = section->child_count;
  SectionWalker walker;
  walker.pre = Warping_Part_Start;
  walker.entry = Shift_Line_Warping;
  walker.user_node = &state;
  walker.user_entry = &state.shift;
  Walk_Section_Parts(&walker);

  if (section->child_count > 1) {
    PoleSums set = state.centre_line;
    double f = 0;
    // The outline moments stand in when the centre-line moments of all parts together cannot be
    // regularised.
    if (!Regularise_Second_Moments(&set.iy, &set.iz, &set.iyz, &f)) {
      set = state.outline;
      Regularise_Second_Moments(&set.iy, &set.iz, &set.iyz, &f);
    }
    // Inverts the 2 × 2 system gathered by PoleSums::Add, with f as the common factor of both
    // rows.
    state.pole_y = (set.iz * set.r1 + set.iyz * set.r2) * f;
    state.pole_z = (set.iy * set.r2 + set.iyz * set.r1) * f;
    state.mode = 1;
    // The second walk reuses the same callbacks on sums that are already mean-free per part, so
    // the shift now comes from the change of reference point.
    Walk_Section_Parts(&walker);
  }
  ShearCentreValues* shear = Section_Shear_Centre_Values();
  if (shear) Shear_Centre_Values(section, shear);
}

int Calc_Torsion_Values() {
  SectionPart* section = Section_Record();
  if (!section) return 1;
  TorsionState state;
  SectionWalker walker;
  walker.begin = Begin_Torsion_Pass;
  walker.pre = Part_Shear_Centre;
  walker.entry = Line_Sectorial_Moments;
  walker.post = Part_Warping_Torsion;
  // One state serves all callbacks: the begin step finds the shear centre and I_w, the entries use
  // the centre, and the post step scales by I_w and adds to the section totals.
  walker.user_begin = walker.user_node = walker.user_entry = &state;
  Walk_Section_Parts(&walker);
  section->warping_torsion_sums[0] = state.resultant_y;
  section->warping_torsion_sums[1] = state.resultant_z;
  section->warping_torsion_product = state.energy_sum * (section->it_open + section->it_cells);
  section->w_min = state.w_min;
  section->w_max = state.w_max;
  // Evaluated again because the extreme ordinates are copied from the section record, which has
  // received them just above.
  ShearCentreValues* shear = Section_Shear_Centre_Values();
  if (shear) Shear_Centre_Values(section, shear);
  return 1;
}
