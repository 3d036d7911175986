/*
 * Verifies a pin connection of two eye bars step by step: geometry, shear, bearing, bending,
 * tension and finally shear combined with bending. One short-lived object carries the connection,
 * the print list and the comparison through the steps, which leave resistances and failures in the
 * connection. Shear and bending also leave their design values and a compared flag in the object,
 * and the combination, run last, depends on them. Options of the connection switch off single
 * steps or eye bars, and the caller's indent is restored at the end.
 */
#include "connections/pin_connection.h"

#include <cmath>
#include <numbers>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/bolt_resistances.h"
#include "connections/check_comparison.h"
#include "connections/pin_values.h"

namespace {

const char* Dot() { return Print_Multiplication_Point; }
const char* Prefix() { return Print_Line_Prefix; }
const char* Label(int level) { return level >= 2 ? ": " : ""; }
// A factor at or below 0.001 gives 0 instead of a division by zero; a zero resistance has a text
// of its own in the comparison and keeps bending out of the combination.
double Divided(double x, double gamma) { return gamma > 0.001 ? x / gamma : 0.0; }

// Turns N into kN and N·m into kNm for printing.
constexpr double kKilo = 0.001;

// The four texts of a set serve the comparison, a negative resistance, a zero resistance and the
// bare resistance. The first has no line end, the other three do. The order and types of the
// placeholders must stay alike in all sets, since they all go through the same Compare.
const ComparisonTexts kShear = {
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sF╬\\v,Rd╬r = %.2lf kN\n"_cp};
const ComparisonTexts kBearing = {
    "%sF╬\\b,Ed╬r = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sF╬\\b,Rd╬r = %.2lf kN\n"_cp};
const ComparisonTexts kBearingSls = {
    "%sF╬\\b,Ed,ser╬r = %.1lf kN  %s  F╬\\b,Rd,ser╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\b,Rd,ser╬r < 0 %s\n"_cp,
    "%sF╬\\b,Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sF╬\\b,Rd,ser╬r = %.2lf kN\n"_cp};
const ComparisonTexts kContact = {
    "%s╠╬\\h,Ed╬r = %.1lf N/mm²  %s  f╬\\h,Rd╬r = %.2lf N/mm²  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: f╬\\h,Rd╬r < 0 %s\n"_cp,
    "%sf╬\\h,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sf╬\\h,Rd╬r = %.2lf N/mm²\n"_cp};
const ComparisonTexts kBending = {
    "%sM╬\\Ed╬r = %.2lf kNm  %s  M╬\\Rd╬r = %.3lf kNm  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: M╬\\Rd╬r < 0 %s\n"_cp,
    "%sM╬\\Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sM╬\\Rd╬r = %.3lf kNm\n"_cp};
const ComparisonTexts kBendingSls = {
    "%sM╬\\Ed,ser╬r = %.2lf kNm  %s  M╬\\Rd,ser╬r = %.3lf kNm  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: M╬\\Rd,ser╬r < 0 %s\n"_cp,
    "%sM╬\\Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp,
    "%sM╬\\Rd,ser╬r = %.3lf kNm\n"_cp};

// The indent of the caller, and the depths of a block's lines at level 2.
class Indents {
 public:
  // The indent is read at construction, so this object must exist before anything in the check
  // changes it; the destructor puts it back however the check ends.
  Indents(int level) : base_(Qlt_Get_Indent()), deep_(level >= 2) {}
  ~Indents() { Qlt_Set_Indent(base_); }
  Indents(const Indents&) = delete;
  Indents& operator=(const Indents&) = delete;
  void Heading() const { Qlt_Set_Indent(base_); }
  // Example: Lines(2) moves in by 0.6 at level 2; below that level the lines keep the caller's
  // indent.
  void Lines(int depth) const { Qlt_Set_Indent(deep_ ? base_ + 0.3 * depth : base_); }

 private:
  double base_;
  bool deep_;
};

void Print_Heading(std::FILE* list, int level, const char* title) {
  if (!list || level <= 0) return;
  Qlt_Printf(list, "%s%s%s%s\n", Prefix(), level >= 2 ? "╬H"_cp : "", title, level >= 2 ? "" : ":");
}

// x against its least value m (or, with `at_most`, its largest), with the tolerance 0.01 mm:
// within it x is shown as m and the requirement is met.
struct Requirement {
  double shown;
  bool met;
};
Requirement Against(double x, double m, bool at_most) {
  // Example: x = 39.995 against m = 40 is returned as 40 and met, so the printed number does not
  // contradict the mark; 39.98 fails as a minimum.
  if (std::fabs(x - m) <= 0.01) return {m, true};
  return {x, at_most ? x < m : x > m};
}

class PinCheck {
 public:
  PinCheck(BoltedConnection* c, int* situation, std::FILE* list, int level)
      : c_(c), f_(c->fastener), list_(list), level_(level), compare_(c, list, level, situation),
        indents_(level) {}

  void Run();

 private:
  std::FILE* Derivation() const { return level_ >= 1 ? list_ : nullptr; }
  void Requirement_Line(const char* format, double value, double limit, bool at_most,
                        bool sign_ge = false);
  void Geometry();
  void Geometry_Of(int bar);
  void Shear();
  void Bearing();
  void Bearing_Of(int bar, bool both);
  void Bending();
  void Tension();
  void Interaction();

  BoltedConnection* c_;
  const Fastener& f_;
  std::FILE* list_;
  int level_;
  ConnectionComparison compare_;
  Indents indents_;
  bool bar1_ = false;
  bool bar2_ = false;
  double shear_design_ = 0.0;
  double moment_design_ = 0.0;
  // Set when a comparison gave a utilisation and the resistance is above 0.001; the two flags
  // guard the divisions in Interaction.
  bool shear_compared_ = false;
  bool bending_compared_ = false;
};

void PinCheck::Requirement_Line(const char* format, double value, double limit, bool at_most,
                                bool sign_ge) {
  const Requirement r = Against(value, limit, at_most);
  // The status is set before the list is looked at, so a failed requirement counts in silent runs
  // too.
  if (!r.met) c_->status |= 0x201;
  if (!list_) return;
  const float shown = static_cast<float>(r.shown);
  const float bound = static_cast<float>(limit);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  Qlt_Printf(list_, format, Prefix(), r.shown,
             sign_ge ? Compare_Sign_Ge(shown, bound) : Compare_Sign_Le(shown, bound), limit,
             r.met ? Mark_Ok() : Mark_Not_Ok());
#pragma GCC diagnostic pop
}

void PinCheck::Geometry() {
  // The required sizes of the first type and the plate thickness of the second grow with the
  // force, so nothing is checked without loads.
  if (!c_->with_loads || (c_->eye_bar_geometry != 1 && c_->eye_bar_geometry != 2) ||
      (!bar1_ && !bar2_))
    return;
  if (list_)
    Qlt_Printf(list_, "%s%sGeometrische Anforderungen\n", Prefix(), level_ >= 2 ? "╬H"_cp : "");
  if (bar1_) Geometry_Of(1);
  if (bar2_) Geometry_Of(2);
  indents_.Heading();
}

void PinCheck::Geometry_Of(int bar) {
  const bool both = bar1_ && bar2_;
  const bool first = bar == 1;
  const PlateRecord& plate = first ? c_->plate1 : c_->plate2;
  const double t = plate.t;
  const double f_y = plate.material.f_y;
  // Eye bar 1 takes the whole force, eye bar 2 half of it; the texts for bar 2 show the value as
  // F_Ed/2.
  const double force = first ? c_->F_Ed : c_->F_Ed / 2.0;
  const double gamma = c_->safety_factors->gamma_M0;
  const double d0 = f_.bore_diameter;
  std::FILE* derivation = Derivation();
  std::FILE* detail = level_ >= 2 ? list_ : nullptr;
  indents_.Lines(1);
  if (list_ && (level_ >= 2 || both)) {
    if (first) {
      Qlt_Printf(list_, "%s╬_Augenstab 1\n"_cp, Prefix());
    } else {
      Qlt_Printf(list_, "%s╬_Augenstab 2╬r"_cp, Prefix());
      if (level_ == 1) Qlt_Printf(list_, "%s", "  ╬S(mit F╬\\Ed╬r╬S/2)"_cp);
      Qlt_Printf(list_, "\n");
    }
  }
  indents_.Lines(2);
  // The length the force needs beside the hole: 200000 N, γ = 1, t = 20 and f_y = 235 give 21.3
  // mm. With d_0 = 40 this leads to a_min = 47.9 mm and c_min = 34.6 mm. Without a yield strength
  // the term is 0 and the hole alone decides.
  const double share = f_y > 0.001 ? force * gamma / (2.0 * t * f_y) : 0.0;
  if (c_->eye_bar_geometry == 1) {
    if (detail)
      Qlt_Printf(detail,
                 first ? "%sMöglichkeit A:  Vorgabe von t = t╬\\1╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, "
                         "F╬\\Ed╬r = %.2lf kN\n"_cp
                       : "%sMöglichkeit A:  Vorgabe von t = t╬\\2╬r = %.1lf mm, d╬\\0╬r = %.1lf mm, "
                         "F╬\\Ed╬r/2 = %.1lf kN\n"_cp,
                 Prefix(), t, d0, force * kKilo);
    const double a_min = share + 2.0 / 3.0 * d0;
    const double c_min = share + d0 / 3.0;
    if (derivation)
      Qlt_Printf(derivation,
                 "%sMinimaler Randabstand in Kraftrichtung a╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/(2%st%sf╬\\y╬r) "
                 "+ 2/3%sd╬\\0╬r = %.1lf mm\n"_cp,
                 Prefix(), Dot(), Dot(), Dot(), Dot(), a_min);
    // e_1 and e_2 run to the hole centre while the required a and c start at the hole edge, hence
    // the half diameter taken off.
    Requirement_Line("%sa = e╬\\1╬r-0.5╬/.╬rd╬\\0╬r = %.1lf mm  %s  a╬\\min╬r = %.1lf mm  %s\n"_cp,
                     c_->e1 - 0.5 * d0, a_min, false);
    if (derivation)
      Qlt_Printf(derivation,
                 "%sMinimaler Randabstand quer zur Kraftrichtung c╬\\min╬r = (F╬\\Ed╬r%s└╬\\M0╬r)/"
                 "(2%st%sf╬\\y╬r) + d╬\\0╬r/3 = %.1lf mm\n"_cp,
                 Prefix(), Dot(), Dot(), Dot(), c_min);
    Requirement_Line("%sc = e╬\\2╬r-0.5╬/.╬rd╬\\0╬r = %.1lf mm  %s  c╬\\min╬r = %.1lf mm  %s\n"_cp,
                     c_->e2 - 0.5 * d0, c_min, false);
    return;
  }
  // Type B: the thickness and hole of each eye bar; the distances belong to the connection.
  const double t_min = f_y > 0.001 ? 0.7 * std::sqrt(force * gamma / f_y) : 0.0;
  const double d0_max = 2.5 * t;  // of the plate checked, also for eye bar 2
  if (detail)
    Qlt_Printf(detail,
               first ? "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r = %.1lf kN\n"_cp
                     : "%sMöglichkeit B:  Vorgabe der Geometrie und F╬\\Ed╬r/2 = %.1lf kN\n"_cp,
               Prefix(), force * kKilo);
  if (derivation)
    Qlt_Printf(derivation,
               "%sMinimale Blechdicke t╬\\min╬r = 0.7%s(F╬\\Ed╬r%s└╬\\M0╬r/f╬\\y╬r)╬/1/2╬r = %.1lf mm\n"_cp,
               Prefix(), Dot(), Dot(), t_min);
  Requirement_Line("%st = %.1lf mm  %s  t╬\\min╬r = %.1lf mm  %s\n"_cp, t, t_min, false);
  if (derivation)
    Qlt_Printf(derivation, "%sMaximaler Lochdurchmesser d╬\\0,max╬r = 2.5%st = %.1lf mm\n"_cp,
               Prefix(), Dot(), d0_max);
  Requirement_Line("%sd╬\\0╬r = %.1lf mm  %s  d╬\\0,max╬r = %.1lf mm  %s\n"_cp, d0, d0_max, true,
                   true);
  // The distances below depend only on d_0, e_1 and e_2, which both bars share, so a second pass
  // would repeat the same lines. With bar 1 unchecked, bar 2 goes through them itself.
  if (!first && bar1_) {
    if (list_) Qlt_Printf(list_, "%sKontrolle der Abstände s. Augenstab 1\n"_cp, Prefix());
    return;
  }
  // Example for d_0 = 40: e_1 needs 64 mm, c 30 mm, e_1 - e_2 12 mm and e_2 50 mm. The limits for
  // c and e_2 state one condition, as c = e_2 - d_0/2.
  const double e1_min = 1.6 * d0;
  const double c_min = 0.75 * d0;
  const double gap_min = 0.3 * d0;
  const double e2_min = 0.5 * 2.5 * d0;
  if (derivation) {
    Qlt_Printf(derivation, "%sMinimale Abstände:\n"_cp, Prefix());
    Qlt_Printf(derivation, "%smin e╬\\1╬r = 1.6%sd╬\\0╬r = %.1lf mm, min c = 0.75%sd╬\\0╬r = %.1lf mm"_cp,
               Prefix(), Dot(), e1_min, Dot(), c_min);
    if (first)
      Qlt_Printf(derivation, "\n%s", Prefix());
    else
      Qlt_Printf(derivation, ", %s  ", Prefix());
    Qlt_Printf(derivation,
               "min (e╬\\1╬r-e╬\\2╬r) = 0.3%sd╬\\0╬r = %.1lf mm, min e╬\\2╬r = 0.5%s2.5%sd╬\\0╬r = "
               "%.1lf mm\n"_cp,
               Dot(), gap_min, Dot(), Dot(), e2_min);
  }
  Requirement_Line("%se╬\\1╬r = %.1lf mm  %s  min e╬\\1╬r = %.1lf mm  %s\n"_cp, c_->e1, e1_min, false);
  Requirement_Line("%sc = e╬\\2╬r-d╬\\0╬r/2 = %.1lf mm  %s  min c = %.1lf mm  %s\n"_cp,
                   c_->e2 - d0 / 2.0, c_min, false);
  Requirement_Line("%se╬\\1╬r-e╬\\2╬r = %.1lf mm  %s  min (e╬\\1╬r-e╬\\2╬r) = %.1lf mm  %s\n"_cp,
                   c_->e1 - c_->e2, gap_min, false);
  Requirement_Line("%se╬\\2╬r = %.1lf mm  %s  min e╬\\2╬r = %.1lf mm  %s\n"_cp, c_->e2, e2_min, false);
}

void PinCheck::Shear() {
  if (c_->options & kPinNoShear) return;
  indents_.Heading();
  Print_Heading(list_, level_, "Abscheren");
  indents_.Lines(1);
  double shear = 0.0;
  // The moment routine also gives the shear force; the null pointer leaves out the moment, which
  // Bending fetches itself.
  Calc_Pin_Bending_Moment(c_, 0, 0, nullptr, &shear, list_, level_);
  // A bolt used as a pin keeps the whole shear, other pins take half of it. Interaction reads this
  // value later, so it must stay the force that is compared here.
  shear_design_ = (c_->options & kPinIsBolt ? 1.0 : 0.5) * shear;
  // Only a run with loads stops at a zero force; without loads the resistance is still wanted. The
  // early return leaves shear_compared_ false, so the combination is skipped as well.
  if (c_->with_loads && shear_design_ <= 0.001) {
    if (list_ && level_ <= 0) Qlt_Printf(list_, "%sScherkraft%s F╬\\v,Ed╬r = 0\n"_cp, Prefix(), "");
    return;
  }
  const int error = Calc_Shear_Resistance(c_, list_, level_);
  // An error is passed on as a resistance of -1, the case the negative text is made for, instead
  // of whatever value the connection holds.
  const double u = compare_.Compare(kShear, shear_design_, error ? -1.0 : c_->F_v_Rd, 0x3, kKilo);
  shear_compared_ = u > -0.1 && c_->F_v_Rd > 0.001;
}

void PinCheck::Bearing_Of(int bar, bool both) {
  const bool first = bar == 1;
  indents_.Lines(1);
  if (list_ && (level_ >= 2 || both)) {
    if (first)
      Qlt_Printf(list_, "%s╬_Augenstab 1 und Bolzen\n"_cp, Prefix());
    else
      Qlt_Printf(list_, "%s╬_Augenstab 2 und Bolzen╬r\n"_cp, Prefix());
  }
  indents_.Lines(2);
  std::FILE* derivation = Derivation();
  double force = c_->F_Ed;
  if (first) {
    if (derivation)
      Qlt_Printf(derivation, "%sScherkraft%s F╬\\b,Ed╬r = F╬\\Ed╬r = %.2lf kN\n"_cp, Prefix(),
                 Label(level_), force * kKilo);
  } else {
    // For eye bar 2 the helper gets the list and so no force line is written here. The argument 0
    // asks for the design force, the 1 further down for the serviceability force.
    force = Calc_Pin_Bearing_Force(c_, 0, list_, level_);
  }
  if (c_->with_loads && force <= 0.001) {
    if (list_ && level_ <= 0)
      Qlt_Printf(list_, first ? "%sScherkraft%s F╬\\b,Ed╬r = 0\n"_cp : "%sF╬\\b,Ed╬r = 0\n"_cp,
                 Prefix(), "");
  } else {
    const int error = Calc_Bearing_Resistance(c_, list_, level_, bar);
    compare_.Compare(kBearing, force, error ? -1.0 : (first ? c_->F_b_Rd_1 : c_->F_b_Rd_2), 0x101,
                     kKilo);
  }
  // The serviceability bearing check and the contact stress apply to replaceable pins; for others
  // the bar is finished here.
  if (!f_.pin_replaceable) return;
  double service = c_->F_Ed_ser;
  if (first) {
    if (derivation)
      Qlt_Printf(derivation, "%sScherkraft%s F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r = %.2lf kN\n"_cp,
                 Prefix(), Label(level_), service * kKilo);
  } else {
    service = Calc_Pin_Bearing_Force(c_, 1, list_, level_);
  }
  if (c_->with_loads && service <= 0.001) {
    if (list_ && level_ <= 0)
      Qlt_Printf(list_, first ? "%sScherkraft%s F╬\\b,Ed,ser╬r = 0\n"_cp : "%sF╬\\b,Ed,ser╬r = 0\n"_cp,
                 Prefix(), "");
  } else {
    const int error = Calc_Pin_Bearing_Resistance_SLS(c_, list_, level_, bar);
    compare_.Compare(kBearingSls, service,
                     error ? -1.0 : (first ? c_->F_b_Rd_ser_1 : c_->F_b_Rd_ser_2), 0x101, kKilo);
  }
  // The contact stress also without a serviceability force (then 0).
  const int stress_error = Calc_Pin_Contact_Stress(c_, list_, level_, bar);
  const int limit_error = Calc_Pin_Contact_Stress_Limit(c_, list_, level_, bar);
  const double stress = first ? c_->sigma_h_Ed_1 : c_->sigma_h_Ed_2;
  const double limit = first ? c_->f_h_Rd_1 : c_->f_h_Rd_2;
  if (stress_error || stress < -0.001) {
    if (list_) Qlt_Printf(list_, "%s╬HFehler╬r: ╠╬\\h,Ed╬r < 0 %s\n"_cp, Prefix(), Mark_Exclaim_Red());
    compare_.Fail(0x101);
    return;
  }
  // Stresses are already in the printed unit N/mm², hence the scale of 1.
  compare_.Compare(kContact, stress, limit_error ? -1.0 : limit, 0x101, 1.0);
}

void PinCheck::Bearing() {
  if ((c_->options & kPinNoBearing) || (!bar1_ && !bar2_)) return;
  indents_.Heading();
  Print_Heading(list_, level_, "Lochleibung");
  if (bar1_) Bearing_Of(1, bar1_ && bar2_);
  if (bar2_) Bearing_Of(2, bar1_ && bar2_);
}

void PinCheck::Bending() {
  if (c_->options & kPinNoBending) return;
  indents_.Heading();
  Print_Heading(list_, level_, "Biegung");
  indents_.Lines(1);
  const SafetyFactors& sf = *c_->safety_factors;
  const double d = f_.pin_diameter;
  const double f_yp = f_.material.f_y;
  const double w_el = std::numbers::pi * d * d * d / 32.0;
  const bool bolt = c_->options & kPinIsBolt;
  // Class index 6 takes the elastic section modulus although it is a bolt; the note printed below
  // names it as 10.9 (HV).
  const bool elastic_bolt = bolt && f_.preload_class_index == 6;
  std::FILE* derivation = Derivation();
  double moment = 0.0;
  Calc_Pin_Bending_Moment(c_, 0, 0, &moment, nullptr, list_, level_);
  moment_design_ = moment;
  // With loads, the derivation is printed only for a moment above 0.001; without loads it is
  // always wanted. The resistance itself is computed in either case, as M_Rd is stored regardless.
  const bool present = !c_->with_loads || moment > 0.001;
  double resistance = 0.0;  // N·mm
  if (bolt && !elastic_bolt) {
    // The factor 16/(3π), about 1.70, turns πd³/32 into d³/6. Example: d = 30 gives 2651 and 4500
    // mm³; with f_yp = 640 and γ_M0 = 1 the bolt resists 0.9·640·4500 = 2592000 N·mm, or 2.592
    // kNm.
    const double w_pl = w_el * 16.0 / (3.0 * std::numbers::pi);
    resistance = Divided(0.9 * f_yp * w_pl, sf.gamma_M0);
    if (derivation && present) {
      Qlt_Printf(derivation, "%sWiderstandsmoment %s%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·"_cp, Prefix(),
                 "der Schraube", Label(level_), Dot(), w_el / 1000.0);
      Qlt_Printf(derivation, ",  W╬\\pl╬r = W╬\\el╬r%s16/(3%s╔) = %.2lf cm·\n"_cp, Dot(), Dot(),
                 w_pl / 1000.0);
      Qlt_Printf(derivation, "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\pl╬r) / └╬\\M0╬r"_cp,
                 Prefix(), Label(level_), Dot(), Dot());
    }
  } else {
    if (elastic_bolt && list_ && level_ >= 2 && present)
      Qlt_Printf(list_,
                 "%s╬SBei Schrauben der Festigkeitsklasse 10.9 (HV) wird der Biegewiderstand mit dem "
                 "elastischen Widerstandsmoment berechnet.\n"_cp,
                 Prefix());
    // Both cases left here use the elastic modulus and differ only in this factor. Example for a
    // pin: d = 30, f_yp = 355 and γ_M0 = 1 give 1.5·355·2651 N·mm, or 1.41 kNm.
    const double factor = elastic_bolt ? 0.9 : 1.5;
    resistance = Divided(factor * f_yp * w_el, sf.gamma_M0);
    if (derivation && present) {
      Qlt_Printf(derivation, "%sWiderstandsmoment %s%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·\n"_cp, Prefix(),
                 elastic_bolt ? "der Schraube" : "des Bolzens", Label(level_), Dot(), w_el / 1000.0);
      Qlt_Printf(derivation,
                 elastic_bolt ? "%sBiegewiderstand%s M╬\\Rd╬r = (0.9%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r"_cp
                              : "%sBiegewiderstand%s M╬\\Rd╬r = (1.5%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M0╬r"_cp,
                 Prefix(), Label(level_), Dot(), Dot());
    }
  }
  // Kept in N·m, the unit of the moment it is compared with, so that kKilo brings both to kNm.
  c_->M_Rd = resistance / 1000.0;
  if (derivation && present) {
    Qlt_Printf(derivation, " = %.3lf kNm", c_->M_Rd * kKilo);
    if (level_ >= 2) Qlt_Printf(derivation, ",  f╬\\yp╬r = %.1lf N/mm²"_cp, f_yp);
    Qlt_Printf(derivation, "\n");
  }
  if (c_->with_loads && !present) {
    if (list_ && level_ <= 0) Qlt_Printf(list_, "%sM╬\\Ed╬r = 0\n"_cp, Prefix());
  } else {
    const double u = compare_.Compare(kBending, moment, c_->M_Rd, 0x81, kKilo);
    bending_compared_ = u > -0.1 && c_->M_Rd > 0.001;
  }
  if (!f_.pin_replaceable) return;
  double service = 0.0;
  Calc_Pin_Bending_Moment(c_, 0, 1, &service, nullptr, list_, level_);
  const bool service_present = !c_->with_loads || service > 0.001;
  // The elastic modulus is used here in every case, with the separate factor γ_M6,ser; the value
  // is stored in N·m like M_Rd.
  c_->M_Rd_ser = Divided(0.8 * f_yp * w_el, sf.gamma_M6_ser) / 1000.0;
  if (derivation && service_present) {
    Qlt_Printf(derivation, "%sWiderstandsmoment des Bolzens%s W╬\\el╬r = ╔%sd·/32 = %.2lf cm·\n"_cp,
               Prefix(), Label(level_), Dot(), w_el / 1000.0);
    Qlt_Printf(derivation,
               "%sBiegewiderstand im GZG%s M╬\\Rd,ser╬r = (0.8%sf╬\\yp╬r%sW╬\\el╬r) / └╬\\M6,ser╬r = "
               "%.3lf kNm"_cp,
               Prefix(), Label(level_), Dot(), Dot(), c_->M_Rd_ser * kKilo);
    if (level_ >= 2) Qlt_Printf(derivation, ",  f╬\\yp╬r = %.1lf N/mm²"_cp, f_yp);
    Qlt_Printf(derivation, "\n");
  }
  if (c_->with_loads && !service_present) {
    if (list_ && level_ <= 0) Qlt_Printf(list_, "%sM╬\\Ed,ser╬r = 0\n"_cp, Prefix());
  } else {
    compare_.Compare(kBendingSls, service, c_->M_Rd_ser, 0x81, kKilo);
  }
}

// A pin, also a bolt used as a pin, has no tension resistance: a tension is not verified.
void PinCheck::Tension() {
  if (c_->F_t_Ed <= 0.1) return;
  indents_.Heading();
  Print_Heading(list_, level_, "Zug");
  indents_.Lines(1);
  // The result is not read here: with loads, a tension above 0.1 N fails the check whatever this
  // call gives.
  Calc_Tension_Resistance(c_, list_, level_);
  if (!c_->with_loads) {
    if (list_ && level_ <= 0) Qlt_Printf(list_, "%sF╬\\t,Rd╬r = %.3lf kN\n"_cp, Prefix(), 0.0);
    return;
  }
  if (list_)
    Qlt_Printf(list_, "%sF╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, Prefix(),
               Mark_Exclaim_Red());
  compare_.Fail(0x81);
}

void PinCheck::Interaction() {
  if (!shear_compared_ || !bending_compared_) return;
  const double shear = shear_design_ / c_->F_v_Rd;
  const double bending = moment_design_ / c_->M_Rd;
  // Example: utilisations of 0.6 in shear and 0.7 in bending give 0.36 + 0.49 = 0.85, which passes
  // although their plain sum is 1.3.
  const double u = Rounded_Utilisation(shear * shear + bending * bending);
  c_->shear_bending_interaction = u;
  indents_.Heading();
  Print_Heading(list_, level_, "Kombination von Abscheren und Biegung");
  indents_.Lines(1);
  if (u < 0.0) {
    if (list_) Qlt_Printf(list_, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n"_cp, Prefix(), Mark_Exclaim_Red());
    compare_.Fail(0x1);
    return;
  }
  if (list_) {
    Qlt_Printf(list_, "%s(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (M╬\\Ed╬r/M╬\\Rd╬r)²"_cp, Prefix());
    Qlt_Printf(list_, " = %.3lf  %s  1", u, Compare_Sign_Le(static_cast<float>(u), 1.0f));
    Qlt_Printf(list_, "  %s\n", u > 1.0 ? Mark_Not_Ok() : Mark_Ok());
  }
  compare_.Take(u);
}

void PinCheck::Run() {
  bar1_ = !(c_->options & kPlate1Unchecked);
  bar2_ = !(c_->options & kPlate2Unchecked);
  // Interaction must stay last, as it reads what Shear and Bending left behind; the order of the
  // calls is also the order of the printed blocks.
  Geometry();
  Shear();
  Bearing();
  Bending();
  Tension();
  Interaction();
}

}  // namespace

void Check_Pin_Connection(BoltedConnection* connection, int* situation, std::FILE* print_list,
                          int level) {
  // Set before the guards, so a caller sees -1 also when nothing is checked.
  if (situation) *situation = -1;
  if (!connection || connection->fastener.kind != kFastenerPin) return;
  // Geometry_Of and Bending dereference the safety factors without a test, so a connection lacking
  // them is turned away here with a status bit and U_max = -1.
  if (!connection->safety_factors) {
    connection->status |= 0x1;
    connection->U_max = -1.0;
    return;
  }
  PinCheck check(connection, situation, print_list, level);
  check.Run();
}
