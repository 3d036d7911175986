// The line cross-section of the welds: one line per weld on the face of its part, the throat and
// effective-length checks of every weld, and the section values of the lines.
#include <algorithm>
#include <cmath>
#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "base/print/list_output.h"
#include "connections/weld.h"
#include "connections/weld_throat.h"
#include "material/weld_line/weld_line_internal.h"
#include "platform/zizuviverav/layout_records.h"

namespace weld_line {

namespace {

// The throat and given length of a face: the right tips of I-like and T flanges take those of
// the left tip, the group throat applies in all-round mode.
void Face_Inputs(const WeldLineSection& s, const LineSection& ls, const Face& f, double* a,
                 double* l) {
  // Right tips 10 and 11 read the entries of 8 and 9, so both tips of a flange get equal welds.
  // All-round mode changes only the throat; the length is still read from the position.
  int source = f.position;
  if ((Is_I_Like(ls.type) || Is_Tee(ls.type)) && (f.position == 10 || f.position == 11))
    source = f.position - 2;
  *a = s.all_round ? s.a[f.group] : s.a[source];
  *l = s.l[source];
}

// The outer faces 0 and 3 are shared with 12 and 13 only when the section is split; otherwise 0
// and 3 stand for whole faces.
bool Is_Split_Half(const LineSection& ls, int position) {
  return ls.split && (position == 0 || position == 12 || position == 3 || position == 13);
}

// Puts the line of length l on its face.
void Place_Line(LineSection& ls, const Face& f, WeldLine& line) {
  // With run 0 the line is centred on the anchor, otherwise it starts there and goes in the
  // direction of run. Anchor 50 and l = 80 give 10 to 90 with run 0, and 50 to 130 with run 1.
  const double l = line.l;
  double start = f.anchor, end = f.anchor;
  if (f.run == 0) {
    start = f.anchor - l / 2;
    end = f.anchor + l / 2;
  } else {
    end = f.anchor + f.run * l;
  }
  if (f.along_y) {
    // y and y_c change the sign of the face coordinate and are measured from the profile centroid.
    // v stays a depth on the profile, so z_s has to be added to z_c before the two are compared.
    line.y[0] = -start - ls.y_s;
    line.y[1] = -end - ls.y_s;
    line.v[0] = line.v[1] = f.fixed;
    line.y_c = -(start + end) / 2 - ls.y_s;
    line.z_c = f.fixed - ls.z_s;
    line.I_own_z = line.a * l * l * l / 12;
    // Outside line mode the inertia across the throat is left out. With a = 5 and l = 100 it would
    // be about 1042, against 416667 along the line.
    if (ls.line_mode) line.I_own_y = l * line.a * line.a * line.a / 12;
  } else {
    line.y[0] = line.y[1] = -f.fixed - ls.y_s;
    line.v[0] = start;
    line.v[1] = end;
    line.y_c = -f.fixed - ls.y_s;
    line.z_c = (f.own_centre ? f.centre : (start + end) / 2) - ls.z_s;
    line.I_own_y = line.a * l * l * l / 12;
    if (ls.line_mode) line.I_own_z = l * line.a * line.a * line.a / 12;
  }
}

// The symmetric I layout: no torsion, no lateral forces, equal partner welds.
bool Is_Symmetric(const WeldLineSection& s, const LineSection& ls) {
  // Needs the type and the forces in kN and kNm already set in ls. Shear model 2 rules symmetry
  // out, so a split section is never symmetric.
  if (!Is_I_Like(ls.type) || s.symmetry != 0 || s.shear_model == 2) return false;
  if (std::fabs(ls.M_z) >= 0.01 || std::fabs(ls.V_y) >= 0.01 || std::fabs(ls.M_x) >= 0.01)
    return false;
  // The flange tips need no comparison, because Face_Inputs gives the right tips the values of the
  // left ones.
  const int pairs[3][2] = {{1, 5}, {2, 6}, {4, 7}};
  for (const auto& pair : pairs) {
    if (std::fabs(s.a[pair[0]] - s.a[pair[1]]) > 0.01) return false;
    if (std::fabs(s.l[pair[0]] - s.l[pair[1]]) > 0.01) return false;
  }
  return true;
}

// The count of placed lines that closes the outline of an open shape.
int Closing_Count(int type) {
  // The count is compared with placed_count, which leaves out the tips. The large value for other
  // types keeps their outline open.
  if (type == kFlatBar || type == kAngle) return 4;
  if (Is_I_Like(type)) return 8;
  if (Is_Tee(type)) return 5;
  if (type == kCProfile || type == kUProfile || type == kZProfile) return 6;
  return 1000;
}

// The ends (u) of the outer-face lines of I-like flanges, top and bottom, where the points of the
// flange tips lie.
struct OuterEnds {
  bool known[2][2] = {};  // [flange][left, right]
  double u[2][2] = {};
};

// Outer-face lines record their ends, and tips then take them over, so a tip finds an end only if
// the outer line of its flange was placed earlier in the face order. Without one it keeps its own
// place.
void Align_Flange_Tip(LineSection& ls, const Face& f, WeldLine& line, OuterEnds& ends) {
  const int position = f.position;
  const double u0 = -line.y[0] - ls.y_s, u1 = -line.y[1] - ls.y_s;
  const int flange = position == 0 || position == 12 || position == 8 || position == 10 ? 0 : 1;
  if (position == 0 || position == 3 || position == 12 || position == 13) {
    const bool whole = position == 0 || position == 3;
    if (whole) {
      ends.known[flange][0] = true;
      ends.u[flange][0] = std::min(u0, u1);
    }
    // A split flange gets its left end from position 0 or 3 and its right end from 12 or 13; an
    // unsplit line supplies both.
    if (!whole || !ls.split) {
      ends.known[flange][1] = true;
      ends.u[flange][1] = std::max(u0, u1);
    }
  } else if (f.tip) {
    const int side = position == 8 || position == 9 ? 0 : 1;
    // Only the stress points move. The centre y_c stays as Place_Line set it, so the section
    // values do not change.
    if (ends.known[flange][side]) line.y[0] = line.y[1] = -ends.u[flange][side] - ls.y_s;
  }
}

}  // namespace

const Face* Face_Of(const LineSection& ls, int position) {
  for (int k = 0; k < ls.face_count; ++k)
    if (ls.faces[k].position == position) return &ls.faces[k];
  return nullptr;
}

int Symmetric_Partner(int position) {
  switch (position) {
    case 5: return 1;
    case 6: return 2;
    case 7: return 4;
    case 10: return 8;
    case 11: return 9;
    default: return -1;
  }
}

// Returns 1 when no usable section results, otherwise 0. The sums are added up in ls without being
// cleared first, so ls has to arrive with its initial values.
int Build_Line_Section(WeldLineSection& s, LineSection& ls, const PrintSwitches& out) {
  std::FILE* const list = out.list;
  const char* const P = Print_Line_Prefix;
  const ProfileRecord& p = s.profile;
  ls.type = p.type;
  ls.y_s = p.values.y_s;
  ls.z_s = p.values.z_s;
  // Forces go from N to kN and moments from Nmm to kNm: 50000 becomes 50, and 12000000 becomes 12.
  // The stress formulas multiply by 1000 and 1e6 to get back.
  ls.N = s.N_Ed * 0.001;
  ls.M_y = s.M_y_Ed * 1e-6;
  ls.M_z = s.M_z_Ed * 1e-6;
  ls.V_y = s.V_y_Ed * 0.001;
  ls.V_z = s.V_z_Ed * 0.001;
  ls.M_x = s.M_x_Ed * 1e-6;

  // A profile given through a section descriptor has no faces to weld on.
  if (p.source == kProfileDescriptor) {
    Print_Red_Line(list, "Linienquerschnitt für Profile aus einer Querschnittsbeschreibung "_cp
                         "nicht möglich"_cp);
    return 1;
  }
  const bool full_butt = s.kind == kWeldButt && s.full_penetration;
  ls.line_mode = s.verification < 0;
  ls.word = ls.line_mode ? "Linie" : "Naht";
  // These switches are written back to the input: the first drops tips and narrow faces below, the
  // second turns off the throat checks.
  if (full_butt) {
    s.section_switch = 1;
    s.skip_input_check = 1;
  }
  Profile_Corner_Sizes(&p, &ls.e1, &ls.e2, &ls.e3, &ls.e4);
  ls.symmetric = Is_Symmetric(s, ls);
  // Remainders below the symmetry limit are set to exactly zero, so that no later step distributes
  // them.
  if (ls.symmetric) ls.M_z = ls.V_y = ls.M_x = 0.0;
  ls.split = s.shear_model == 2 && (Is_I_Like(ls.type) || Is_Tee(ls.type));

  bool mid_plane[kWeldLineCount] = {};
  if (Is_I_Like(ls.type))
    for (int position : {0, 12, 2, 3, 13})
      mid_plane[position] = s.butt[position] != 0 || (ls.line_mode && full_butt);
  ls.face_count = Profile_Faces(p, ls.split, mid_plane, s.all_round != 0, ls.faces);
  for (int k = 0; k < ls.face_count; ++k) {
    WeldLine& line = ls.lines[ls.faces[k].position];
    line.position = ls.faces[k].position;
    line.number = s.n[line.position];
  }

  Weld weld;
  Init_Weld(&weld);
  weld.kind = s.kind;
  weld.full_penetration = s.full_penetration;
  weld.theta = s.theta;
  weld.full_length = s.ends_not_full_size ? 0 : 1;

  const bool round = Is_Round(ls.type);
  const bool hollow = ls.type == kTube || ls.type == kRectangularHollow;
  const int side_mode = round || hollow ? kWeldBothSides : kWeldSideOne;
  const bool throat_checks = !s.skip_input_check;
  const bool length_checks = !s.skip_length_check && !s.all_round;
  const bool limits = list && out.details && (throat_checks || length_checks);
  if (limits && out.detail >= 1)
    Qlt_Printf(list, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n"_cp, P);

  OuterEnds ends;
  bool first = true;
  for (int k = 0; k < ls.face_count; ++k) {
    const Face& f = ls.faces[k];
    WeldLine& line = ls.lines[f.position];
    double a = 0.0, given = 0.0;
    Face_Inputs(s, ls, f, &a, &given);
    // The flag is used up by the first face even if that face is skipped. a_min then stays 0, and
    // so does a torsion resistance computed from it.
    const bool is_first = first;
    first = false;
    const bool tip = f.tip || f.narrow;
    // Written as a negated comparison so that a throat that is not a number is skipped too.
    if (!(a > 0.1) || (tip && s.section_switch)) continue;
    double l = 0.0;
    if (f.tip) {
      // A tip without a given length carries no weld, whereas the other faces fall back to their
      // full length. Tips also bypass the throat and length checks.
      l = s.all_round ? f.full : given;
      if (!(l > kTolerance)) continue;
    } else {
      const std::string label = Format_Text("%s %d: ", ls.word, line.number);
      const double indent = Qlt_Get_Indent();
      if (limits) {
        Qlt_End_Paragraph(list);
        QLT_storeYPosition(list, 1);
        Qlt_Printf(list, "%s%s\n", P, label.c_str());
        Qlt_End_Paragraph(list);
        QLT_restoreYPosition(list, 1);
        Qlt_Set_Indent(indent + 1.3);
      }
      // The label already stands in the list when limits are printed, so the checks get it as a
      // prefix only in the other case.
      const char* const prefix = limits ? "" : label.c_str();
      bool refused = false;
      if (throat_checks) {
        weld.a = a;
        if (Check_Weld_Throat(&weld, s.plate.t, f.t_part, side_mode, hollow ? 1 : 0, list, 0,
                              prefix, out.details ? 1 : 0)) {
          ls.error = true;
          refused = true;
        }
      }
      if (!refused) {
        const bool half = Is_Split_Half(ls, f.position);
        if (s.all_round) {
          l = f.full;
        } else if (half) {
          // Both halves share the length given for the whole outer face.
          const int whole = f.position == 12 ? 0 : f.position == 13 ? 3 : f.position;
          l = s.l[whole] > 0.1 ? s.l[whole] / 2 : f.full;
        } else {
          l = given > 0.1 ? given : f.full;
        }
        // A whole line loses one throat at each end, a half only at its outer end. With a = 5, a
        // length of 200 becomes 190, and two halves of 100 become 95 each, the same total.
        if (!s.all_round && s.kind == kWeldFillet && s.ends_not_full_size)
          l -= half ? a : 2 * a;
        // A failed length check only leaves this line out of the section, while a refused throat
        // sets ls.error and makes the whole build fail.
        if (length_checks &&
            Check_Effective_Weld_Length(s.kind, s.full_penetration, a, l,
                                        out.detail >= 1 ? list : nullptr, prefix,
                                        out.details ? 1 : 0))
          refused = true;
      }
      if (limits) Qlt_Set_Indent(indent);
      if (refused) continue;
    }
    // The circumference replaces any given length: h = 100 gives l = 314.2.
    if (round) l = 2 * kPi * (p.h / 2);
    // The end deduction can use up a short weld: a length of 8 with a = 5 leaves -2, and no line
    // is placed.
    if (!(l > kTolerance)) continue;

    line.placed = true;
    line.along_y = f.along_y;
    line.tip = f.tip;
    line.circle = f.circle;
    line.t = f.t_part;
    line.a = a;
    line.l = l;
    line.A = a * l;
    if (round) {
      const double r = p.h / 2;
      line.y_c = line.z_c = 0.0;
      ls.sum_A += line.A;
      ls.A_wy = ls.A_wz = line.A / 2;
      ls.sum_l += l;
      ls.I_wy = ls.I_wz = kPi * r * r * r * a;
      ls.W_wt = 2 * kPi * r * r * a;
      ls.a_min = a;
      ls.placed_count = 1;
      continue;
    }
    Place_Line(ls, f, line);
    if (Is_I_Like(ls.type)) Align_Flange_Tip(ls, f, line, ends);
    ls.sum_A += line.A;
    // Tips count in the total area and length, but not in the shear areas, the smallest throat or
    // the closing count.
    if (!f.tip) (f.along_y ? ls.A_wy : ls.A_wz) += line.A;
    ls.sum_l += l;
    if (!f.tip) {
      // The first position sets it (and leaves it 0 without a line), every other one lowers it.
      ls.a_min = is_first ? a : std::min(ls.a_min, a);
      ++ls.placed_count;
    }
  }

  // Sums of the straight lines about the profile centroid.
  double S_y = 0.0, S_z = 0.0, I_y = 0.0, I_z = 0.0, I_yz = 0.0;
  if (!round) {
    for (int k = 0; k < ls.face_count; ++k) {
      WeldLine& line = ls.lines[ls.faces[k].position];
      if (!line.placed) continue;
      // Points are brought into the profile's depth.
      for (int i = 0; i < 2; ++i) {
        double& v = line.v[i];
        // A depth of -1 marks a point as unused, and the stress loops skip it. With h = 200, a
        // depth of 200.08 is pulled back to 200 and 200.5 becomes -1; the area of the line counts
        // either way.
        if (v < -0.1 || v > p.h + 0.1) v = -1.0;
        else if (v < 0.0) v = 0.0;
        else if (v > p.h) v = p.h;
      }
      S_y += line.A * line.y_c;
      S_z += line.A * line.z_c;
      I_y += line.A * line.z_c * line.z_c + line.I_own_y;
      I_z += line.A * line.y_c * line.y_c + line.I_own_z;
      I_yz += line.A * line.y_c * line.z_c;
    }
    // Torsion resistance of a closed outline (Bredt with the smallest throat).
    if (ls.type == kRectangularHollow) {
      bool all_four = true;
      for (int position : {0, 1, 2, 3}) all_four = all_four && ls.lines[position].placed;
      // Twice the enclosed area times the throat: 100 by 200 with a throat of 4 gives 160000. One
      // missing side leaves the outline open and the resistance 0.
      ls.W_wt = all_four ? 2 * p.b_fo * p.h * ls.a_min : 0.0;
    } else if (s.all_round || ls.placed_count >= Closing_Count(ls.type)) {
      // Welds round the whole outline enclose the profile's own cross-section, so its area takes
      // the place of the enclosed area.
      ls.W_wt = 2 * p.values.A * ls.a_min;
    }
  }
  // The build stops only here, so that every face has been checked and its message printed first.
  if (ls.error) {
    Qlt_Add_Space_Before(0.3);
    return 1;
  }
  if (!round) {
    if (ls.sum_A > kTolerance) {
      ls.dz_w = S_z / ls.sum_A;
      ls.dy_w = S_y / ls.sum_A;
      // The parallel axis theorem moves the values to the centroid of the lines. An area of 1000
      // with S_z = 20000 gives dz_w = 20 and takes 400000 off I_y.
      ls.I_wy = I_y - ls.dz_w * ls.dz_w * ls.sum_A;
      ls.I_wz = I_z - ls.dy_w * ls.dy_w * ls.sum_A;
      ls.I_wyz = I_yz - ls.dz_w * ls.dy_w * ls.sum_A;
    } else {
      ls.I_wy = I_y;
      ls.I_wz = I_z;
      ls.I_wyz = I_yz;
    }
  }
  // V_y was set to zero for symmetry, so Conventional_Shear does not report the missing area.
  if (ls.symmetric) ls.A_wy = 0.0;
  // Nothing that could carry a force.
  if (ls.sum_A < kTolerance && ls.W_wt < kTolerance && ls.I_wy < kTolerance &&
      ls.I_wz < kTolerance) {
    Print_Red_Line(list, "Kein wirksamer Linienquerschnitt vorhanden");
    return 1;
  }
  return 0;
}

}  // namespace weld_line
