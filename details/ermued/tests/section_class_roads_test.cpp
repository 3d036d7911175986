// The class of a compression part and the effective section of a class-4 girder on every road
// that forms them: the section classes of the steel sections (Classify_Section, which the
// load-introduction checks take), the plate-buckling classes (Calc_Plate_Part_Class,
// Print_Section_Class) with the effective cross-section of EN 1993-1-5 4.3, and the interaction of
// the load-introduction check with its web-root class check. Each is compared with EN 1993-1-1
// Table 5.2 and 5.5.2(9) and EN 1993-1-5 4.3, 4.4 written out below from the standard's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "details/beulen/effective_area/effective_area_method.h"
#include "details/beulen/library/plate_class.h"
#include "details/beulen/panel/buckling_panel.h"
#include "details/ermued/tests/load_intro_position.h"
#include "sections/section_classes.h"

namespace {

using crane_runway_test::Contains;
using crane_runway_test::Position;
using crane_runway_test::Row;
using sections_test::Test_Profile;
using sections_test::Welded;

// ---------------------------------------------------------------------------------------------
// The standard, as its text has it (S235 and S355, E = 210000 N/mm², ν = 0.3, γ_M0 = 1).
namespace standard {

constexpr double kPi = 3.14159265358979323846;
constexpr double kE = 210000.0;

double Epsilon(double f_y) { return std::sqrt(235.0 / f_y); }

struct Limits {
  double c1, c2, c3;  // of c/t/ε
};

// EN 1993-1-1 Table 5.2 sheet 1, internal compression parts: α of the plastic, ψ of the elastic
// stress distribution.
Limits Internal(double alpha, double psi) {
  Limits l;
  if (alpha > 0.5) {
    l.c1 = 396.0 / (13.0 * alpha - 1.0);
    l.c2 = 456.0 / (13.0 * alpha - 1.0);
  } else {
    l.c1 = alpha > 0.0 ? 36.0 / alpha : HUGE_VAL;
    l.c2 = alpha > 0.0 ? 41.5 / alpha : HUGE_VAL;
  }
  l.c3 = psi > -1.0 ? 42.0 / (0.67 + 0.33 * psi) : 62.0 * (1.0 - psi) * std::sqrt(-psi);
  return l;
}

// EN 1993-1-5 Table 4.2: k_σ of an outstand, the upper part with the maximum compression at the
// free edge (1 ≥ ψ ≥ −3), the lower part with it at the supported edge.
double K_Outstand(double psi, bool tip_in_tension) {
  if (!tip_in_tension) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
  if (psi >= 1.0) return 0.43;
  if (psi > 0.0) return 0.578 / (psi + 0.34);
  if (psi > -1.0) return 1.7 - 5.0 * psi + 17.1 * psi * psi;
  return 23.8;
}

// EN 1993-1-1 Table 5.2 sheet 2, outstand flanges: 9ε/α, 10ε/α with the tip in compression,
// 9ε/(α√α), 10ε/(α√α) with the tip in tension; 14ε in compression, 21ε·√k_σ under a gradient.
Limits Outstand(double alpha, double psi, bool tip_in_tension) {
  Limits l;
  const double root = tip_in_tension ? alpha * std::sqrt(alpha) : alpha;
  l.c1 = root > 0.0 ? 9.0 / root : HUGE_VAL;
  l.c2 = root > 0.0 ? 10.0 / root : HUGE_VAL;
  l.c3 = psi >= 1.0 ? 14.0 : 21.0 * std::sqrt(K_Outstand(psi, tip_in_tension));
  return l;
}

// EN 1993-1-1 5.5.2(9): the class-3 limit with ε increased by √(f_y/(γ_M0·σ_com,Ed)).
double Relief(double f_y, double sigma_com) {
  return sigma_com > 0.0 && f_y / sigma_com > 1.0 ? std::sqrt(f_y / sigma_com) : 1.0;
}

// "c/t ≤ limit": the lowest class whose limit the ratio keeps.
int Class_Of(double c_t_eps, const Limits& l, double relief) {
  if (c_t_eps <= l.c1) return 1;
  if (c_t_eps <= l.c2) return 2;
  return c_t_eps <= l.c3 * relief ? 3 : 4;
}

// EN 1993-1-5 Table 4.1: k_σ of an internal part.
double K_Internal(double psi) {
  if (psi >= 1.0) return 4.0;
  if (psi > 0.0) return 8.2 / (1.05 + psi);
  if (psi > -1.0) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
  if (psi == -1.0) return 23.9;
  return 5.98 * (1.0 - psi) * (1.0 - psi);
}

// EN 1993-1-5 4.4(2) with A.1(2): λ_p = (f_y/σ_cr)^½, σ_cr = k_σ·π²E/(12(1 − ν²))·(t/b)².
double Slenderness(double f_y, double b, double t, double k_sigma) {
  const double sigma_E = kPi * kPi * kE / (12.0 * (1.0 - 0.09)) * (t / b) * (t / b);
  return std::sqrt(f_y / (k_sigma * sigma_E));
}

// EN 1993-1-5 4.4(2): ρ of an internal part.
double Rho_Internal(double lambda, double psi) {
  if (lambda <= 0.5 + std::sqrt(0.085 - 0.055 * psi)) return 1.0;
  return std::min(1.0, (lambda - 0.055 * (3.0 + psi)) / (lambda * lambda));
}

// A welded doubly symmetric I of S235 (web h_w × t_w, flanges b × t_f, no welds) or a welded box
// (two webs h_w × t_w, flanges b × t_f between and over them).
struct Girder {
  bool box;
  double h_w, t_w, b, t_f, f_y;
  double h() const { return h_w + 2.0 * t_f; }
  double webs() const { return box ? 2.0 : 1.0; }
  double A() const { return 2.0 * b * t_f + webs() * h_w * t_w; }
  double I() const {
    const double d = (h_w + t_f) / 2.0;
    return webs() * t_w * h_w * h_w * h_w / 12.0 + 2.0 * (b * t_f * t_f * t_f / 12.0 + b * t_f * d * d);
  }
  // The width c of the flanges' compression parts: the outstand of an I, the width between the
  // webs of a box.
  double c_flange() const { return box ? b - 2.0 * t_w : (b - t_w) / 2.0; }
};

// The standard's answer for a girder under N (compression positive) and M (its magnitude, the
// top in compression).
struct Answer {
  int cls = 0;             // of the section
  int web = 0, flange = 0;  // of the web and of the compressed flange
  double A_eff = 0.0;      // EN 1993-1-5 4.3(3), under uniform compression
  double W_eff = 0.0;      // EN 1993-1-1 6.2.5(2): I_eff over the larger extreme-fibre distance
};

Answer Solve(const Girder& g, double N, double M) {
  Answer a;
  const double eps = Epsilon(g.f_y);
  const double A = g.A(), I = g.I();
  // Elastic stresses: the web's edges and the compressed flange's mid-plane.
  const double s_N = N / A, s_web = M / I * g.h_w / 2.0;
  const double s_1 = s_N + s_web, s_2 = s_N - s_web;
  const double s_f = s_N + M / I * (g.h_w + g.t_f) / 2.0;
  const double psi = s_2 / s_1;
  // Plastic: the compressed area less the area in tension is N/f_y; the top flange first, then
  // the web from the top.
  // Without a moment the part is uniformly compressed in the plastic distribution as well.
  const double A_c = (A + N / g.f_y) / 2.0;
  const double alpha =
      M == 0.0 ? 1.0 : std::clamp((A_c - g.b * g.t_f) / (g.webs() * g.t_w) / g.h_w, 0.0, 1.0);
  a.web = Class_Of(g.h_w / g.t_w / eps, Internal(alpha, psi), Relief(g.f_y, s_1));
  const Limits flange = g.box ? Internal(1.0, 1.0) : Outstand(1.0, 1.0, false);
  a.flange = Class_Of(g.c_flange() / g.t_f / eps, flange, Relief(g.f_y, s_f));
  // The lower flange is compressed too where N outweighs M there.
  const double s_lower = s_N - M / I * (g.h_w + g.t_f) / 2.0;
  const int lower = s_lower > 0.0
                        ? Class_Of(g.c_flange() / g.t_f / eps, flange, Relief(g.f_y, s_lower))
                        : 1;
  a.cls = std::max({a.web, a.flange, lower});
  if (a.cls < 4) {
    a.A_eff = A;
    a.W_eff = I / (g.h() / 2.0);
    return a;
  }
  // The reductions of the parts of class 4 (under N and M at once), each under the stresses of
  // its pass (EN 1993-1-5 4.3(3), (4)): uniform compression for A_eff, bending alone for W_eff.
  const double k_flange = g.box ? 4.0 : 0.43;
  auto rho_flange = [&](int cls) {
    if (cls < 4) return 1.0;
    const double lambda = Slenderness(g.f_y, g.c_flange(), g.t_f, k_flange);
    if (g.box) return Rho_Internal(lambda, 1.0);
    return lambda <= 0.748 ? 1.0 : std::min(1.0, (lambda - 0.188) / (lambda * lambda));
  };
  const double rho_web_N =
      a.web < 4 ? 1.0 : Rho_Internal(Slenderness(g.f_y, g.h_w, g.t_w, 4.0), 1.0);
  const double lost_flange = g.box ? 1.0 : 2.0;  // zones in one flange: the box's middle, two outstands
  a.A_eff = A - g.webs() * (1.0 - rho_web_N) * g.h_w * g.t_w -
            lost_flange * (1.0 - rho_flange(a.flange)) * g.c_flange() * g.t_f -
            lost_flange * (1.0 - rho_flange(lower)) * g.c_flange() * g.t_f;
  // W_eff under M alone: the compressed flange, then the web under ψ = −1 about the gross centroid
  // of the reduced flange (EN 1993-1-5 4.4(2): the effective flange, the gross web).
  struct Hole {
    double area, z, own;  // z from the top
  };
  std::vector<Hole> holes;
  const double lost_f = (1.0 - rho_flange(a.flange)) * g.c_flange() * g.t_f * lost_flange;
  if (lost_f > 0.0) holes.push_back({lost_f, g.t_f / 2.0, 0.0});
  if (a.web == 4) {
    double A_1 = A, S_1 = A * g.h() / 2.0;
    for (const Hole& h : holes) {
      A_1 -= h.area;
      S_1 -= h.area * h.z;
    }
    const double z_1 = S_1 / A_1;  // the neutral axis of the effective flange and the gross web
    const double b_c = z_1 - g.t_f;
    const double psi_M = -(g.h() - g.t_f - z_1) / b_c;
    const double rho = Rho_Internal(Slenderness(g.f_y, g.h_w, g.t_w, K_Internal(psi_M)), psi_M);
    const double b_eff = rho * b_c;
    const double gap = b_c - b_eff;
    if (gap > 0.0) {
      const double top = g.t_f + 0.4 * b_eff;
      holes.push_back({g.webs() * gap * g.t_w, top + gap / 2.0,
                       g.webs() * g.t_w * gap * gap * gap / 12.0});
    }
  }
  double A_e = A, S_e = A * g.h() / 2.0;
  for (const Hole& h : holes) {
    A_e -= h.area;
    S_e -= h.area * h.z;
  }
  const double z_e = S_e / A_e;
  double I_e = I + A * (z_e - g.h() / 2.0) * (z_e - g.h() / 2.0);
  for (const Hole& h : holes) I_e -= h.own + h.area * (h.z - z_e) * (h.z - z_e);
  a.W_eff = I_e / std::max(z_e, g.h() - z_e);
  return a;
}

}  // namespace standard

// ---------------------------------------------------------------------------------------------
// The roads.

ProfileRecord Profile_Of(const standard::Girder& g) {
  ProfileRecord p = Welded(Test_Profile(g.box ? kBoxGirder : kIProfile, g.h(), g.t_w, g.b, g.t_f,
                                        g.b, g.t_f),
                           0, 0);
  p.material.f_y = g.f_y;
  Check_Profile(&p, nullptr, 0, nullptr);
  return p;
}

// The effective cross-section of the buckling road under N (compression positive) and M (the
// top in compression), A_eff under N and W_eff under M separately, with the relief.
struct Formed {
  bool ok = false;
  int cls = 0;
  double A_eff = 0.0, W_eff = 0.0;
};
Formed Effective_Of(const standard::Girder& g, double N, double M) {
  auto panel = std::make_unique<BucklingPanel>();
  Init_Buckling_Panel(panel.get());
  panel->girder = Profile_Of(g);
  panel->a = 3.0 * g.h_w;
  panel->N = N;
  panel->M = -M;
  panel->gamma_M0 = 1.0;
  panel->gamma_M1 = 1.1;
  panel->iteration_limit = 10;
  panel->separate_effective_values = 1;
  EffectiveCrossSection e;
  Formed f;
  f.ok = Calc_Effective_Cross_Section(panel.get(), &e) == 0;
  f.cls = e.section_class;
  f.A_eff = e.A_eff;
  const double far = std::max(e.z_s_eff, g.h() - e.z_s_eff);
  f.W_eff = far > 0.0 ? e.I_eff / far : 0.0;
  return f;
}

// The number after the first `label` behind `from` in the text, or NAN.
double Number_After(const std::string& text, const std::string& label, std::size_t from) {
  const std::size_t at = from == std::string::npos ? from : text.find(label, from);
  if (at == std::string::npos) return NAN;
  return std::strtod(text.c_str() + at + label.size(), nullptr);
}

// The load-introduction check of the girder under N_Ed = −N and M_y,Ed = M with a small wheel
// load for its interaction: the class its interaction found, A and W of its section, and whether
// the web-root check of the combination said the section is in danger of buckling.
struct Interaction {
  bool effective = false;
  double A = 0.0, W = 0.0;
  bool web_root_class_4 = false;
};
Interaction Load_Introduction_Of(const standard::Girder& g, double N, double M) {
  Position pos(Profile_Of(g));
  pos.li().check_uls = pos.li().check_transverse = 1;
  pos.loads().F_z_Ed_uls = 10e3;
  pos.loads().s_s = 100;
  pos.Set_Rows({Row(0, 0, 0)}, {Row(-N, M, 0)});
  const std::string text = pos.Run(1);
  Interaction r;
  r.effective = Contains(text, "Querschnittsklasse 4, wirksamer Querschnitt"_cp);
  const std::size_t eta = text.find("┴╬\\N,M╬r = "_cp);
  if (r.effective) {
    r.A = Number_After(text, "A╬\\eff╬r = "_cp, eta) * 100.0;
    r.W = Number_After(text, "h-z╬\\s,eff╬r) = "_cp, eta) * 1000.0;
  } else {
    r.A = Number_After(text, "A = "_cp, eta) * 100.0;
    r.W = Number_After(text, "h-z╬\\s╬r) = "_cp, eta) * 1000.0;
  }
  // The web-root check prints its verdict right below the combination's heading.
  const std::size_t row = text.find("╬uLk 1╬r: "_cp);
  const std::size_t next = row == std::string::npos ? row : text.find('\n', row);
  const std::string verdict = " Querschnitt beulgefährdet"_cp;
  r.web_root_class_4 =
      next != std::string::npos && text.compare(next + 1, verdict.size(), verdict) == 0;
  return r;
}

// ---------------------------------------------------------------------------------------------

// Plates (internal parts, outstands with the tip in compression and in tension) over α, ψ and
// c/t just below and just above each limit of Table 5.2, with and without the relief, through
// the section road and the buckling road.
TEST(ClassRoads, PlatesOverAlphaPsiAndEveryClassBoundary) {
  MaterialRecord steel;
  Init_Material(&steel);
  steel.f_y = 235.0;
  int section_road = 0, buckling_road = 0;
  for (const int kind : {0, 1, 2}) {  // internal, outstand tip in compression, tip in tension
    for (const double alpha : {1.0, 0.8, 0.6, 0.5, 0.4, 0.3}) {
      for (const double psi : {1.0, 0.5, 0.0, -0.5, -1.0, -2.0, -3.0}) {
        if (kind > 0 && psi >= 1.0 && alpha < 1.0) continue;  // uniform: α is 1
        for (const double sigma : {0.0, 100.0}) {
          const bool tension = kind == 2;
          const standard::Limits l =
              kind == 0 ? standard::Internal(alpha, psi) : standard::Outstand(alpha, psi, tension);
          const double relief = standard::Relief(235.0, sigma);
          for (const double limit : {l.c1, l.c2, l.c3 * relief}) {
            for (const double step : {0.999, 1.001}) {
              const double c_t = limit * step;
              const int expected = standard::Class_Of(c_t, l, relief);
              SCOPED_TRACE("kind " + std::to_string(kind) + ", α " + std::to_string(alpha) +
                           ", ψ " + std::to_string(psi) + ", σ " + std::to_string(sigma) +
                           ", c/t " + std::to_string(c_t));
              // The elastic share from the more compressed edge, ψ = 1 − 1/α.
              const bool uniform = psi >= 1.0;
              const double share = uniform ? 1.0 : 1.0 / (1.0 - psi);
              // Section road: a negative α marks the supported edge of an outstand as the more
              // compressed one.
              const double section_alpha = uniform ? kUniformCompression : tension ? -share : share;
              EXPECT_EQ(Check_Part_Slenderness(&steel, kind == 0 ? kInternalPart : kOutstandPart,
                                               0, c_t, section_alpha, alpha, sigma, 1.0, 0,
                                               nullptr, nullptr, 0, nullptr),
                        expected)
                  << "section road";
              ++section_road;
              // Buckling road: an outstand's first edge is the supported one; the reversed flag
              // marks its tip as the more compressed edge.
              const int reversed = kind == 1 && !uniform ? 1 : 0;
              const double first = uniform ? kFullyCompressed : reversed ? 1.0 - share : share;
              EXPECT_EQ(Calc_Plate_Part_Class(reversed, kind == 0 ? kPlateInternal : kPlateOutstand,
                                              nullptr, c_t, 235.0, 210000.0, first, alpha, sigma,
                                              1.0, 0, ""),
                        expected)
                  << "buckling road";
              ++buckling_road;
            }
          }
        }
      }
    }
  }
  std::printf("plates: %d on the section road, %d on the buckling road\n", section_road,
              buckling_road);
  EXPECT_GT(section_road, 0);
  EXPECT_GT(buckling_road, 0);
}

// I girders under pairs of N and M whose web is of class 3 under each force alone and of class 4
// under both (and pairs on either side of that), and box girders whose flanges between the webs
// cross 42ε under N, through the section road, the buckling road with its effective section and
// the load-introduction check with its web-root class check: every road gives the standard's
// class, A_eff and W_eff.
TEST(ClassRoads, GirdersUnderNAndMOnEveryRoad) {
  int section_road = 0, buckling_road = 0, effective_road = 0, load_introduction = 0;
  int crossing = 0, others = 0;
  auto check = [&](const standard::Girder& g, double N, double M, bool on_load_introduction) {
    const standard::Answer expected = standard::Solve(g, N, M);
    SCOPED_TRACE(std::string(g.box ? "box" : "I") + " t_w " + std::to_string(g.t_w) + ", t_f " +
                 std::to_string(g.t_f) + ", N " + std::to_string(N * 1e-3) + " kN, M " +
                 std::to_string(M * 1e-6) + " kNm: class " + std::to_string(expected.cls));
    const ProfileRecord p = Profile_Of(g);
    // The section road (compression and moments compressing the bottom positive).
    EXPECT_EQ(Classify_Section(&p, N, -M, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr,
                               nullptr, 0, nullptr),
              expected.cls)
        << "section road";
    ++section_road;
    // The buckling road: the printed class and the effective section.
    int top = 0, bottom = 0, web = 0;
    EXPECT_EQ(Print_Section_Class(&p, N, -M, 0, 0, 1.0, &top, &bottom, &web, nullptr, 0, ""),
              expected.cls)
        << "buckling road";
    EXPECT_EQ(web, expected.web) << "buckling road, web";
    EXPECT_EQ(top, expected.flange) << "buckling road, flange";
    ++buckling_road;
    const Formed f = Effective_Of(g, N, M);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.cls >= 4, expected.cls >= 4) << "effective section";
    if (expected.cls >= 4) {
      EXPECT_NEAR(f.A_eff, expected.A_eff, 2e-4 * expected.A_eff) << "effective section, A_eff";
      if (M > 0.0) {  // W_eff is formed under a moment
        EXPECT_NEAR(f.W_eff, expected.W_eff, 2e-4 * expected.W_eff) << "effective section, W_eff";
      }
    }
    ++effective_road;
    if (!on_load_introduction) return;
    // The load-introduction check: the class of its interaction and of its web-root check.
    const Interaction r = Load_Introduction_Of(g, N, M);
    EXPECT_EQ(r.effective, expected.cls >= 4) << "load introduction";
    EXPECT_EQ(r.web_root_class_4, expected.cls >= 4) << "load introduction, web root";
    EXPECT_NEAR(r.A, expected.A_eff, 2e-4 * expected.A_eff + 0.5) << "load introduction, A";
    EXPECT_NEAR(r.W, expected.W_eff, 2e-4 * expected.W_eff + 50.0) << "load introduction, W";
    // A class-4 moment resistance is never above the gross elastic one.
    EXPECT_LE(r.W, g.I() / (g.h() / 2.0) + 50.0);
    ++load_introduction;
  };
  // Welded I h_w 960, flanges 300 × 20 (c/t 7.35 to 7.43: class 1), S235.
  for (const double t_w : {6.0, 7.0, 8.0, 9.0}) {
    const standard::Girder g{false, 960.0, t_w, 300.0, 20.0, 235.0};
    for (double N = 100e3; N <= 1500e3; N += 200e3) {
      for (double M = 200e6; M <= 1600e6; M += 200e6) {
        const standard::Answer both = standard::Solve(g, N, M);
        const standard::Answer axial = standard::Solve(g, N, 0.0);
        const standard::Answer bending = standard::Solve(g, 0.0, M);
        // Within the elastic range of the gross section.
        if (N / g.A() + M / g.I() * g.h() / 2.0 > 235.0) continue;
        const bool crosses = both.cls == 4 && axial.cls <= 3 && bending.cls <= 3;
        if (crosses) ++crossing;
        // Every crossing pair, and every third of the others.
        if (crosses || others++ % 3 == 0) check(g, N, M, true);
      }
    }
  }
  // Welded boxes h_w 960, webs 25 (class 3 at most), flanges 1000 × t_f between the webs (c =
  // 950, internal parts): under N the flange's c/t crosses 42ε·√(f_y/σ).
  for (const double t_f : {20.0, 24.0, 26.0, 28.0}) {
    const standard::Girder g{true, 960.0, 25.0, 1000.0, t_f, 235.0};
    for (const double N : {8000e3, 14000e3, 20000e3})
      for (const double M : {0.0, 400e6}) check(g, N, M, false);
  }
  std::printf("girders: %d on the section road, %d on the buckling road, %d effective sections, "
              "%d load introductions, %d pairs of class 3 under each force and class 4 under "
              "both\n",
              section_road, buckling_road, effective_road, load_introduction, crossing);
  EXPECT_GT(section_road, 0);
  EXPECT_GT(buckling_road, 0);
  EXPECT_GT(effective_road, 0);
  EXPECT_GT(load_introduction, 0);
  EXPECT_GT(crossing, 0);
}

