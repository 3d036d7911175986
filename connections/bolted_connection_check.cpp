/*
 * Runs the EN 1993-1-8 checks of one connection and prints them at the wanted level of detail. A
 * run clears the old results, tests the input and the partial factors, then either hands a pin to
 * its own routine or goes through the shear, tension, combined and group checks that the
 * categories and switches ask for. The steps share the record: resistances are stored there, and
 * later steps take a value above 0.001 as the sign that it was calculated. The summary at the end
 * judges the largest utilisation together with the status bits.
 */
#include "connections/bolted_connection_check.h"

#include <algorithm>
#include <cstring>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/bolt_resistances.h"
#include "connections/bolt_tables.h"
#include "connections/bolted_connection_input.h"
#include "connections/check_comparison.h"
#include "connections/long_joints.h"
#include "connections/pin_connection.h"
#include "connections/slip_resistances.h"

namespace {

const char* Dot() { return Print_Multiplication_Point; }
const char* Prefix() { return Print_Line_Prefix; }
// The record holds forces in N and the printed lines show kN, so 25000 N appears as 25.00 kN.
constexpr double kKilo = 0.001;

// Each set has four texts: the comparison of force, sign, resistance and utilisation, the error
// for a negative resistance, the line for a resistance of 0, where no check is made, and the
// resistance alone. A changed text must keep the order of its placeholders, since the values are
// matched to them by position.
const ComparisonTexts kShear = {
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sF╬\\v,Rd╬r = %.2lf kN\n"_cp};
const ComparisonTexts kShearHalf = {
    "%sF╬\\v,Ed╬r/2 = %.1lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\v,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\v,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sF╬\\v,Rd╬r = %.2lf kN\n"_cp};
const ComparisonTexts kBearing = {
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sF╬\\b,Rd╬r = %.2lf kN\n"_cp};
const ComparisonTexts kBearingHalf = {
    "%sF╬\\v,Ed╬r/2 = %.1lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\b,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\b,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sF╬\\b,Rd╬r = %.2lf kN\n"_cp};
const ComparisonTexts kSlipSls = {
    "%sF╬\\v,Ed,ser╬r = %.1lf kN  %s  F╬\\s,Rd,ser╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\v,Ed,ser╬r < 0 %s\n"_cp,
    "%sF╬\\s,Rd,ser╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sF╬\\s,Rd,ser╬r = %.2lf kN\n"_cp};
const ComparisonTexts kSlipUls = {
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\s,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\s,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\s,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sF╬\\s,Rd╬r = %.2lf kN\n"_cp};
const ComparisonTexts kNetSection = {
    "%s▓F╬\\v,Ed╬r = %.1lf kN  %s  N╬\\net,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: N╬\\net,Rd╬r < 0 %s\n"_cp,
    "%sN╬\\net,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sN╬\\net,Rd╬r = %.2lf kN\n"_cp};
const ComparisonTexts kTension = {
    "%sF╬\\t,Ed╬r = %.1lf kN  %s  F╬\\t,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\t,Rd╬r < 0 %s\n"_cp,
    "%sF╬\\t,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sF╬\\t,Rd╬r = %.2lf kN\n"_cp};
const ComparisonTexts kPunching = {
    "%sF╬\\t,Ed╬r = %.1lf kN  %s  B╬\\p,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: B╬\\p,Rd╬r < 0 %s\n"_cp,
    "%sB╬\\p,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sB╬\\p,Rd╬r = %.2lf kN\n"_cp};
const ComparisonTexts kResin = {
    "%sF╬\\v,Ed╬r = %.1lf kN  %s  F╬\\b,Rd,resin╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: F╬\\b,Rd,resin╬r < 0 %s\n"_cp,
    "%sF╬\\b,Rd,resin╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sF╬\\b,Rd,resin╬r = %.2lf kN\n"_cp};
const ComparisonTexts kBlock = {
    "%sV╬\\eff,Ed╬r = %.1lf kN  %s  V╬\\eff,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: V╬\\eff,Rd╬r < 0 %s\n"_cp,
    "%sV╬\\eff,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sV╬\\eff,Rd╬r = %.2lf kN\n"_cp};
const ComparisonTexts kAngle = {
    "%sN╬\\Ed╬r = %.1lf kN  %s  N╬\\u,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1"_cp,
    "%s╬HFehler╬r: N╬\\u,Rd╬r < 0 %s\n"_cp,
    "%sN╬\\u,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n"_cp, "%sN╬\\u,Rd╬r = %.2lf kN\n"_cp};

bool Slot_In_Line(int hole) { return hole == kHoleShortSlotInLine || hole == kHoleLongSlotInLine; }

// Lives for one calculation. f_ refers to the fastener inside the record, so a change through it
// reaches the caller, and the record must outlive the object. The indent found at construction is
// the base to which each block returns. Level 0 gives short lines, level 1 passes the list to the
// resistance routines, and level 2 adds headings and a deeper indent.
class BoltedCheck {
 public:
  BoltedCheck(BoltedConnection* c, std::FILE* list, int level)
      : c_(c), f_(c->fastener), list_(list), level_(level), compare_(c, list, level, nullptr),
        indent_(Qlt_Get_Indent()) {}

  void Run();

 private:
  // The list and level the resistance routines get: their derivation from detail 1.
  std::FILE* Routine_List() const { return level_ >= 1 ? list_ : nullptr; }
  bool Factors_Usable();
  void Title(const char* title, bool half = false, bool closed = false);
  void Lines() const { Qlt_Set_Indent(level_ >= 2 ? indent_ + 0.3 : indent_); }
  void Heading(const char* heading) const {
    Qlt_Set_Indent(indent_);
    if (list_ && level_ >= 2) Qlt_Printf(list_, "%s%s", Prefix(), heading);
  }
  void End_Block() const { Qlt_Set_Indent(indent_); }
  // The shear resistance is compared per shear plane: with F_Ed = 100 kN and two planes, 50 kN is
  // set against F_v_Rd.
  double Shear_Force() const {
    return c_->shear_planes == 2 ? c_->F_Ed / 2.0 : c_->F_Ed;
  }
  bool Half() const { return c_->shear_planes == 2; }
  const char* Fastener_Name() const { return f_.kind == kFastenerRivet ? "Niet" : "Schraube"; }
  void Shear_Check();
  void Bearing_Check(int plate, bool slip_category);
  void Slip_Check(bool serviceability);
  void Net_Section_Check();
  void Shear_Category();
  void M12_Rule();
  void Resin_Check();
  void Tension_Category();
  void Shear_With_Tension();
  void Block_Tearing();
  void Angle();
  void Thread();
  bool Forces_Given() const;
  void Summary();

  BoltedConnection* c_;
  Fastener& f_;
  std::FILE* list_;
  int level_;
  ConnectionComparison compare_;
  double indent_;
  // Stays at -1 unless the pin routine, which gets its address, changes it. Run looks at it before
  // it fails a calculation in which nothing was compared.
  int pin_situation_ = -1;
};

void BoltedCheck::Title(const char* title, bool half, bool closed) {
  if (!list_) return;
  // At level 0 the title ends with a colon and no line break, so that the comparison that follows
  // completes the same line.
  if (level_ <= 0) {
    Qlt_Printf(list_, "%s%s: ", Prefix(), title);
    return;
  }
  Qlt_Printf(list_, "%s╬_%s"_cp, Prefix(), title);
  if (half && c_->with_loads)
    Qlt_Printf(list_, "%s", "╬r  ╬S(mit F╬\\v,Ed╬r╬S/2)"_cp);
  else if (closed)
    Qlt_Printf(list_, "%s", "╬r"_cp);
  Qlt_Printf(list_, "\n");
}

// The partial factors that the checks to be run divide by.
bool BoltedCheck::Factors_Usable() {
  const SafetyFactors* sf = c_->safety_factors;
  // Run stops on a false result, so the later checks can follow this pointer without testing it
  // again.
  if (!sf) {
    if (list_)
      Qlt_Printf(list_, "%sTeilsicherheitsbeiwerte nicht gesetzt %s\n", Prefix(), Mark_Exclaim_Red());
    return false;
  }
  struct Need {
    const char* name;
    double value;
    bool needed;
  };
  const bool pin = f_.kind == kFastenerPin;
  const bool rivet = f_.kind == kFastenerRivet;
  const int shear = c_->shear_category;
  // A factor is demanded only if a check that divides by it is to run, so a missing gamma_M3 does
  // not stop a category B connection. The conditions mirror those of the checks, such as net_area
  // > 0.1 in Net_Section_Check. If one side changes, the other has to follow, or a check could
  // meet a factor of 0.
  const Need needs[] = {
      {"M2", sf->gamma_M2, true},
      {"M0", sf->gamma_M0,
       pin || (!rivet && ((c_->check_net_section && shear == kShearCategoryC && c_->net_area > 0.1) ||
                          c_->check_block_tearing))},
      {"M3", sf->gamma_M3, c_->check_slip && shear == kShearCategoryC && !pin},
      {"M3,ser", sf->gamma_M3_ser, c_->check_slip && shear == kShearCategoryB && !pin},
      {"M4", sf->gamma_M4, f_.kind == kFastenerInjectionBolt && c_->check_bearing},
      {"M6,ser", sf->gamma_M6_ser, pin && f_.pin_replaceable},
  };
  bool usable = true;
  for (const Need& n : needs) {
    // A missing factor does not end the loop, so one run reports all of them.
    if (!n.needed || n.value > 0.001) continue;
    if (list_)
      Qlt_Printf(list_, "%s╬HFehler╬r: └╬\\%s╬r ¾ 0 %s\n"_cp, Prefix(), n.name, Mark_Exclaim_Red());
    usable = false;
  }
  return usable;
}

void BoltedCheck::Shear_Check() {
  if (!c_->check_shear) return;
  Title("Abscheren", Half());
  Lines();
  const int error = Calc_Shear_Resistance(c_, Routine_List(), level_);
  // An error of the routine is passed on as a resistance of -1, the negative case for which the
  // text set has its error line. The mask contains 0x1, the bit that Calc_Bolted_Connection
  // returns as failure.
  compare_.Compare(Half() ? kShearHalf : kShear, Shear_Force(), error ? -1.0 : c_->F_v_Rd, 0x3,
                   kKilo, f_.kind == kFastenerBolt && Slot_In_Line(f_.kind_of_hole));
  End_Block();
}

void BoltedCheck::Bearing_Check(int plate, bool slip_category) {
  if (!c_->check_bearing) return;
  const bool second = plate == 2;
  if (second && (c_->options & kPlate2Unchecked)) return;
  const bool anchor = f_.kind == kFastenerAnchorBolt;
  // Plate 2 of an anchor bolt is the concrete section, which gets no bearing check here.
  if (second && anchor) return;
  char title[96];
  if (second)
    std::snprintf(title, sizeof title, "Lochleibung von Blech 2 und %s",
                  slip_category ? "Schraube" : Fastener_Name());
  else if (c_->options & kPlate2Unchecked)
    std::snprintf(title, sizeof title, "Lochleibung");
  else
    std::snprintf(title, sizeof title, "Lochleibung von %s und %s",
                  anchor ? "Stahlplatte" : "Blech 1", slip_category ? "Schraube" : Fastener_Name());
  Title(title, second && Half(), second);
  Lines();
  const int error = Calc_Bearing_Resistance(c_, Routine_List(), level_, plate);
  // In double shear plate 1 lies in the middle and takes the whole force, while each of the two
  // outer plates takes half. With F_Ed = 120 kN, plate 1 is checked for 120 kN and plate 2 for 60
  // kN.
  const double force = second ? Shear_Force() : c_->F_Ed;
  const double resistance = second ? c_->F_b_Rd_2 : c_->F_b_Rd_1;
  compare_.Compare(second && Half() ? kBearingHalf : kBearing, force, error ? -1.0 : resistance,
                   0x101, kKilo, f_.kind == kFastenerBolt && Slot_In_Line(f_.kind_of_hole));
  End_Block();
}

void BoltedCheck::Slip_Check(bool serviceability) {
  if (!c_->check_slip) return;
  Title("Gleiten");
  Lines();
  // Category B has to resist slip only under service loads and therefore uses F_Ed_ser; category C
  // has to resist it in the ultimate limit state and uses F_Ed.
  if (serviceability) {
    const int error = Calc_Slip_Resistance_SLS(c_, Routine_List(), level_);
    compare_.Compare(kSlipSls, c_->F_Ed_ser, error ? -1.0 : c_->F_s_Rd_ser, 0x3, kKilo);
  } else {
    const int error = Calc_Slip_Resistance_ULS(c_, Routine_List(), level_);
    compare_.Compare(kSlipUls, c_->F_Ed, error ? -1.0 : c_->F_s_Rd, 0x3, kKilo);
  }
  End_Block();
}

void BoltedCheck::Net_Section_Check() {
  if (!c_->check_net_section || c_->net_area <= 0.1 || f_.kind == kFastenerRivet) return;
  Title("Querschnittsversagen");
  Lines();
  const double f_y = c_->plate1.material.f_y;
  const double gamma = c_->safety_factors->gamma_M0;
  // With 1000 mm², 235 N/mm² and a factor of 1.0 this gives 235000 N. The yield strength is taken
  // from plate 1 alone.
  c_->N_net_Rd = gamma > 0.001 ? c_->net_area * f_y / gamma : 0.0;
  if (list_ && level_ >= 2)
    Qlt_Printf(list_,
               "%sBemessungswert des plastischen Widerstands des Nettoquerschnitts längs der "
               "kritischen Risslinie:\n"_cp,
               Prefix());
  if (list_ && level_ >= 1)
    Qlt_Printf(list_,
               "%splastischer Zugwiderstand N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN,  "
               "f╬\\y╬r = %.1lf N/mm²\n"_cp,
               Prefix(), Dot(), c_->N_net_Rd * kKilo, f_y);
  compare_.Compare(kNetSection, c_->sum_F_v_Ed, c_->N_net_Rd, 0x7, kKilo);
  End_Block();
}

void BoltedCheck::Shear_Category() {
  const bool anchor = f_.kind == kFastenerAnchorBolt;
  // Category C checks slip in place of shear and does not call Shear_Check. Without a shear
  // resistance, M12_Rule and Shear_With_Tension have nothing to work with and return at once. With
  // no shear category, none of these checks run.
  switch (c_->shear_category) {
    case kShearCategoryA:
      Heading(anchor ? "╬HScher-/Lochleibungsverbindung\n"_cp
                     : "╬HScherverbindung Kategorie A:  Scher-/Lochleibungsverbindung\n"_cp);
      Shear_Check();
      Bearing_Check(1, false);
      Bearing_Check(2, false);
      break;
    case kShearCategoryB:
      Heading("╬HScherverbindung Kategorie B:  Gleitfeste Verbindung im GZG\n"_cp);
      Shear_Check();
      Bearing_Check(1, true);
      Bearing_Check(2, true);
      Slip_Check(true);
      break;
    case kShearCategoryC:
      Heading("╬HScherverbindung Kategorie C:  Gleitfeste Verbindung im GZT\n"_cp);
      Slip_Check(false);
      Bearing_Check(1, true);
      Bearing_Check(2, true);
      Net_Section_Check();
      break;
    default:
      break;
  }
}

// An M12 bolt with 2 mm clearance is admitted where its reduced shear resistance is not less
// than the bearing resistance (EN 1993-1-8, 3.6.1(5)).
void BoltedCheck::M12_Rule() {
  // Both resistances come from Shear_Category, so this must run after it. Switching off the shear
  // or the bearing check also switches off this rule.
  if (f_.kind != kFastenerBolt || c_->F_v_Rd <= 0.001 || c_->F_b_Rd_1 <= 0.001 ||
      !Is_M12_Two_Mm_Clearance(&f_, nullptr))
    return;
  Title("M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm"_cp);
  Lines();
  double bearing = c_->F_b_Rd_1;
  // A value of 0 means that plate 2 was not checked; taken into the minimum it would let every
  // bolt meet the rule. With 45 kN for plate 1 and 28 kN for plate 2 the limit is 28 kN, which a
  // shear resistance of 30 kN meets.
  if (c_->F_b_Rd_2 > 0.001) bearing = std::min(bearing, c_->F_b_Rd_2);
  const bool met = c_->F_v_Rd >= bearing;
  // Two resistances are compared here and no force, so the failure goes straight into the status
  // and no utilisation arises.
  if (!met) c_->status |= 0x3;
  if (list_)
    Qlt_Printf(list_,
               met ? "%sF╬\\v,Rd╬r = %.2lf kN ‗ %.2lf kN = F╬\\b,Rd╬r  %s\n"_cp
                   : "%sF╬\\v,Rd╬r = %.2lf kN < %.2lf kN = F╬\\b,Rd╬r  %s\n"_cp,
               Prefix(), c_->F_v_Rd * kKilo, bearing * kKilo, met ? Mark_Ok() : Mark_Not_Ok());
  End_Block();
}

void BoltedCheck::Resin_Check() {
  if (f_.kind != kFastenerInjectionBolt || !c_->check_bearing) return;
  Title("Lochleibung des Injektionsharzes");
  Lines();
  const double k_t = c_->shear_category == kShearCategoryB ? 1.0 : 1.2;
  const bool oversize = f_.kind_of_hole == kHoleOversize;
  // Each millimetre of clearance beyond the nominal one costs 0.1: 5 mm in place of 2 mm gives
  // 0.7. More than 10 mm extra would turn the factor negative, so it is set to 0, and the printed
  // derivation shows the negative number before the 0.
  double k_s = oversize ? 1.0 - 0.1 * (f_.large_clearance - f_.nominal_clearance) : 1.0;
  const bool clipped = k_s < 0.0;
  if (clipped) k_s = 0.0;
  std::FILE* detail = level_ >= 2 ? list_ : nullptr;
  if (detail) {
    Qlt_Printf(detail, "%s%s", Prefix(), oversize ? "übergroßes Loch"_cp : "normales Lochspiel");
    if (oversize)
      Qlt_Printf(detail, "  ê  Beiwert k╬\\s╬r = 1-0.1%s(úd╬\\groß╬r-úd) = %.3lf"_cp, Dot(),
                 clipped ? 1.0 - 0.1 * (f_.large_clearance - f_.nominal_clearance) : k_s);
    else
      Qlt_Printf(detail, "  ê  Beiwert k╬\\s╬r = %.1lf"_cp, k_s);
    if (clipped) Qlt_Printf(detail, "%s", " < 0  ê  ks = 0"_cp);
    Qlt_Printf(detail, "\n");
  }
  const double t1 = c_->plate1.t;
  const double t2 = c_->plate2.t;
  const double d = f_.d;
  // The fallback avoids a division by 0 for a plate 2 without thickness. The ratio 2.0 then leads
  // to t_b near 0 and so to almost no resistance.
  const double ratio = t2 > 0.001 ? t1 / t2 : 2.0;
  double beta = 1.0;
  double t_b = 0.0;
  if (ratio >= 2.0) {
    t_b = std::min(2.0 * t2, 1.5 * d);
  } else {
    t_b = std::min(t1, 1.5 * d);
    // beta falls in a straight line from 4/3 at a ratio of 1 to 1.0 at a ratio of 2, so the
    // branches join without a step. With t1 = 15 mm, t2 = 10 mm and d = 20 mm the ratio is 1.5,
    // t_b is 15 mm and beta is 1.167.
    beta = ratio <= 1.0 ? 4.0 / 3.0 : 5.0 / 3.0 - ratio / 3.0;
  }
  if (detail)
    Qlt_Printf(detail, "%sBeiwerte für t╬\\1╬r/t╬\\2╬r = %.2lf:  ╗ = %.3lf,  t╬\\b,resin╬r = %.1lf mm\n"_cp,
               Prefix(), ratio, beta, t_b);
  const double gamma = c_->safety_factors->gamma_M4;
  // The same plates with k_t = 1.2, k_s = 1.0, a resin strength of 200 N/mm² and a factor of 1.25
  // give about 67200 N, printed as 67.20 kN.
  c_->F_b_Rd_resin =
      gamma > 0.001 ? k_t * k_s * d * t_b * beta * f_.resin_strength / gamma : 0.0;
  if (list_ && level_ >= 1) {
    Qlt_Printf(list_,
               "%sLochleibungstragfähigkeit%s F╬\\b,Rd,resin╬r = (k╬\\t╬r%sk╬\\s╬r%sd%st╬\\b,resin╬r%s╗%s"
               "f╬\\b,resin╬r) / └╬\\M4╬r = %.2lf kN"_cp,
               Prefix(), level_ >= 2 ? ": " : "", Dot(), Dot(), Dot(), Dot(), Dot(),
               c_->F_b_Rd_resin * kKilo);
    // Level 1 leaves out the derivation of k_s above, so both factors are added to the result
    // line.
    if (level_ == 1)
      Qlt_Printf(list_, ",  k╬\\t╬r = %.2lf,  k╬\\s╬r = %.2lf"_cp, k_t, k_s);
    else
      Qlt_Printf(list_, "\n%s  mit k╬\\t╬r = %.1lf  (%s)"_cp, Prefix(), k_t,
                 c_->shear_category == kShearCategoryB ? "GZG" : "GZT");
    Qlt_Printf(list_, "\n");
  }
  compare_.Compare(kResin, c_->F_Ed, c_->F_b_Rd_resin, 0x101, kKilo);
  End_Block();
}

void BoltedCheck::Tension_Category() {
  const int category = c_->tension_category;
  if (category != kTensionCategoryD && category != kTensionCategoryE) return;
  if (category == kTensionCategoryD) {
    // This changes the caller's record. It has to come before the resistance is calculated, so
    // that a category D fastener enters the routines as not preloaded.
    f_.preloaded = 0;
    Heading(f_.kind == kFastenerAnchorBolt ? "╬HZugverbindung\n"_cp
                                           : "╬HZugverbindung Kategorie D:  Nicht vorgespannt\n"_cp);
  } else {
    Heading("╬HZugverbindung Kategorie E:  Vorgespannt\n"_cp);
  }
  if (c_->check_tension) {
    if (f_.kind != kFastenerRivet)
      Title("Zugversagen");
    else if (list_ && level_ <= 0)
      Qlt_Printf(list_, "%s", Prefix());
    Lines();
    const int error = Calc_Tension_Resistance(c_, Routine_List(), level_);
    compare_.Compare(kTension, c_->F_t_Ed, error ? -1.0 : c_->F_t_Rd, 0x5, kKilo);
    End_Block();
  }
  if (c_->check_punching && f_.kind != kFastenerRivet) {
    Title("Durchstanzen");
    Lines();
    const int error = Calc_Punching_Resistance(c_, Routine_List(), level_);
    compare_.Compare(kPunching, c_->F_t_Ed, error ? -1.0 : c_->B_p_Rd, 0x401, kKilo);
    End_Block();
  }
}

void BoltedCheck::Shear_With_Tension() {
  // Both resistances are divisors below, and each is still 0 if its check did not run.
  if (!c_->with_loads || c_->F_v_Rd <= 0.001 || c_->F_t_Rd <= 0.001) return;
  Title("Kombination von Abscheren und Zug");
  Lines();
  // Tension counts only with the factor 1/1.4: shear of 50 kN against 100 kN and tension of 70 kN
  // against 100 kN give 0.5 + 70/140 = 1.0, which just passes. The rounded value is the one
  // stored, printed and judged, so the number and its mark agree.
  const double u = Rounded_Utilisation(Shear_Force() / c_->F_v_Rd +
                                       c_->F_t_Ed / (1.4 * c_->F_t_Rd));
  c_->interaction_utilisation = u;
  // Both resistances are positive at this point, so a negative sum can only come from a negative
  // design force.
  if (u < -0.001) {
    if (list_) Qlt_Printf(list_, "%s╬HFehler╬r: Ausnutzung U < 0 %s\n"_cp, Prefix(), Mark_Exclaim_Red());
    compare_.Fail(0x7);
  } else if (u > 0.001) {
    if (list_) {
      Qlt_Printf(list_, "%s%s/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4%sF╬\\t,Rd╬r) = %.3lf  %s  1"_cp, Prefix(),
                 Half() ? "(F╬\\v,Ed╬r/2)"_cp : "F╬\\v,Ed╬r"_cp, Dot(), u,
                 Compare_Sign_Le(static_cast<float>(u), 1.0f));
      Qlt_Printf(list_, "  %s\n", u > 1.0 ? Mark_Not_Ok() : Mark_Ok());
    }
    compare_.Take(u);
  }
  End_Block();
}

void BoltedCheck::Block_Tearing() {
  if (!c_->check_block_tearing) return;
  Title("Blockversagen von Schraubengruppen");
  Lines();
  if (list_ && level_ >= 1)
    Qlt_Printf(list_, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n"_cp, Prefix());
  if (list_ && level_ >= 2)
    Qlt_Printf(list_, "%sBemessungswert für den Widerstand gegen Blockversagen:\n"_cp, Prefix());
  const SafetyFactors& sf = *c_->safety_factors;
  c_->V_eff_Rd = Calc_Block_Tearing(c_->options & kSymmetricGroup, 1.0, c_->block_area_tension,
                                    c_->block_area_shear, 0.0, c_->plate1.material.f_y,
                                    c_->plate1.material.f_u, sf.gamma_M0, sf.gamma_M2,
                                    Routine_List(), level_);
  compare_.Compare(kBlock, c_->V_eff_Ed, c_->V_eff_Rd, 0x1, kKilo);
  End_Block();
}

void BoltedCheck::Angle() {
  if (!c_->check_angle) return;
  Title("Einseitig angeschlossene Winkel unter Zugbeanspruchung");
  Lines();
  if (list_ && level_ >= 1)
    Qlt_Printf(list_, "%s╬Sund andere unsymmetrisch angschlossene Bauteile\n"_cp, Prefix());
  if (list_ && level_ >= 2) {
    Qlt_Printf(list_, "%sTragfähigkeit eines einseitg mit einer Schraubenreihe angeschlossenen Winkels:\n"_cp,
               Prefix());
    Qlt_Printf(list_, "%sAnschluss mit %d Schraube%s:\n", Prefix(), c_->bolts_per_row,
               c_->bolts_per_row >= 2 ? "n" : "");
  }
  // Plate 1 stands for the angle here and supplies the thickness and both strengths.
  c_->N_u_Rd = Calc_Angle_One_Leg(c_->bolts_per_row, c_->e1, c_->p1, c_->e2, Hole_Diameter(&f_),
                                  c_->plate1.t, c_->angle_net_area, c_->plate1.material.f_y,
                                  c_->plate1.material.f_u, c_->safety_factors->gamma_M2,
                                  c_->check_block_tearing, Routine_List(), level_);
  compare_.Compare(kAngle, c_->N_Ed, c_->N_u_Rd, 0x1, kKilo);
  End_Block();
}

void BoltedCheck::Thread() {
  if (!c_->with_loads || f_.kind == kFastenerAnchorBolt || !f_.threaded_hole) return;
  Title("Einschraubtiefe bei Bohrlöchern mit Gewinde"_cp);
  Lines();
  // The thread is cut in plate 2, so the material of that plate counts. 0x1 marks the failure, and
  // 0x20000 makes Summary name the engagement depth as the reason.
  if (Check_Thread_Engagement(&c_->plate2.material, c_, list_, level_)) c_->status |= 0x20001;
  End_Block();
}

bool BoltedCheck::Forces_Given() const {
  const double forces[] = {c_->F_Ed, c_->F_Ed_ser, c_->sum_F_v_Ed, c_->F_t_Ed,
                           c_->F_t_Ed_ser, c_->V_eff_Ed, c_->N_Ed};
  // One force above 0.001 N is enough. Zero and negative values count as not given.
  for (double force : forces)
    if (force > 0.001) return true;
  return false;
}

void BoltedCheck::Summary() {
  Qlt_Set_Indent(indent_);
  if (!c_->with_loads || !c_->print_summary || !list_) return;
  const double u = c_->U_max;
  const bool failed = c_->status & 0x1;
  if (u > 0.001 || failed) {
    Qlt_Add_Space_Before(0.3);
    Qlt_Printf(list_, "%s%sMaximale Ausnutzung", Prefix(), level_ >= 2 ? "╬H"_cp : "");
    // Outside this range there is no normal comparison line: with the failure bit set the maximum
    // is reported as not determinable, and without it a huge value is printed as not met.
    if (u > 0.001 && u < 999.999) {
      Qlt_Printf(list_, " U╬\\max╬r = %.3lf  %s  1  %s\n"_cp, u,
                 Compare_Sign_Le(static_cast<float>(u), 1.0f), u > 1.0 ? Mark_Not_Ok() : Mark_Ok());
      if (c_->status & 0x200) Print_Red_Line(list_, "Voraussetzungen nicht erfüllt (Geometrie)"_cp);
      if (c_->status & 0x20000)
        Print_Red_Line(list_, "Voraussetzungen nicht erfüllt (Einschraubtiefe)"_cp);
    } else if (failed) {
      Qlt_Printf(list_, " nicht ermittelbar\n");
    } else {
      Qlt_Printf(list_, " U╬\\max╬r = %.3lf  %s\n"_cp, u, Mark_Not_Ok());
    }
  }
  // The verdict does not rest on the utilisation alone: with U = 0.85 and a status of 0x20001 the
  // number is printed, yet the connection is reported as not satisfied. A positive verdict appears
  // only from level 1 on.
  if (failed || u > 1.0 || u < -0.001) {
    Qlt_Add_Space_Before(0.3);
    Qlt_Printf(list_, "%s╬B%s\n"_cp, Prefix(), Verdict_Not_Satisfied());
  } else if (level_ >= 1) {
    Qlt_Add_Space_Before(0.3);
    Qlt_Printf(list_, "%s╬B%s\n"_cp, Prefix(), Verdict_Satisfied());
  }
  Print_EC3_1_8_Note(list_);
}

void BoltedCheck::Run() {
  const bool input_error = Check_Bolted_Connection_Input(c_, list_, 0) != 0;
  // After an input error the factors are not tested, because || stops at the first true operand.
  // No check runs in either case, but Summary is still called so that the failure can be printed.
  if (input_error || !Factors_Usable()) {
    compare_.Fail(0x1);
    Summary();
    return;
  }
  if (f_.kind == kFastenerPin) {
    Check_Pin_Connection(c_, &pin_situation_, list_, level_);
  } else {
    Shear_Category();
    M12_Rule();
    Resin_Check();
    Tension_Category();
    Shear_With_Tension();
    if (f_.kind != kFastenerRivet) {
      Block_Tearing();
      Angle();
      Thread();
    }
  }
  // Design forces that no check compared are not verified.
  if (c_->with_loads && Forces_Given() && !compare_.compared() && pin_situation_ < 0 &&
      !(c_->status & 0x1))
    compare_.Fail(0x1);
  // If forces are given but the switches leave nothing to compare, the test above has already
  // recorded a failure, so the summary does not call an unverified connection satisfied.
  Summary();
}

// Every result of the record back to 0.
void Clear_Results(BoltedConnection* c) {
  // A shear resistance left over from a category A run would bring M12_Rule and Shear_With_Tension
  // into a later category C run of the same record. A new result field therefore has to be cleared
  // here too.
  c->status = 0;
  c->F_v_Rd = c->F_b_Rd_1 = c->F_b_Rd_ser_1 = c->F_b_Rd_2 = c->F_b_Rd_ser_2 = 0.0;
  c->F_t_Rd = c->B_p_Rd = c->interaction_utilisation = 0.0;
  c->F_p_C = c->F_s_Rd = c->F_s_Rd_ser = c->N_net_Rd = c->V_eff_Rd = c->N_u_Rd = 0.0;
  c->F_b_Rd_resin = c->M_Rd = c->M_Rd_ser = c->shear_bending_interaction = 0.0;
  c->sigma_h_Ed_1 = c->f_h_Rd_1 = c->sigma_h_Ed_2 = c->f_h_Rd_2 = 0.0;
  c->U_max = 0.0;
}

}  // namespace

// Returns 1 for a null record or a failed calculation and 0 otherwise. With a null print_list the
// checks still run and store their results.
int Calc_Bolted_Connection(BoltedConnection* connection, std::FILE* print_list, int level) {
  if (!connection) return 1;
  Clear_Results(connection);
  BoltedCheck check(connection, print_list, level);
  check.Run();
  return connection->status & 0x1;
}
