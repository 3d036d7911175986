#include <cmath>

#include "codepage/codepage.h"
#include "base/print/headings.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "base/toollib/numeric_tools.h"
#include "details/ermued/checks/load_intro_run.h"
#include "details/ermued/girder_point_stresses.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "platform/zizuviverav/layout_records.h"
#include "sections/profile_check.h"
#include "sections/section_classes.h"
#include "sections/web_shear_stress.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

bool Moved_Centroid(const LoadIntroRun& run) {
  return std::fabs(run.dz_s) > 0.001 || std::fabs(run.dy_s) > 0.001;
}

LoadCombinationRow* Rows(const LoadIntroRun& run, int load_list, int* count) {
  DetailsPosition& p = *run.p;
  *count = load_list == 0 ? p.main_count : p.ultimate_count;
  return load_list == 0 ? p.main_rows : p.ultimate_rows;
}

double* Result_Slot(const LoadIntroRun& run, int load_list, int i) {
  DetailsPosition& p = *run.p;
  CombinationResult* results = load_list == 0 ? p.main_results : p.ultimate_results;
  if (results == nullptr) return nullptr;
  return load_list == 0 ? &results[i].u_point_sls : &results[i].u_point_uls;
}

// σ_x and τ of the girder at one point under the row; false when they cannot be computed.
bool Point_Stresses(const LoadIntroRun& run, const LoadCombinationRow& row, int flags, double y,
                    double z, double* sigma_x, double* tau, WebShearStress* web = nullptr) {
  NotchPoint point;
  Init_Notch_Point(&point);
  // A point of the girder itself; the unused kind of a fresh point would take no stresses.
  point.kind = 0;
  point.flags = flags;
  point.y_f = y;
  point.z_f = z;
  if (Calc_Girder_Point_Stresses(run.p, &run.girder, &row, &point, web) != 0) return false;
  *sigma_x = point.sigma_x;
  *tau = point.tau;
  return true;
}

// τ_t takes the sign of τ where τ has one.
double Add_Torsion(double tau, double tau_t) {
  if (std::fabs(tau) > 0.001) return tau + Sign_With_Tolerance(tau) * tau_t;
  return tau + tau_t;
}

enum class RowOutcome { kSkipped, kFailed, kChecked };

