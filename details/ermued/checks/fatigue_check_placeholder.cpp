// Not built yet: the fatigue check computes nothing and says so in the print list.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "details/ermued/fatigue_check.h"

// not built yet
int Run_Fatigue_Check(DetailsPosition*, std::FILE* print_list, int) {
  Print_Not_Calculated(print_list, "Ermüdungsnachweis"_cp);
  return 1;
}
