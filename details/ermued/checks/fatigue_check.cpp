#include "details/ermued/fatigue_check.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/checked_memory.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/ermued/checks/fatigue_run.h"
#include "details/ermued/fatigue_model.h"
#include "details/ermued/wheel_loads.h"
#include "position/position_record.h"
#include "platform/zuzivazevu/environment.h"
#include "sections/profile_check.h"
#include "sections/stiffened_section.h"

NetFlange Fatigue_Net_Flange(const FatigueRun& run, const NotchRecord& r) {
  NetFlange n;
  n.applies = r.kind == 3 && (r.flags & kNotchPlainCategory) && (r.flags & kNotchTopFlange);
  if (!n.applies) return n;
  const Fastener& b = run.m->crane_runway.bolts;
  n.d_0 = b.d + b.nominal_clearance;
  n.t_f = run.t_o;
  n.A_f = run.b_o * run.t_o;
  const double net_area = n.A_f - 2.0 * n.t_f * n.d_0;
  n.factor = net_area > 0.001 ? n.A_f / net_area : 1.0;
  return n;
}

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

bool Loaded(const double* v) {
  return std::fabs(v[0]) > 0.001 || std::fabs(v[2]) > 0.001 || std::fabs(v[4]) > 0.001 ||
         std::fabs(v[3]) > 0.001 || std::fabs(v[1]) > 0.001;
}

double Snap_Above_One(double u) { return u > 1.0 && u < 1.001 ? 1.0 : u; }

// A point in use is verified when it has a fatigue resistance for one of its stress ranges; a
// resistance of 0 means that range is not verified.
bool Any_Point_Verified(const FatigueModel& m) {
  for (int i = 0; i < m.notch_count; ++i) {
    const NotchRecord& r = m.notches[i];
    if (r.kind < 0) continue;
    if (r.dsigma_x_rd > 0.001 || r.dtau_rd > 0.001) return true;
    if ((r.flags & kNotchWheelStresses) && (r.dsigma_z_rd > 0.001 || r.dsigma_y_rd > 0.001)) {
      return true;
    }
  }
  return false;
}

void Stress_Error(std::FILE* list) {
  if (list != nullptr) {
    Qlt_Printf(list, "%sFehler bei der Berechnung der Spannungen in den Kerbpunkten %s\n", P,
               Mark_Exclaim_Red());
  }
}

// σ_oz and τ_o of the wheel load F over the length and thickness of one place.
WheelPlaceStresses Place_Stresses(double F, double length, double thickness) {
  WheelPlaceStresses place;
  const double area = length * thickness;
  if (!(area > 0.001)) return place;
  place.present = true;
  place.sigma_oz = -F / area;
  place.tau_o = kLocalShearFactor * std::fabs(place.sigma_oz);
  return place;
}

// The wheel's local stresses at each place, once for the print and the check.
WheelLocalStresses Wheel_Local_Stresses(const FatigueRun& run) {
  const FatigueModel& m = *run.m;
  const CraneRunway& c = m.crane_runway;
  const double F = m.wheel_load;
  WheelLocalStresses w;
  if (m.crane_runway_present) {
    w.rail = Place_Stresses(F, run.s_s, run.t_w);
    w.rail_weld = Place_Stresses(F, run.s_s, 2.0 * c.weld_throat);
  }
  w.web = Place_Stresses(F, run.s_w, run.t_w);
  if (!run.rolled) w.web_weld = Place_Stresses(F, run.s_w, 2.0 * m.girder.a_o);
  return w;
}