// One combination: its moments about the stiffened section, its stresses at the point and the
// local check. print: the printing pass (the row heading and the check's derivation).
RowOutcome Evaluate_Row(LoadIntroRun& run, CombinationPlan& plan, int i, bool print,
                        const char* suffix, LocalStressCheck* check, double* u) {
  int count = 0;
  const LoadCombinationRow* rows = Rows(run, plan.load_list, &count);
  const LoadCombinationRow& source = rows[i];
  DetailsPosition& p = *run.p;
  std::FILE* list = print ? run.list : nullptr;
  const bool bottom = plan.point == LoadPoint::kBottomFlange ||
                      plan.point == LoadPoint::kBottomPoints;
  const bool intermediate = p.print_options.intermediate_results != 0;
  if (i > 0 && count > 1 && !Is_Load_Row_Nonzero(&source, 0)) return RowOutcome::kSkipped;

  if (list != nullptr) {
    Qlt_Printf(list, "%s", P);
    Print_Load_Case_Forces(list, i, &source, run.flipped);
    if (suffix != nullptr) Qlt_Printf(list, "%s", suffix);
    Qlt_Printf(list, "\n");
  }
  LoadCombinationRow row;
  Copy_Load_Row(&source, &row);
  const double N = row.N_Ed;
  if (p.unstiffened_axis && Moved_Centroid(run) && std::fabs(N) > 0.001) {
    row.M_y_Ed = source.M_y_Ed - N * run.dz_s;
    row.M_z_Ed = source.M_z_Ed + N * run.dy_s;
    if (list != nullptr && run.detail > 1 && intermediate) {
      const double sign = run.flipped == 1 ? -1.0 : 1.0;
      Qlt_Printf(list, "%s ê M╬\\y,Ed╬r' = %.2lf kNm,  M╬\\z,Ed╬r' = %.2lf kNm\n"_cp, P,
                 sign * row.M_y_Ed / 1.0e6, row.M_z_Ed / 1.0e6);
    }
  }
  const ProfileRecord& g = run.girder;
  double t = g.t_w;
  if (plan.point == LoadPoint::kFlangeJunction) t = g.t_fo;
  if (plan.point == LoadPoint::kBottomPoints) t = g.t_fu;
  const double I_T = g.values.I_T;
  double tau_t = 0.0;
  if (plan.point != LoadPoint::kBottomFlange && I_T > 0.001) {
    tau_t = std::fabs(source.M_x_Ed) * t / I_T;
  }
  if (list != nullptr && run.detail > 1 && tau_t > 0.001) {
    Qlt_Printf(list, "%sSchubspannung aus Torsion Í╬\\t╬r = %.1lf N/mm²\n"_cp, P, tau_t);
  }
  // Without global forces a row gives nothing at the loaded flange; at the bottom flange the
  // wheel load acts all the same.
  if (!bottom && std::fabs(N) < 0.001 && std::fabs(row.M_y_Ed) < 0.001 &&
      std::fabs(row.M_z_Ed) < 0.001 && std::fabs(row.V_y_Ed) < 0.001 &&
      std::fabs(row.V_z_Ed) < 0.001) {
    return RowOutcome::kSkipped;
  }
  if (plan.class_check) {
    // The class routine takes compression and the moments that compress the bottom edge as
    // positive; the class-3 limits relieved by the stresses of the combination (EN 1993-1-1
    // 5.5.2(9)), as the interaction takes them.
    if (Classify_Profile_Class_For_Method(&g, 0, -N, -row.M_y_Ed, -row.M_z_Ed,
                                          p.safety_factors.gamma_M0, 0, 0, nullptr, 0) != 0) {
      if (list != nullptr) {
        Qlt_Printf(list, "Querschnitt beulgefährdet %s\n"_cp, Mark_Exclaim_Red());
      }
      run.error = 1;
    }
  }
  row.M_x_Ed = 0.0;
  *check = plan.check;
  LocalStressCheck& c = *check;
  bool stresses = true;
  switch (plan.point) {
    case LoadPoint::kWebRoot:
    case LoadPoint::kFlangeJunction: {
      const bool web = plan.point == LoadPoint::kWebRoot;
      const double r = g.rolled ? g.r : 0.0;
      double sigma = 0.0, tau = 0.0;
      WebShearStress shear;
      stresses = Point_Stresses(run, row, web ? kNotchWeb : kNotchTopFlange, 0.0,
                                web ? g.t_fo + r : 0.0, &sigma, &tau, &shear);
      c.sigma_x = sigma;
      c.tau_xz = Add_Torsion(tau, tau_t);
      if (stresses && list != nullptr && run.detail > 0 && shear.t_w > 0.001 &&
          std::fabs(c.tau_xz) > 0.001) {
        // The web's τ with its operands, and τ_t of the torsion where there is one.
        const double sign = run.flipped == 1 ? -1.0 : 1.0;
        Qlt_Printf(list, "%s", P);
        Print_Web_Shear_Stress(list, shear, "Í╬\\xz,Ed╬r"_cp, 1,
                               tau_t > 0.001 ? " + Í╬\\t╬r"_cp : nullptr, sign * row.V_z_Ed,
                               c.tau_xz);
        Qlt_Printf(list, "\n");
      }
      break;
    }
    case LoadPoint::kBottomFlange: {
      if (std::fabs(row.V_z_Ed) > 0.001 || std::fabs(row.V_y_Ed) > 0.001 ||
          std::fabs(source.M_x_Ed) > 0.001) {
        if (list != nullptr && run.detail > 1 && intermediate) {
          Qlt_Printf(list, "%sSchubspannung nicht relevant\n", P);
        }
      }
      row.V_z_Ed = row.V_y_Ed = 0.0;
      double sigma = 0.0, tau = 0.0;
      stresses = Point_Stresses(run, row, kNotchBottomFlange, 0.0, g.h - g.t_fu / 2.0, &sigma, &tau);
      c.sigma_x = sigma;
      c.tau_xz = tau;
      break;
    }
    case LoadPoint::kBottomPoints: {
      const double n = p.transverse_loads.n_y;
      const double ys[3] = {g.t_w / 2.0, g.b_fu / 2.0 - n, g.b_fu / 2.0};
      for (int k = 0; k < 3 && stresses; ++k) {
        double s1 = 0.0, t1 = 0.0, s2 = 0.0, t2 = 0.0;
        stresses = Point_Stresses(run, row, kNotchBottomFlange, ys[k], g.h, &s1, &t1) &&
                   Point_Stresses(run, row, kNotchBottomFlange, -ys[k], g.h, &s2, &t2);
        if (s2 > s1 + 0.001) {
          s1 = s2;
          t1 = t2;
        }
        c.sigma_x_at[k] = s1;
        c.tau_at[k] = Add_Torsion(t1, tau_t);
      }
      break;
    }
  }
  if (!stresses) {
    // Without the global stresses of this combination its local check means nothing.
    run.error = 1;
    c.u_max = -1.0;
    *u = -1.0;
    return RowOutcome::kFailed;
  }
  const double indent = Qlt_Get_Indent();
  if (list != nullptr && bottom) Qlt_Set_Indent(indent + 0.3);
  if (Check_Local_Stresses(&c, list, run.detail) != 0) run.error = 1;
  if (list != nullptr && bottom) Qlt_Set_Indent(indent);
  *u = c.u_max;
  return RowOutcome::kChecked;
}

}  // namespace

