// The derivation of the fatigue check in the print list: the mean-stress and range lines and the
// four result blocks (stress ranges, damage-equivalent ranges, resistances, verdicts).
#include <cmath>
#include <initializer_list>
#include <string>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "details/ermued/checks/fatigue_run.h"
#include "details/ermued/wheel_loads.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

void Tabs(std::initializer_list<double> stops) {
  double positions[8];
  int n = 0;
  for (double s : stops) positions[n++] = s;
  Qlt_Set_Tabs(2, nullptr, positions, n);
}

void Heading(const FatigueRun& run, const char* text, bool elastic) {
  std::FILE* list = run.list;
  Qlt_Printf(list, "%s", P);
  if (run.L >= 2) Qlt_Printf(list, "%s", "╬_"_cp);
  if (elastic && run.I) Qlt_Printf(list, "elastische Spannungen / ");
  Qlt_Printf(list, "%s", text);
  if (run.L < 2) Qlt_Printf(list, ":");
  Qlt_Printf(list, "\n");
}

const char* Marker(double u) { return u < 1.001 ? Mark_Ok() : Mark_Not_Ok(); }
const char* Sign(double u) { return Compare_Sign_Le(static_cast<float>(u), 1.0f); }

bool Any_Range(const NotchRecord& r) {
  return r.dsigma_x_ed > 0.001 || r.dsigma_z_ed > 0.001 || r.dsigma_y_ed > 0.001 ||
         r.dtau_ed > 0.001;
}

bool Block_One_Written(const FatigueRun& run) {
  return run.col_x || run.col_tau || run.col_z || run.col_y || Wheel_Load_Present(run.m->wheel_load);
}

// The cells of the present columns (σ_x, τ, σ_z, σ_y), each behind a tab; a value only where
// it is shown.
void Column_Cells(const FatigueRun& run, const char* const formats[4], const double values[4],
                  const bool shown[4]) {
  const bool columns[4] = {run.col_x, run.col_tau, run.col_z, run.col_y};
  for (int c = 0; c < 4; ++c) {
    if (!columns[c]) continue;
    Qlt_Printf(run.list, "%s", "╬t"_cp);
    if (shown[c]) Qlt_Printf(run.list, formats[c], values[c]);
  }
}

