#include "details/ermued/load_introduction_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/bolted_connection.h"
#include "connections/bolted_connection_check.h"
#include "connections/weld_line_section.h"
#include "details/ermued/checks/load_intro_run.h"
#include "details/ermued/rib_welds.h"
#include "details/ermued/wheel_loads.h"
#include "drawings/sketch_data.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "sections/safety_factors.h"
#include "sections/section_classes.h"
#include "sections/steel_grades.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

struct Allowable {
  double sigma_rd = 0.0;
  double tau_rd = 0.0;
};

// σ_Rd and τ_Rd with γ_M0 (ultimate) or γ_M,ser; false, with max_u -1 and the red line, when
// either cannot be determined.
bool Allowable_Stresses(LoadIntroRun& run, bool ultimate, Allowable* a) {
  DetailsPosition& p = *run.p;
  const double f_y = run.girder.material.f_y;
  const double gamma = ultimate ? p.safety_factors.gamma_M0 : p.safety_factors.gamma_M_ser;
  a->sigma_rd = gamma > 0.0 ? Design_Strength(f_y, gamma) : 0.0;
  a->tau_rd = gamma > 0.0 ? Design_Shear_Strength(f_y, gamma) : 0.0;
  std::FILE* list = run.list;
  if (list != nullptr && run.detail > 0) {
    Qlt_Printf(list, "%s", P);
    if (run.detail == 1) {
      Qlt_Printf(list, "%s", "zulässige Spannungen: "_cp);
    } else {
      Qlt_Printf(list, "%s", "╬_zulässige Spannungen\n"_cp);
      Qlt_Printf(list, "%s", P);
    }
    if (ultimate) {
      Qlt_Printf(list,
                 "╠╬\\Rd╬r = f╬\\y╬r/└╬\\M0╬r = %.1lf N/mm²,  Í╬\\Rd╬r = f╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r) = %.1lf N/mm²\n"_cp,
                 a->sigma_rd, X, a->tau_rd);
    } else {
      Qlt_Printf(list,
                 "╠╬\\Rd╬r = f╬\\y╬r/└╬\\M,ser╬r = %.1lf N/mm²,  Í╬\\Rd╬r = f╬\\y╬r/(3╬/1/2╬r%s└╬\\M,ser╬r) = %.1lf N/mm²\n"_cp,
                 a->sigma_rd, X, a->tau_rd);
    }
  }
  if (a->sigma_rd < 0.001 || a->tau_rd < 0.001) {
    p.load_introduction.max_u = -1.0;
    Print_Red_Line(list, "zulässige Spannung nicht ermittelbar"_cp);
    return false;
  }
  return true;
}

// A sub-heading: "╬_" above detail 1, ":" and the line end up to detail 1, else the line end.
void Sub_Heading(const LoadIntroRun& run, const std::string& text) {
  std::FILE* list = run.list;
  if (list == nullptr) return;
  Qlt_Printf(list, "%s", P);
  if (run.detail >= 2) Qlt_Printf(list, "%s", "╬_"_cp);
  Qlt_Printf(list, "%s", text.c_str());
  if (run.detail <= 1) Qlt_Printf(list, ":");
  Qlt_Printf(list, "\n");
}

// The check of the load alone at the loaded flange.
LocalStressCheck Local_Check(const LoadIntroRun& run, const Allowable& a, double F, double length,
                             double sigma_t, int flange_form) {
  LocalStressCheck c;
  Init_Local_Stress_Check(&c);
  c.local_shear = run.p->crane_runway_flag ? 1 : 0;
  Copy_Profile(&run.girder, &c.girder);
  c.mode = kLocalLoadedFlange;
  c.load = F;
  c.sigma_rd = a.sigma_rd;
  c.tau_rd = a.tau_rd;
  c.variant = 1;
  c.load_length = length;
  c.sigma_t = sigma_t;
  c.flange_form = flange_form;
  return c;
}

