// The shear-flow pass of a multi-part computation: per part, along its shear order, the open
// first moments of the walked area in the principal axes of the part; turned into the unit shear
// flows of V_y and V_z of the whole section, corrected by the closed cells, with the St. Venant
// cell flows and the continuous warping ordinates. Also the unit shear evaluation at a point of
// a line and its extremes along the lines.
#include <algorithm>
#include <cmath>
#include <vector>

#include "sectionlib/thin_walled/torsion_warping.h"

namespace {

// Section_Flow_Pass drives the computation: it walks the parts with one shared buffer, and three
// callbacks run for each part in a fixed order. Flow_Pass_Part_Start sets the axes,
// Line_Open_Shear_Flow carries moments from line to line through the node work values, and
// Part_Shear_Flows turns the stored profiles in place into flows, adds the cells and integrates.
// Results stay in the PartLineResult of each line and are summed for part and section. The point
// evaluation reads those same records, during the pass and after it, so a line without a record
// yields nothing.
constexpr std::int32_t kNodeReached = 0x1000;
// A bit of its own, so that Calc_Part_Warping can clear its marks without losing kNodeReached.
constexpr std::int32_t kNodeWarpingSet = 0x4000;
// Together with the ends e = -1 and e = 1 these make six points spaced 0.4 apart, as many as a
// quintic needs. The order fixes the meaning of deviation[k].
constexpr double kDeviationPoints[4] = {-0.6, -0.2, 0.2, 0.6};

// The buffer shared by the callbacks of the pass.
struct FlowPassBuffer {
  AreaValues section;  // the whole section's outline values
  // Overwritten at the start of each part, so it is valid only until the next part begins.
  AreaValues part;     // the current part (see Flow_Pass_Part_Start)
  double resultants[4] = {0, 0, 0, 0};  // ∫q_Vy t_y, ∫q_Vz t_y, ∫q_Vy t_z, ∫q_Vz t_z ds
  double inv_t = 0;                     // ∫ds/t
  // Summed over the parts without any area factor; line, part and section each multiply by their
  // own area when they store the value.
  double deformation_y = 0, deformation_z = 0, deformation_yz = 0;  // ∫q²/t ds
  double it_cells = 0;
  std::int32_t cells = 0;
};

PartLineResult* Result_Of(const SectionPart* child) {
  if (!child || child->kind == kTreeGroup || !child->line) return nullptr;
  return child->line->part_entry;
}

// Must leave centre and it_open alone: the first is read right after this call, the second later
// by Line_Unit_Shear.
void Clear_Later_Fields(PartLineResult& r) {
  r.w_a = r.w_b = 0;
  r.pole_y = r.pole_z = 0;
  r.shear_flow_1 = LineProfile{};
  r.shear_flow_2 = LineProfile{};
  r.warping_flow = LineProfile{};
  r.cell_torsion_a = r.cell_torsion_b = 0;
  r.inv_t_length = 0;
  r.open_flow_integral_1 = r.open_flow_integral_2 = 0;
  r.warping_load = 0;
}

// pre: the part's outline values with the centroid, principal angle and principal values of its
// centre line, and its second moments about the centroid of the whole section.
int Flow_Pass_Part_Start(SectionPart* part, void* user) {
  FlowPassBuffer& b = *static_cast<FlowPassBuffer*>(user);
  // Fills the whole structure from the outline, so it has to run before the centre-line values
  // replace the centroid, angle and principal values.
  Calc_Part_Properties(nullptr, &part->area, &b.part);
  CentreLineValues c;
  Centre_Line_Principal_Values(&part->centre, &c);
  b.part.y_s = c.y_s;
  b.part.z_s = c.z_s;
  b.part.alpha = c.alpha;
  b.part.i1 = c.i1;
  b.part.i2 = c.i2;
  const OutlineMoments& m = part->area.outline;
  const double yc = b.section.y_s;
  const double zc = b.section.z_s;
  // Parallel-axis shift to the section's centroid. With area 2 at z = 3 (z-moment 6, zz 18) and zc
  // = 1 this gives 18 - 12 + 2 = 8, which is 2·2². i1 and i2 stay about the part's own centroid.
  b.part.iy = m.zz - 2 * zc * m.z + zc * zc * m.area;
  b.part.iz = m.yy - 2 * yc * m.y + yc * yc * m.area;
  b.part.iyz = m.yz - yc * m.z - zc * m.y + yc * zc * m.area;
  return 1;
}

// entry: the open first moments of one line in the part's principal axes, carried along the
// shear order through the nodes.
int Line_Open_Shear_Flow(ShearOrderSlot* slot, void* user) {
  PartLineResult* r = slot && slot->line ? slot->line->part_entry : nullptr;
  if (!r) return 1;
  const FlowPassBuffer& b = *static_cast<const FlowPassBuffer*>(user);
  SectionLine* line = slot->line;
  Clear_Later_Fields(*r);
  const double yp = b.part.y_s;
  const double zp = b.part.z_s;
  const double c = std::cos(b.part.alpha);
  const double s = std::sin(b.part.alpha);
  // First moments of the whole line about the part's centroid, still in the y and z directions;
  // the turn into principal axes follows below.
  const double qy = r->centre.y - yp * r->centre.area;
  const double qz = r->centre.z - zp * r->centre.area;
  // Provisional ordinates that hold only the difference between the ends; Calc_Part_Warping later
  // shifts both by one constant to join the lines.
  r->w_a = 0;
  r->w_b = Line_Sectorial_Increment(line, 1);
  for (int k = 0; k < 4; ++k) {
    const double e = kDeviationPoints[k];
    double a = 0, fy = 0, fz = 0;
    Line_Piece_Moments(line, &a, &fy, e, &fz, nullptr, nullptr, nullptr);
    // Only the departure from a linear course between the ends is stored, so it does not depend on
    // the moment arriving at the line. At e = 0.2 the linear share is 0.6 of the full moment. The
    // deviation vanishes at both ends.
    const double dy = fy - yp * a - (e + 1) / 2 * qy;
    const double dz = fz - zp * a - (e + 1) / 2 * qz;
    r->shear_flow_1.deviation[k] = dy * c + dz * s;
    r->shear_flow_2.deviation[k] = dz * c - dy * s;
  }
  const double s_eta = qy * c + qz * s;
  const double s_zeta = qz * c - qy * s;
  // Both flags are needed to start from zero; a slot with just one of them takes over the moments
  // waiting at its start node.
  const bool cut = (slot->flags & (kShearRunStart | kShearCutStart)) ==
                   (kShearRunStart | kShearCutStart);
  const bool backwards = (slot->flags & kShearWalkBToA) != 0;
  SectionNode* from = backwards ? line->node_b : line->node_a;
  SectionNode* to = backwards ? line->node_a : line->node_b;
  // The node must already hold the sums of the lines that run into it, so the shear order has to
  // list those lines earlier.
  const double start_eta = cut ? 0 : from->work_values[0];
  const double start_zeta = cut ? 0 : from->work_values[1];
  const double end_eta = start_eta + s_eta;
  const double end_zeta = start_zeta + s_zeta;
  if (!backwards) {
    r->shear_flow_1.at_a = start_eta;
    r->shear_flow_1.at_b = end_eta;
    r->shear_flow_2.at_a = start_zeta;
    r->shear_flow_2.at_b = end_zeta;
  } else {
    // Profiles are always stored in the sense A to B, so walking backwards flips the sign and
    // swaps the ends. Starting at B with 0 and gaining 3 gives at_a = -3 and at_b = 0; at_b - at_a
    // is 3 as in forward walking, which keeps the deviations valid.
    r->shear_flow_1.at_a = -end_eta;
    r->shear_flow_1.at_b = -start_eta;
    r->shear_flow_2.at_a = -end_zeta;
    r->shear_flow_2.at_b = -start_zeta;
  }
  // Added, not assigned, because several lines may end in one node and the next line starts with
  // their sum.
  to->work_values[0] += end_eta;
  to->work_values[1] += end_zeta;
  line->node_a->work_word |= kNodeReached;
  line->node_b->work_word |= kNodeReached;
  return 1;
}

// Applies one linear 2x2 map to each pair of values, which is why ends and deviations can be
// treated alike.
void Turn_Profile(LineProfile& p1, LineProfile& p2, double c1, double c2, double c3, double c4) {
  const auto turn = [&](double& a, double& b) {
    // Both old values are needed for both results. With c1 = 2, c2 = 1, c3 = 1, c4 = 3 the pair
    // (1, 4) becomes (6, 13); without the copies the second value would come out as 18.
    const double sa = a;
    const double sb = b;
    a = c1 * sa + c3 * sb;
    b = c2 * sa + c4 * sb;
  };
  turn(p1.at_a, p2.at_a);
  turn(p1.at_b, p2.at_b);
  for (int k = 0; k < 4; ++k) turn(p1.deviation[k], p2.deviation[k]);
}

}  // namespace

