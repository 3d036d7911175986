/*
 * Turns the design forces of a welded connection into forces per length on the weld throat, then
 * into throat stresses or one resultant force. How much of each force a weld carries depends on
 * its kind, its sides and the eccentricity flag, and this choice steers both the calculation and
 * its printed derivation. All results go into the connection record. With internal forces as
 * input, the stress and the resultant calculation each run the force calculation themselves, so
 * neither needs the other called first. A return of 1 means that a needed length, thickness or
 * throat is missing.
 */
#include "connections/weld_throat_forces.h"

#include <cmath>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/print/list_output.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/weld_throat.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// How the forces of the attached part reach one weld.
enum class Share {
  kFullButt,    // a fully penetrated butt weld takes everything
  kShearOnly,   // slot and plug welds: shear only
  kBothFaces,   // welds on both faces, each takes half
  kOneOfTwo,    // a two-sided weld of which one side is checked
  kOneFace,     // a weld on one face, loaded eccentrically
};

// The order of the tests matters: the weld kind decides before the side, so a fully penetrated
// butt weld takes everything whatever its side. The eccentricity flag counts only for a weld on
// one side.
Share Share_Of(const WeldConnection& c) {
  const Weld& w = c.weld;
  if (w.kind == kWeldButt && w.full_penetration) return Share::kFullButt;
  if (w.kind == kWeldSlot || w.kind == kWeldPlug) return Share::kShearOnly;
  if (c.side == kWeldBothSides) return Share::kBothFaces;
  return c.flags & kWeldEccentricity ? Share::kOneFace : Share::kOneOfTwo;
}

bool Is_Shear_Only(const WeldConnection& c) {
  return c.weld.kind == kWeldSlot || c.weld.kind == kWeldPlug;
}

// Cut-off for printing the input forces and moments (N or N·m); smaller values are left out of the
// lines but still enter the calculation.
bool Nonzero(double value) { return std::fabs(value) > 0.01; }

std::string Joined(const std::vector<std::string>& items, const char* separator) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? separator : "") + items[i];
  return text;
}

// The red line of a calculation that cannot be made, behind the level-2 heading.
void Print_Not_Determinable(std::FILE* list, int detail, const char* heading, const char* line) {
  // The heading needs detail 2, but the red line appears at every detail level, 0 included, as
  // long as there is a list.
  if (!list) return;
  if (detail >= 2) Qlt_Printf(list, heading, Print_Line_Prefix);
  Qlt_Printf(list, line, Print_Line_Prefix, Mark_Exclaim_Red());
}

const char* const kForcesHeading = "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n"_cp;
const char* const kStressesHeading =
    "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n"_cp;
const char* const kResultantHeading =
    "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n"_cp;

// The level-2 derivation of the forces per length.
struct ForceTerms {
  Share share;
  double n;      // N/mm
  double v_s;    // N/mm
  double v_p;    // N/m
  double alpha;  // degrees
  double delta_M;  // N·mm
  // Set when the eccentricity gives no tension at the root; delta_M is then 0 and the print says
  // that the moment is left out.
  bool delta_M_cut;
};

void Print_Per_Weld_Line(std::FILE* list, const WeldConnection& c, bool with_shear) {
  std::vector<std::string> items;
  const char* const s = "s";
  const char* const p = "p";
  // The factor 0.0005 halves the value and converts N to kN, or N·m to kNm: N = 100000 N prints as
  // 50 kN per weld.
  if (Nonzero(c.N_Ed))
    items.push_back(Format_Text("N╬\\Ed╬r = N╬\\Ed╬r/2 = %.2lf kN"_cp, 0.0005 * c.N_Ed));
  if (Nonzero(c.M_s_Ed))
    items.push_back(Format_Text("M╬\\%s,Ed╬r = M╬\\%s,Ed╬r/2 = %.2lf kNm"_cp, s, s,
                                0.0005 * c.M_s_Ed));
  // False for one checked side of a two-sided weld, because there the calculation halves N and M_s
  // but leaves the whole shear on the checked side.
  if (with_shear) {
    if (Nonzero(c.V_p_Ed))
      items.push_back(Format_Text("V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"_cp, p, p,
                                  0.0005 * c.V_p_Ed));
    if (Nonzero(c.V_s_Ed))
      items.push_back(Format_Text("V╬\\%s,Ed╬r = V╬\\%s,Ed╬r/2 = %.2lf kN"_cp, s, s,
                                  0.0005 * c.V_s_Ed));
  }
  if (items.empty()) return;
  Qlt_Printf(list, "%sje Naht: %s\n", Print_Line_Prefix, Joined(items, ", ").c_str());
}

