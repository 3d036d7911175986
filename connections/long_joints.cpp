/*
 * Reduces a resistance for a long joint and checks a bolt screwed into a threaded plate, two
 * independent calculations that share only their way of printing. The first returns the reduced
 * force; the second reports its verdict solely through the return value and leaves the connection
 * unchanged. Both reach their result with or without a print list.
 */
#include "connections/long_joints.h"

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"

namespace {

const char* Dot() { return Print_Multiplication_Point; }

}  // namespace

double Calc_Long_Joint_Factor(const char* index, std::FILE* print_list, int level, double p1,
                              double joint_length, double d, double resistance) {
  if (!(p1 > 0.1 && joint_length > p1 + 0.001)) return resistance;
  const double computed = 1.0 - (joint_length - 15.0 * d) / (200.0 * d);
  // Example with d = 20: L_j = 500 gives 1 - 200/4000 = 0.95. Up to L_j = 304 the factor counts as
  // 1, and beyond 1300 it is held at 0.75.
  const bool none = computed >= 0.999;
  const bool limited = computed < 0.75;
  const double beta = limited ? 0.75 : computed;
  const double reduced = none ? resistance : beta * resistance;
  std::FILE* list = level >= 1 ? print_list : nullptr;
  if (!list) return reduced;
  Qlt_Printf(list, "%slanger Anschluss in Kraftrichtung:  ", Print_Line_Prefix);
  Qlt_Printf(list, "%s", "╗╬\\Lf╬r"_cp);
  if (level >= 2) Qlt_Printf(list, " = 1-(L╬\\j╬r-15%sd)/(200%sd)"_cp, Dot(), Dot());
  Qlt_Printf(list, " = %.3lf", level >= 2 ? computed : beta);
  if (none) {
    if (level >= 2) Qlt_Printf(list, "%s", " ‗ 1"_cp);
    Qlt_Printf(list, "%s", "  ê  keine Abminderung\n"_cp);
    return reduced;
  }
  if (limited && level >= 2) Qlt_Printf(list, "%s", " < 0.75 = ╗╬\\Lf╬r"_cp);
  Qlt_Printf(list, "  ê  F╬\\%s,Rd╬r = ╗╬\\Lf╬r%s%.2lf = %.2lf kN\n"_cp, index ? index : "", Dot(),
             resistance / 1000.0, reduced / 1000.0);
  return reduced;
}

int Check_Thread_Engagement(const MaterialRecord* plate_material,
                            const BoltedConnection* connection, std::FILE* print_list, int level) {
  if (!plate_material || !connection) return 0;
  const Fastener& f = connection->fastener;
  if (f.kind == kFastenerPin) return 0;
  const double f_u = plate_material->f_u;
  const double f_ub = f.f_ub;
  const double depth = f.thread_engagement;
  int result = 0;
  if (f_u > f_ub + 0.001) {
    if (print_list) {
      Qlt_Printf(print_list, "%sFestigkeiten", Print_Line_Prefix);
      Qlt_Printf(print_list, " f╬\\u╬r = %.1lf N/mm² > f╬\\ub╬r = %.1lf N/mm²"_cp, f_u, f_ub);
      Qlt_Printf(print_list, " nicht zugelassen %s\n", Mark_Exclaim_Red());
    }
    result = 1;
  }
  // Example: d = 20, f_u = 360 and f_ub = 800 give 20·1.667·0.94 = 31.33 mm.
  double least = f.d * (600.0 / f_u) * (0.3 + 0.4 * f_ub / 500.0);
  bool met = depth >= least;
  // A depth short by up to 0.01 mm still passes; least is lowered to the depth so that the printed
  // sign agrees with the verdict. A strength failure found above stays in result even when the
  // depth is enough.
  if (!met && depth >= least - 0.01) {
    least = depth;
    met = true;
  }
  if (!met) result = 1;
  if (print_list) {
    Qlt_Printf(print_list, "%smin úe"_cp, Print_Line_Prefix);
    if (level >= 1)
      Qlt_Printf(print_list, " = d%s600/f╬\\u╬r%s(0.3+0.4%sf╬\\ub╬r/500)"_cp, Dot(), Dot(), Dot());
    Qlt_Printf(print_list, " = %.2lf mm", least);
    if (depth > 0.01)
      Qlt_Printf(print_list, "  %s  úe = %.1lf mm  %s"_cp,
                 Compare_Sign_Le(static_cast<float>(least), static_cast<float>(depth)), depth,
                 met ? Mark_Ok_Violet() : Mark_Not_Ok());
    if (level >= 2)
      Qlt_Printf(print_list, "╬r, d = %.1lf mm, f╬\\u╬r = %.1lf N/mm², f╬\\ub╬r = %.1lf N/mm²"_cp,
                 f.d, f_u, f_ub);
    Qlt_Printf(print_list, "\n");
  }
  return result;
}