// The welded I 1000 × 6 with flanges 300 × 20 of S235 (no welds) under N_Ed = −300 kN and
// M_y,Ed = 800 kNm, in the interaction of the load-introduction check. A = 2·6000 + 960·6 =
// 17760 mm², I_y = 6·960³/12 + 2·(300·20³/12 + 6000·490²) = 3323.968·10⁶ mm⁴.
//   Class (EN 1993-1-1 Table 5.2, 5.5.2(9)) under both forces at once: σ_1 = 300000/17760 +
//   800·10⁶·480/I_y = 16.89 + 115.52 = 132.41, σ_2 = −98.63, ψ = −0.745; class-3 limit
//   42/(0.67 + 0.33ψ) = 99.02, relieved by √(235/132.41) = 1.3322: 131.91 < c/t = 960/6 = 160:
//   class 4. (Under M alone the relief would be √(235/115.52) and the limit 124·1.4263 = 176.9.)
//   A_eff under uniform compression (EN 1993-1-5 4.3(3), 4.4): σ_E = π²E/(12(1 − ν²))·(6/960)²
//   = 7.4142, k_σ = 4, λ_p = (235/29.657)^½ = 2.8149, ρ = (λ_p − 0.055·4)/λ_p² = 0.32748,
//   A_eff = 12000 + 0.32748·5760 = 13886.3 mm², e_N = 0.
//   W_eff under bending alone (4.3(4)): ψ = −1, k_σ = 23.9, λ_p = 1.15160, ρ = (λ_p − 0.11)/λ_p²
//   = 0.78540; b_c = 480, b_eff = 376.99, the zone 103.01 mm from 20 + 0.4·376.99 = 170.80 mm
//   below the top; A = 17141.9 mm², z_s,eff = 510.01 mm, I_eff = 3274.04·10⁶ mm⁴, W_eff =
//   I_eff/max(510.01, 489.99) = 6419.5 cm³ (EN 1993-1-1 6.2.5(2)).
//   η_N,M = 300/(13886.3·0.235) + 800/(6419.5·0.235) = 0.0919 + 0.5303 = 0.622.
// Taken pass by pass, the relief under M alone would keep the web whole: W = 6783.61 cm³ at the
// compressed flange's mid-plane, η_N,M = 0.594.
TEST(ClassRoads, TheReliefTakesTheStressOfAllTheForcesAtOnce) {
  const ProfileRecord girder = Welded(Test_Profile(kIProfile, 1000, 6, 300, 20, 300, 20), 0, 0);
  Position pos(girder);
  pos.li().check_uls = pos.li().check_transverse = 1;
  pos.loads().F_z_Ed_uls = 100e3;
  pos.loads().s_s = 100;
  pos.Set_Rows({Row(0, 0, 0)}, {Row(-300e3, 800e6, 100e3)});
  const std::string text = pos.Run(1);
  EXPECT_TRUE(Contains(text, "┴╬\\N,M╬r = |N╬\\Ed╬r|/N╬\\Rd╬r + |M╬\\y,Ed╬r - N╬\\Ed╬r╬/.╬re╬\\N╬r|/M╬\\Rd╬r = 0.622"_cp))
      << Cp850_To_Utf8(text);
  EXPECT_NEAR(Number_After(text, "A╬\\eff╬r = "_cp, 0), 138.863, 0.01);
  EXPECT_NEAR(Number_After(text, "h-z╬\\s,eff╬r) = "_cp, 0), 6419.5, 0.5);
  // The web-root check of the same combination finds the same class 4.
  EXPECT_TRUE(Contains(text, "800.0 kNm, V╬\\z,Ed╬r = 100.0 kN\n Querschnitt beulgefährdet"_cp))
      << Cp850_To_Utf8(text);

  // As a crane runway under N_Ed = −1000 kN, M_y,Ed = 900 kNm and the wheel F_z,Ed = 111.2 kN on
  // s_s = 100 mm (the runway has no web-root class check).
  //   Class: σ_1 = 56.31 + 129.96 = 186.27, σ_2 = −73.66, ψ = −0.3954, limit 42/(0.67 − 0.1305)
  //   = 77.85·√(235/186.27) = 87.45 < 160: class 4; A_eff and W_eff as above.
  //   η_N,M = 1000/3263.3 + 900/1508.6 = 0.3064 + 0.5966 = 0.903 (pass by pass: W = 6783.61,
  //   0.871).
  //   η_2 (EN 1993-1-5 6): no transverse stiffeners, a = 100·h_w: k_F = 6 + 2·(1/100)² = 6.0002,
  //   F_cr = 0.9·k_F·E·t_w³/h_w = 255.15 kN; m_1 = 300/6 = 50, m_2 = 0.02·(960/20)² = 46.08,
  //   ℓ_y = 100 + 2·20·(1 + (m_1 + m_2)^½) = 532.1 mm, F_y = ℓ_y·t_w·f_y = 750.2 kN, λ_F = 1.7147,
  //   χ_F = 0.5/λ_F = 0.2916, F_Rd = 235·0.2916·532.1·6/1.1 = 198.9 kN, η_2 = 111.2/198.9 = 0.559.
  //   U = (η_2 + 0.8·η_1)/1.4 = (0.559 + 0.8·0.903)/1.4 = 0.915 (pass by pass: 0.897).
  Position runway(girder);
  runway.Crane_Runway();
  runway.li().check_uls = runway.li().check_transverse = 1;
  runway.loads().F_z_Ed_uls = 111.2e3;
  runway.loads().s_s = 100;
  runway.Set_Rows({Row(0, 0, 0)}, {Row(-1000e3, 900e6, 100e3)});
  const std::string list = runway.Run(1);
  EXPECT_TRUE(Contains(list, "|M╬\\y,Ed╬r - N╬\\Ed╬r╬/.╬re╬\\N╬r|/M╬\\Rd╬r = 0.903"_cp))
      << Cp850_To_Utf8(list);
  EXPECT_NEAR(runway.li().u_patch, 0.559, 0.0005);
  EXPECT_NEAR(runway.li().u_interaction, (runway.li().u_patch + 0.8 * 0.90303) / 1.4, 0.0005);
  EXPECT_GE(runway.li().max_u, 0.915 - 0.0005);
  EXPECT_FALSE(Contains(list, "Querschnitt beulgefährdet"_cp)) << Cp850_To_Utf8(list);
}