// Writes the derivation in the order of the calculation: share per weld, eccentricity moment,
// normal and shear force per length, then the components on the throat. It recomputes nothing, so
// the record must already hold the new components.
void Print_Force_Derivation(std::FILE* list, const WeldConnection& c, const ForceTerms& t) {
  const char* const P = Print_Line_Prefix;
  const char* const dot = Print_Multiplication_Point;
  if (t.share == Share::kBothFaces) Print_Per_Weld_Line(list, c, true);
  if (t.share == Share::kOneOfTwo) {
    Qlt_Printf(list, "%szweiseitige Naht, nur eine Seite wird betrachtet\n", P);
    Print_Per_Weld_Line(list, c, false);
  }
  const bool at_root = t.share != Share::kShearOnly && t.share != Share::kFullButt;
  Qlt_Printf(list, "%sBemessungswerte der %smaximalen Kräfte:\n"_cp, P,
             at_root ? "im Wurzelpunkt wirkenden " : "");
  if (t.share == Share::kOneFace) {
    if (t.delta_M_cut)
      Qlt_Printf(list, "%sMoment aus Lastexzentrizität wird nicht berücksichtigt (kein Zug in der "
                       "Nahtwurzel)\n"_cp, P);
    else
      Qlt_Printf(list, "%sMoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s "
                       "M╬\\%s,Ed╬r = %.2lf kNm\n"_cp,
                 P, "p", dot, c.side == kWeldSideTwo ? "+" : "-", "p", t.delta_M * 1e-6);
  }
  if (t.n > 0.001) {
    std::vector<std::string> terms;
    bool moment = false;
    if (Nonzero(c.N_Ed)) {
      const bool halved = t.share == Share::kBothFaces || t.share == Share::kOneOfTwo;
      terms.push_back(halved ? "N╬\\Ed╬r/2"_cp : "N╬\\Ed╬r"_cp);
    }
    // The moment term follows the share: over the elastic section of a full butt weld (6/t2), or
    // as a force couple between two welds at the distance t2.
    if (Nonzero(c.M_p_Ed) && t.share == Share::kFullButt) {
      terms.push_back(Format_Text("M╬\\%s,Ed╬r%s6/t╬\\2╬r"_cp, "p", dot));
      moment = true;
    }
    if (Nonzero(c.M_p_Ed) && (t.share == Share::kBothFaces || t.share == Share::kOneOfTwo)) {
      terms.push_back(Format_Text("M╬\\%s,Ed╬r/t╬\\2╬r"_cp, "p"));
      moment = true;
    }
    if (t.share == Share::kOneFace && !t.delta_M_cut) {
      terms.push_back(Format_Text("úM╬\\%s,Ed╬r/a"_cp, "p"));
      moment = true;
    }
    // The 6 stands beside the lever-free M_s even where the code uses 3000, because the line per
    // weld above has already halved the moment.
    if (Nonzero(c.M_s_Ed)) {
      terms.push_back(Format_Text("M╬\\%s,Ed╬r%s6/l╬\\eff╬r"_cp, "s", dot));
      moment = true;
    }
    std::string formula = terms.empty() ? std::string("N╬\\Ed╬r"_cp) : Joined(terms, " + ");
    if (moment) formula = "(" + formula + ")";
    Qlt_Printf(list, "%sF╬\\N,Ed╬r = %s / l╬\\eff╬r = %.2lf kN/m\n"_cp, P, formula.c_str(), t.n);
  }
  const char* const shear_line = "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/m\n"_cp;
  if (Nonzero(c.V_p_Ed)) Qlt_Printf(list, shear_line, P, "p", "p", 0.001 * t.v_p);
  if (Nonzero(c.V_s_Ed)) Qlt_Printf(list, shear_line, P, "s", "s", t.v_s);

  const char* const shear_component = "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/m\n"_cp;
  const char* const zero_tau = "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n"_cp;
  if (t.share == Share::kShearOnly) {
    Qlt_Printf(list, kForcesHeading, P);
    if (std::fabs(c.F_tau_s) < 0.001)
      Qlt_Printf(list, zero_tau, P, "s");
    else
      Qlt_Printf(list, shear_component, P, "s", "s", 0.001 * c.F_tau_s);
  } else {
    Qlt_Printf(list, "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = "
                     "%.2lf°):\n"_cp, P, t.alpha);
    // Without V_s the second term of both components is dropped from the formula, so that the text
    // shows only what contributes.
    const bool with_v_s = Nonzero(c.V_s_Ed);
    if (std::fabs(c.F_sigma_s) < 0.001) {
      Qlt_Printf(list, "%sF╬\\Ed╬r(╠╬\\%s╬r) = 0\n"_cp, P, "s");
    } else {
      std::string text = Format_Text("F╬\\Ed╬r(╠╬\\%s╬r) = F╬\\N,Ed╬r%ssin(║)"_cp, "s", dot);
      if (with_v_s) text += Format_Text(" + F╬\\V%s,Ed╬r%scos(║)"_cp, "s", dot);
      Qlt_Printf(list, "%s%s = %.2lf kN/m\n", P, text.c_str(), 0.001 * c.F_sigma_s);
    }
    if (std::fabs(c.F_tau_s) < 0.001) {
      Qlt_Printf(list, zero_tau, P, "s");
    } else {
      std::string text = Format_Text("F╬\\Ed╬r(Í╬\\%s╬r) = F╬\\N,Ed╬r%scos(║)"_cp, "s", dot);
      if (with_v_s) text += Format_Text(" - F╬\\V%s,Ed╬r%ssin(║)"_cp, "s", dot);
      Qlt_Printf(list, "%s%s = %.2lf kN/m\n", P, text.c_str(), 0.001 * c.F_tau_s);
    }
  }
  if (std::fabs(c.F_tau_p) < 0.001)
    Qlt_Printf(list, zero_tau, P, "p");
  else
    Qlt_Printf(list, shear_component, P, "p", "p", 0.001 * c.F_tau_p);
}