// The web bending stress from the torsion of the top flange; false when it cannot be determined
// (the routine has written its red line), which ends that web check.
bool Web_Bending_Stress(LoadIntroRun& run, double F, double* sigma_t) {
  DetailsPosition& p = *run.p;
  const double a = p.transverse_stiffeners ? p.transverse_spacing : 0.0;
  if (Calc_Web_Bending_Stress(&run.girder, p.transverse_loads.e_y, a, F, &p.crane_runway, run.list,
                              run.detail, sigma_t) != 0) {
    run.error = 1;
    return false;
  }
  // The short form leaves its line open.
  if (run.list != nullptr && run.detail == 1 && std::fabs(*sigma_t) > 0.0) {
    Qlt_Printf(run.list, "\n");
  }
  return true;
}

// The share of the load that the ribs (the transverse stiffeners) do not carry to the web
// directly.
double Load_Through_Ribs(LoadIntroRun& run, double F) {
  DetailsPosition& p = *run.p;
  LoadIntroParams& li = p.load_introduction;
  std::FILE* list = run.list;
  if (list != nullptr) {
    Qlt_Printf(list, "%s", P);
    if (run.detail >= 2) Qlt_Printf(list, "%s", "╬_"_cp);
    Qlt_Printf(list, "%s", "Lastübertragung durch Quersteifen (Rippen)"_cp);
    if (run.detail == 1) Qlt_Printf(list, ":");
    Qlt_Printf(list, "\n");
  }
  const ProfileRecord& s = p.transverse_section;
  PlateRecord rib;
  Init_Plate(&rib);
  Copy_Material(&run.girder.material, &rib.material);
  rib.t = s.t_w;
  rib.b = s.h;
  rib.l = s.b_fo;
  double U_R = 0.0, F_w = 0.0;
  const SafetyFactors& f = p.safety_factors;
  const int error = Check_Rib_Welds(&run.girder, kRibCompression, kRibBothSections,
                                    kWeldMethodDirectional, F, 2, &rib, p.transverse_cut_out,
                                    p.transverse_weld_flange, p.transverse_weld_web, 0.0, 0, 0,
                                    f.gamma_M0, f.gamma_M2, &U_R, &F_w, list, run.detail);
  li.u_ribs = U_R;
  if (error != 0 || U_R < -0.001) {
    run.error |= error;
    li.u_ribs = -1.0;
    if (list != nullptr) {
      Qlt_Printf(list, "%sFehler beim Nachweis der Rippen: keine Lastübertragung durch Quersteifen\n"_cp,
                 P);
    }
    return F;
  }
  if (U_R < 0.001) {
    li.u_ribs = 0.0;
    return F;
  }
  if (U_R < 1.001) {
    const double u = std::min(U_R, 1.0);
    li.u_ribs = u;
    if (list != nullptr) {
      Qlt_Printf(list, "%s%s", P, "╬_Gesamt╬r: Ausnutzung der Rippen  U╬\\R╬r"_cp);
      Print_Utilisation_Tail(list, u);
    }
    Raise_Result(li.max_u, u);
    return F_w;
  }
  li.u_ribs = 1.0;
  Raise_Result(li.max_u, 1.0);
  const double rest = F * (1.0 - 1.0 / U_R);
  if (list != nullptr) {
    Qlt_Printf(list, "%s%s", P, "╬_Gesamt╬r: Ausnutzung der Rippen bei voller Lastübertragung  U╬\\R╬r"_cp);
    Print_Utilisation_Tail(list, U_R);
    Qlt_Printf(list,
               "%sU╬\\R╬r > 1: Rippen übertragen nur einen Teil der Belastung (F╬\\R╬r = %.1lf kN  ê  U╬\\R╬r = 1  %s),\n"_cp,
               P, F / U_R / 1000.0, Mark_Ok());
    Qlt_Printf(list, "%sfür den Steg bleibt F╬\\z,Ed╬r = "_cp, P);
    if (std::fabs(F_w) > 1.0) Qlt_Printf(list, "%.1lf+%.1lf = ", F_w / 1000.0, rest / 1000.0);
    Qlt_Printf(list, "%.1lf kN.\n", (F_w + rest) / 1000.0);
  }
  return rest + F_w;
}