// One interval for a null or straight line, otherwise the segment count capped at 4: 3 segments
// give 3, 9 give 4.
int Gauss_Intervals(const SectionLine* line) {
  if (!line || line->geometry.segments < 1) return 1;
  return std::min(std::max(line->geometry.segments, 1), 4);
}

// Returns a tangent of the full length L, the same scale as length_over_t in
// Line_Shear_Integrands. A null line gives zeros.
void Line_Length_Tangent(const SectionLine* line, double e, double* t_y, double* t_z) {
  double dy = 0, dz = 0;
  if (line) Line_Tangent(e, 0, &line->geometry, &dy, &dz);
  // d/de has the length L/2 on straight lines and arcs alike.
  if (t_y) *t_y = 2 * dy;
  if (t_z) *t_z = 2 * dz;
}

// Sectorial area gained from end A (s = -1) up to s, about the coordinate origin, as twice the
// swept area. A null line gives 0.
double Line_Sectorial_Increment(const SectionLine* line, double s) {
  if (!line) return 0;
  const LineGeometry& g = line->geometry;
  double y = 0, z = 0;
  Line_Point(s, 0, &g, &y, &z);
  if (g.segments < 1) {
    // Grows linearly along a straight line: from A (1, 0) to B (1, 2) it is 1 at s = 0 and 2 at s
    // = 1.
    return (s + 1) / 2 * (g.y_a * g.z_b - g.z_a * g.y_b);
  }
  // The first two terms come from the offset of the arc's centre, the last from the sector swept
  // about that centre through the angle half_angle·(s + 1).
  return g.centre_y * (z - g.z_a) - g.centre_z * (y - g.y_a) -
         g.radius * g.radius * g.half_angle * (s + 1);
}