void Print_Force_Summary(std::FILE* list, const WeldConnection& c) {
  std::vector<std::string> items;
  if (std::fabs(c.F_sigma_s) >= 0.001)
    items.push_back(Format_Text("F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/m"_cp, "s", 0.001 * c.F_sigma_s));
  if (std::fabs(c.F_tau_s) >= 0.001)
    items.push_back(Format_Text("F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m"_cp, "s", 0.001 * c.F_tau_s));
  if (std::fabs(c.F_tau_p) >= 0.001)
    items.push_back(Format_Text("F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m"_cp, "p", 0.001 * c.F_tau_p));
  if (items.empty()) return;
  Qlt_Printf(list, "%sKräfte auf der wirksamen Nahtfläche: %s\n"_cp, Print_Line_Prefix,
             Joined(items, ", ").c_str());
}

void Clear_Forces(WeldConnection* c) { c->F_sigma_s = c->F_tau_s = c->F_tau_p = 0.0; }

}  // namespace

// Reduces the input to a total normal force F_N, an in-plane moment term F_M and two shears,
// divides them by the effective length and turns them into the throat plane. On failure the three
// components are cleared, so no stale values remain.
int Calc_Weld_Throat_Forces(WeldConnection* connection, int detail, std::FILE* print_list) {
  if (!connection) return 1;
  WeldConnection& c = *connection;
  const double l = c.l_eff;
  // Written as a negation so that a NaN length is refused as well as zero; everything below
  // divides by l.
  if (!(l >= 0.001)) {
    Print_Not_Determinable(print_list, detail, kForcesHeading,
                           "%swirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar %s\n"_cp);
    Clear_Forces(&c);
    return 1;
  }
  const Weld& w = c.weld;
  ForceTerms t{};
  t.share = Share_Of(c);
  // The throat of a fillet weld halves the angle between the parts, so θ = 90° gives α = 45°. A
  // butt weld uses its full angle, and one without an angle is taken as 90°.
  t.alpha = w.theta < 0.1 ? 90.0 : (w.kind == kWeldButt ? w.theta : w.theta / 2.0);
  const double t2 = c.plate_2.t;
  const double N = c.N_Ed;
  const double M_p = c.M_p_Ed;

  // The force of M_p,Ed over the lever arm t2 (N per 1 N·m × factor); a moment without a known
  // lever arm cannot be turned into a force.
  const bool lever_needed = t.share == Share::kFullButt || t.share == Share::kBothFaces ||
                            t.share == Share::kOneOfTwo;
  // Only a moment needs the lever arm. With M_p near zero an unknown t2 is accepted, and
  // over_lever then returns 0 instead of dividing.
  if (lever_needed && !(t2 > 0.01) && std::fabs(M_p) > 0.001) {
    Print_Not_Determinable(print_list, detail, kForcesHeading,
                           "%sBlechdicke t╬\\2╬r = 0  ê  Kräfte nicht ermittelbar %s\n"_cp);
    Clear_Forces(&c);
    return 1;
  }
  // The factor holds 1000 for N·m to N·mm: M_p = 500 N·m over t2 = 10 mm gives 50000 N with the
  // factor 1000. The factor 6000 adds the 6 of a rectangular section.
  auto over_lever = [&](double factor) { return t2 > 0.01 ? factor * M_p / t2 : 0.0; };

  double F_N = 0.0, F_M = 0.0, V_p = std::fabs(c.V_p_Ed), V_s = std::fabs(c.V_s_Ed);
  switch (t.share) {
    case Share::kFullButt:
      // Moment and normal force are added with their signs before the absolute value, so opposite
      // signs relieve each other. M_s counts by its magnitude.
      F_N = std::fabs(over_lever(6000.0) + N);
      F_M = 6000.0 * std::fabs(c.M_s_Ed);
      break;
    case Share::kShearOnly:
      break;
    case Share::kBothFaces:
      // Magnitudes are added because the moment loads one of the two faces in the same sense as N,
      // whatever the signs. N = 100000 N, M_p = 500 N·m and t2 = 10 mm give 50000 + 50000 = 100000
      // N for that weld.
      F_N = std::fabs(over_lever(1000.0)) + std::fabs(N) / 2.0;
      // Half of 6000, since each of the two welds carries half of M_s.
      F_M = 3000.0 * std::fabs(c.M_s_Ed);
      V_p /= 2.0;
      V_s /= 2.0;
      break;
    case Share::kOneOfTwo: {
      const double F = over_lever(1000.0);
      // Here the signs count, because the checked side is known: a moment that loads side one
      // relieves side two. The shears are not halved in this case.
      F_N = c.side == kWeldSideTwo ? std::fabs(N / 2.0 - F) : std::fabs(N / 2.0 + F);
      F_M = 3000.0 * std::fabs(c.M_s_Ed);
      break;
    }
    case Share::kOneFace:
      // Eccentricity moment in N·mm about the weld on one face; the side decides the sign of M_p.
      // N = 50000 N, t2 = 10 mm and M_p = 100 N·m on side one give 250000 - 100000 = 150000 N·mm.
      t.delta_M = c.side == kWeldSideTwo ? N * t2 / 2.0 + 1000.0 * M_p : N * t2 / 2.0 - 1000.0 * M_p;
      // Without a positive moment the root gets no extra tension and N alone counts. Compression
      // of 50000 N without M_p ends here with F_N = 50000 N.
      if (!(t.delta_M > 0.001)) {
        t.delta_M = 0.0;
        t.delta_M_cut = true;
        F_N = std::fabs(N);
      } else {
        // The moment acts over the throat as lever arm: 150000 N·mm with a = 5 mm adds 30000 N to
        // N = 50000 N, so F_N = 80000 N.
        F_N = std::fabs(t.delta_M / w.a + N);
      }
      F_M = 6000.0 * std::fabs(c.M_s_Ed);
      break;
  }
  // F_M is in N·mm and is divided by l twice, which gives the peak of the linear distribution,
  // 6M/l². F_N is spread evenly.
  t.n = (F_M / l + F_N) / l;
  t.v_s = V_s / l;
  t.v_p = 1000.0 * V_p / l;
  if (t.share == Share::kShearOnly) {
    c.F_sigma_s = 0.0;
    c.F_tau_s = 1000.0 * t.v_s;
  } else {
    const double alpha = t.alpha * kDegree;
    // Turns normal and shear force into the throat plane and from N/mm to N/m. With n = 500 N/mm,
    // no V_s and α = 45°, both components become 353553 N/m. F_tau_s can turn negative, so later
    // steps take its magnitude or square.
    c.F_sigma_s = 1000.0 * (t.n * std::sin(alpha) + t.v_s * std::cos(alpha));
    c.F_tau_s = 1000.0 * (t.n * std::cos(alpha) - t.v_s * std::sin(alpha));
  }
  c.F_tau_p = t.v_p;

  if (print_list && detail >= 2) Print_Force_Derivation(print_list, c, t);
  if (print_list && detail == 1) Print_Force_Summary(print_list, c);
  return 0;
}

