// The table of the notch points with their detail categories, in the input protocol.
#include <cstdio>

#include "codepage/codepage.h"
#include "base/print/list_output.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "position/crane_runway_records/fatigue_params.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

bool Shown(const NotchPoint& p) { return p.kind >= 0 && p.switched_on; }

const char* Place(const NotchPoint& p) {
  const int f = p.flags;
  switch (p.kind) {
    case 0:
      if (f & kNotchWeb) return "  am Trägersteg       "_cp;
      if (f & kNotchTopFlange) return "  am Obergurt         ";
      if (f & kNotchBottomFlange) return "  am Untergurt        ";
      return "                      ";
    case 1: return "  infolge Quersteife  ";
    case 2: return "  infolge Längssteife "_cp;
    case 3: return "  infolge Kranbahn    ";
    case 4:
      if (f & kNotchWeb) return "  am Blech (Steg)     ";
      if (f & kNotchTopFlange) return "  am Blech (Obergurt) ";
      if (f & kNotchBottomFlange) return "  am Blech (Untergurt)";
      return "  am Blech            ";
    default: return "                      ";
  }
}

}  // namespace

void Print_Detail_Category_Table(const FatigueParams* params, std::FILE* list) {
  if (params == nullptr || list == nullptr) return;
  const FatigueParams& f = *params;
  const int count = f.count < 0 ? 0 : f.count > kNotchPointsMax ? kNotchPointsMax : f.count;
  bool has_x = false, has_tau = false, has_z = false, welds = false, bolts = false, raised = false;
  int shown = 0;
  for (int i = 0; i < count; ++i) {
    const NotchPoint& p = f.points[i];
    if (!Shown(p)) continue;
    ++shown;
    has_x |= p.dsigma_x_rd > 0.001;
    has_tau |= p.dtau_rd > 0.001;
    has_z |= p.dsigma_z_rd > 0.001;
    welds |= (p.flags & kNotchWeld) != 0;
    bolts |= p.kind == 4 && (p.flags & kNotchBolt) != 0;
    raised |= (p.flags & kNotchRaisedZCategory) != 0;
  }
  const int n = has_x + has_tau + has_z;
  Qlt_End_Paragraph(list);
  std::fprintf(list,
               "#SHOWTABLE\n0 1 0\n Kerbfälle / zul. Kerbspannungen bei N = 2%s10╬/6╬r Schwingspielen:\n1 1 -1 -1 5"_cp,
               Print_Multiplication_Point);
  if (shown > 20) std::fprintf(list, " 0 0 0 0 0 0 0 %d", 2);
  std::fprintf(list, "\n4.4 4.6 %.1lf %.1lf %.1lf\n", 20.5, 4.5 + 8.0 * (n + 2),
               25.5 + 8.0 * (n + 2));
  std::fputs(" Pkt ", list);
  std::fputs("     y╬\\f╬r      z╬\\f╬r "_cp, list);
  if (has_x) std::fputs("  ú╠╬\\x,Rd╬r"_cp, list);
  if (has_tau) std::fputs("   úÍ╬\\Rd╬r "_cp, list);
  if (has_z) std::fputs("  ú╠╬\\z,Rd╬r"_cp, list);
  std::fputs("  Kerbpunkt           ", list);
  if (f.standard_categories) std::fputs(" EC 3-1-9, Tab.", list);
  std::fputs("\n", list);
  std::fputs("     ", list);
  std::fputs("     mm      mm ", list);
  for (int k = 0; k < n; ++k) std::fputs("   N/mm²"_cp, list);
  std::fputs("                      ", list);
  if (f.standard_categories) std::fputs("               ", list);
  std::fputs("\n", list);
  for (int i = 0; i < count; ++i) {
    const NotchPoint& p = f.points[i];
    if (!Shown(p)) continue;
    std::fputs(" ", list);
    if (p.flags & kNotchWeld) {
      std::fprintf(list, "°%3d"_cp, i + 1);
    } else if (p.kind == 4 && (p.flags & kNotchBolt)) {
      std::fprintf(list, "x%3d", i + 1);
    } else {
      std::fprintf(list, "%4d", i + 1);
    }
    List_Printf(list, "%8.1lf%8.1lf", p.y_f, p.z_f);
    if (has_x) List_Printf(list, "%8.1lf", p.dsigma_x_rd);
    if (has_tau) List_Printf(list, "%8.1lf", p.dtau_rd);
    if (has_z) List_Printf(list, "%8.1lf", p.dsigma_z_rd);
    std::fputs(Place(p), list);
    if (f.standard_categories) std::fprintf(list, "%-30s", p.reference);
    std::fputs("\n", list);
  }
  std::fputs("#END_OF_TEXT\n", list);
  QLT_setYPositionCM(list, 1, -0.5);
  if (welds || bolts || raised) {
    const char* sep = "";
    Qlt_Printf(list, "%s", "╬S"_cp);
    if (welds) {
      Qlt_Printf(list, "%s%s", sep, "°: Nachweis der Schweißnaht"_cp);
      sep = ",  ";
    }
    if (bolts) {
      Qlt_Printf(list, "%s%s", sep, "x: Nachweis der Schraube");
      sep = ",  ";
    }
    if (raised) Qlt_Printf(list, "%s%s", sep, "*: Kerbspannung ú╠╬\\z,Rd╬r╬S um eine Kategorie erhöht"_cp);
    Qlt_Printf(list, "\n");
  }
}