// The load line of a web check: the load the web keeps, "reduzierte " when the ribs took part.
void Load_Line(std::FILE* list, double F, bool reduced) {
  Qlt_Printf(list, "%s", P);
  if (reduced) Qlt_Printf(list, "reduzierte ");
  Qlt_Printf(list, "Querbelastung F╬\\z,Ed╬r = %.1lf kN\n"_cp, F / 1000.0);
}

// The check of the web under the load alone and under every combination of the list.
struct WebCheck {
  bool ultimate;
  const char* alone_text;        // "lastpressung am Steganschnitt" ...
  const char* combination_text;  // "Spannungen am Steganschnitt" ...
  const char* summary_label;
  const char* final_symbol;
};

// Gives false when an allowable stress could not be determined: the later checks are not made.
bool Check_Web(LoadIntroRun& run, const WebCheck& w, double s_w) {
  DetailsPosition& p = *run.p;
  LoadIntroParams& li = p.load_introduction;
  const TransverseLoads& t = p.transverse_loads;
  const bool crane = p.crane_runway_flag != 0;
  std::FILE* list = run.list;
  Allowable a;
  if (!Allowable_Stresses(run, w.ultimate, &a)) return false;
  double F = w.ultimate ? t.F_z_Ed_uls : t.F_z_Ed;
  const double full = F;
  double sigma_t = 0.0;
  if (crane && !Web_Bending_Stress(run, F, &sigma_t)) return true;
  const bool ribs = w.ultimate && !crane && li.with_ribs && p.transverse_stiffeners;
  if (ribs) F = Load_Through_Ribs(run, F);
  // The ribs took a share of the load: a load counts from 0.001 N, as everywhere.
  const bool reduced = Wheel_Load_Present(full - F);
  double alone = 0.0;
  if (F > 0.001) {
    if (list != nullptr) {
      Sub_Heading(run, std::string(crane ? "Rad" : "Einzel") + w.alone_text);
      if (run.detail >= 1 && reduced) Load_Line(list, F, true);
    }
    LocalStressCheck c = Local_Check(run, a, F, s_w, sigma_t, 0);
    if (Check_Local_Stresses(&c, list, run.detail) != 0) run.error = 1;
    Raise_Result(li.max_u, c.u_max);
    alone = c.u_max;
  }
  if (Is_Any_Load_Given(&p, w.ultimate ? 1 : 0)) {
    if (list != nullptr) {
      Sub_Heading(run, w.combination_text);
      if (run.detail >= 1) {
        if (F <= 0.001) {
          Qlt_Printf(list, "%slokale Querspannungen ╠╬\\oz,Ed╬r = 0 N/mm²\n"_cp, P);
        } else {
          Load_Line(list, F, reduced);
        }
      }
    }
    CombinationPlan plan;
    plan.load_list = w.ultimate ? 1 : 0;
    plan.point = LoadPoint::kWebRoot;
    plan.class_check = w.ultimate && !crane && !li.with_ribs;
    plan.check = Local_Check(run, a, F, s_w, sigma_t, 0);
    plan.check.variant = 0;
    plan.summary_label = w.summary_label;
    plan.summary = li.check_transverse || li.u_ribs > 0.001;
    plan.final_symbol = w.final_symbol;
    plan.rib_utilisation = ribs ? li.u_ribs : 0.0;
    plan.alone_utilisation = alone;
    Evaluate_Combinations(run, plan);
  }
  if (w.ultimate && !crane && !li.with_ribs && F > 0.001) {
    const ProfileRecord& g = run.girder;
    const double h_w = g.h - g.t_fo - g.t_fu;
    if (Check_Shear_Buckling_Slenderness(h_w, g.t_w, g.material.f_y, g.material.E,
                                         run.detail > 0 ? list : nullptr, run.detail) != 0) {
      if (list != nullptr) Qlt_Printf(list, "Querschnitt beulgefährdet %s\n"_cp, Mark_Exclaim_Red());
      run.error = 1;
    }
  }
  return true;
}