// Divides the throat forces by the throat thickness. Given stresses are input and stay untouched;
// internal forces are converted first; given forces per length are used as they stand.
int Calc_Weld_Throat_Stresses(WeldConnection* connection, int detail, std::FILE* print_list) {
  if (!connection) return 1;
  WeldConnection& c = *connection;
  if (c.force_mode == kWeldStresses) return 0;
  auto clear = [&]() { c.sigma_s = c.tau_s = c.tau_p = 0.0; };
  if (c.force_mode == kWeldInternalForces && Calc_Weld_Throat_Forces(&c, detail, print_list)) {
    clear();
    return 1;
  }
  const double a = c.weld.a;
  // Without a throat the stresses are cleared, and it is an error only if there is a force to
  // carry: an unloaded weld without a throat returns 0.
  if (!(a >= 0.001)) {
    clear();
    if (std::fabs(c.F_sigma_s) > 0.001 || std::fabs(c.F_tau_s) > 0.001 ||
        std::fabs(c.F_tau_p) > 0.001) {
      Print_Not_Determinable(print_list, detail, kStressesHeading,
                             "%swirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar %s\n"_cp);
      return 1;
    }
    return 0;
  }
  // N/m times 0.001 is N/mm, divided by mm: 353553 N/m on a = 5 mm gives 70.7 N/mm². Slot and plug
  // welds get no normal stress even if F_sigma_s was given.
  c.sigma_s = Is_Shear_Only(c) ? 0.0 : 0.001 * std::fabs(c.F_sigma_s) / a;
  c.tau_s = 0.001 * std::fabs(c.F_tau_s) / a;
  c.tau_p = 0.001 * std::fabs(c.F_tau_p) / a;
  if (!print_list || detail < 1) return 0;

  const char* const P = Print_Line_Prefix;
  if (detail >= 2) {
    // Given forces per length have no derivation of their own, so they are listed here; for
    // internal forces the call above has already printed them.
    if (c.force_mode != kWeldInternalForces) {
      std::vector<std::string> items;
      if (std::fabs(c.F_sigma_s) > 10.0)
        items.push_back(Format_Text("F╬\\Ed╬r(╠╬\\%s╬r) = F╬\\Ed╬r(╠╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp,
                                    "s", "s", 0.001 * c.F_sigma_s));
      const char* const tau = "F╬\\Ed╬r(Í╬\\%s╬r) = F╬\\Ed╬r(Í╬\\%s╬r)/l╬\\eff╬r = %.2lf kN/m"_cp;
      if (std::fabs(c.F_tau_s) > 10.0) items.push_back(Format_Text(tau, "s", "s", 0.001 * c.F_tau_s));
      if (std::fabs(c.F_tau_p) > 10.0) items.push_back(Format_Text(tau, "p", "p", 0.001 * c.F_tau_p));
      if (!items.empty()) {
        std::string text;
        for (std::size_t i = 0; i < items.size(); ++i) {
          // The last item goes to a new line with the line prefix, the earlier ones are separated
          // by commas.
          if (i) text += i + 1 == items.size() ? std::string(",\n") + P : std::string(", ");
          text += items[i];
        }
        Qlt_Printf(print_list, "%sbezogene Nahtkräfte: %s\n"_cp, P, text.c_str());
      }
    }
    Qlt_Printf(print_list, kStressesHeading, P);
    std::string text;
    text += c.sigma_s > 0.001
                ? Format_Text("╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.1lf N/mm²,"_cp, "s", "s", c.sigma_s)
                : Format_Text("╠╬\\%s╬r = 0,"_cp, "s");
    text += c.tau_s > 0.001
                ? Format_Text(" Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²,"_cp, "s", "s", c.tau_s)
                : Format_Text(" Í╬\\%s╬r = 0,"_cp, "s");
    text += c.tau_p > 0.001
                ? Format_Text(" Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.1lf N/mm²"_cp, "p", "p", c.tau_p)
                : Format_Text(" Í╬\\%s╬r = 0"_cp, "p");
    Qlt_Printf(print_list, "%s%s\n", P, text.c_str());
    return 0;
  }
  std::vector<std::string> items;
  if (c.sigma_s > 0.001) items.push_back(Format_Text("╠╬\\%s╬r = %.1lf N/mm²"_cp, "s", c.sigma_s));
  if (c.tau_s > 0.001) items.push_back(Format_Text("Í╬\\%s╬r = %.1lf N/mm²"_cp, "s", c.tau_s));
  if (c.tau_p > 0.001) items.push_back(Format_Text("Í╬\\%s╬r = %.1lf N/mm²"_cp, "p", c.tau_p));
  if (!items.empty())
    Qlt_Printf(print_list, "%sSpannungen auf der wirksamen Nahtfläche:  %s\n"_cp, P,
               Joined(items, ", ").c_str());
  return 0;
}