// The wheel's load lengths, its local stresses and the web bending stress; printed from level 1
// on.
int Wheel_On_Top(FatigueRun& run) {
  FatigueModel& m = *run.m;
  const double F = m.wheel_load;
  run.s_s = m.s_s;
  run.s_w = run.s_s + 2.0 * run.t_o + (run.rolled ? 2.0 * run.r : 0.0);
  run.local = Wheel_Local_Stresses(run);
  std::FILE* list = run.list;
  if (list != nullptr && run.L >= 1) {
    if (run.I || run.L >= 2) {
      Qlt_Printf(list, "%swirksame Lasteinleitungslänge bezogen ...\n"_cp, P);
      Qlt_Printf(list, "%s... auf die Flanschaußenkante "_cp, P);
      Qlt_Printf(list, "s╬\\s╬r = l╬\\eff╬r - 2%st╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm"_cp, X, run.s_s,
                 run.t_o);
      Qlt_Printf(list, " / ... auf den Steganschnitt ");
      Qlt_Printf(list, "%s", "s╬\\w╬r = l╬\\eff╬r"_cp);
      if (run.rolled) Qlt_Printf(list, " + 2%sr", X);
      Qlt_Printf(list, " = %.1lf mm", run.s_w);
      if (run.rolled) Qlt_Printf(list, ",  r = %.1lf mm", run.r);
      Qlt_Printf(list, "\n");
      Qlt_Printf(list, "%slokale Spannungen ...\n", P);
    }
    const WheelLocalStresses& w = run.local;
    if (w.rail.present) {
      // Each place its own index: the rail (r) and its weld (rw), the web and its weld (w).
      Qlt_Printf(list, "%s... an der Schiene ╠╬\\oz,r╬r = %.1lf N/mm², Í╬\\o,r╬r = %.1lf N/mm²"_cp, P,
                 w.rail.sigma_oz, w.rail.tau_o);
      if (m.crane_runway.fixing > 0 && w.rail_weld.present) {
        Qlt_Printf(list, " / ... an der Schweißnaht ╠╬\\oz,rw╬r = %.1lf N/mm², Í╬\\o,rw╬r = %.1lf N/mm²"_cp,
                   w.rail_weld.sigma_oz, w.rail_weld.tau_o);
      }
      Qlt_Printf(list, "\n");
    }
    if (w.web.present) {
      Qlt_Printf(list, "%s... am Trägersteg ╠╬\\oz╬r = %.1lf N/mm², Í╬\\o╬r = %.1lf N/mm²"_cp, P,
                 w.web.sigma_oz, w.web.tau_o);
      if (w.web_weld.present) {
        Qlt_Printf(list, " / ... an der Schweißnaht ╠╬\\oz,w╬r = %.1lf N/mm², Í╬\\o,w╬r = %.1lf N/mm²"_cp,
                   w.web_weld.sigma_oz, w.web_weld.tau_o);
      }
      Qlt_Printf(list, "\n");
    }
  }
  // A web bending stress that cannot be determined ends the check (its red line says why); σ_T
  // itself takes the sign of the eccentricity.
  if (Calc_Web_Bending_Stress(&m.girder, m.eccentricity, m.transverse_spacing, F, &m.crane_runway,
                              list, run.L, &run.sigma_t) != 0) {
    return 1;
  }
  // The short form of the web bending stress leaves its line open.
  if (list != nullptr && run.L == 1 && std::fabs(run.sigma_t) > 0.0) Qlt_Printf(list, "\n");
  if (list != nullptr) Qlt_Add_Space_Before(0.3);
  return 0;
}

// The moments about the centroid of the stiffened section when the forces refer to the
// unstiffened one.
void Refer_Moments(FatigueRun& run, double dz, double dy) {
  FatigueModel& m = *run.m;
  const bool print = run.list != nullptr && run.I && run.L >= 2;
  if (print) {
    const double stops[2] = {7, 24};
    Qlt_Set_Tabs(2, nullptr, stops, 2);
    Qlt_Printf(run.list, "%s%s", P, "╬_Biegemomente bezogen auf den versteiften Querschnitt\n"_cp);
    Qlt_Printf(run.list, "%sM╬\\y,Ed╬r' = M╬\\y,Ed╬r-N╬\\Ed╬r%súz╬\\s╬r (úz╬\\s╬r = %.1lf mm)"_cp, P, X, dz);
    Qlt_Printf(run.list, ",  M╬\\z,Ed╬r' = M╬\\z,Ed╬r+N╬\\Ed╬r%súy╬\\s╬r (úy╬\\s╬r = %.1lf mm)\n"_cp, X, -dy);
  }
  for (int k = 0; k < m.combination_count; ++k) {
    double* v = m.combinations[k].values;
    if (std::fabs(v[0]) > 0.001) {
      v[2] -= v[0] * dz;
      v[4] -= v[0] * dy;
    }
    if (print) {
      Qlt_Printf(run.list, "%sLk %d:╬tM╬\\y,Ed╬r' = %.2lf kNm ╬tM╬\\z,Ed╬r' = %.2lf kNm\n"_cp, P, k + 1,
                 v[2] / 1.0e6, v[4] / 1.0e6);
    }
  }
  if (print) Qlt_Add_Space_Before(0.3);
}

