/*
 * Compares a fastener's edge distance and spacing with their limits and writes the comparison to a
 * print list. Print_Bolt_Spacing derives the hole diameter d0, fills one Limit for a distance that
 * is given and hands it to Check_Limit, which prints and returns bits that are joined with OR.
 * Set_Fastener_Defaults stands apart: it builds a fastener record from zero and ends with the
 * fastener check.
 */
#include "connection_document/bolt_spacing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "connections/fastener_checks.h"
#include "platform/zuzivazevu/message_box.h"

namespace {

const char* const P = Print_Line_Prefix;
const char* const X = Print_Multiplication_Point;

// One of the two limits: the minimum line, the maximum line, and how the line ends.
struct Limit {
  const char* name;  // "e" or "p"
  double value;
  double factor, minimum;
  bool has_maximum;
  double maximum;
  char maximum_text[64];  // the maximum's formula and value
};

// Prints and checks one limit pair; gives 1 for a minimum not met, 2 for a maximum exceeded.
int Check_Limit(const Limit& l, const char* index, std::FILE* f, int message_flag,
                int print_all, const char** head) {
  // The two bits are independent, so 3 is possible on a thin plate: with d0 = 22, t = 3 and the
  // first direction the minimum is 48.4 and the maximum min(42, 200) = 42, so p = 45 breaks both.
  int result = 0;
  // The 0.001 mm margin keeps a distance equal to factor times d0 from failing through rounding.
  const bool short_of = l.value < l.minimum - 0.001;
  bool printed = false;
  if (short_of) result |= 1;
  if ((short_of || print_all) && f) {
    Qlt_Printf(f, "%s", *head);
    Qlt_Printf(f, "%s╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm"_cp, l.name, index, l.value,
               Sign_Against_Minimum(l.value, l.minimum), l.factor, X, l.minimum);
    printed = true;
  }
  if (short_of && message_flag)
    PrintMessage("%s%s%s < %.1lf*d0 = %.1lf mm", "Schraubenabstand ", l.name, index, l.factor,
                 l.minimum);
  *head = ",  ";
  // Set only when an exceeded maximum was really printed; without print_all the excess shows in
  // the return value alone.
  bool maximum_printed = false;
  if (l.has_maximum) {
    const bool exceeded = l.value > l.maximum + 0.001;
    if (exceeded) result |= 2;
    if (print_all && f) {
      Qlt_Printf(f, "%s", *head);
      Qlt_Printf(f, "╬t%s╬\\%s╬r = %.1lf mm %s "_cp, l.name, index, l.value,
                 Compare_Sign_Le(static_cast<float>(l.value), static_cast<float>(l.maximum)));
      Qlt_Printf(f, "%s", l.maximum_text);
      printed = true;
      maximum_printed = exceeded;
    }
  }
  if (!f || !printed) return result;
  // Both parts share one line, so it is closed only here, and the red mark wins when both limits
  // are broken.
  if (short_of)
    Qlt_Printf(f, "  %s\n", Mark_Exclaim_Red());
  else if (maximum_printed)
    Qlt_Printf(f, "  %s\n", Mark_Exclaim_Violet());
  else
    Qlt_Printf(f, "\n");
  return result;
}

}  // namespace

int Print_Bolt_Spacing(const Fastener* fastener, double t, double e, double p, int first_direction,
                       int weathering_steel, const char* index, std::FILE* f, int message_flag,
                       int print_all, int maximum) {
  if (!fastener) return 0;
  const Fastener& b = *fastener;
  // Slotted holes take the nominal clearance here; they differ later by the factor 1.5 and the
  // dropped edge maximum. With d = 20 and a clearance of 2, d0 is 22 and the edge minimum 1.2 * 22
  // = 26.4 mm.
  const double d0 = b.kind == kFastenerRivet
                        ? b.bore_diameter
                        : b.d + (b.kind_of_hole == kHoleOversize ? b.large_clearance
                                                                 : b.nominal_clearance);
  if (f) Qlt_Set_Tab(2, 3.0);
  if (std::fabs(e) <= 0.01 && std::fabs(p) <= 0.01) return 0;
  // A null index and an empty one differ: null gives the worded heads and the direction digit,
  // empty gives neither, and a text goes into the head while the digit still follows e or p.
  const bool named = index && index[0];
  const char* own_index = index ? (named ? (first_direction ? "1" : "2") : "") : (first_direction ? "1" : "2");
  char edge_head[64], spacing_head[64];
  if (named) {
    std::snprintf(edge_head, sizeof edge_head, "%s%s ╬t"_cp, P, index);
    std::snprintf(spacing_head, sizeof spacing_head, "%s%s ╬t"_cp, P, index);
  } else if (index) {
    std::snprintf(edge_head, sizeof edge_head, "%s", P);
    std::snprintf(spacing_head, sizeof spacing_head, "%s", P);
  } else {
    std::snprintf(edge_head, sizeof edge_head, "%sRandabstand: ╬t"_cp, P);
    std::snprintf(spacing_head, sizeof spacing_head, "%sLochabstand: ╬t"_cp, P);
  }
  const bool slotted = b.kind_of_hole != kHoleNormal && b.kind_of_hole != kHoleOversize;
  int result = 0;
  if (std::fabs(e) > 0.01) {
    const double k = slotted ? 1.5 : 1.2;
    Limit l{"e", e, k, k * d0, maximum && !slotted, 0.0, ""};
    // At t = 10 the maximum is max(80, 125) = 125 mm for weathering steel and 80 mm otherwise. The
    // text is built for slotted holes too, but has_maximum keeps it from being used.
    if (weathering_steel) {
      l.maximum = std::max(8 * t, 125.0);
      std::snprintf(l.maximum_text, sizeof l.maximum_text, "max(8%st, 125 mm) = %.1lf mm", X,
                    l.maximum);
    } else {
      l.maximum = 4 * t + 40.0;
      std::snprintf(l.maximum_text, sizeof l.maximum_text, "4%st + 40 mm = %.1lf mm", X, l.maximum);
    }
    // Check_Limit overwrites this pointer with a comma, so e and p start from separate heads.
    const char* head = edge_head;
    result |= Check_Limit(l, own_index, f, message_flag, print_all, &head);
  }
  if (std::fabs(p) > 0.01) {
    const double k = first_direction ? 2.2 : 2.4;
    Limit l{"p", p, k, k * d0, maximum != 0, 0.0, ""};
    if (weathering_steel) {
      l.maximum = std::min(14 * t, 175.0);
      std::snprintf(l.maximum_text, sizeof l.maximum_text, "min(14%st, 175 mm) = %.1lf mm", X,
                    l.maximum);
    } else {
      l.maximum = std::min(14 * t, 200.0);
      std::snprintf(l.maximum_text, sizeof l.maximum_text, "min(14%st, 200 mm) = %.1lf mm", X,
                    l.maximum);
    }
    const char* head = spacing_head;
    result |= Check_Limit(l, own_index, f, message_flag, print_all, &head);
  }
  return result;
}

void Set_Fastener_Defaults(Fastener* fastener) {
  if (!fastener) return;
  // Zeroing must come first, as it would wipe the material set next.
  std::memset(fastener, 0, sizeof *fastener);
  Default_Material(&fastener->material);
  fastener->kind = kFastenerBolt;
  fastener->size_index = 6;   // M20
  fastener->class_index = 6;  // 10.9
  fastener->large_width_across_flats = 1;
  fastener->kind_of_hole = kHoleNormal;
  fastener->resin_strength = 150.0;
  // Runs last because it works on the kind, size and class chosen above; no print list is passed.
  Check_Fastener(fastener, nullptr, 0);
}
