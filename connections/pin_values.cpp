/*
 * Works out the actions on a pin and the serviceability values of its eye bars from one
 * BoltedConnection. The force and moment functions only read the record and hand their results
 * back, while the three serviceability functions write into the field for bar 1 or bar 2. Values
 * stay in N, mm, N·m and N/mm²; the division by 1000 in the print arguments is for display only.
 * Results are the same without a print list, and nothing here compares a stress or force with its
 * limit.
 */
#include "connections/pin_values.h"

#include <algorithm>
#include <cmath>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"

namespace {

const char* Dot() { return Print_Multiplication_Point; }
const char* Prefix() { return Print_Line_Prefix; }
const char* Label(int level) { return level >= 2 ? ": " : ""; }
// A factor of 0.001 or less gives 0 instead of an infinite resistance. The functions below still
// return 0 for it, since they report only values under -0.001.
double Divided(double x, double gamma) { return gamma > 0.001 ? x / gamma : 0.0; }
const char* Suffix(int serviceability) { return serviceability ? ",ser" : ""; }

// Any number other than 2 means eye bar 1, the same choice the functions make when they store a
// result. The pointer is not tested here, so callers test it first.
const PlateRecord& Eye_Bar(const BoltedConnection* c, int bar) {
  return bar == 2 ? c->plate2 : c->plate1;
}

// f_y,min of the eye bar and the pin.
double Least_Yield(const BoltedConnection* c, int bar) {
  return std::min(Eye_Bar(c, bar).material.f_y, c->fastener.material.f_y);
}

}  // namespace

double Calc_Pin_Bearing_Force(const BoltedConnection* connection, int serviceability,
                              std::FILE* print_list, int level) {
  if (!connection) return 0.0;
  const double force = 0.5 * (serviceability ? connection->F_Ed_ser : connection->F_Ed);
  if (print_list && level >= 1)
    Qlt_Printf(print_list, "%sScherkraft%s F╬\\b,Ed%s╬r = %.3lf%sF╬\\Ed%s╬r = %.2lf kN\n"_cp,
               Prefix(), Label(level), Suffix(serviceability), 0.5, Dot(), Suffix(serviceability),
               force / 1000.0);
  return force;
}

void Calc_Pin_Bending_Moment(const BoltedConnection* connection, int, int serviceability,
                             double* moment, double* shear, std::FILE* print_list, int level) {
  if (!connection) return;
  const BoltedConnection* c = connection;
  const double force = serviceability ? c->F_Ed_ser : c->F_Ed;
  // With t1 = 20, gap 2 and t2 = 10 the lever is (20 + 8 + 20) / 8 = 6 mm; a force of 100000 N
  // then gives 600 N·m, printed as 0.60 kNm.
  const double lever = (c->plate1.t + 4.0 * c->eye_bar_gap + 2.0 * c->plate2.t) / 8.0;
  // Neither output is written on this path, so the caller has to initialise them.
  if (lever < 0.0) return;
  const double m = force * lever / 1000.0;
  if (moment) *moment = m;
  // The full force for a pin as well as a bolt; the halving for a pin happens only in the printed
  // line. For 100000 N a pin prints 50.00 kN while shear holds 100000.
  if (shear) *shear = force;
  if (!print_list || level < 1) return;
  if (moment) {
    Qlt_Printf(print_list,
               "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm"_cp,
               Prefix(), Label(level), Suffix(serviceability), Suffix(serviceability), Dot(), Dot(),
               Dot(), m / 1000.0);
    if (level >= 2)
      Qlt_Printf(print_list, ", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, út = %.1lf mm"_cp,
                 c->plate1.t, c->plate2.t, c->eye_bar_gap);
    Qlt_Printf(print_list, "\n");
  } else if (shear) {
    // The design shear of one shear plane: half the force, all of it for a bolt used as a pin.
    const bool bolt = c->options & kPinIsBolt;
    Qlt_Printf(print_list, "%s", Prefix());
    Qlt_Printf(print_list,
               bolt ? "Scherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r = %.2lf kN"_cp
                    : "Scherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r/2 = %.2lf kN"_cp,
               Label(level), "", "", (bolt ? 1.0 : 0.5) * force / 1000.0);
    Qlt_Printf(print_list, "\n");
  }
}