// Bolts and end plate of the fatigue detail. Gives 1 when the bolt rows have no lever arm.
int Bolt_And_Plate_Stresses(FatigueRun& run, const ProfileRecord& section) {
  FatigueModel& m = *run.m;
  const int n = m.bolt_rows;
  if (n <= 0) return 0;
  int first = -1;
  for (int i = 0; i < m.notch_count; ++i) {
    const NotchRecord& r = m.notches[i];
    if ((r.kind == 4 || r.kind == -1) && (r.flags & kNotchOnPlate)) {
      first = i;
      break;
    }
  }
  if (first < 0) return 0;
  std::FILE* list = run.list;
  const bool print = list != nullptr && run.I && run.L >= 2;
  const double A_s = m.bolt_stress_area, A = m.bolt_shank_area;
  const double z_s = section.values.z_s;
  if (print) {
    Qlt_Printf(list, "%s%s", P, "╬_Spannungen in den Verbindungselementen\n"_cp);
    Qlt_Printf(list, "%sSpannungen in den Schrauben:\n", P);
  }
  auto bolt = [&](int row) { return first + 2 * row; };
  for (int k = 0; k < m.combination_count; ++k) {
    const double* v = m.combinations[k].values;
    const double N = v[0], V_z = v[1], M_y = v[2];
    if (std::fabs(N) <= 0.001 && std::fabs(M_y) <= 0.001 && std::fabs(V_z) <= 0.001) continue;
    if (print) Qlt_Printf(list, "%sN╬\\Ed╬r = %.2lf kN, M╬\\y,Ed╬r = %.2lf kNm\n"_cp, P, N / 1000.0, M_y / 1.0e6);
    double sigma[kBoltRowsMax] = {};
    const double tau = A > 0.001 ? V_z / (n * 2.0 * A) : 0.0;
    if (A_s <= 0.001 || A <= 0.001) return 1;
    if (std::fabs(M_y) < 0.001) {
      for (int r = 0; r < n; ++r) {
        sigma[r] = N / (n * 2.0 * A_s);
        if (print) Qlt_Printf(list, "%sReihe %d: ╬tF╬\\sc,%d╬r = %.2lf kN\n"_cp, P, r + 1, r + 1, N / (2.0 * n) / 1000.0);
      }
    } else {
      const double e_o = z_s - run.t_o / 2.0, e_u = run.h - z_s - run.t_u / 2.0, d = e_o + e_u;
      const double F_o = (N * e_u - M_y) / d, F_u = (N * e_o + M_y) / d;
      if (F_o < 0.001 && F_u < 0.001) {
        if (print) Qlt_Printf(list, "%sQuerschnitt überdrückt\n"_cp, P);
      } else if (F_o > -0.001 && F_u > -0.001) {
        for (int r = 0; r < n; ++r) {
          sigma[r] = N / (n * 2.0 * A_s);
          if (print) Qlt_Printf(list, "%sReihe %d: ╬t╬tF╬\\sc,%d╬r = %.2lf kN\n"_cp, P, r + 1, r + 1, N / n / 1000.0);
        }
      } else {
        // The pivot lies in the middle of the compressed flange.
        const double c = F_o < F_u ? -1.0 : 1.0;
        const double pivot = c < 0 ? run.t_o / 2.0 : run.h - run.t_u / 2.0;
        double z[kBoltRowsMax];
        z[0] = c * (pivot + m.first_row_offset - m.row_reference);
        for (int r = 1; r < n; ++r) z[r] = z[r - 1] - c * m.row_spacings[r - 1];
        double S = 0.0;
        for (int r = 0; r < n; ++r) {
          if (z[r] > 0.0) S += z[r] * z[r];
        }
        if (S < 0.001) return 1;
        if (print) Qlt_Set_Tab(2, 7);
        for (int r = 0; r < n; ++r) {
          const double F_k = d * std::max(F_o, F_u) * z[r] / S;
          if (F_k > 0.001) sigma[r] = 0.5 * F_k / A_s;
          if (print) {
            Qlt_Printf(list, "%sReihe %d: ╬túz╬\\%d╬r = %.1lf mm, ╬tF╬\\sc,%d╬r = %.2lf kN"_cp, P, r + 1, r + 1,
                       z[r], r + 1, F_k / 1000.0);
            Qlt_Printf(list, ", ╬t╠ = %.2lf N/mm²"_cp, sigma[r]);
            Qlt_Printf(list, ", ╬tÍ = %.2lf N/mm²"_cp, tau);
            Qlt_Printf(list, "\n");
          }
        }
      }
    }
    for (int r = 0; r < n; ++r) {
      const int i = bolt(r);
      if (i >= kNotchPointsMax) break;
      run.sigma_ref(k, i) = sigma[r];
      run.tau_ref(k, i) = tau;
    }
  }
  const double A_p = m.gross_section ? m.plate_gross_area : m.plate_net_area;
  if (print) {
    Qlt_Printf(list, "%sSpannungen im Stirnblech (%squerschnitt):\n", P, m.gross_section ? "Brutto" : "Netto");
  }
  for (int k = 0; k < m.combination_count; ++k) {
    const double* v = m.combinations[k].values;
    if (std::fabs(v[0]) <= 0.001 && std::fabs(v[1]) <= 0.001 && std::fabs(v[2]) <= 0.001) continue;
    if (A_p <= 0.001) return 1;
    const double s = v[1] / A_p;
    for (int r = 0; r < n; ++r) {
      const int i = bolt(r) + 1;
      if (i < kNotchPointsMax) run.sigma_ref(k, i) = s;
    }
    if (print) {
      Qlt_Printf(list, "%sN╬\\Ed╬r = %.2lf kN, M╬\\y,Ed╬r = %.2lf kNm: "_cp, P, v[0] / 1000.0, v[2] / 1.0e6);
      Qlt_Printf(list, "╠ = %.2lf N/mm²\n"_cp, s);
    }
  }
  if (print) Qlt_Add_Space_Before(0.3);
  return 0;
}