// Fills out with the two shear flows, the cell flow, the open torsion share and 1/t. Returns 0 and
// leaves out untouched when the line has no result. out[3] and out[4] keep the caller's values
// when the torsion constant or the thickness is zero, so the callers in this file zero the array
// first.
int Line_Unit_Shear(const SectionLine* line, int mode, double out[5], double e, double angle,
                    int divide) {
  const PartLineResult* r = line ? line->part_entry : nullptr;
  if (!r || !out) return 0;
  double q1 = Eval_Line_Quintic(r->shear_flow_1.deviation, r->shear_flow_1.at_a,
                                r->shear_flow_1.at_b, e);
  double q2 = Eval_Line_Quintic(r->shear_flow_2.deviation, r->shear_flow_2.at_a,
                                r->shear_flow_2.at_b, e);
  double qt = r->cell_torsion_a;
  // Linear between the ends: 8 at A and 12 at B give 11 at e = 0.5.
  const double t = ((1 - e) * line->t_a + (1 + e) * line->t_b) / 2;
  if (t != 0) out[4] = 1 / t;
  double theta = angle;
  // The section's principal angle is added, so angle counts from the principal axes in this mode
  // and from y in the others.
  if (mode == 1) {
    const AreaValues* a = Section_Area_Values();
    if (a) theta += a->alpha;
  }
  if (theta != 0) {
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // Held aside because the next line still needs the unturned q1.
    const double turned_1 = q1 * c + q2 * s;
    q2 = q2 * c - q1 * s;
    q1 = turned_1;
  }
  if (divide) {
    // Zero thickness gives zero stresses instead of a division by zero.
    const double inv_t = t != 0 ? 1 / t : 0;
    q1 *= inv_t;
    q2 *= inv_t;
    qt *= inv_t;
  }
  out[0] = q1;
  out[1] = q2;
  out[2] = qt;
  const SectionPart* section = Section_Record();
  if (section) {
    const double i_t = section->it_open + section->it_cells;
    if (i_t > 0) {
      const double length = line->geometry.length;
      if (divide) {
        out[3] = t / i_t;
      } else if (length != 0) {
        // The line's share of the torsion constant, spread evenly over its length: it_open = 2,
        // i_t = 8 and length = 5 give 0.05.
        out[3] = r->it_open / (i_t * length);
      }
    }
  }
  return 1;
}

