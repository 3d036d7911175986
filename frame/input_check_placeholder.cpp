// The input check of the position is not built yet; this stand-in checks nothing.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "frame/input_check.h"

// not built yet
int Check_Details_Input(DetailsPosition*, std::FILE* print_list, int, int) {
  Print_Not_Calculated(print_list, "Eingabeprüfung"_cp);
  return 1;
}