// The stresses by the kind of point: the rail fastening on the net flange, halved weld stresses,
// the plate welds by the ratio of the girder part to the weld.
void Stresses_By_Kind(FatigueRun& run) {
  FatigueModel& m = *run.m;
  double c_o = 0, c_u = 0;
  Profile_Corner_Sizes(&m.girder, &c_o, &c_u, nullptr, nullptr);
  const double h_w = run.h - run.t_o - run.t_u;
  for (int i = 0; i < m.notch_count; ++i) {
    const NotchRecord& r = m.notches[i];
    if (r.kind < 0) continue;
    double factor = 1.0, tau_factor = 1.0;
    if (r.kind == 3) {
      tau_factor = 0.0;
      const NetFlange net = Fatigue_Net_Flange(run, r);
      factor = net.applies ? net.factor : 0.0;
    } else if (r.flags & kNotchWeld) {
      if (r.kind == 4) {
        double num = 0, den = 0;
        if (r.flags & kNotchTopFlange) {
          num = run.b_o * run.t_o;
          den = (run.b_o - 2.0 * c_o - run.t_w) * m.weld_top;
        } else if (r.flags & kNotchBottomFlange) {
          num = run.b_u * run.t_u;
          den = (run.b_u - 2.0 * c_u - run.t_w) * m.weld_bottom;
        } else if (r.flags & kNotchWeb) {
          num = h_w * run.t_w;
          den = (h_w - c_o - c_u) * m.weld_web;
        }
        if (den > 0.001) factor = num / den;
      }
      factor *= 0.5;
      tau_factor = factor;
    }
    if (factor == 1.0 && tau_factor == 1.0) continue;
    for (int k = 0; k < m.combination_count; ++k) {
      run.sigma_ref(k, i) *= factor;
      run.tau_ref(k, i) *= tau_factor;
    }
  }
}

