/*
 * Checks one weld against the thicknesses of the two parts it joins, prints each rule as a line
 * and reports errors through the return value. Check_Weld_Throat first settles the side mode and
 * the angle in the caller's weld, then tests both part thicknesses, then branches by weld kind to
 * the throat or hole-length rules. The helpers share one ThroatOutput, so list, message boxes,
 * prefix and verbosity are decided once per call. Thickness, partial butt and slot violations are
 * errors, while the fillet throat limits leave the result untouched.
 */
#include "connections/weld_throat.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "nad/sets/active_set.h"
#include "platform/zuzivazevu/message_box.h"

namespace {

// Slack in mm for the comparisons, so a part of 3.9995 mm still counts as 4 mm.
// Projected_Thickness also uses it as the smallest sine it will divide by.
constexpr double kTolerance = 0.001;
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// What every rule of one check prints with.
struct ThroatOutput {
  // May be null: the rules then still judge and can raise boxes, but print no line.
  std::FILE* list;
  int message_flag;
  // Never null, because Check_Weld_Throat puts an empty text in place of a null prefix; it is
  // passed straight to %s.
  const char* prefix;
  int print_always;
};

// The message box "<prefix><text>" when boxes are asked for.
void Show_Throat_Box(const ThroatOutput& out, const char* format, ...) {
  if (!out.message_flag) return;
  char text[600];
  va_list args;
  va_start(args, format);
  // Text beyond the buffer is cut off, not overrun. The prefix is added afterwards as an argument,
  // so it neither uses up this space nor gets read as a format.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintMessage("%s%s", out.prefix, text);
}

// The mark behind a rule's line, and the line end.
void End_Rule_Line(const ThroatOutput& out, const char* mark) {
  Qlt_Printf(out.list, "  %s\n", mark);
}

// Gives 1 for a part thinner than t_w. A thickness of 0.01 or less means unknown and passes
// silently, and the negated comparison sends a NaN the same way.
int Check_Part_Thickness(const ThroatOutput& out, int part, double t, double t_w,
                         const char* hollow_word) {
  if (!(t > 0.01)) return 0;
  const bool thin = t < t_w - kTolerance;
  if (out.list && (thin || out.print_always)) {
    Qlt_Printf(out.list,
               part == 1 ? "%s%s%sBlechdicke t╬\\1╬r = %.1lf mm %s %.1lf mm"_cp
                         : "%s%s%sBlechdicke t╬\\2╬r = %.1lf mm %s %.1lf mm"_cp,
               Print_Line_Prefix, out.prefix, hollow_word, t,
               Compare_Sign_Le(static_cast<float>(t), static_cast<float>(t_w)), t_w);
    End_Rule_Line(out, thin ? Mark_Not_Ok() : Mark_Ok_Violet());
  }
  // The box comes after the print block and does not depend on it, so a thin part is reported even
  // without a print list.
  if (!thin) return 0;
  Show_Throat_Box(out, part == 1 ? "%sBlechdicke t1 = %.1lf mm < %.1lf mm"
                                 : "%sBlechdicke t2 = %.1lf mm < %.1lf mm",
                  hollow_word, t, t_w);
  return 1;
}

// A minimum throat that should be kept: the line (violated, or with print_always), the pending
// EN 1993-1-8 note when a violation is printed, the message box. Gives 1 when violated.
int Check_Minimum_Throat(const ThroatOutput& out, bool violated, const char* line_format,
                         const char* sign, double a, double a_min) {
  if (out.list && (violated || out.print_always)) {
    Qlt_Printf(out.list, line_format, Print_Line_Prefix, out.prefix, a, sign, a_min);
    End_Rule_Line(out, violated ? Mark_EC3_Condition() : Mark_Ok_Violet());
    if (violated) EC3_1_8_Note_Flag = 1;
  }
  return violated ? 1 : 0;
}

// Returns nothing on purpose of the result: no limit in here can turn into an error of
// Check_Weld_Throat. With the annex variant its own minimum comes first, then the upper limit,
// then the general 3 mm minimum.
void Check_Fillet_Throat(const ThroatOutput& out, const Weld& weld, double t1, double t2,
                         double t_w, int hollow_section) {
  const double a = weld.a;
  const double t_max = std::max(t1, t2);
  const double t_min = std::min(t1, t2);
  // The thinner part sets the upper limit unless it is itself below t_w or unknown (0); then the
  // thicker one does. With t_w = 4, parts of 3 and 10 mm give 10, parts of 6 and 10 mm give 6.
  const double t_ref = t_min < t_w - kTolerance ? t_max : t_min;
  const EC3Parameters* annex = Get_Active_NAD_EC3();
  bool skip_3mm_rule = false;
  if (annex && annex->variant) {
    if (t_max > 29.999) {
      const bool violated = a < 5.0 - kTolerance;
      Check_Minimum_Throat(
          out, violated,
          "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm"_cp,
          Compare_Sign_Le(static_cast<float>(a), 5.0f), a, 5.0);
      if (violated)
        Show_Throat_Box(out, "NA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm"_cp,
                        a, Compare_Sign_Le(static_cast<float>(a), 5.0f), 5.0);
      // A throat below 5 mm has already been reported, so the weaker 3 mm rule would only repeat
      // the finding. A throat that meets 5 mm still runs through it and passes.
      skip_3mm_rule = violated;
    } else if (t_max >= 3.0 - kTolerance) {
      // For t_max = 16 mm this asks for 4 - 0.5 = 3.5 mm. For 9 mm it gives 2.5 mm, and the 3 mm
      // rule below is then the stricter one, which is why it is not skipped in this branch.
      const double a_min = std::sqrt(t_max) - 0.5;
      const bool violated = a < a_min - kTolerance;
      const char* sign = Compare_Sign_Le(static_cast<float>(a), static_cast<float>(a_min));
      Check_Minimum_Throat(out, violated,
                           "%s%sNA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = %.1lf mm %s "
                           "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = %.2lf mm"_cp,
                           sign, a, a_min);
      if (violated)
        Show_Throat_Box(out, "NA-DE: Blechdicke tmax ‗ 3 mm: Nahtdicke a = %.1lf mm %s amin = %.2lf mm"_cp,
                        a, Compare_Sign_Le(static_cast<float>(a), static_cast<float>(a_min)),
                        a_min);
    }
    if (!hollow_section && t_ref > 0.001) {
      const double a_max = 0.7 * t_ref;
      // Printing has a wider margin than the mark. With t_ref = 10 the limit is 7.0 mm: a = 7.2 is
      // printed in any case, while a = 7.05 appears only with print_always, but then with the
      // exclamation mark.
      if (out.list && (a > a_max + 0.1 || out.print_always)) {
        Qlt_Printf(out.list, "%s%sNahtdicke a = %.1lf mm %s a╬\\max╬r = 0.7%st╬\\min╬r = %.1lf mm"_cp,
                   Print_Line_Prefix, out.prefix, a,
                   Compare_Sign_Le(static_cast<float>(a), static_cast<float>(a_max)),
                   Print_Multiplication_Point, a_max);
        Qlt_Printf(out.list, "%s", " (Schweißtechnik, s. DIN 18800)"_cp);
        End_Rule_Line(out, a > a_max + kTolerance ? Mark_Exclaim_Violet() : Mark_Ok_Violet());
      }
    }
  }
  if (skip_3mm_rule) return;
  const bool violated = a < 3.0 - kTolerance;
  Check_Minimum_Throat(out, violated, "%s%sNahtdicke a = %.1lf mm %s a╬\\min╬r = %.0lf mm"_cp,
                       Compare_Sign_Ge(static_cast<float>(a), 3.0f), a, 3.0);
  if (violated)
    Show_Throat_Box(out, "Nahtdicke a = %.1lf mm %s amin = %.0lf mm", a,
                    Compare_Sign_Ge(static_cast<float>(a), 3.0f), 3.0);
}

// The thickness of part 2 as the joint face meets it: t2 / sin θ (one side 2: t2 / sin(90° - θ)).
// Where that sine vanishes the projection has no length, and the part's own thickness is taken.
double Projected_Thickness(double t2, double theta, int side_mode) {
  if (std::fabs(theta) < 0.01) return t2;
  // For t2 = 10 and θ = 60° side one gives 10 / sin 60° = 11.55 mm and side two 10 / sin 30° = 20
  // mm. Above 90° the side-two sine turns negative, hence the absolute value below.
  const double sine =
      side_mode == kWeldSideTwo ? std::sin((90.0 - theta) * kDegree) : std::sin(theta * kDegree);
  if (!(std::fabs(sine) >= kTolerance)) return t2;
  return side_mode == kWeldSideTwo ? std::fabs(t2 / sine) : t2 / sine;
}

// Finds the largest throat that still leaves an unwelded gap in the governing part and gives 1
// when the weld exceeds it. A missing throat is noted in the list but is no error.
int Check_Partial_Butt_Throat(const ThroatOutput& out, const Weld& weld, double t1, double t2,
                              double t_w, int side_mode) {
  const double a = weld.a;
  if (a < 0.1) {
    Qlt_Printf(out.list, "%s%sNahtdicke a = 0  ê  kein Check\n"_cp, Print_Line_Prefix, out.prefix);
    return 0;
  }
  const double t2p = Projected_Thickness(t2, weld.theta, side_mode);
  // Parts below the minimum thickness, or unknown ones, give no usable limit. If one part is thick
  // enough, the check goes on with that one.
  if (t1 <= t_w - kTolerance && t2p <= t_w - kTolerance) return 0;
  const bool both_sides = side_mode == kWeldBothSides;
  // The gap that must stay unwelded: 3 mm for welds on both sides up to 15 mm, otherwise a fifth
  // of the thickness. Both formulas meet at 15 mm, since 0.2 · 15 = 3.
  auto unwelded = [&](double t) { return both_sides && t <= 15.0 + kTolerance ? 3.0 : 0.2 * t; };
  double t_g = std::max(t1, t2p);
  double delta = 0.0;
  // Part 1 can govern only when the weld has no angle. One-sided with t1 = 12 and t2 = 20: part 1
  // leaves 12 - 2.4 = 9.6 mm, part 2 leaves 16 mm, so 9.6 mm is the limit.
  if (t1 > t_w - kTolerance && weld.theta < 0.1 && t1 - unwelded(t1) < t_g) {
    t_g = t1 - unwelded(t1);
    delta = unwelded(t1);
  }
  if (t2p > t_w - kTolerance && t2p - unwelded(t2p) < t_g) {
    t_g = t2p - unwelded(t2p);
    delta = unwelded(t2p);
  }
  // Two welds share the welded depth, so each may take half. The printed t is t_g + delta, which
  // restores the full thickness of the governing part.
  const double a_lim = both_sides ? t_g / 2.0 : t_g;
  const bool violated = a > a_lim + kTolerance;
  if (out.list && (violated || out.print_always)) {
    Qlt_Printf(out.list,
               both_sides ? "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-út)/2 = %.1lf "
                            "mm, t = %.1lf mm, út = %.1lf mm"_cp
                          : "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-út = %.1lf mm, "
                            "t = %.1lf mm, út = %.1lf mm"_cp,
               Print_Line_Prefix, out.prefix, a,
               Compare_Sign_Ge(static_cast<float>(a), static_cast<float>(a_lim)), a_lim,
               t_g + delta, delta);
    End_Rule_Line(out, violated ? Mark_Not_Ok() : Mark_Ok_Violet());
  }
  if (!violated) return 0;
  Show_Throat_Box(out,
                  both_sides ? "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ (t-út)/2 = %.1lf mm, "
                               "t = %.1lf mm, út = %.1lf mm\n"_cp
                             : "nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ t-út = %.1lf mm, t = "
                               "%.1lf mm, út = %.1lf mm\n"_cp,
                  a, a_lim, t_g + delta, delta);
  return 1;
}

}  // namespace