// Samples one line and widens the five ranges in the scan, which carry over from line to line.
int Line_Shear_Extremes(SectionLine* line, int /*kind*/, void* user) {
  ShearScan& scan = *static_cast<ShearScan*>(user);
  const auto take = [&](const double v[5]) {
    for (int k = 0; k < 5; ++k) {
      if (!scan.first_done) {
        scan.minimum[k] = scan.maximum[k] = v[k];
      } else if (v[k] < scan.minimum[k]) {
        scan.minimum[k] = v[k];
      } else if (v[k] > scan.maximum[k]) {
        scan.maximum[k] = v[k];
      }
    }
    scan.first_done = 1;
  };
  if (!line || !line->part_entry) {
    // A line without results counts as zero, so the range is stretched to reach 0: a minimum of 2
    // becomes 0, one of -3 stays.
    for (int k = 0; k < 5; ++k) {
      if (scan.minimum[k] > 0) scan.minimum[k] = 0;
      if (scan.maximum[k] < 0) scan.maximum[k] = 0;
    }
    return 1;
  }
  // At least two points, since the spacing below divides by n - 1.
  const int n = std::max(scan.points, 2);
  for (int k = 0; k < n; ++k) {
    double v[5] = {0, 0, 0, 0, 0};
    // Even steps including both ends: n = 5 gives -1, -0.5, 0, 0.5, 1.
    const double e = static_cast<double>(2 * k - (n - 1)) / (n - 1);
    Line_Unit_Shear(line, scan.mode, v, e, scan.value, scan.divide);
    take(v);
  }
  return 1;
}

// mode is the number of leading entries to fill; later entries are left as they were.
// Part_Shear_Flows asks for 3 before the cells are solved and for 11 afterwards.
void Line_Shear_Integrands(double out[11], int mode, const SectionLine* line, double e) {
  if (mode < 1 || !line) return;
  double u[5] = {0, 0, 0, 0, 0};
  Line_Unit_Shear(line, 0, u, e, 0, 0);
  const double q1 = u[0];
  const double q2 = u[1];
  const double qt = u[2];
  // u[4] stays 0 where the thickness is 0, so the integrands over 1/t vanish there.
  const double length_over_t = line->geometry.length * u[4];
  double ty = 0, tz = 0, y = 0, z = 0;
  if (mode >= 4) Line_Length_Tangent(line, e, &ty, &tz);
  if (mode >= 8) Geometry_Centre_Point(&line->geometry, &y, &z, e);
  out[0] = q1 * length_over_t;
  if (mode >= 2) out[1] = q2 * length_over_t;
  if (mode >= 3) out[2] = length_over_t;
  if (mode >= 4) out[3] = ty * q1;
  if (mode >= 5) out[4] = ty * q2;
  if (mode >= 6) out[5] = tz * q1;
  if (mode >= 7) out[6] = tz * q2;
  // Torque of the cell flow about the origin. Its integral is the cells' torsion constant only
  // while the flow is per unit rate of twist, that is, before Section_Flow_Pass scales it.
  if (mode >= 8) out[7] = (y * tz - z * ty) * qt;
  if (mode >= 9) out[8] = q1 * q1 * length_over_t;
  if (mode >= 10) out[9] = q2 * q2 * length_over_t;
  if (mode >= 11) out[10] = q1 * q2 * length_over_t;
}