void Local_Stresses(FatigueRun& run) {
  FatigueModel& m = *run.m;
  double* sigma_oz = m.local_stresses;
  double* tau_o = m.local_stresses + 50;
  double* sigma_ux = m.local_stresses + 100;
  double* sigma_uy = m.local_stresses + 150;
  std::fill(m.local_stresses, m.local_stresses + 200, 0.0);
  std::fill(std::begin(run.flange_point), std::end(run.flange_point), -1);
  if (!Wheel_Load_Present(m.wheel_load)) return;
  bool stiffener_points[2] = {false, false};
  for (int i = 0; i < m.notch_count; ++i) {
    const NotchRecord& r = m.notches[i];
    if (r.kind < 0 || !(r.flags & kNotchWheelStresses)) continue;
    if (!m.wheel_on_bottom_flange) {
      // A point of the web under the wheel, or one of the weld of a welded rail.
      WheelPlaceStresses place;
      if (r.flags & kNotchPlainCategory) {
        place = run.local.web;
      } else if (r.flags & kNotchWeld) {
        place = run.local.rail_weld;
      }
      double s = place.sigma_oz;
      tau_o[i] = place.tau_o;
      if (r.y_f > 0.1) s -= run.sigma_t;
      if (r.y_f < -0.1) s += run.sigma_t;
      sigma_oz[i] = s;
    } else if (m.crane_runway_present) {
      int point = -1;
      if (r.kind == 3) {
        point = 1;
      } else if (r.kind == 1 && (r.flags & kNotchBottomFlange)) {
        if (r.flags & kNotchLocalFlangeA) {
          point = 0;
          stiffener_points[0] = true;
        } else if (r.flags & kNotchLocalFlangeB) {
          point = 1;
          stiffener_points[1] = true;
        }
      } else if (r.kind == 0 && (r.flags & kNotchBottomFlange)) {
        point = (r.flags & kNotchLocalFlangeA) ? 0 : 2;
      }
      if (point >= 0) {
        sigma_ux[i] = m.bottom_flange_stresses[point];
        sigma_uy[i] = m.bottom_flange_stresses[3 + point];
        run.flange_point[i] = point;
      }
    }
  }
  if (run.list != nullptr && run.L >= 1 && (stiffener_points[0] || stiffener_points[1])) {
    std::FILE* list = run.list;
    const double* b = m.bottom_flange_stresses;
    Qlt_Printf(list, "%slokale Spannungen in den Kerbpunkten der Quersteifen am Unterflansch:\n", P);
    if (stiffener_points[0]) {
      Qlt_Printf(list, "%s╠╬\\ux,Ed╬r(3) = ╠╬\\ux,Ed╬r(0) = %.1lf N/mm²,  ╠╬\\uy,Ed╬r(3) = ╠╬\\uy,Ed╬r(0) = %.1lf N/mm²\n"_cp,
                 P, b[0], b[3]);
    }
    if (stiffener_points[1]) {
      Qlt_Printf(list, "%s╠╬\\ux,Ed╬r(4) = ╠╬\\ux,Ed╬r(1) = %.1lf N/mm²,  ╠╬\\uy,Ed╬r(4) = ╠╬\\uy,Ed╬r(1) = %.1lf N/mm²\n"_cp,
                 P, b[1], b[4]);
    }
    Qlt_Add_Space_Before(0.3);
  }
}