int Prepare_Run(LoadIntroRun* run, DetailsPosition* position, std::FILE* list, int detail,
                int flipped) {
  run->p = position;
  run->list = list;
  run->detail = detail;
  run->flipped = flipped;
  run->result_detail = position->print_options.result_detail;
  Copy_Profile(&position->girder, &run->girder);
  Check_Profile(&run->girder, nullptr, 0, nullptr);
  const double z_s = run->girder.values.z_s, y_s = run->girder.values.y_s;
  if (Calc_Girder_Section_Values(position, &run->girder, nullptr, 0, 0) != 0) return 1;
  run->dz_s = run->girder.values.z_s - z_s;
  run->dy_s = y_s - run->girder.values.y_s;
  return 0;
}

void Print_Check_Heading(const LoadIntroRun& run, const char* text) {
  std::FILE* list = run.list;
  if (list == nullptr) return;
  Qlt_End_Paragraph(list);
  QLT_reserveSpaceCM(list, 3.0);
  Print_Heading(list, Current_Heading_Level, "%s", text);
  if (run.detail > 0) Qlt_Add_Space_Before(0.3);
}

void Print_Utilisation_Tail(std::FILE* list, double u) {
  if (list == nullptr) return;
  // Below 0 the utilisation was not computed: never printed as a figure.
  if (u < -0.001) {
    Qlt_Printf(list, " nicht ermittelbar %s\n", Mark_Exclaim_Red());
    return;
  }
  const float uf = static_cast<float>(u);
  const bool ok = u > -0.001 && uf <= 1.0f;
  Qlt_Printf(list, " = %.3lf  %s  1  %s\n", u, Compare_Sign_Le(uf, 1.0f),
             ok ? Mark_Ok() : Mark_Not_Ok());
}

void Print_Final_Line(std::FILE* list, const char* symbol, double u) {
  if (list == nullptr) return;
  Qlt_Add_Space_Before(0.3);
  Qlt_Printf(list, "%sMaximale Ausnutzung: ", P);
  Qlt_Printf(list, "%s", symbol);
  Print_Utilisation_Tail(list, u);
}

