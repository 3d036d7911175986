// The category table of the notch points is not built yet; this stand-in prints nothing of it
// and says so in the print list.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "details/ermued/records/fatigue_params.h"

// not built yet
void Print_Detail_Category_Table(const FatigueParams* params, std::FILE* print_list) {
  if (!params || !print_list) return;
  Print_Not_Calculated(print_list, "Kerbfalltabelle"_cp);
}