void Ranges_And_Utilisations(FatigueRun& run) {
  FatigueModel& m = *run.m;
  const double* sigma_oz = m.local_stresses;
  const double* tau_o = m.local_stresses + 50;
  const double* sigma_ux = m.local_stresses + 100;
  const double* sigma_uy = m.local_stresses + 150;
  const double g = m.gamma_mf;
  for (int i = 0; i < m.notch_count; ++i) {
    NotchRecord& r = m.notches[i];
    if (r.kind < 0) continue;
    double s_min = 0, s_max = 0, t_min = 0, t_max = 0;
    for (int k = 0; k < m.combination_count; ++k) {
      const double s = run.sigma(k, i), t = run.tau(k, i);
      if (k == 0 || s < s_min) s_min = s;
      if (k == 0 || s > s_max) s_max = s;
      if (k == 0 || t < t_min) t_min = t;
      if (k == 0 || t > t_max) t_max = t;
    }
    run.sigma_min[i] = s_min;
    run.sigma_max[i] = s_max;
    if (m.mean_stress && (r.flags & kNotchMeanStress)) {
      if (s_min < 0) s_min *= 0.6;
      if (s_max < 0) s_max *= 0.6;
    }
    run.dsigma[i] = s_max - s_min;
    run.dtau[i] = t_max - t_min;
    r.dsigma_x_ed = run.dsigma[i] + std::fabs(sigma_ux[i]);
    r.dsigma_z_ed = std::fabs(sigma_oz[i]);
    r.dsigma_y_ed = std::fabs(sigma_uy[i]);
    r.dtau_ed = run.dtau[i] + 2.0 * std::fabs(tau_o[i]);
    r.dsigma_x_f = r.dsigma_z_f = r.dsigma_y_f = r.dtau_f = 0.0;
    r.u_sigma_x = r.u_sigma_z = r.u_sigma_y = r.u_tau = r.u_interaction = 0.0;
    if (r.dsigma_x_rd > 0.001) {
      r.dsigma_x_f = m.lambda_sigma * r.dsigma_x_ed;
      r.u_sigma_x = Snap_Above_One(r.dsigma_x_f * g / r.dsigma_x_rd);
    }
    if (r.flags & kNotchWheelStresses) {
      if (r.dsigma_z_rd > 0.001 && r.dsigma_z_ed > 0.001) {
        r.dsigma_z_f = m.lambda_sigma_plus * r.dsigma_z_ed;
        r.u_sigma_z = Snap_Above_One(r.dsigma_z_f * g / r.dsigma_z_rd);
      }
      if (r.dsigma_y_rd > 0.001 && r.dsigma_y_ed > 0.001) {
        r.dsigma_y_f = m.lambda_sigma_plus * r.dsigma_y_ed;
        r.u_sigma_y = Snap_Above_One(r.dsigma_y_f * g / r.dsigma_y_rd);
      }
      r.dtau_f = m.lambda_tau_plus * r.dtau_ed;
    } else {
      r.dtau_f = m.lambda_tau * r.dtau_ed;
    }
    if (r.dtau_rd > 0.001) {
      r.u_tau = Snap_Above_One(r.dtau_f * g / r.dtau_rd);
    } else {
      r.dtau_f = 0.0;
    }
    if (!(r.flags & (kNotchWeld | kNotchBolt)) && r.u_sigma_x > 0.001 && r.u_tau > 0.001 &&
        r.dtau_ed > 0.15 * r.dsigma_x_ed + 0.001) {
      double u = std::pow(r.u_sigma_x, 3) + std::pow(r.u_tau, 5);
      if (r.u_sigma_z > 0.001) u += std::pow(r.u_sigma_z, 3);
      if (r.u_sigma_y > 0.001) u += std::pow(r.u_sigma_y, 3);
      r.u_interaction = Snap_Above_One(u);
    }
  }
  auto governing = [&](int slot, double NotchRecord::*u) {
    double best = 0.001;
    m.governing[slot] = -1;
    for (int i = 0; i < m.notch_count; ++i) {
      const NotchRecord& r = m.notches[i];
      if (r.kind >= 0 && r.*u > best) {
        best = r.*u;
        m.governing[slot] = i;
      }
    }
  };
  governing(0, &NotchRecord::u_sigma_x);
  governing(1, &NotchRecord::u_sigma_z);
  governing(2, &NotchRecord::u_sigma_y);
  governing(3, &NotchRecord::u_tau);
  governing(4, &NotchRecord::u_interaction);
  m.max_utilisation = 0.0;
  for (int i = 0; i < m.notch_count; ++i) {
    const NotchRecord& r = m.notches[i];
    if (r.kind < 0) continue;
    m.max_utilisation = std::max({m.max_utilisation, r.u_sigma_x, r.u_sigma_z, r.u_sigma_y,
                                  r.u_tau, r.u_interaction});
  }
}

}  // namespace