int Check_Weld_Throat(Weld* weld, double t1, double t2, int side_mode, int hollow_section,
                      std::FILE* print_list, int message_flag, const char* prefix,
                      int print_always) {
  if (!weld) return 0;
  // Full penetration leaves no throat to judge; this exit also skips the part thickness check and
  // leaves θ as it is.
  if (weld->kind == kWeldButt && weld->full_penetration) return 0;
  const ThroatOutput out{print_list, message_flag, prefix ? prefix : "", print_always};
  const double t_w = hollow_section ? 2.5 : 4.0;
  const char* const hollow_word = hollow_section ? "Hohlprofil: " : "";
  // Must come before the rules, because the partial butt check derives both the projection and the
  // unwelded gap from the side mode.
  if (hollow_section) side_mode = kWeldSideOne;

  if (weld->kind == kWeldFillet) {
    if (weld->theta < 0.1)
      weld->theta = 90.0;
    else if (t1 > 0.1 && t2 > 0.1)
      weld->theta = std::clamp(weld->theta, 60.0, 120.0);
  } else if (weld->kind != kWeldButt) {
    weld->theta = 90.0;
  }

  int error = Check_Part_Thickness(out, 1, t1, t_w, hollow_word);
  // The bitwise form runs the second check even after the first has failed, so both thin parts are
  // reported.
  error |= Check_Part_Thickness(out, 2, t2, t_w, hollow_word);

  switch (weld->kind) {
    case kWeldFillet:
      if (weld->a >= 0.1) Check_Fillet_Throat(out, *weld, t1, t2, t_w, hollow_section);
      break;
    case kWeldButt:
      error |= Check_Partial_Butt_Throat(out, *weld, t1, t2, t_w, side_mode);
      break;
    case kWeldSlot:
      // A slot must be longer than wide: l = d = 20 is an error here, while the plug rule below
      // accepts equal values.
      if (weld->l < weld->d + kTolerance) {
        Qlt_Printf(print_list, "%s%sLochlänge l = %.1lf mm ¾ Schlitzdurchmesser d\n"_cp,
                   Print_Line_Prefix, out.prefix, weld->l);
        error = 1;
      }
      break;
    case kWeldPlug:
      if (weld->l < weld->d - kTolerance) {
        // Printed before the correction, so the line shows the length as entered. The caller's
        // weld is changed, and this does not count as an error.
        Qlt_Printf(print_list, "%s%sLochlänge l = %.1lf mm < Lochdurchmesser d  ê  l = d\n"_cp,
                   Print_Line_Prefix, out.prefix, weld->l);
        weld->l = weld->d;
      } else if (print_always && print_list) {
        Qlt_Printf(print_list, "%s%sLochlänge l = %.1lf mm ‗ Lochdurchmesser d  %s\n"_cp,
                   Print_Line_Prefix, out.prefix, weld->l, Mark_Ok_Violet());
      }
      break;
    default:
      break;
  }
  return error;
}
