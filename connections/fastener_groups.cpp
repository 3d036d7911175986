/*
 * Adds up the resistances of a fastener group and writes the result at the wanted level of detail.
 * Both sums open with a shared heading, which may indent the lines after it, and close with
 * End_Group, which takes the indent back. In the shear and tension sum the shear part decides
 * between plastic and elastic distribution, and the tension part follows that decision, so shear
 * has to be handled first.
 */
#include "connections/fastener_groups.h"

#include <algorithm>

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"

namespace {

// The title of the group; gives whether the level indented it.
bool Print_Group_Heading(std::FILE* list, int level, int count, bool slip) {
  if (!list) return false;
  const char* title = slip ? "Verbindungsmittelgruppe mit %d Verbindungsmitteln (gleitfest)"
                           : "Verbindungsmittelgruppe mit %d Verbindungsmitteln";
  char text[96];
  std::snprintf(text, sizeof text, title, count);
  // At level 0 the line stays open after the colon, so that a result can follow the title.
  if (level <= 0) {
    Qlt_Printf(list, "%s%s: ", Print_Line_Prefix, text);
    return false;
  }
  // One step before the title and one after it set the result lines deeper than the title;
  // End_Group takes back both, 0.6 in all.
  if (level >= 2) Qlt_Set_Indent(Qlt_Get_Indent() + 0.3);
  Qlt_Printf(list, "%s╬_%s\n"_cp, Print_Line_Prefix, text);
  if (level >= 2) Qlt_Set_Indent(Qlt_Get_Indent() + 0.3);
  return level >= 2;
}

void End_Group(bool indented) {
  if (indented) Qlt_Set_Indent(Qlt_Get_Indent() - 0.6);
}

}  // namespace

double Sum_Slip_Resistant_Group(int count, const double* slip_resistances, std::FILE* print_list,
                                int level) {
  if (count < 2 || !slip_resistances) return 0.0;
  const bool indented = Print_Group_Heading(print_list, level, count, true);
  double sum = 0.0;
  for (int i = 0; i < count; ++i) sum += slip_resistances[i];
  // Below level 2 the title is printed without this line; the sum is returned either way.
  if (print_list && level >= 2)
    Qlt_Printf(print_list, "%sgleitfest:  ▓F╬\\t,Rd╬r = ▓F╬\\s,Rd,i╬r = %.2lf kN\n"_cp,
               Print_Line_Prefix, sum / 1000.0);
  End_Group(indented);
  return sum;
}

GroupResistance Sum_Fastener_Group(int count, const double* shear_resistances,
                                   const double* bearing_resistances,
                                   const double* tension_resistances, int plastic_redistribution,
                                   std::FILE* print_list, int level) {
  GroupResistance sum{0.0, 0.0};
  if (count < 2) return sum;
  const bool indented = Print_Group_Heading(print_list, level, count, false);
  // The lines on the distribution appear from level 1 only, while the resistance line further down
  // needs just a print list.
  std::FILE* list = level >= 1 ? print_list : nullptr;
  const char* dot = Print_Multiplication_Point;
  bool plastic = false;
  if (shear_resistances && bearing_resistances) {
    plastic = plastic_redistribution != 0;
    double least = 0.0;
    for (int i = 0; i < count; ++i) {
      // One fastener whose shear resistance governs rules out redistribution for the whole group,
      // since shear failure lacks the ductility of bearing. The 0.001 N absorbs rounding.
      if (bearing_resistances[i] > shear_resistances[i] + 0.001) plastic = false;
      const double each = std::min(bearing_resistances[i], shear_resistances[i]);
      sum.shear += each;
      least = i == 0 ? each : std::min(least, each);
    }
    if (plastic) {
      if (list)
        Qlt_Printf(list,
                   "%splastische Umverteilung:  ▓F╬\\v,Rd╬r = ▓min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = "
                   "%.2lf kN\n"_cp,
                   Print_Line_Prefix, sum.shear / 1000.0);
    } else {
      // Replaces the sum from the loop. Bearing values of 80, 90 and 100 kN with 100 kN shear each
      // give 270 kN when plastic, but 3 · 80 = 240 kN when elastic.
      sum.shear = count * least;
      if (list)
        Qlt_Printf(list,
                   "%selastische Verteilung:  ▓F╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)%sn╬\\s╬r = "
                   "%.2lf kN\n"_cp,
                   Print_Line_Prefix, dot, sum.shear / 1000.0);
    }
    if (print_list) {
      Qlt_Printf(print_list, "%sTragfähigkeit%s ▓F╬\\v,Rd╬r"_cp, Print_Line_Prefix,
                 level >= 2 ? ": " : "");
      Qlt_Printf(print_list, " = %.2lf kN", sum.shear / 1000.0);
      Qlt_Printf(print_list, "\n");
    }
  }
  if (tension_resistances) {
    double least = tension_resistances[0];
    for (int i = 0; i < count; ++i) {
      sum.tension += tension_resistances[i];
      least = std::min(least, tension_resistances[i]);
    }
    // Without shear and bearing values `plastic` is still false, so tension alone is n times the
    // least: 50, 60 and 60 kN give 150 kN, against 170 kN after a plastic shear part.
    if (plastic) {
      if (list && sum.tension > 0.0)
        Qlt_Printf(list, "%splastische Umverteilung:  ▓F╬\\t,Rd╬r = ▓F╬\\t,Rd,i╬r = %.2lf kN\n"_cp,
                   Print_Line_Prefix, sum.tension / 1000.0);
    } else {
      sum.tension = count * least;
      if (list && sum.tension > 0.0)
        Qlt_Printf(list,
                   "%selastische Verteilung:  ▓F╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n"_cp,
                   Print_Line_Prefix, dot, sum.tension / 1000.0);
    }
  }
  End_Group(indented);
  return sum;
}