int Calc_Notch_Point_Stresses(FatigueModel* model) {
  if (model == nullptr) return 1;
  FatigueModel& m = *model;
  auto section = std::make_unique<StiffenedSection>();
  Init_Stiffened_Section(section.get());
  Copy_Profile(&m.girder, &section->profile);
  Set_Model_Stiffeners(model, section.get());
  int index[kNotchPointsMax];
  int count = 0;
  for (int i = 0; i < m.notch_count; ++i) {
    const NotchRecord& r = m.notches[i];
    if ((r.kind == 4 || r.kind == -1) && (r.flags & kNotchOnPlate)) continue;
    if (count >= kNotchPointsMax) return 1;
    SectionStressPoint& p = section->points[count];
    p.kind = r.kind;
    p.flags = r.flags & (kPointTopFlange | kPointBottomFlange | kPointWeb);
    p.y = r.y_f;
    p.z = r.z_f;
    index[count++] = i;
  }
  section->point_count = count;
  if (Calc_Stiffened_Section(section.get(), nullptr, nullptr) != 0) return 1;
  for (int k = 0; k < m.combination_count; ++k) {
    double* v = m.combinations[k].values;
    if (!Loaded(v)) continue;
    StiffenedSectionForces f;
    Clear_Stiffened_Section_Forces(&f);
    f.N = v[0];
    f.V_z = v[1];
    f.M_y = v[2];
    f.V_y = v[3];
    f.M_z = v[4];
    if (Calc_Stiffened_Section(section.get(), &f, nullptr) != 0) return 1;
    for (int j = 0; j < count; ++j) {
      const SectionStressPoint& p = section->points[j];
      v[6 + index[j]] = p.sigma;
      v[56 + index[j]] = p.tau;
      v[106 + index[j]] = p.sigma_v;
    }
  }
  return 0;
}

int Check_Fatigue(FatigueModel* model, std::FILE* list, int level, int intermediate) {
  if (model == nullptr) return 1;
  FatigueModel& m = *model;
  for (int& g : m.governing) g = -1;
  m.max_utilisation = 0.0;
  if (!Is_Profile_Group(4, m.girder.type)) return 0;
  FatigueRun run;
  run.m = model;
  run.list = list;
  // The edition of application 181 writes from level 1 on what the others write from level 2.
  run.L = CurOb_Application_Number() == 181 && level == 1 ? 2 : level;
  run.I = intermediate;
  ProfileRecord section;
  Copy_Profile(&m.girder, &section);
  Check_Profile(&section, nullptr, 0, nullptr);
  const double z_s_profile = section.values.z_s, y_s_profile = section.values.y_s;
  if (Print_Fatigue_Section_Values(model, &section, list, run.L) != 0) {
    if (list != nullptr) {
      Qlt_Printf(list, "%sQuerschnittswerte nicht ermittelbar %s\n", P, Mark_Exclaim_Red());
    }
    return 1;
  }
  run.h = section.h;
  run.t_w = section.t_w;
  run.b_o = section.b_fo;
  run.t_o = section.t_fo;
  run.b_u = section.b_fu;
  run.t_u = section.t_fu;
  run.rolled = section.rolled;
  run.r = section.r;
  MaterialRecord steel;
  Material_For_Thickness(&m.girder.material, &steel, Profile_Max_Thickness(&m.girder));
  run.f_y = steel.f_y;
  const double F = m.wheel_load;
  run.wheel_top = Wheel_Load_Present(F) && !m.wheel_on_bottom_flange;
  run.wheel_bottom = Wheel_Load_Present(F) && m.wheel_on_bottom_flange;
  if (run.wheel_top && Wheel_On_Top(run) != 0) return 1;

  const double dz = section.values.z_s - z_s_profile, dy = section.values.y_s - y_s_profile;
  if (m.moments_to_stiffened_section == 1 && (std::fabs(dz) > 0.001 || std::fabs(dy) > 0.001)) {
    Refer_Moments(run, dz, dy);
  }
  if (Calc_Notch_Point_Stresses(model) != 0) {
    Stress_Error(list);
    return 1;
  }
  if (Bolt_And_Plate_Stresses(run, section) != 0) {
    Stress_Error(list);
    return 1;
  }
  Stresses_By_Kind(run);
  Local_Stresses(run);
  Ranges_And_Utilisations(run);

  for (int k = 0; k < m.combination_count; ++k) {
    const double* v = m.combinations[k].values;
    run.col_x |= std::fabs(v[0]) > 0.001 || std::fabs(v[2]) > 0.001 || std::fabs(v[4]) > 0.001;
    run.col_tau |= std::fabs(v[1]) > 0.001 || std::fabs(v[3]) > 0.001 || std::fabs(v[5]) > 0.001;
  }
  run.col_tau |= run.wheel_top;
  run.col_z = run.wheel_top;
  run.col_y = run.wheel_bottom;

  const bool failed = Fatigue_Range_Lines(run);
  if (failed) {
    Print_Red_Line(list, "Die Spannungsschwingbreite überschreitet den zulässigen Wert (EC 3-1-9, 8(1))"_cp);
    if (CurOb_Application_Number() != 181) return 1;
  }
  Fatigue_Result_Blocks(run);
  // In the edition of application 181 a failed range check does not stop the check, and without a
  // print list it gives 0 as the others do for a passed one; failures are reported all the same.
  return failed ? 1 : 0;
}