// Brings the three force modes to the same result, the resultant F_w_Ed in N/m. Each failure sets
// F_w_Ed to 0 and returns 1, but F_resultant and sigma_w_Ed may keep their former values.
int Calc_Weld_Resultant_Force(WeldConnection* connection, int detail, std::FILE* print_list) {
  if (!connection) return 1;
  WeldConnection& c = *connection;
  const double a = c.weld.a;
  const bool throat = a >= 0.001;
  const char* const P = Print_Line_Prefix;
  const bool print = print_list && detail >= 1;

  if (c.force_mode == kWeldStresses) {
    if (!throat && c.sigma_w_Ed > 0.001) {
      Print_Not_Determinable(print_list, detail, kResultantHeading,
                             "%swirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar %s\n"_cp);
      c.F_w_Ed = 0.0;
      return 1;
    }
    // The stress is the input here and the force follows from it: 100 N/mm² on a = 5 mm gives
    // 500000 N/m. F_resultant is overwritten to match.
    c.F_w_Ed = throat ? 1000.0 * c.sigma_w_Ed * a : 0.0;
    c.F_resultant = c.F_w_Ed;
    if (print) {
      if (detail >= 2)
        Qlt_Printf(print_list, kResultantHeading, P);
      Qlt_Printf(print_list, "%s%sF╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa = %.2lf kN/m\n"_cp, P,
                 detail >= 2 ? "" : "resultierende Nahtkraft ", Print_Multiplication_Point,
                 0.001 * c.F_w_Ed);
    }
    return 0;
  }

  if (c.force_mode == kWeldInternalForces) {
    // Calculates and, depending on detail, prints the forces again, even if
    // Calc_Weld_Throat_Stresses has just done so for the same record.
    if (Calc_Weld_Throat_Forces(&c, detail, print_list)) {
      c.F_w_Ed = 0.0;
      return 1;
    }
    const bool shear_only = Is_Shear_Only(c);
    const double sigma = shear_only ? 0.0 : c.F_sigma_s;
    // Root of the squared components, in N/mm and thus also in kN/m: 353.55, 353.55 and 0 give
    // 500. The signs of the components drop out.
    const double F = 0.001 * std::sqrt(sigma * sigma + c.F_tau_s * c.F_tau_s + c.F_tau_p * c.F_tau_p);
    if (!throat && F > 0.001) {
      Print_Not_Determinable(print_list, detail, kResultantHeading,
                             "%swirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar %s\n"_cp);
      c.F_w_Ed = 0.0;
      return 1;
    }
    // With F = 500 N/mm and a = 5 mm the stress is 100 N/mm². The force is stored in N/m, hence
    // the factor 1000 on the next line.
    c.sigma_w_Ed = throat ? F / a : 0.0;
    c.F_w_Ed = c.F_resultant = 1000.0 * F;
    if (print) {
      if (detail >= 2) Qlt_Printf(print_list, kResultantHeading, P);
      std::string formula;
      if (shear_only) {
        formula = Format_Text("F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r"_cp,
                              "s", "p");
      } else {
        std::vector<std::string> squares;
        if (std::fabs(sigma) >= 0.001) squares.push_back(Format_Text("F╬\\Ed╬r(╠╬\\%s╬r)²"_cp, "s"));
        if (std::fabs(c.F_tau_s) >= 0.001)
          squares.push_back(Format_Text("F╬\\Ed╬r(Í╬\\%s╬r)²"_cp, "s"));
        if (std::fabs(c.F_tau_p) >= 0.001)
          squares.push_back(Format_Text("F╬\\Ed╬r(Í╬\\%s╬r)²"_cp, "p"));
        // Components that are practically zero are left out of the formula; if none remains, only
        // the symbol and its value are printed.
        formula = squares.empty() ? std::string("F╬\\w,Ed╬r"_cp)
                                  : "F╬\\w,Ed╬r = ("_cp + Joined(squares, " + ") + ")╬/1/2╬r"_cp;
      }
      Qlt_Printf(print_list, "%s%s%s = %.2lf kN/m\n", P,
                 detail >= 2 ? "" : "resultierende Nahtkraft: ", formula.c_str(), F);
    }
    return 0;
  }

  // Given forces per length.
  if (!throat && c.F_resultant > 0.001) {
    Print_Not_Determinable(print_list, detail, kResultantHeading,
                           "%swirksame Nahtdicke = 0  ê  Kraft nicht wirksam %s\n"_cp);
    c.F_w_Ed = 0.0;
    return 1;
  }
  // In this mode F_resultant is the input and is taken over directly; the separate components are
  // not read.
  c.F_w_Ed = c.F_resultant;
  c.sigma_w_Ed = throat ? 0.001 * c.F_w_Ed / a : 0.0;
  // The line depends on the weld length l_w, not on l_eff; without it the values are still set but
  // nothing is printed.
  if (print && c.weld.l_w > 0.1)
    Qlt_Printf(print_list, "%s%sF╬\\w,Ed╬r = %.2lf kN/m\n"_cp, P,
               detail >= 2 ? "Bemessungswert der auf die wirksame Nahtfläche einwirkenden Kraft "_cp
                           : "Nahtkraft ",
               0.001 * c.F_w_Ed);
  return 0;
}