// Joins the lines' ordinates at the nodes by shifting each line as a whole. Returns the number of
// slots, or 0 when the part has none or some could not be placed.
int Calc_Part_Warping(SectionPart* part) {
  if (!part || !part->entries || part->entry_count <= 0) return 0;
  // Clears the nodes of the whole section, not just this part; finished ordinates of other parts
  // survive in their line results.
  for (SectionNode* node = First_Section_Node(); node; node = node->next) {
    node->work_word &= ~kNodeWarpingSet;
    node->work_values[3] = 0;
  }
  const int n = part->entry_count;
  std::vector<char> done(static_cast<std::size_t>(n), 0);
  const auto set = [](SectionNode* node, double w) {
    node->work_word |= kNodeWarpingSet;
    node->work_values[3] = w;
  };
  const auto is_set = [](const SectionNode* node) {
    return (node->work_word & kNodeWarpingSet) != 0;
  };
  // Moves the line's ordinates so that the given end takes the node's ordinate.
  const auto shift_to = [](PartLineResult* r, bool at_a, double w) {
    // Both ends move by the same amount, so the line's own increment is kept: ordinates 0 and 4
    // with 10 wanted at A become 10 and 14.
    const double d = w - (at_a ? r->w_a : r->w_b);
    r->w_a += d;
    r->w_b += d;
  };

  // The ordinates are fixed only up to a constant, so the first usable line keeps its own values
  // and seeds one node. For a cut line that is the end away from the cut.
  for (int i = 0; i < n; ++i) {
    const ShearOrderSlot& slot = part->entries[i];
    if (!slot.line || !slot.line->part_entry) continue;
    const SectionLine* line = slot.line;
    const PartLineResult* r = line->part_entry;
    if (slot.flags & kShearCutStart) {
      if (slot.flags & kShearWalkBToA) {
        set(line->node_a, r->w_a);
      } else {
        set(line->node_b, r->w_b);
      }
    } else if (line->node_a) {
      set(line->node_a, r->w_a);
    } else {
      set(line->node_b, r->w_b);
    }
    break;
  }

  int placed_total = 0;
  // A line may precede its neighbours in the order, so the sweeps repeat until one places nothing.
  // Each earlier sweep places at least one line, which bounds the loop at n + 1 sweeps.
  for (;;) {
    int placed = 0;
    for (int i = 0; i < n; ++i) {
      if (done[i]) continue;
      const ShearOrderSlot& slot = part->entries[i];
      SectionLine* line = slot.line;
      if (!line || !line->part_entry || !line->node_a || !line->node_b) continue;
      PartLineResult* r = line->part_entry;
      // A cut line is fitted at the end it walks to and sets no node: the ordinate at the cut end
      // has to come from another line.
      if (slot.flags & kShearCutStart) {
        SectionNode* node = (slot.flags & kShearWalkBToA) ? line->node_a : line->node_b;
        if (!is_set(node)) continue;
        shift_to(r, node == line->node_a, node->work_values[3]);
      } else {
        const bool a = is_set(line->node_a);
        const bool b = is_set(line->node_b);
        // With neither end set the line waits for a later sweep. With both set it is not moved,
        // stays unplaced and shows up in the count below.
        if (a == b) continue;
        if (a) {
          shift_to(r, true, line->node_a->work_values[3]);
          set(line->node_b, r->w_b);
        } else {
          shift_to(r, false, line->node_b->work_values[3]);
          set(line->node_a, r->w_a);
        }
      }
      done[i] = 1;
      ++placed;
    }
    placed_total += placed;
    if (placed == 0) break;
  }
  if (placed_total != n) {
    Dwqb_Trace("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", placed_total, n);
    Mark_Section_Degraded();
    return 0;
  }
  return n;
}