int Run_Fatigue_Check(DetailsPosition* position, std::FILE* list, int level) {
  if (position == nullptr) return 1;
  DetailsPosition& p = *position;
  FatigueParams& f = p.fatigue;
  f.max_utilisation = 0.0;
  f.governing_point = -1;
  auto model = std::make_unique<FatigueModel>();
  Build_Fatigue_Model(&p, model.get());
  for (int i = 0; i < model->notch_count; ++i) {
    if (!f.points[i].switched_on || f.points[i].kind < 0) model->notches[i].kind = -1;
  }
  const int rows = p.main_count > 0 ? p.main_count : 1;
  auto* combinations =
      static_cast<CombinationStresses*>(KVX_CALLOC(rows, sizeof(CombinationStresses)));
  if (combinations == nullptr) Abort_Out_Of_Memory();
  for (int k = 0; k < p.main_count && p.main_rows != nullptr; ++k) {
    const LoadCombinationRow& row = p.main_rows[k];
    double* v = combinations[k].values;
    v[0] = row.N_Ed;
    v[1] = row.V_z_Ed;
    v[2] = row.M_y_Ed;
    v[3] = row.V_y_Ed;
    v[4] = row.M_z_Ed;
    v[5] = row.M_x_Ed;
  }
  model->combinations = combinations;
  model->combination_count = rows;
  model->moments_to_stiffened_section = p.unstiffened_axis;
  const int detail = p.print_options.result_detail;
  const int intermediate = p.print_options.intermediate_results;
  int result = Check_Fatigue(model.get(), detail == 4 ? nullptr : list, level, intermediate);
  // Without a single verified point the check has shown nothing: it is not passed.
  if (result == 0 && !Any_Point_Verified(*model)) {
    Print_Red_Line(list, "Kein eingeschalteter Kerbpunkt mit Ermüdungsfestigkeit vorhanden"_cp);
    result = 1;
  }
  for (int i = 0; i < f.count && i < kNotchPointsMax; ++i) {
    NotchPoint& point = f.points[i];
    if (point.kind < 0) continue;
    const NotchRecord& r = model->notches[i];
    // The transverse bending stress of a bottom flange counts like the others.
    point.utilisation = std::max({point.utilisation, r.u_sigma_x, r.u_sigma_z, r.u_sigma_y,
                                  r.u_tau, r.u_interaction});
    if (point.utilisation > f.max_utilisation) {
      f.max_utilisation = point.utilisation;
      f.governing_point = i + 1;
    }
  }
  for (int i = f.count < 0 ? 0 : f.count; i < kNotchPointsMax; ++i) {
    NotchPoint& point = f.points[i];
    point.switched_on = 1;
    point.utilisation = 0.0;
    point.kind = -1;
    point.flags = 0;
    point.y_f = point.z_f = 0.0;
  }
  if (detail == 4 && list != nullptr) {
    int chosen = -1;
    double best = 0.0;
    for (int i = 0; i < f.count; ++i) {
      if (f.points[i].kind < 0) continue;
      if (chosen < 0) chosen = i;
      if (f.points[i].utilisation > best) {
        best = f.points[i].utilisation;
        chosen = i;
      }
    }
    for (int i = 0; i < model->notch_count; ++i) {
      if (i != chosen) model->notches[i].kind = -1;
    }
    if (chosen >= 0 && model->notches[chosen].kind >= 0) {
      Check_Fatigue(model.get(), list, 1, intermediate);
    }
  }
  KVX_FREE(combinations);
  return result;
}