// The bending of the loaded flange of a bending girder, a cantilever under the load.
bool Check_Flange_Bending(LoadIntroRun& run) {
  DetailsPosition& p = *run.p;
  LoadIntroParams& li = p.load_introduction;
  std::FILE* list = run.list;
  Print_Check_Heading(run, "Flanschbiegung (GZG)");
  if (list != nullptr) {
    Qlt_Printf(list, "%sVereinfachter Nachweis am Modell eines Kragarms unter Vernachlässigung der Querspannungen\n"_cp,
               P);
  }
  Allowable a;
  if (!Allowable_Stresses(run, false, &a)) return false;
  if (list != nullptr && run.detail > 0) Sub_Heading(run, "Flanschbiegung am Anschnitt");
  const double F = p.transverse_loads.F_z_Ed;
  const double length = Calc_Web_Load_Spread_Length(&run.girder, 1, nullptr, 0);
  LocalStressCheck c = Local_Check(run, a, F, length, 0.0, 1);
  if (Check_Local_Stresses(&c, list, run.detail) != 0) run.error = 1;
  Raise_Result(li.max_u, c.u_max);
  if (std::fabs(c.u_local) < 0.001 || !Is_Any_Load_Given(&p, 0)) return true;
  if (list != nullptr) Sub_Heading(run, "Spannungen am Flanschanschnitt");
  CombinationPlan plan;
  plan.load_list = 0;
  plan.point = LoadPoint::kFlangeJunction;
  plan.check = Local_Check(run, a, F, length, 0.0, 1);
  plan.check.variant = 0;
  plan.final_symbol = "max U╬\\GZG╬r"_cp;
  plan.alone_utilisation = c.u_max;
  Evaluate_Combinations(run, plan);
  return true;
}

// The high-strength bolts through the rail foot against shear and bearing.
void Check_Rail_Bolts(LoadIntroRun& run) {
  DetailsPosition& p = *run.p;
  LoadIntroParams& li = p.load_introduction;
  const TransverseLoads& t = p.transverse_loads;
  const bool sls = li.check_sls && Wheel_Load_Present(t.F_z_Ed) && std::fabs(t.H_Ed_sls) > 0.001;
  const bool uls = li.check_uls && Wheel_Load_Present(t.F_z_Ed_uls) && std::fabs(t.H_Ed_uls) > 0.001;
  if (!sls && !uls) return;
  const double H = li.check_uls ? t.H_Ed_uls : t.H_Ed_sls;
  Print_Check_Heading(run, "Nachweis gegen Abscheren und Lochleibung der HV-Schrauben");
  const CraneRunway& c = p.crane_runway;
  const ProfileRecord& g = run.girder;
  SafetyFactors factors;
  Copy_Safety_Factors(&p.safety_factors, &factors);
  BoltedConnection b;
  Init_Bolted_Connection(&b);
  b.safety_factors = &factors;
  Copy_Fastener(&c.bolts, &b.fastener);
  for (PlateRecord* plate : {&b.plate1, &b.plate2}) {
    Copy_Material(&g.material, &plate->material);
    plate->t = g.t_fo;
  }
  // H acts across the rail: the edge distances count in its direction.
  b.e1 = c.bolt_edge_distance;
  b.e1_2 = c.bolt_edge_distance + (g.b_fo - c.foot_width) / 2.0;
  b.F_Ed = std::fabs(H) / 2.0;
  b.bolts_per_row = 1;
  b.options = kPlate2Unchecked;
  b.with_loads = 1;
  b.print_summary = 1;
  if (Calc_Bolted_Connection(&b, run.list, run.detail) != 0) run.error = 1;
  Raise_Result(li.max_u, b.U_max);
}