void Block_Ranges(FatigueRun& run) {
  std::FILE* list = run.list;
  const FatigueModel& m = *run.m;
  Tabs({3, 6, 29, 31, 34, 51, 68});
  Heading(run, "Spannungsschwingbreiten", true);
  if (run.I) {
    if (run.wheel_bottom) {
      Qlt_Printf(list, "%s╬Sú╠╬\\x,Ed╬r╬S = ú╠╬\\x╬r╬S + ╠╬\\ux╬r╬S,  úÍ╬\\Ed╬r╬S = úÍ,  ú╠╬\\y,Ed╬r╬S = |╠╬\\uy╬r|\n"_cp, P);
    } else {
      // The range of τ under its own name, Δτ_Ed, as the rows below give it.
      Qlt_Printf(list, "%s╬Sú╠╬\\x,Ed╬r╬S = ╠╬\\x,max╬r╬S-╠╬\\x,min╬r╬S,  úÍ╬\\Ed╬r╬S = Í╬\\xz,max╬r╬S-Í╬\\xz,min╬r╬S"_cp, P);
      if (Wheel_Load_Present(m.wheel_load)) Qlt_Printf(list, " + 2%s╬SÍ╬\\o╬r╬S"_cp, X);
      if (run.col_z) Qlt_Printf(list, "%s", ",  ú╠╬\\z,Ed╬r╬S = -╠╬\\oz╬r╬S"_cp);
      if (run.col_z && std::fabs(run.sigma_t) > 0.001) Qlt_Printf(list, "%s", " ╬_+╬r╬S ╠╬\\T╬r╬S"_cp);
      Qlt_Printf(list, "\n");
    }
  }
  bool first = true;
  const int rows = m.combination_count;
  for (int i = 0; i < m.notch_count; ++i) {
    const NotchRecord& r = m.notches[i];
    if (r.kind < 0 || !Any_Range(r)) continue;
    Fatigue_Point_Header(list, first, i + 1, r);
    first = false;
    if (rows <= 1) {
      if (!Wheel_Load_Present(m.wheel_load)) {
        Qlt_Printf(list, "%s", " ╬tkeine Belastung vorhanden\n"_cp);
        continue;
      }
      Qlt_Printf(list, "%s", "╬t╬t"_cp);
    } else if (run.I) {
      Qlt_Printf(list, "%s", "╬tLk"_cp);
      for (int k = 0; k < rows; ++k) {
        if (k > 0) Qlt_Printf(list, "%s╬t╬t╬t"_cp, P);
        Qlt_Printf(list, "╬t%d:"_cp, k + 1);
        if (run.col_x && r.dsigma_x_rd > 0.001) {
          Qlt_Printf(list, "╬t╠╬\\x╬r = %.1lf N/mm²"_cp, run.sigma(k, i));
        }
        if (run.col_tau && r.dtau_rd > 0.001) Qlt_Printf(list, "╬tÍ╬\\xz╬r = %.1lf N/mm²"_cp, run.tau(k, i));
        Qlt_Printf(list, "\n");
        if (k == 98 && rows > 100) Qlt_Printf(list, "%s╬t...\n"_cp, P);
      }
      Qlt_Printf(list, "%s╬t╬t╬t╬t"_cp, P);
    } else {
      Qlt_Printf(list, "%s", "╬t╬t"_cp);
    }
    static const char* const kFormats[4] = {"ú╠╬\\x,Ed╬r = %.1lf N/mm²"_cp, "úÍ╬\\Ed╬r = %.1lf N/mm²"_cp,
                                            "ú╠╬\\z,Ed╬r = %.1lf N/mm²"_cp, "ú╠╬\\y,Ed╬r = %.1lf N/mm²"_cp};
    const double values[4] = {r.dsigma_x_ed, r.dtau_ed, r.dsigma_z_ed, r.dsigma_y_ed};
    const bool shown[4] = {r.dsigma_x_rd > 0.001 && values[0] > 0.001, r.dtau_rd > 0.001 && values[1] > 0.001,
                           r.dsigma_z_rd > 0.001 && values[2] > 0.001, r.dsigma_y_rd > 0.001 && values[3] > 0.001};
    Column_Cells(run, kFormats, values, shown);
    Qlt_Printf(list, "\n");
    // A point of the mean-stress influence whose compression was reduced: the range of its σ_x
    // with the compressive part at 60 % (EN 1993-1-9 7.2.1(1)), not the head's σ_x,max - σ_x,min.
    if (run.I && rows > 1 && shown[0] && m.mean_stress && (r.flags & kNotchMeanStress) &&
        run.sigma_min[i] < 0.0) {
      const double low = run.sigma_min[i], high = run.sigma_max[i];
      Qlt_Printf(list, "%s╬tmit Mittelspannungseinfluss: %s = "_cp, P,
                 run.wheel_bottom ? "ú╠╬\\x╬r"_cp : "ú╠╬\\x,Ed╬r"_cp);
      if (high < 0.0) {
        Qlt_Printf(list, "0.6%s(╠╬\\x,max╬r-╠╬\\x,min╬r)"_cp, X);
      } else {
        Qlt_Printf(list, "╠╬\\x,max╬r-0.6%s╠╬\\x,min╬r"_cp, X);
      }
      Qlt_Printf(list, " = %.1lf N/mm²,  ╠╬\\x,max╬r = %.1lf N/mm²,  ╠╬\\x,min╬r = %.1lf N/mm²\n"_cp,
                 run.dsigma[i], high, low);
    }
    // A point of the weld of a welded rail takes the local stresses there, not the web's of the
    // head line: its ranges with the σ_oz,rw and τ_o,rw they take.
    if (run.I && run.wheel_top && (r.flags & kNotchWeld) && (r.flags & kNotchWheelStresses) &&
        (shown[1] || shown[2])) {
      const char* bending = "";
      if (std::fabs(run.sigma_t) > 0.001 && r.y_f > 0.1) bending = " - ╠╬\\T╬r"_cp;
      if (std::fabs(run.sigma_t) > 0.001 && r.y_f < -0.1) bending = " + ╠╬\\T╬r"_cp;
      Qlt_Printf(list, "%s╬tan der Schweißnaht der Schiene:"_cp, P);
      const char* separator = " ";
      if (shown[2]) {
        Qlt_Printf(list, "%sú╠╬\\z,Ed╬r = |╠╬\\oz,rw╬r%s| = %.1lf N/mm²"_cp, separator, bending,
                   r.dsigma_z_ed);
        separator = ",  ";
      }
      if (shown[1]) {
        const double global = r.dtau_ed - 2.0 * run.local.rail_weld.tau_o;
        Qlt_Printf(list,
                   "%súÍ╬\\Ed╬r = úÍ╬\\xz╬r + 2%sÍ╬\\o,rw╬r = %.1lf N/mm²,  úÍ╬\\xz╬r = %.1lf N/mm²"_cp,
                   separator, X, r.dtau_ed, global);
      }
      Qlt_Printf(list, "\n");
    }
    // A point under the wheels on the bottom flange takes the local stresses of one of the
    // flange's points 0, 1, 2: the head's σ_ux and σ_uy of this point, named.
    const int flange = run.flange_point[i];
    if (run.I && run.wheel_bottom && flange >= 0 && (shown[0] || shown[3])) {
      const double* b = m.bottom_flange_stresses;
      Qlt_Printf(list, "%s╬tam Unterflansch:"_cp, P);
      const char* separator = " ";
      if (shown[0]) {
        Qlt_Printf(list, "%s╠╬\\ux╬r = ╠╬\\ux,Ed╬r(%d) = %.1lf N/mm²"_cp, separator, flange, b[flange]);
        separator = ",  ";
      }
      if (shown[3])
        Qlt_Printf(list, "%s╠╬\\uy╬r = ╠╬\\uy,Ed╬r(%d) = %.1lf N/mm²"_cp, separator, flange, b[3 + flange]);
      Qlt_Printf(list, "\n");
    }
    // σ_x of a rail fastening in the top flange stands on the flange net of its holes.
    const NetFlange net = Fatigue_Net_Flange(run, r);
    if (net.applies && shown[0])
      Qlt_Printf(list,
                 "%s╬t╠╬\\x╬r im Nettoquerschnitt: A╬\\f╬r/(A╬\\f╬r-2╬/.╬rt╬\\f╬r╬/.╬rd╬\\0╬r) = %.3lf,  A╬\\f╬r = %.2lf cm²,  t╬\\f╬r = %.1lf mm,  d╬\\0╬r = %.1lf mm\n"_cp,
                 P, net.factor, net.A_f * 0.01, net.t_f, net.d_0);
  }
  Qlt_Add_Space_Before(0.3);
}