double Evaluate_Combinations(LoadIntroRun& run, CombinationPlan& plan) {
  int count = 0;
  LoadCombinationRow* rows = Rows(run, plan.load_list, &count);
  if (rows == nullptr || count <= 0) return 0.0;
  DetailsPosition& p = *run.p;
  std::FILE* list = run.list;
  const int d = run.result_detail;
  const bool every_row = d <= 2;
  if (list != nullptr && run.detail > 1 && p.print_options.intermediate_results &&
      p.unstiffened_axis && Moved_Centroid(run)) {
    Qlt_Printf(list, "%sBiegemomente bezogen auf den versteiften Querschnitt:\n", P);
    Qlt_Printf(list, "%sM╬\\y,Ed╬r' = M╬\\y,Ed╬r - N╬\\Ed╬r%súz╬\\s╬r (úz╬\\s╬r = %.1lf mm)"_cp, P, X,
               run.dz_s);
    Qlt_Printf(list, ",  M╬\\z,Ed╬r' = M╬\\z,Ed╬r + N╬\\Ed╬r%súy╬\\s╬r (úy╬\\s╬r = %.1lf mm)\n"_cp, X,
               run.dy_s);
  }
  double largest = 0.0;
  int governing = -1;
  LocalStressCheck check;
  for (int i = 0; i < count; ++i) {
    double u = 0.0;
    const RowOutcome outcome = Evaluate_Row(run, plan, i, every_row, nullptr, &check, &u);
    if (outcome == RowOutcome::kSkipped) continue;
    if (double* slot = Result_Slot(run, plan.load_list, i)) *slot = u;
    if (Raise_Result(largest, u)) governing = i;
  }
  const bool governing_exists = governing >= 0;
  if (list != nullptr) {
    if (every_row) {
      if (plan.summary_label != nullptr && plan.summary) {
        Qlt_Printf(list, "%s", P);
        Qlt_Printf(list, "%s", plan.summary_label);
        Print_Utilisation_Tail(list, largest);
      }
    } else {
      const int choice = p.print_options.tabular_detail;
      int chosen = -1;
      if (d == 3) {
        Qlt_End_Paragraph(list);
        Print_Load_Introduction_Table(&plan.check, 0, list, largest, kTableHead);
        for (int i = 0; i < count; ++i) {
          double u = 0.0;
          if (Evaluate_Row(run, plan, i, false, nullptr, &check, &u) == RowOutcome::kSkipped) {
            continue;
          }
          Print_Load_Introduction_Table(&check, i, list, largest, kTableRow);
        }
        Print_Load_Introduction_Table(&plan.check, 0, list, largest, kTableFoot);
        if (choice > 0 && governing_exists) chosen = governing;
        if (choice < 0 && -choice - 1 < count) chosen = -choice - 1;
      } else if (governing_exists) {
        chosen = governing;
      }
      if (chosen >= 0) {
        const char* suffix = d == 4 ? " (maßgebend)"_cp
                             : choice > 0 ? " (maßgebend, detaillierte Ausgabe)"_cp
                                          : " (detaillierte Ausgabe)";
        double u = 0.0;
        if (Evaluate_Row(run, plan, chosen, true, suffix, &check, &u) != RowOutcome::kSkipped) {
          if (double* slot = Result_Slot(run, plan.load_list, chosen)) *slot = u;
        }
      }
    }
    // The largest utilisation of the part: of the ribs, of the load alone and of the
    // combinations.
    double final_u = plan.rib_utilisation;
    Raise_Result(final_u, plan.alone_utilisation);
    Raise_Result(final_u, largest);
    if ((run.detail > 0 || d >= 3) && std::fabs(final_u) > 0.001 && plan.final_symbol != nullptr) {
      Print_Final_Line(list, plan.final_symbol, final_u);
    }
  }
  return largest;
}
