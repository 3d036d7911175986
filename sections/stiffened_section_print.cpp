// The section values of a stiffened girder in the print list (an object file of its own: the
// frame's tests put a double in its place).
#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "sections/profile_check.h"
#include "sections/profile_section_values.h"
#include "sections/stiffened_section.h"

int Print_Profile_Section_Values(StiffenedSection* section, ProfileRecord* girder,
                                 std::FILE* print_list, int print_level, int plastic_moduli) {
  if (!section || !girder) return 1;
  const int checked = Check_Profile(girder, nullptr, 0, "");
  if (checked != 0) return checked;
  const double y_s_unstiffened = girder->values.y_s;
  if (Calc_Profile_Section_Values(girder, section->rows, section->gaps, section->mirror, 0,
                                  nullptr) != 0) {
    if (print_list)
      Qlt_Printf(print_list, "%sQuerschnittswerte nicht ermittelbar %s\n", Print_Line_Prefix,
                 Mark_Exclaim_Red());
    return 1;
  }
  if (!print_list || print_level <= 0) return 0;
  const ProfileSectionValues& v = girder->values;
  const char* const P = Print_Line_Prefix;
  Qlt_Printf(print_list, "%s", P);
  if (print_level == 1) {
    Qlt_Printf(print_list, "Querschnittswerte");
    Qlt_Printf(print_list, ": ");
  } else {
    Qlt_Printf(print_list, "%s", "╬_"_cp);
    Qlt_Printf(print_list, "Querschnittswerte");
    Qlt_Printf(print_list, "\n%s", P);
  }
  Qlt_Printf(print_list,
             "A = %.2lf cm²,  z╬\\s╬r = %.1lf mm, I╬\\y╬r = %.2lf cm╬/4╬r,  y╬\\s╬r = %.1lf mm, I╬\\z╬r = %.2lf cm╬/4╬r\n"_cp,
             v.A * 0.01, v.z_s, v.I_y * 0.0001, v.y_s - y_s_unstiffened, v.I_z * 0.0001);
  if (plastic_moduli && (v.W_pl_y > 0.1 || v.W_pl_z > 0.1)) {
    Qlt_Printf(print_list, "%s", P);
    Qlt_Printf(print_list, "W╬\\pl,y╬r = %.2lf cm╬/3╬r, W╬\\pl,z╬r = %.2lf cm╬/3╬r"_cp,
               v.W_pl_y * 0.001, v.W_pl_z * 0.001);
    Qlt_Printf(print_list, "\n");
  }
  if (Profile_Values_Degraded())
    Qlt_Printf(print_list, "%sQuerschnittswerte möglicherweise unvollständig %s\n"_cp, P,
               Mark_Exclaim_Red());
  return 0;
}