void Block_Equivalent(FatigueRun& run) {
  std::FILE* list = run.list;
  const FatigueModel& m = *run.m;
  Tabs({3, 6, 29, 31, 34, 51, 68});
  Heading(run, "Spannungsschwingbreiten infolge Ermüdung"_cp, false);
  if (run.I) {
    Qlt_Printf(list, "%s╬Sú╠╬\\x,f╬r╬S = ú╠╬\\x,Ed╬r%s╬S┼╬\\╠╬r╬S,  úÍ╬\\f╬r╬S = úÍ╬\\Ed╬r%s╬S┼╬\\Í╬r╬S"_cp, P, X, X);
    // The local components come from the wheel alone: λ_σ+.
    if (run.wheel_bottom) {
      Qlt_Printf(list, ",  ú╠╬\\y,f╬r╬S = ú╠╬\\y,Ed╬r%s╬S┼╬\\╠+╬r╬S"_cp, X);
    } else if (run.col_z) {
      Qlt_Printf(list, ",  ú╠╬\\z,f╬r╬S = ú╠╬\\z,Ed╬r%s╬S┼╬\\╠+╬r╬S"_cp, X);
    }
    Qlt_Printf(list, "\n");
  }
  bool first = true;
  for (int i = 0; i < m.notch_count; ++i) {
    const NotchRecord& r = m.notches[i];
    if (r.kind < 0 || !Any_Range(r)) continue;
    Fatigue_Point_Header(list, first, i + 1, r);
    first = false;
    if (m.combination_count <= 1 && !Wheel_Load_Present(m.wheel_load)) {
      Qlt_Printf(list, "%s", " ╬tkeine Belastung vorhanden\n"_cp);
      continue;
    }
    std::string local;
    // Every point under the wheel takes λ_τ+ and λ_σ+ for its local components.
    if ((r.flags & kNotchWheelStresses) && run.I) {
      auto add = [&local](const char* part) {
        if (!local.empty()) local += ",";
        local += part;
      };
      if (r.dtau_rd > 0.001 && r.dtau_ed > 0.001) add("Í"_cp);
      if (r.dsigma_z_rd > 0.001 && r.dsigma_z_ed > 0.001) add("╠z"_cp);
      if (r.dsigma_y_rd > 0.001 && r.dsigma_y_ed > 0.001) add("╠y"_cp);
    }
    if (!local.empty()) {
      Qlt_Printf(list, "╬t(┼╬\\%s+╬r)"_cp, local.c_str());
    } else {
      Qlt_Printf(list, "%s", "╬t╬t"_cp);
    }
    static const char* const kFormats[4] = {"ú╠╬\\x,f╬r = %.1lf N/mm²"_cp, "úÍ╬\\f╬r = %.1lf N/mm²"_cp,
                                            "ú╠╬\\z,f╬r = %.1lf N/mm²"_cp, "ú╠╬\\y,f╬r = %.1lf N/mm²"_cp};
    const double values[4] = {r.dsigma_x_f, r.dtau_f, r.dsigma_z_f, r.dsigma_y_f};
    const bool shown[4] = {r.dsigma_x_rd > 0.001 && values[0] > 0.001, r.dtau_rd > 0.001 && values[1] > 0.001,
                           r.dsigma_z_rd > 0.001 && values[2] > 0.001, r.dsigma_y_rd > 0.001 && values[3] > 0.001};
    Column_Cells(run, kFormats, values, shown);
    Qlt_Printf(list, "\n");
  }
  Qlt_Add_Space_Before(0.3);
}

