// The internal forces of the profile carried over to the line cross-section: torsion, the
// distribution of normal force, moments and shear over the lines, the stresses at their points,
// compression contact and the extreme stresses.
#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "material/weld_line/weld_line_internal.h"

namespace weld_line {

namespace {

// One threshold serves all units used here: kN, kNm and N/mm².
bool Loaded(double value) { return std::fabs(value) > kTolerance; }

// Distributes N, M_w,y, M_w,z (and with shear models 1 and 2 the shear forces) over the lines in
// weld-number order and sets the point stresses. 0, or 1 when the lines do not carry the forces
// in equilibrium (message printed).
int Distribute_Over_Lines(const WeldLineSection& s, LineSection& ls, const PrintSwitches& out) {
  std::FILE* const list = out.list;
  const char* const P = Print_Line_Prefix;
  const int model = s.shear_model;
  // Only shear model 1 uses the results of own(). With kappa 0 they are the bare own inertias, so
  // each line takes shear by its own stiffness and its distance from the centroid does not matter.
  const double kappa = model == 1 ? 0.0 : 1.0;
  const double N = ls.N, M_y = ls.M_wy, M_z = ls.M_wz, V_y = ls.V_y, V_z = ls.V_z;
  double sum_Iy = 0.0, sum_Iz = 0.0, sum_Iyz = 0.0;
  auto own = [&](const WeldLine& line, double* I_y, double* I_z, double* I_yz) {
    const double dz = line.z_c - ls.dz_w, dy = line.y_c - ls.dy_w;
    *I_y = kappa * line.A * dz * dz + line.I_own_y;
    *I_z = kappa * line.A * dy * dy + line.I_own_z;
    *I_yz = kappa * line.A * dz * dy;
  };
  for (int k = 0; k < ls.face_count; ++k) {
    const WeldLine& line = ls.lines[ls.faces[k].position];
    if (!line.placed) continue;
    double a = 0.0, b = 0.0, c = 0.0;
    own(line, &a, &b, &c);
    sum_Iy += a;
    sum_Iz += b;
    sum_Iyz += c;
  }
  // Zero when the lines resist bending about one axis only, such as a single line outside line
  // mode. The line forces then stay zero, and the equilibrium check below refuses any normal force
  // or moment.
  const double det = ls.I_wy * ls.I_wz - ls.I_wyz * ls.I_wyz;
  const double det2 = sum_Iz * sum_Iy - sum_Iyz * sum_Iyz;
  const bool solvable = std::fabs(det) > kTolerance;
  double sum_N = 0.0, sum_My = 0.0, sum_Mz = 0.0, sum_Vy = 0.0, sum_Vz = 0.0;

  For_Lines_In_Number_Order(ls, [&](const WeldLine& const_line) {
    // The callback receives a constant line, so the writable one is fetched by its position, which
    // is the index into ls.lines.
    WeldLine& line = ls.lines[const_line.position];
    const double dz = line.z_c - ls.dz_w;
    // The sign is opposite to the dy in own(), because a positive M_z causes tension on the side
    // of negative y.
    const double dy = ls.dy_w - line.y_c;
    line.N = line.M_y = line.M_z = line.V_y = line.V_z = 0.0;
    if (solvable) {
      // Biaxial bending with the product of inertia. When I_wyz is 0, the terms reduce to dz * M_y
      // / I_wy and dy * M_z / I_wz.
      const double H_Y = dz * ls.I_wz + dy * ls.I_wyz;
      const double H_Z = dz * ls.I_wyz + dy * ls.I_wy;
      // The stress at the centre of the line times its area, in N. M_y = 10 kNm, I_wy = 1e7 and dz
      // = 100 give 100 N/mm², which is 50000 N on an area of 500.
      line.N = line.A * ((H_Y * M_y + H_Z * M_z) * 1e6 / det + N * 1000 / ls.sum_A);
      // The part of the moment that bends the line itself; the rest is carried by the normal
      // forces acting at their distances.
      line.M_y = 1e6 * line.I_own_y * (ls.I_wz * M_y + ls.I_wyz * M_z) / det;
      line.M_z = 1e6 * line.I_own_z * (ls.I_wyz * M_y + ls.I_wy * M_z) / det;
      if (model == 2) {
        // Model 2 shares the shear in the proportions of the bending. Without a product of
        // inertia, a line takes V_z times (I_own_y + A * dz²) / I_wy, and these shares add up to
        // the whole V_z.
        const double shear = (H_Y * V_z - H_Z * V_y) * line.A * 1000 / det;
        line.V_y = 1000 * line.I_own_z * (ls.I_wy * V_y - ls.I_wyz * V_z) / det - dy * shear;
        line.V_z = 1000 * line.I_own_y * (ls.I_wz * V_z - ls.I_wyz * V_y) / det + dz * shear;
      }
    }
    if (model == 1) {
      double I_y = 0.0, I_z = 0.0, I_yz = 0.0;
      own(line, &I_y, &I_z, &I_yz);
      if (std::fabs(det2) > kTolerance) {
        // With kappa 0 the mixed terms vanish, and V_y is shared by I_z / sum_Iz. Own inertias of
        // 600 and 200 split 40 kN into 30 and 10.
        line.V_y = 1000 * ((I_yz * sum_Iz - sum_Iyz * I_z) * V_z +
                           (sum_Iy * I_z - I_yz * sum_Iyz) * V_y) / det2;
        line.V_z = 1000 * ((I_yz * sum_Iy - sum_Iyz * I_y) * V_y +
                           (sum_Iz * I_y - I_yz * sum_Iyz) * V_z) / det2;
      } else {
        // The lines are stiff in one direction only. Their shares of the larger sum are then used
        // for both shear forces: two equal lines along y each take half of V_y and half of V_z.
        const double m = std::max(sum_Iy, sum_Iz);
        if (m > kTolerance) {
          const double r_z = I_z / m, r_y = I_y / m;
          if (r_z > kTolerance) {
            line.V_y = 1000 * r_z * V_y;
            line.V_z = 1000 * (r_y > kTolerance ? r_y : r_z) * V_z;
          } else if (r_y > kTolerance) {
            line.V_y = 1000 * r_y * V_y;
            line.V_z = 1000 * r_y * V_z;
          }
        }
      }
    }
    sum_N += line.N;
    // The sums rebuild the acting forces from the line forces, with each normal force at its lever
    // arm, for the equilibrium check after the loop.
    sum_My += dz * line.N + line.M_y;
    sum_Mz += dy * line.N + line.M_z;
    sum_Vy += line.V_y;
    sum_Vz += line.V_z;
    for (int k = 0; k < kPoints; ++k) {
      // Unused points have a depth of -1 and get no stress.
      if (!(line.v[k] > -kTolerance)) continue;
      double sigma = line.A > kTolerance ? line.N / line.A : 0.0;
      if (line.I_own_y > kTolerance)
        sigma += (line.v[k] - (line.z_c + ls.z_s)) * line.M_y / line.I_own_y;
      if (line.I_own_z > kTolerance) sigma -= (line.y[k] - line.y_c) * line.M_z / line.I_own_z;
      line.sigma[k] = sigma;
      line.tau_z[k] = line.A > kTolerance ? line.V_z / line.A : 0.0;
      line.tau_y[k] = line.A > kTolerance ? line.V_y / line.A : 0.0;
    }
  });

  const bool shown = list && out.detail >= 1 && out.distribution;
  if (shown) {
    For_Lines_In_Number_Order(ls, [&](const WeldLine& line) {
      // The forces as printed, kN and kNm.
      const double N = line.N * 0.001, M_y = line.M_y * 1e-6, M_z = line.M_z * 1e-6;
      const double V_y = line.V_y * 0.001, V_z = line.V_z * 0.001;
      if (!Loaded(N) && !Loaded(M_y) && !Loaded(M_z) && !Loaded(V_y) && !Loaded(V_z)) return;
      Qlt_Printf(list, "%s%s %d: ", P, ls.word, line.number);
      // In a symmetric layout, the weld on the right is listed only with a reference to the number
      // of its left partner.
      const int partner = ls.symmetric ? Symmetric_Partner(line.position) : -1;
      if (partner >= 0) {
        Qlt_Printf(list, "╬tsiehe %s %d"_cp, ls.word, s.n[partner]);
      } else {
        if (Loaded(N)) Qlt_Printf(list, "╬tN╬\\w╬r = %.2lf kN "_cp, N);
        if (Loaded(M_y)) Qlt_Printf(list, "╬tM╬\\y,w╬r = %.2lf kNm "_cp, M_y);
        if (Loaded(M_z)) Qlt_Printf(list, "╬tM╬\\z,w╬r = %.2lf kNm "_cp, M_z);
        if (Loaded(V_y)) Qlt_Printf(list, "╬tV╬\\y,w╬r = %.2lf kN "_cp, V_y);
        if (Loaded(V_z)) Qlt_Printf(list, "╬tV╬\\z,w╬r = %.2lf kN "_cp, V_z);
      }
      Qlt_Printf(list, "\n");
    });
  }
  // Compared in kN and kNm after converting the sums back. Any force the lines could not take up
  // shows here as a difference.
  if (std::fabs(sum_My * 1e-6 - M_y) > kTolerance || std::fabs(sum_N * 0.001 - N) > kTolerance ||
      std::fabs(sum_Mz * 1e-6 - M_z) > kTolerance) {
    Qlt_Printf(list, "%sNormalkraft/Momente können nicht aufgenommen werden, %s\n"_cp, P,
               Mark_Not_Ok());
    return 1;
  }
  // Model 0 is left out because its line shear forces stay zero; Conventional_Shear handles the
  // shear instead.
  if (model != 0 && (std::fabs(sum_Vy * 0.001 - V_y) > kTolerance ||
                     std::fabs(sum_Vz * 0.001 - V_z) > kTolerance)) {
    Qlt_Printf(list, "%sQuerkräfte können nicht aufgenommen werden, %s\n"_cp, P, Mark_Not_Ok());
    return 1;
  }
  return 0;
}

// Shear model 0: V_y to the lines along y, V_z to those along z, tips excluded.
int Conventional_Shear(LineSection& ls, const PrintSwitches& out) {
  std::FILE* const list = out.list;
  const char* const P = Print_Line_Prefix;
  // A shear force needs at least one line in its own direction. Tips do not help, since they were
  // never added to these areas.
  const bool missing_y = std::fabs(ls.V_y) >= kTolerance && ls.A_wy < kTolerance;
  const bool missing_z = std::fabs(ls.V_z) >= kTolerance && ls.A_wz < kTolerance;
  if (list && out.detail >= 1 && out.distribution && (Loaded(ls.V_y) || Loaded(ls.V_z))) {
    Qlt_Printf(list, "%saus konventioneller Querkraftaufteilung:", P);
    if (Loaded(ls.V_y)) Qlt_Printf(list, "  V╬\\y,w╬r = %.2lf kN"_cp, ls.V_y);
    if (Loaded(ls.V_z)) Qlt_Printf(list, "  V╬\\z,w╬r = %.2lf kN"_cp, ls.V_z);
    Qlt_Printf(list, "\n");
  }
  if (missing_y)
    Qlt_Printf(list, "%sQuerkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode kann nicht "_cp
                     "aufgenommen werden, %s\n"_cp,
               P, Mark_Not_Ok());
  if (missing_z)
    Qlt_Printf(list, "%sQuerkraft V╬\\z╬r aus der konventionellen Aufteilungsmethode kann nicht "_cp
                     "aufgenommen werden, %s\n"_cp,
               P, Mark_Not_Ok());
  if (missing_y || missing_z) return 1;
  // The shear force is spread evenly over the lines of its direction: 60 kN on 1200 mm² gives 50
  // N/mm² at each of their points.
  const double tau_y = ls.A_wy > kTolerance ? ls.V_y * 1000 / ls.A_wy : 0.0;
  const double tau_z = ls.A_wz > kTolerance ? ls.V_z * 1000 / ls.A_wz : 0.0;
  const bool side_one = ls.type == kFlatBar || ls.type == kRectangularHollow;
  for (int k = 0; k < ls.face_count; ++k) {
    WeldLine& line = ls.lines[ls.faces[k].position];
    if (!line.placed) continue;
    const int p = line.position;
    // Position 1 runs along z on flat bars and rectangular hollow sections, and along y on the
    // other shapes. Positions in neither list, the tips among them, keep the shear they have.
    const bool z_line = p == 2 || p == 6 || (p == 1 && side_one);
    const bool y_line = p == 0 || p == 3 || p == 4 || p == 5 || p == 7 || p == 12 || p == 13 ||
                        (p == 1 && !side_one);
    for (int i = 0; i < kPoints; ++i) {
      if (!(line.v[i] > -kTolerance)) continue;
      if (z_line) line.tau_z[i] = tau_z;
      if (y_line) line.tau_y[i] = tau_y;
    }
  }
  return 0;
}

// The round shapes: the section formula at four points of the circle.
void Round_Stresses(const WeldLineSection& s, LineSection& ls) {
  // A round profile has its single line at position 0. Points 0 and 1 serve the largest normal
  // stresses, points 2 and 3 the largest shear stresses.
  WeldLine& line = ls.lines[0];
  if (!line.placed) return;
  const double d = s.profile.h, r = d / 2;
  const double sigma_N = ls.sum_A > kTolerance ? ls.N * 1000 / ls.sum_A : 0.0;
  const double tau_y = ls.A_wy > kTolerance ? ls.V_y * 1000 / ls.A_wy : 0.0;
  const double tau_z = ls.A_wz > kTolerance ? ls.V_z * 1000 / ls.A_wz : 0.0;
  for (int k = 0; k < 4; ++k) {
    // All points start at the centre, where bending and shear contribute nothing. Without a moment
    // or a shear force, the pair belonging to it stays there.
    line.y[k] = 0.0;
    line.v[k] = ls.z_s;
  }
  const double M = std::hypot(ls.M_wy, ls.M_wz), V = std::hypot(ls.V_y, ls.V_z);
  if (M > kTolerance) {
    // Point 0 lies on the tension side and point 1 opposite. With M_wy alone, point 0 is at depth
    // z_s + r and gets the stress r * M_wy / I_wy.
    line.y[0] = -r * ls.M_wz / M;
    line.v[0] = ls.z_s + r * ls.M_wy / M;
    line.y[1] = r * ls.M_wz / M;
    line.v[1] = ls.z_s - r * ls.M_wy / M;
  }
  if (V > kTolerance) {
    // The shear peaks a quarter turn away from the direction of V. With V_z alone, the points lie
    // at y = r and y = -r and get tau_z and -tau_z, which is twice the average stress because A_wz
    // is half the area.
    line.y[2] = r * ls.V_z / V;
    line.v[2] = ls.z_s - r * ls.V_y / V;
    line.y[3] = -r * ls.V_z / V;
    line.v[3] = ls.z_s + r * ls.V_y / V;
  }
  for (int k = 0; k < 4; ++k) {
    double sigma = sigma_N;
    if (ls.I_wy > kTolerance) sigma += (line.v[k] - (ls.dz_w + ls.z_s)) * ls.M_wy * 1e6 / ls.I_wy;
    if (ls.I_wz > kTolerance) sigma -= (line.y[k] - ls.dy_w) * ls.M_wz * 1e6 / ls.I_wz;
    line.sigma[k] = sigma;
    // The shear stress along the circle is kept in the z column of the round line.
    const double tau = ((ls.z_s - line.v[k]) * tau_y + tau_z * line.y[k]) * 2 / d;
    line.tau_z[k] = std::fabs(tau) < 1e-9 ? 0.0 : tau;  // no -0.00 where the shear vanishes
    line.tau_y[k] = 0.0;
  }
}

}  // namespace

// Decides which shear component counts as parallel to the weld, both for adding torsion and for
// the verification. It has to agree with the position lists in Conventional_Shear.
bool Runs_Along_Y(int type, int position) {
  switch (position) {
    case 0: case 3: case 4: case 5: case 7: case 12: case 13:
      return true;
    case 1:
      return type != kFlatBar && type != kRectangularHollow;
    case 9:
      // The end face of a T web and the tip of the first angle leg lie along y.
      return type == kAngle || Is_Tee(type);
    default:
      return false;
  }
}

// Needs W_wt from Build_Line_Section. Without a torsion resistance, the moment is dropped and only
// torsion_refused records it, so the calculation goes on without torsion. M_x = 2 kNm on W_wt =
// 160000 gives 12.5 N/mm².
void Prepare_Torsion(LineSection& ls) {
  ls.tau_T = 0.0;
  if (ls.W_wt < kTolerance && std::fabs(ls.M_x) >= kTolerance) {
    ls.torsion_refused = true;
    ls.M_x = 0.0;
    ls.W_wt = 0.0;
    return;
  }
  if (std::fabs(ls.M_x) >= kTolerance) ls.tau_T = ls.M_x * 1e6 / ls.W_wt;
}

int Distribute_Forces(WeldLineSection& s, LineSection& ls, const PrintSwitches& out) {
  std::FILE* const list = out.list;
  // Moments about the centroid of the lines: the normal force acts at the profile centroid.
  ls.M_wy = std::fabs(ls.dz_w) > kTolerance ? ls.M_y - ls.N * ls.dz_w * 0.001 : ls.M_y;
  ls.M_wz = std::fabs(ls.dy_w) > kTolerance ? ls.M_z + ls.N * ls.dy_w * 0.001 : ls.M_z;
  int failed = 0;
  if (Is_Round(ls.type)) {
    Round_Stresses(s, ls);
  } else {
    const bool moments = Loaded(ls.N) || Loaded(ls.M_y) || Loaded(ls.M_z);
    const bool shear = s.shear_model != 0 && (Loaded(ls.V_y) || Loaded(ls.V_z));
    const bool acting = moments || shear || Loaded(ls.V_y) || Loaded(ls.V_z);
    const double indent = Qlt_Get_Indent();
    if (list && acting) {
      const double p = Tab_Base(out.detail);
      const double offsets[6] = {7, 21, 35, 49, 63, 77};
      Set_Character_Tabs(p, offsets, 6);
      if (out.detail >= 1 && out.distribution) {
        if (out.detail >= 2) Qlt_Add_Space_Before(0.3);
        Qlt_Printf(list, "%s╬HSchnittgrößenverteilung:\n"_cp, Print_Line_Prefix);
        if (out.detail >= 2) Qlt_Set_Indent(indent + 0.3);
      }
    }
    if (moments || shear) failed = Distribute_Over_Lines(s, ls, out);
    // Has to follow the distribution, which writes zero shear stresses under model 0 and would
    // erase the values set here.
    if (!failed && s.shear_model == 0) failed = Conventional_Shear(ls, out);
    Qlt_Set_Indent(indent);
  }
  if (failed) return 1;
  // Compression transferred by contact.
  ls.contact = std::min(s.contact_share, 0.75);
  s.contact_share = ls.contact;
  if (ls.contact > kTolerance) {
    for (int k = 0; k < ls.face_count; ++k) {
      WeldLine& line = ls.lines[ls.faces[k].position];
      if (!line.placed) continue;
      for (int i = 0; i < kPoints; ++i) {
        // Only compressed points are relieved: with a share of 0.75, -80 becomes -20. Tension and
        // shear stresses stay as they are.
        if (!(line.v[i] > -kTolerance) || !(line.sigma[i] < -kTolerance)) continue;
        line.sigma[i] *= 1.0 - ls.contact;
        line.contact[i] = true;
      }
    }
  }
  return 0;
}

// Runs after Prepare_Torsion, which sets tau_T, and after Distribute_Forces, which assigns the
// shear stresses and would overwrite what is added here.
void Add_Torsion_Stresses(LineSection& ls) {
  const double tau = ls.tau_T;
  if (tau == 0.0) return;
  const bool circulating = ls.type == kFlatBar || ls.type == kRectangularHollow;
  for (int k = 0; k < ls.face_count; ++k) {
    WeldLine& line = ls.lines[ls.faces[k].position];
    if (!line.placed) continue;
    const int p = line.position;
    for (int i = 0; i < kPoints; ++i) {
      if (!(line.v[i] > -kTolerance)) continue;
      if (line.circle) {
        line.tau_z[i] += tau;
      } else if (circulating) {
        // The shear flow of Bredt runs round the outline.
        if (p == 0) line.tau_y[i] += tau;
        if (p == 1) line.tau_z[i] += tau;
        if (p == 3) line.tau_y[i] -= tau;
        if (p == 2) line.tau_z[i] -= tau;
      } else {
        // Any other closed outline: the torsion stress adds to the shear along the weld.
        double& along = Runs_Along_Y(ls.type, p) ? line.tau_y[i] : line.tau_z[i];
        // Torsion always increases the amount of the shear, whatever its own sign: with 10 N/mm²,
        // 30 becomes 40, -30 becomes -40, and 0 becomes 10.
        along += along < 0.0 ? -std::fabs(tau) : std::fabs(tau);
      }
    }
  }
}

// Points without stress are passed over, so they do not pull a minimum or maximum to zero. The
// shear maxima keep their sign: -30 and 10 give 10.
Extremes Line_Extremes(const WeldLine* lines, int count) {
  Extremes e{-1e10, 1e10, -1e10, -1e10};
  for (int n = 0; n < count; ++n) {
    const WeldLine& line = lines[n];
    if (!line.placed) continue;
    for (int i = 0; i < kPoints; ++i) {
      if (!(line.v[i] > -kTolerance)) continue;
      if (!Loaded(line.sigma[i]) && !Loaded(line.tau_y[i]) && !Loaded(line.tau_z[i])) continue;
      e.sigma_max = std::max(e.sigma_max, line.sigma[i]);
      e.sigma_min = std::min(e.sigma_min, line.sigma[i]);
      e.tau_y_max = std::max(e.tau_y_max, line.tau_y[i]);
      e.tau_z_max = std::max(e.tau_z_max, line.tau_z[i]);
    }
  }
  // Start values that no point has replaced are turned into 0.
  for (double* value : {&e.sigma_max, &e.sigma_min, &e.tau_y_max, &e.tau_z_max})
    if (std::fabs(*value) > 1e4) *value = 0.0;
  return e;
}

}  // namespace weld_line