// The fillet welds of the rail foot to the top flange, two load cases: the horizontal load to
// either side.
void Check_Rail_Welds(LoadIntroRun& run) {
  DetailsPosition& p = *run.p;
  LoadIntroParams& li = p.load_introduction;
  const TransverseLoads& t = p.transverse_loads;
  const CraneRunway& c = p.crane_runway;
  if (!(c.weld_throat > 0.1)) return;
  double F = 0.0, H = 0.0;
  if (li.check_uls) {
    F = t.F_z_Ed_uls;
    H = t.H_Ed_uls;
  } else if (li.check_sls && Wheel_Load_Present(t.F_z_Ed)) {
    F = t.F_z_Ed;
    H = t.H_Ed_sls;
  } else {
    return;
  }
  const double s_s = t.s_s;
  const double k = s_s > 0.001 && c.weld_length > 0.001 ? s_s / std::min(c.weld_length, s_s) : 0.0;
  std::string heading = "Schienenschweißnähte an der Flanschaußenkante╬r"_cp;
  if (run.detail >= 2) {
    if (c.fixing == 1) heading += " (durchlaufende Nähte)"_cp;
    if (c.fixing == 2) heading += " (unterbrochene Nähte, gegenüberliegend)"_cp;
    if (c.fixing == 3) heading += " (unterbrochene Nähte, versetzte Anordnung)"_cp;
  }
  Print_Check_Heading(run, heading.c_str());
  const ProfileRecord& g = run.girder;
  WeldLineSection w;
  Init_Weld_Line_Section(&w);
  w.gamma_M2 = p.safety_factors.gamma_M2;
  w.internal_forces = 1;
  // The rail foot as a flat plate of the rail steel, welded on both sides to the top flange.
  w.profile.type = kFlatBar;
  Copy_Material(&c.rail_steel, &w.profile.material);
  w.profile.h = c.foot_width;
  w.profile.b_fo = s_s;
  Copy_Material(&g.material, &w.plate.material);
  w.plate.t = g.t_fo;
  if (Check_Plate(&w.plate, nullptr, 0, kPlateThickness | kPlateMaterial, "") != 0) run.error = 1;
  w.theta = 90.0;
  w.a[0] = w.a[1] = c.weld_throat;
  const double N = -F / 2.0;
  double V = -H / 2.0;
  if (c.fixing == 2) V = -k * H / 2.0;
  if (c.fixing == 3) V = -k * H;
  std::FILE* list = run.list;
  const int level = std::max(run.detail - 1, 0);
  for (int load_case = 0; load_case < 2; ++load_case) {
    if (load_case == 1) {
      if (!(std::fabs(H) > 0.001)) break;
      V = -V;
    }
    if (list != nullptr && run.detail > 0) {
      if (load_case == 0) {
        Qlt_Printf(list, "%sN╬\\Ed╬r = -F╬\\z,Ed╬r/2 = %.1lf kN"_cp, P, N / 1000.0);
        if (std::fabs(V) > 0.001) {
          if (c.fixing == 2) {
            Qlt_Printf(list, ",  V╬\\Ed╬r = -%.2lf%sH╬\\Ed╬r/2 = %.1lf kN"_cp, k, X, V / 1000.0);
          } else if (c.fixing == 3) {
            Qlt_Printf(list, ",  V╬\\Ed╬r = -%.2lf%sH╬\\Ed╬r = %.1lf kN"_cp, k, X, V / 1000.0);
          } else {
            Qlt_Printf(list, ",  V╬\\Ed╬r = -H╬\\Ed╬r/2 = %.1lf kN"_cp, V / 1000.0);
          }
        }
        Qlt_Printf(list, "\n");
      } else if (std::fabs(V) > 0.001) {
        if (c.fixing == 2) {
          Qlt_Printf(list, "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = %.2lf%sH╬\\Ed╬r/2 = %.1lf kN\n"_cp, P,
                     N / 1000.0, k, X, V / 1000.0);
        } else if (c.fixing == 3) {
          Qlt_Printf(list, "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = %.2lf%sH╬\\Ed╬r = %.1lf kN\n"_cp, P,
                     N / 1000.0, k, X, V / 1000.0);
        } else {
          Qlt_Printf(list, "%sN╬\\Ed╬r = %.1lf kN (s.o.),  V╬\\Ed╬r = H╬\\Ed╬r/2 = %.1lf kN\n"_cp, P,
                     N / 1000.0, V / 1000.0);
        }
      }
    }
    w.N_Ed = N;
    // V acts across the weld.
    w.V_y_Ed = V;
    const double before = w.U_max;
    const int failed = Calc_Weld_Line_Load_Case(&w, c.weld_throat, g.t_fo, s_s, &g.material, list,
                                                level);
    if (failed != 0) {
      run.error = 1;
      Raise_Result(li.max_u, -1.0);
    } else if (w.U_max > before) {
      Raise_Result(li.max_u, w.U_max);
    }
  }
}

}  // namespace