void Block_Resistances(FatigueRun& run) {
  std::FILE* list = run.list;
  const FatigueModel& m = *run.m;
  const double g = m.gamma_mf;
  Tabs({3, 6, 34, 51, 68});
  Heading(run, "zul. Kerbspannungen", false);
  if (run.I) {
    Qlt_Printf(list, "%s╬Sú╠╬\\x,Rd,f╬r╬S = ú╠╬\\x,Rd╬r╬S/└╬\\Mf╬r╬S,  úÍ╬\\Rd,f╬r╬S = úÍ╬\\Rd╬r╬S/└╬\\Mf╬r╬S╬S"_cp, P);
    if (run.wheel_bottom) {
      Qlt_Printf(list, "%s", ",  ú╠╬\\y,Rd,f╬r╬S = ú╠╬\\y,Rd╬r╬S/└╬\\Mf╬r╬S"_cp);
    } else if (run.col_z) {
      Qlt_Printf(list, "%s", ",  ú╠╬\\z,Rd,f╬r╬S = ú╠╬\\z,Rd╬r╬S/└╬\\Mf╬r╬S"_cp);
    }
    Qlt_Printf(list, "\n");
  }
  bool first = true;
  for (int i = 0; i < m.notch_count; ++i) {
    const NotchRecord& r = m.notches[i];
    if (r.kind < 0) continue;
    Fatigue_Point_Header(list, first, i + 1, r);
    first = false;
    static const char* const kFormats[4] = {
        "ú╠╬\\x,Rd,f╬r = %.1lf N/mm²"_cp, "úÍ╬\\Rd,f╬r = %.1lf N/mm²"_cp,
        "ú╠╬\\z,Rd,f╬r = %.1lf N/mm²"_cp, "ú╠╬\\y,Rd,f╬r = %.1lf N/mm²"_cp};
    const double values[4] = {r.dsigma_x_rd / g, r.dtau_rd / g, r.dsigma_z_rd / g, r.dsigma_y_rd / g};
    const bool shown[4] = {r.dsigma_x_rd > 0.001, r.dtau_rd > 0.001, r.dsigma_z_rd > 0.001,
                           r.dsigma_y_rd > 0.001};
    Column_Cells(run, kFormats, values, shown);
    Qlt_Printf(list, "\n");
  }
  if (run.L >= 1) Qlt_Add_Space_Before(0.3);
}