// One class in one list: the welded I 600 × 10 with flanges 250 × 20 of S235 under N_Ed alone.
// A = 10000 + 5600 = 15600 mm², web c/t = 56.
//   N_Ed = −2000 kN: σ = 128.21, 42·√(235/128.21) = 56.86 ≥ 56: class 3 (EN 1993-1-1 5.5.2(9));
//   the web-root check does not object, and the interaction takes the gross section, N_Rd =
//   15600·0.235 = 3666.0 kN.
//   N_Ed = −2300 kN: σ = 147.44, 42·√(235/147.44) = 53.02 < 56: class 4 on both; A_eff (EN
//   1993-1-5 4.4): σ_E = 189805·(10/560)² = 60.525, λ_p = (235/242.10)^½ = 0.98523, ρ =
//   (λ_p − 0.22)/λ_p² = 0.78834, A_eff = 10000 + 0.78834·5600 = 14414.7 mm².
TEST(ClassRoads, TheListPrintsTheClassItsSectionIsFormedWith) {
  const ProfileRecord girder = Welded(Test_Profile(kIProfile, 600, 10, 250, 20, 250, 20), 0, 0);
  Position pos(girder);
  pos.li().check_uls = pos.li().check_transverse = 1;
  pos.loads().F_z_Ed_uls = 100e3;
  pos.loads().s_s = 100;
  pos.Set_Rows({Row(0, 0, 0)}, {Row(-2000e3, 0, 0)});
  const std::string class_3 = pos.Run(1);
  EXPECT_FALSE(Contains(class_3, "Querschnitt beulgefährdet"_cp)) << Cp850_To_Utf8(class_3);
  EXPECT_FALSE(Contains(class_3, "Querschnittsklasse 4"_cp)) << Cp850_To_Utf8(class_3);
  EXPECT_TRUE(Contains(class_3, "N╬\\Rd╬r = A╬/.╬rf╬\\y╬r/└╬\\M0╬r = 3666.0 kN"_cp))
      << Cp850_To_Utf8(class_3);

  pos.Set_Rows({Row(0, 0, 0)}, {Row(-2300e3, 0, 0)});
  const std::string class_4 = pos.Run(1);
  EXPECT_TRUE(Contains(class_4, "N╬\\Ed╬r = -2300.0 kN\n Querschnitt beulgefährdet"_cp))
      << Cp850_To_Utf8(class_4);
  EXPECT_TRUE(Contains(class_4, "Querschnittsklasse 4, wirksamer Querschnitt:  A╬\\eff╬r = 144.15 cm²"_cp))
      << Cp850_To_Utf8(class_4);
}

}  // namespace