int Check_Load_Introduction(DetailsPosition* position, std::FILE* print_list, int detail,
                            int flipped) {
  if (position == nullptr) return 0;
  DetailsPosition& p = *position;
  const TransverseLoads& t = p.transverse_loads;
  if (t.bottom_flange) return 0;
  LoadIntroParams& li = p.load_introduction;
  const bool crane = p.crane_runway_flag != 0;
  const bool sls = li.check_sls && Wheel_Load_Present(t.F_z_Ed) && (crane || !li.with_ribs);
  const bool uls = li.check_uls && Wheel_Load_Present(t.F_z_Ed_uls);
  if (!sls && !uls) return 0;

  LoadIntroRun run;
  if (Prepare_Run(&run, position, print_list, detail, flipped) != 0) return 1;
  std::FILE* list = print_list;
  const ProfileRecord& g = run.girder;
  const double r = g.rolled ? g.r : 0.0;
  const double s_s = t.s_s;
  const double s_w = s_s + 2.0 * g.t_fo + 2.0 * r;
  if (list != nullptr && detail > 0) {
    Qlt_Printf(list, "%sbezogen auf die Flanschaußenkante "_cp, P);
    Qlt_Printf(list, "s╬\\s╬r = l╬\\eff╬r - 2%st╬\\f╬r = %.1lf mm"_cp, X, s_s);
    Qlt_Printf(list, " / auf den Steganschnitt ");
    Qlt_Printf(list, "%s", "s╬\\w╬r = l╬\\eff╬r"_cp);
    if (g.rolled) Qlt_Printf(list, " + 2%sr", X);
    Qlt_Printf(list, " = %.1lf mm", s_w);
    // The girder's radius: the load bearer's is printed above under the same letter.
    if (g.rolled) Qlt_Printf(list, ",  r = %.1lf mm", r);
    Qlt_Printf(list, "\n");
  }

  if (li.check_uls) {
    Print_Check_Heading(run, "Stegpressung (GZT)");
    const WebCheck web{true, "lastpressung am Steganschnitt", "Spannungen am Steganschnitt",
                       "Ausnutzung am Steganschnitt  max U╬\\╠╬r"_cp, "max U╬\\GZT╬r"_cp};
    if (!Check_Web(run, web, s_w)) return 1;
  }
  if (li.check_sls) {
    if (crane) {
      Print_Check_Heading(run, "Elastisches Verhalten (GZG)");
      const WebCheck web{false, "lastpressung an der Stegoberkante",
                         "Spannungen an der Stegoberkante", nullptr, "max U╬\\GZG╬r"_cp};
      if (!Check_Web(run, web, s_w)) return 1;
    } else if (!li.with_ribs && Wheel_Load_Present(t.F_z_Ed)) {
      if (!Check_Flange_Bending(run)) return 1;
    }
  }
  if (crane && p.crane_runway.connection == kRailShearFixed) {
    if (p.crane_runway.fixing == 0) {
      Check_Rail_Bolts(run);
    } else if (p.crane_runway.fixing >= 1 && p.crane_runway.fixing <= 3) {
      Check_Rail_Welds(run);
    }
  }
  return run.error;
}
