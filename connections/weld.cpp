#include "connections/weld.h"

#include <cmath>

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/stored_record.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/weld_throat.h"

void Init_Weld(Weld* weld) {
  if (!weld) return;
  *weld = Weld{};
  weld->theta = 90.0;
}

int Set_Weld_Defaults(Weld* weld) {
  if (!weld) return 0;
  Init_Weld(weld);
  weld->kind = kWeldFillet;
  weld->a = 4.0;
  weld->l_w = 130.0;
  weld->full_length = 1;
  return Check_Weld_Throat(weld, 0.0, 0.0, kWeldBothSides, 0, nullptr, 0, "", 0);
}

void Copy_Weld(const Weld* source, Weld* target) {
  if (!target) return;
  Init_Weld(target);
  if (source) *target = *source;
}

int Compare_Weld(const Weld* a, const Weld* b) {
  if (!a || !b) return 0;
  if (a->kind != b->kind || a->full_penetration != b->full_penetration ||
      a->full_length != b->full_length)
    return 0;
  const double values_a[] = {a->a, a->penetration, a->l_w, a->theta, a->d, a->l};
  const double values_b[] = {b->a, b->penetration, b->l_w, b->theta, b->d, b->l};
  for (std::size_t i = 0; i < sizeof values_a / sizeof values_a[0]; ++i)
    if (!(std::fabs(values_a[i] - values_b[i]) <= 0.01)) return 0;
  return 1;
}

int Write_Weld(std::FILE* stream, const Weld* weld) {
  if (!stream || !weld) return 1;
  if (std::fprintf(stream, " %d\n", kWeldVersion) < 0) return 1;
  if (std::fprintf(stream, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", weld->kind, weld->a, weld->d,
                   weld->l, weld->full_penetration, 0, weld->theta, weld->l_w, weld->full_length,
                   weld->penetration) < 0)
    return 1;
  if (std::fprintf(stream, " 0 0 0 0.0\n") < 0) return 1;
  return 0;
}

int Read_Weld(std::FILE* stream, Weld* weld) {
  if (!stream || !weld) return 1;
  int version = 0;
  if (!Read_Fields(stream, &version)) return 1;
  if (!Check_Record_Version(version, kWeldVersion, 0)) return 1;
  int dropped = 0;
  if (!Read_Fields(stream, &weld->kind, &weld->a, &weld->d, &weld->l,
                  &weld->full_penetration, &dropped, &weld->theta))
    return 1;
  weld->l_w = 0.0;
  weld->full_length = 0;
  weld->penetration = 0.0;
  if (version >= 1 && !Read_Fields(stream, &weld->l_w, &weld->full_length)) return 1;
  if (version >= 2 && std::fscanf(stream, "%lf", &weld->penetration) != 1) return 1;
  int reserved_int = 0;
  double reserved_real = 0.0;
  if (version >= 3 && !Read_Fields(stream, &reserved_int, &reserved_int,
                                  &reserved_int, &reserved_real))
    return 1;
  return 0;
}

double Calc_Effective_Weld_Length(const Weld* weld, std::FILE* print_list) {
  if (!weld) return 0.0;
  const char* const P = Print_Line_Prefix;
  switch (weld->kind) {
    case kWeldSlot: {
      const double l_eff = 2.0 * (weld->l - weld->d);
      Qlt_Printf(print_list, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n"_cp, P,
                 Print_Multiplication_Point, l_eff);
      return l_eff;
    }
    case kWeldPlug:
      Qlt_Printf(print_list, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n"_cp, P, weld->l);
      return weld->l;
    case kWeldFillet:
    case kWeldButt:
      if (weld->l_w < 0.001) return 0.0;
      if (weld->kind == kWeldButt || weld->full_length) {
        Qlt_Printf(print_list, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n"_cp, P,
                   weld->l_w);
        return weld->l_w;
      } else {
        const double l_eff = weld->l_w - 2.0 * weld->a;
        Qlt_Printf(print_list, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n"_cp, P,
                   Print_Multiplication_Point, l_eff);
        return l_eff;
      }
    default:
      return 0.0;
  }
}

int Check_Effective_Weld_Length(int kind, int full_penetration, double a, double l_eff,
                                std::FILE* print_list, const char* prefix, int print_always) {
  if (!(l_eff >= 0.001)) return 0;
  if (kind != kWeldFillet && !(kind == kWeldButt && !full_penetration)) return 0;
  if (!prefix) prefix = "";
  const double six_a = 6.0 * a;
  const bool below_30 = l_eff < 30.0 - 0.001;
  const bool below_6a = l_eff < six_a - 0.001;
  if (print_list) {
    const char* const P = Print_Line_Prefix;
    const char* const not_effective = "  ê  statisch nicht wirksam %s"_cp;
    if (print_always || below_30) {
      Qlt_Printf(print_list, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 30 mm"_cp, P, prefix,
                 l_eff, Compare_Sign_Le(static_cast<float>(l_eff), 30.0f));
      if (below_30)
        Qlt_Printf(print_list, not_effective, Mark_Exclaim_Violet());
      else
        Qlt_Printf(print_list, "  %s", Mark_Ok_Violet());
      Qlt_Printf(print_list, "\n");
    }
    if (print_always || below_6a) {
      Qlt_Printf(print_list, "%s%swirksame Nahtlänge l╬\\eff╬r = %.1lf mm %s 6%sa = %.1lf mm"_cp, P,
                 prefix, l_eff,
                 Compare_Sign_Le(static_cast<float>(l_eff), static_cast<float>(six_a)),
                 Print_Multiplication_Point, six_a);
      if (below_6a)
        Qlt_Printf(print_list, not_effective, Mark_Exclaim_Violet());
      else
        Qlt_Printf(print_list, "  %s", Mark_Ok_Violet());
      Qlt_Printf(print_list, "\n");
    }
  }
  return below_30 || below_6a ? 1 : 0;
}