int Calc_Pin_Bearing_Resistance_SLS(BoltedConnection* connection, std::FILE* print_list,
                                    int level, int bar) {
  if (!connection || !connection->safety_factors) return 1;
  BoltedConnection* c = connection;
  const PlateRecord& plate = Eye_Bar(c, bar);
  const double f_y_min = Least_Yield(c, bar);
  // For f_y,min = 235, d = 30, t = 20 and a factor of 1.0 this is 84600 N, printed as 84.60 kN.
  const double resistance = Divided(0.6 * f_y_min * c->fastener.pin_diameter * plate.t,
                                    c->safety_factors->gamma_M6_ser);
  (bar == 2 ? c->F_b_Rd_ser_2 : c->F_b_Rd_ser_1) = resistance;
  if (print_list && level >= 1) {
    Qlt_Printf(print_list,
               "%sLochleibungstragfähigkeit im GZG%s F╬\\b,Rd,ser╬r = (0.6%sf╬\\y,min╬r%sd%st) / "
               "└╬\\M6,ser╬r = %.2lf kN"_cp,
               Prefix(), Label(level), Dot(), Dot(), Dot(), resistance / 1000.0);
    if (level >= 2)
      Qlt_Printf(print_list, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm"_cp, f_y_min, plate.t);
    Qlt_Printf(print_list, "\n");
  }
  return resistance < -0.001 ? 1 : 0;
}

int Calc_Pin_Contact_Stress(BoltedConnection* connection, std::FILE* print_list, int level,
                            int bar) {
  if (!connection || connection->fastener.kind != kFastenerPin) return 0;
  BoltedConnection* c = connection;
  const PlateRecord& plate = Eye_Bar(c, bar);
  // Bar 2 carries half the force only with two shear planes; otherwise it takes the full force, as
  // bar 1 does.
  const bool halved = bar == 2 && c->shear_planes == 2;
  const double force = halved ? c->F_Ed_ser / 2.0 : c->F_Ed_ser;
  const double d = c->fastener.pin_diameter;
  const double d0 = c->fastener.bore_diameter;
  const double section = d * d * plate.t;
  double& stress = bar == 2 ? c->sigma_h_Ed_2 : c->sigma_h_Ed_1;
  // The -1.0 avoids dividing by an empty section. For E = 210000, 50000 N, 1 mm play, d = 30 and t
  // = 20 the radicand is about 583333 and the stress about 451 N/mm².
  const double radicand = section > 0.001 ? plate.material.E * force * (d0 - d) / section : -1.0;
  // The -1 overwrites an older stress, so a failed run can't pass for a valid one. A negative
  // force with a hole larger than the pin ends here too.
  if (section <= 0.001 || radicand < -0.001) {
    stress = -1.0;
    return 1;
  }
  // Rounding can leave the radicand slightly below zero, which the square root must not see; a
  // hole equal to the pin gives a stress of 0.
  stress = radicand < 0.001 ? 0.0 : 0.591 * std::sqrt(radicand);
  if (print_list && level >= 1) {
    Qlt_Printf(print_list,
               "%sLochleibungsspannung%s ╠╬\\h,Ed╬r = 0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/(d²%st))"
               "╬/1/2╬r = %.1lf N/mm²"_cp,
               Prefix(), Label(level), Dot(), Dot(), Dot(), Dot(), stress);
    if (level >= 2 && halved) Qlt_Printf(print_list, "%s", ", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2"_cp);
    Qlt_Printf(print_list, "\n");
  }
  return 0;
}

int Calc_Pin_Contact_Stress_Limit(BoltedConnection* connection, std::FILE* print_list,
                                  int level, int bar) {
  if (!connection || connection->fastener.kind != kFastenerPin) return 0;
  BoltedConnection* c = connection;
  // Tested after the fastener kind, so a fastener that is not a pin returns 0 even without safety
  // factors.
  if (!c->safety_factors) return 1;
  const double f_y_min = Least_Yield(c, bar);
  const double limit = Divided(2.5 * f_y_min, c->safety_factors->gamma_M6_ser);
  (bar == 2 ? c->f_h_Rd_2 : c->f_h_Rd_1) = limit;
  if (print_list && level >= 1) {
    Qlt_Printf(print_list,
               "%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / └╬\\M6,ser╬r = %.2lf N/mm²"_cp,
               Prefix(), Label(level), Dot(), limit);
    if (level >= 2) Qlt_Printf(print_list, ",  f╬\\y╬r = %.1lf N/mm²"_cp, f_y_min);
    Qlt_Printf(print_list, "\n");
  }
  return limit < -0.001 ? 1 : 0;
}
