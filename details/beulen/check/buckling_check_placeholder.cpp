// The buckling check of a combination is not built yet; this stand-in computes nothing, says so
// in the print list and reports the check as not carried out.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "details/beulen/buckling_check.h"

// not built yet
int Calc_Buckling_Load_Case(DetailsPosition*, const LoadCombinationRow*, CombinationResult* result,
                            int, std::FILE* print_list, int, int, int) {
  if (result == nullptr) return 0;
  Print_Not_Calculated(print_list, "Beulnachweis"_cp);
  return 1;
}