// One verdict line of block 4: 0 σ_x, 1 τ, 2 σ_z, 3 σ_y.
void Verdict_Line(std::FILE* list, const NotchRecord& r, int which, double g) {
  static const char* const kFormats[4] = {
      "ú╠╬\\x,f╬r = %.1lf N/mm²  ╬H%s╬r  ú╠╬\\x,Rd,f╬r = %.1lf N/mm²  ╬tê  U╬\\ú╠x╬r = %.3lf  %s╬r\n"_cp,
      "úÍ╬\\f╬r = %.1lf N/mm²  ╬H%s╬r  úÍ╬\\Rd,f╬r = %.1lf N/mm²  ╬tê  U╬\\úÍ╬r = %.3lf  %s╬r\n"_cp,
      "ú╠╬\\z,f╬r = %.1lf N/mm²  ╬H%s╬r  ú╠╬\\z,Rd,f╬r = %.1lf N/mm²  ╬tê  U╬\\ú╠z╬r = %.3lf  %s╬r\n"_cp,
      "ú╠╬\\y,f╬r = %.1lf N/mm²  ╬H%s╬r  ú╠╬\\y,Rd,f╬r = %.1lf N/mm²  ╬tê  U╬\\ú╠y╬r = %.3lf  %s╬r\n"_cp};
  const double f[4] = {r.dsigma_x_f, r.dtau_f, r.dsigma_z_f, r.dsigma_y_f};
  const double rd[4] = {r.dsigma_x_rd, r.dtau_rd, r.dsigma_z_rd, r.dsigma_y_rd};
  const double u[4] = {r.u_sigma_x, r.u_tau, r.u_sigma_z, r.u_sigma_y};
  Qlt_Printf(list, kFormats[which], f[which], Sign(u[which]), rd[which] / g, u[which],
             Marker(u[which]));
}

void Verdict_Header(std::FILE* list, bool pkt, int number, const NotchRecord& r) {
  Qlt_Printf(list, "%s", P);
  if (pkt) Qlt_Printf(list, "Pkt.");
  Qlt_Printf(list, "╬t%d: "_cp, number);
  Qlt_Printf(list, "╬ty = %.1lf mm, z = %.1lf mm"_cp, r.y_f, r.z_f);
  Qlt_Printf(list, "%s", "╬t"_cp);
}

