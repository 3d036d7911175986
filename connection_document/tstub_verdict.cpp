/*
 * Prints the closing lines of a T-stub verification and screens the partial factors beforehand,
 * where both screening functions return their result even without a print list and merely skip the
 * message.
 */
#include "connection_document/tstub_verdict.h"

#include "codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"

void _Print_TStub_Verdict(std::FILE* print_list, int detail, double utilisation, int failed) {
  if (!print_list) return;
  std::FILE* list = print_list;
  const double u = utilisation;
  if (detail >= 1 && u > 0.001 && u < 999.999) {
    Qlt_Add_Space_Before(0.3);
    Qlt_Printf(list, "%s", Print_Line_Prefix);
    if (detail == 1)
      Qlt_Printf(list, "%s", "maximale Ausnutzung U╬\\max╬r"_cp);
    else
      Qlt_Printf(list, "%s", "╬Hmaximale Ausnutzung U╬\\max╬r╬H"_cp);
    Qlt_Printf(list, " = %.3lf  %s  1  %s\n", u, Compare_Sign_Le(static_cast<float>(u), 1.0f),
               u <= 1.0 ? Mark_Ok() : Mark_Not_Ok());
  }
  // Judged apart from the line above: a utilisation of 999.999 or more prints no figure but still
  // fails here, and a negative one counts as failure.
  const bool not_satisfied = u < -0.001 || u > 1.0 || failed;
  if (not_satisfied || detail >= 1) {
    Qlt_Add_Space_Before(0.3);
    Qlt_Printf(list, "%s╬B%s\n"_cp, Print_Line_Prefix,
               not_satisfied ? Verdict_Not_Satisfied() : Verdict_Satisfied());
  }
  Print_EC3_1_8_Note(list);
}

int _Missing_Safety_Factor(std::FILE* print_list, bool present) {
  if (present) return 0;
  if (print_list)
    Qlt_Printf(print_list, "%sTeilsicherheitsbeiwerte nicht gesetzt %s\n", Print_Line_Prefix,
               Mark_Exclaim_Red());
  return 1;
}

int _Safety_Factor_Too_Small(std::FILE* print_list, double gamma, const char* label) {
  // Written as a test for the good case, so a value that is not a number is rejected too.
  if (gamma > 0.001) return 0;
  if (print_list)
    Qlt_Printf(print_list, "%s╬HFehler╬r: └╬\\%s╬r ¾ 0 %s\n"_cp, Print_Line_Prefix, label,
               Mark_Exclaim_Red());
  return 1;
}