int Part_Shear_Flows(SectionPart* part, void* user) {
  FlowPassBuffer& b = *static_cast<FlowPassBuffer*>(user);
  // K = M⁻¹·M_p: the part's share of the section's bending.
  double iy = b.section.iy;
  double iz = b.section.iz;
  double iyz = b.section.iyz;
  double f = 0;
  // Works on local copies, so the section's values stay unchanged for the next part.
  Regularise_Second_Moments(&iy, &iz, &iyz, &f);
  const AreaValues& p = b.part;
  const double k11 = f * (iz * p.iy - iyz * p.iyz);
  const double k12 = f * (iz * p.iyz - iyz * p.iz);
  const double k21 = f * (iy * p.iyz - iyz * p.iy);
  const double k22 = f * (iy * p.iz - iyz * p.iyz);
  // Relative to the part's size: i1 = 1000 and i2 = 0, as for a thin straight strip, give 1e-4.
  // Coefficients for an axis below it stay 0, which avoids dividing by a vanishing moment.
  const double tol = 1e-7 * (std::fabs(p.i1) + std::fabs(p.i2));
  const double c = std::cos(p.alpha);
  const double s = std::sin(p.alpha);
  double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
  if (std::fabs(p.i2) > tol) {
    // For a part equal to the whole section K is the identity, and with alpha = 0 this leaves c1 =
    // -1/i2 and c4 = -1/i1, the familiar q = -S/I.
    c1 = -(c * k22 + s * k21) / p.i2;
    c2 = -(c * k12 + s * k11) / p.i2;
  }
  if (std::fabs(p.i1) > tol) {
    c3 = -(c * k21 - s * k22) / p.i1;
    c4 = -(c * k11 - s * k12) / p.i1;
  }

  std::vector<PartLineResult*> lines;
  for (int i = 0; i < part->child_count; ++i) {
    PartLineResult* r = Result_Of(part->children[i]);
    if (r) lines.push_back(r);
  }
  for (PartLineResult* r : lines) {
    // From here on the profiles hold unit flows, no longer area moments. The map works in place,
    // so it may run only once per pass.
    Turn_Profile(r->shear_flow_1, r->shear_flow_2, c1, c2, c3, c4);
    double sums[3] = {0, 0, 0};
    const SectionLine* line = r->line;
    Integrate_Along_Line(
        line, 1, 3, [line](double* out, double e) { Line_Shear_Integrands(out, 3, line, e); },
        sums);
    r->open_flow_integral_1 = sums[0];
    r->open_flow_integral_2 = sums[1];
    r->inv_t_length = sums[2];
  }
  Calc_Part_Warping(part);

  const int cells = Register_Part_Cells(part);
  if (cells > 0) {
    SectionWalker assemble;
    assemble.child = Add_Line_To_Shear_Cells;
    Walk_Section_Tree(part, &assemble);
    // One matrix with three right-hand sides, solved together; the flows can be distributed to the
    // lines only after this.
    Solve_Cell_System(Cell_Matrix(), Cell_Column(0), Cell_Column(1), Cell_Column(2), cells, 3);
    SectionWalker distribute;
    distribute.child = Add_Cell_Flows_To_Line;
    Walk_Section_Tree(part, &distribute);
    // Repeated after the cell flows have been distributed, so that the ordinates join at the nodes
    // again.
    Calc_Part_Warping(part);
  }
  part->cell_count = cells;
  b.cells += cells;

  double resultants[4] = {0, 0, 0, 0};
  double inv_t = 0, it_cells = 0, dy = 0, dz = 0, dyz = 0;
  for (PartLineResult* r : lines) {
    double v[11] = {};
    const SectionLine* line = r->line;
    // Integrated afresh because the cells may have changed the profiles; the first three integrals
    // replace the earlier ones.
    Integrate_Along_Line(
        line, 1, 11, [line](double* out, double e) { Line_Shear_Integrands(out, 11, line, e); },
        v);
    r->open_flow_integral_1 = v[0];
    r->open_flow_integral_2 = v[1];
    r->inv_t_length = v[2];
    for (int k = 0; k < 4; ++k) r->flow_sums[k] = v[3 + k];
    r->flow_sums[4] = v[2];
    r->it_cells = v[7];
    r->shear_deformation_y = v[8] * r->centre.area;
    r->shear_deformation_z = v[9] * r->centre.area;
    r->shear_deformation_yz = v[10] * r->centre.area;
    for (int k = 0; k < 4; ++k) resultants[k] += v[3 + k];
    inv_t += v[2];
    it_cells += v[7];
    dy += v[8];
    dz += v[9];
    dyz += v[10];
  }
  for (int k = 0; k < 4; ++k) {
    part->flow_sums[k] = resultants[k];
    b.resultants[k] += resultants[k];
  }
  part->flow_sums[4] = inv_t;
  part->it_cells = it_cells;
  // Uses the part's area on the plain sum, not the sum of the line values: integrals 0.2 and 0.3
  // with areas 4 and 6 give 0.5·10 = 5, not 0.8 + 1.8.
  part->shear_deformation_y = dy * part->centre.area;
  part->shear_deformation_z = dz * part->centre.area;
  part->shear_deformation_yz = dyz * part->centre.area;
  b.inv_t += inv_t;
  b.it_cells += it_cells;
  b.deformation_y += dy;
  b.deformation_z += dz;
  b.deformation_yz += dyz;
  return 1;
}