void Block_Verdicts(FatigueRun& run) {
  std::FILE* list = run.list;
  const FatigueModel& m = *run.m;
  const double g = m.gamma_mf;
  Tabs({3, 6, 29, 61});
  Heading(run, "Nachweis der Kerbspannungen", false);
  if (run.L >= 1) {
    bool first = true;
    for (int i = 0; i < m.notch_count; ++i) {
      const NotchRecord& r = m.notches[i];
      if (r.kind < 0) continue;
      const double u[4] = {r.u_sigma_x, r.u_tau, r.u_sigma_z, r.u_sigma_y};
      if (!(u[0] > 0.001 || u[1] > 0.001 || u[2] > 0.001 || u[3] > 0.001)) continue;
      Verdict_Header(list, first, i + 1, r);
      first = false;
      bool line = false;
      for (int w = 0; w < 4; ++w) {
        if (u[w] <= 0.001) continue;
        if (line) Qlt_Printf(list, "%s╬t╬t╬t"_cp, P);
        Verdict_Line(list, r, w, g);
        line = true;
      }
      if (r.u_interaction > 1e-8) {
        if (line) Qlt_Printf(list, "%s╬t╬t╬t"_cp, P);
        Qlt_Printf(list, "%s", "Interaktion U╬\\i╬r = "_cp);
        std::string terms;
        if (r.u_sigma_x > 0.001) terms += "U╬\\ú╠x╬r╬/3╬r"_cp;
        if (r.u_sigma_z > 0.001) terms += std::string(terms.empty() ? "" : "+") + "U╬\\ú╠z╬r╬/3╬r"_cp;
        if (r.u_sigma_y > 0.001) terms += std::string(terms.empty() ? "" : "+") + "U╬\\ú╠y╬r╬/3╬r"_cp;
        Qlt_Printf(list, "%s", terms.c_str());
        Qlt_Printf(list, "+U╬\\úÍ╬r╬/5╬r = %.3lf  ╬H%s╬r  1  %s╬r\n"_cp, r.u_interaction,
                   Sign(r.u_interaction), Marker(r.u_interaction));
      }
    }
    Qlt_Add_Space_Before(0.3);
    return;
  }
  // The short form: the governing point of each kind of utilisation.
  const int slots[4] = {0, 3, 1, 2};  // σ_x, τ, σ_z, σ_y
  const int lines[4] = {0, 1, 2, 3};
  for (int k = 0; k < 4; ++k) {
    const int i = m.governing[slots[k]];
    if (i < 0) continue;
    Verdict_Header(list, true, i + 1, m.notches[i]);
    Verdict_Line(list, m.notches[i], lines[k], g);
  }
  const int i = m.governing[4];
  if (i >= 0) {
    const NotchRecord& r = m.notches[i];
    Verdict_Header(list, true, i + 1, r);
    Qlt_Printf(list, "Interaktion U╬\\i╬r = %.3lf  ╬H%s╬r  1  %s╬r\n"_cp, r.u_interaction,
               Sign(r.u_interaction), Marker(r.u_interaction));
  }
}

}  // namespace

void Fatigue_Point_Header(std::FILE* list, bool pkt, int number, const NotchRecord& r) {
  Qlt_Printf(list, "%s", P);
  if (pkt) Qlt_Printf(list, "Pkt.");
  Qlt_Printf(list, "╬t%d:"_cp, number);
  Qlt_Printf(list, "╬ty╬\\f╬r = %.1lf mm, z╬\\f╬r = %.1lf mm"_cp, r.y_f, r.z_f);
}

bool Fatigue_Range_Lines(FatigueRun& run) {
  const FatigueModel& m = *run.m;
  std::FILE* list = run.list;
  const bool print = list != nullptr;
  const bool detailed = print && run.L >= 2 && (m.mean_stress || m.range_check);
  const double limit_sigma = 1.5 * run.f_y;
  const double limit_tau = 0.8660254037844388 * run.f_y;
  bool failed = false;
  bool written = false;
  if (detailed) {
    Tabs({3, 6, 29});
    Qlt_Printf(list, "%s", P);
    if (m.mean_stress) Qlt_Printf(list, "Mittelspannungseinfluss");
    if (m.mean_stress && m.range_check) Qlt_Printf(list, " / ");
    if (m.range_check) Qlt_Printf(list, "Kontrolle der Spannungsschwingbreiten");
    Qlt_Printf(list, ":\n");
    written = true;
  }
  for (int i = 0; i < m.notch_count; ++i) {
    const NotchRecord& r = m.notches[i];
    if (r.kind < 0) continue;
    bool begun = false;
    if (detailed && m.mean_stress) {
      Fatigue_Point_Header(list, true, i + 1, r);
      Qlt_Printf(list, " ");
      if (r.flags & kNotchMeanStress) {
        const double lo = run.sigma_min[i], hi = run.sigma_max[i];
        Qlt_Printf(list, "╬tmin ╠╬\\x,Ed╬r = %.1lf N/mm² %s 0, max ╠╬\\x,Ed╬r = %.1lf N/mm² %s 0"_cp, lo,
                   lo < -0.001 ? "<" : lo > 0.001 ? ">" : "=", hi,
                   hi < -0.001 ? "<" : hi > 0.001 ? ">" : "=");
        Qlt_Printf(list, "%s", lo < -0.001 ? "  ê  ok"_cp : "  ê  kein Einfluss"_cp);
      } else {
        Qlt_Printf(list, "%s", "╬tnicht relevant"_cp);
      }
      Qlt_Printf(list, "\n");
      begun = true;
    }
    if (!m.range_check) continue;
    auto line = [&](bool fails, const char* format, double range, double limit) {
      if (!print || !(fails || (run.L >= 2 && range > 0.001))) return;
      if (begun) {
        Qlt_Printf(list, "%s╬t╬t╬t"_cp, P);
      } else {
        Fatigue_Point_Header(list, true, i + 1, r);
      }
      Qlt_Printf(list, format, range, fails ? ">" : "\xF3", X, limit,
                 fails ? Mark_Exclaim_Red() : Mark_Ok());
      begun = true;
      written = true;
    };
    // The ranges before the local stresses of the wheel: where the point takes one, the range
    // is not the Δσ_x,Ed or Δτ_Ed of the result blocks but the Δσ_x or Δτ_xz they add it to.
    const bool local_x = std::fabs(m.local_stresses[100 + i]) > 0.0;
    const bool local_tau = std::fabs(m.local_stresses[50 + i]) > 0.0;
    if (r.dsigma_x_rd > 0.001) {
      const bool fails = run.dsigma[i] > limit_sigma + 0.1;
      failed |= fails;
      line(fails,
           local_x ? "╬tú╠╬\\x╬r = %.1lf N/mm² %s 1.5%sf╬\\y╬r = %.1lf N/mm²  %s\n"_cp
                   : "╬tú╠╬\\x,Ed╬r = %.1lf N/mm² %s 1.5%sf╬\\y╬r = %.1lf N/mm²  %s\n"_cp,
           run.dsigma[i], limit_sigma);
    }
    if (r.dtau_rd > 0.001) {
      const bool fails = run.dtau[i] > limit_tau + 0.1;
      failed |= fails;
      line(fails,
           local_tau ? "╬túÍ╬\\xz╬r = %.1lf N/mm² %s 1.5%sf╬\\y╬r/3╬/0.5╬r = %.1lf N/mm²  %s\n"_cp
                     : "╬túÍ╬\\Ed╬r = %.1lf N/mm² %s 1.5%sf╬\\y╬r/3╬/0.5╬r = %.1lf N/mm²  %s\n"_cp,
           run.dtau[i], limit_tau);
    }
  }
  if (written && run.L >= 1) Qlt_Add_Space_Before(0.3);
  return failed;
}

void Fatigue_Result_Blocks(FatigueRun& run) {
  if (run.list == nullptr) return;
  const bool block_one = Block_One_Written(run);
  if (run.L >= 1 && block_one) {
    Block_Ranges(run);
    Block_Equivalent(run);
    if (run.I || run.L >= 2) Block_Resistances(run);
  }
  Block_Verdicts(run);
}