int Section_Flow_Pass() {
  SectionPart* section = Section_Record();
  if (!section) return 1;
  FlowPassBuffer buffer;
  SectionWalker walker;
  walker.pre = Flow_Pass_Part_Start;
  walker.entry = Line_Open_Shear_Flow;
  walker.post = Part_Shear_Flows;
  walker.user_node = walker.user_entry = walker.user_begin = walker.user_child = &buffer;
  if (section->kind == kTreeGroup) {
    // Needed before the walk, since each part refers its second moments to this centroid.
    Calc_Part_Properties(nullptr, &section->area, &buffer.section);
    // The moments are added up in the nodes, so values left from an earlier run would enter the
    // new flows.
    for (SectionNode* node = First_Section_Node(); node; node = node->next) {
      node->work_word = 0;
      for (double& w : node->work_values) w = 0;
      node->work = node->line_ends;
    }
    for (int i = 0; i < section->child_count; ++i) {
      // A walk that returns 0 ends the loop; the totals gathered up to then are still stored.
      if (!Walk_Section_Tree(section->children[i], &walker)) break;
    }
    const double area = section->centre.area;
    section->cell_count = buffer.cells;
    for (int k = 0; k < 4; ++k) section->flow_sums[k] = buffer.resultants[k];
    section->flow_sums[4] = buffer.inv_t;
    section->shear_deformation_y = buffer.deformation_y * area;
    section->shear_deformation_z = buffer.deformation_z * area;
    section->shear_deformation_yz = buffer.deformation_yz * area;
    section->it_cells = buffer.it_cells;
  } else {
    // A record that is not a group is not walked; its sums are cleared and the scaling factor
    // below becomes 0.
    section->cell_count = 0;
    for (double& v : section->flow_sums) v = 0;
    section->shear_deformation_y = section->shear_deformation_z = 0;
    section->shear_deformation_yz = 0;
    section->it_cells = 0;
  }
  // The closed-cell flows at end A per unit torque carried by the cells (end B keeps the flow
  // per unit rate of twist for the warping ordinates).
  double factor = buffer.it_cells != 0 ? 1 / buffer.it_cells : 0;
  SectionWalker scaling;
  // Runs after all parts, because the factor needs the cell constant of the whole section: 4 gives
  // a factor of 0.25.
  scaling.entry = Scale_Line_Torsion_Flow;
  scaling.user_entry = &factor;
  Walk_Section_Parts(&scaling);
  Sum_Warping();
  return 1;
}
