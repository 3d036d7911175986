// Not built yet: the load-introduction check computes nothing and says so in the print list.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "details/ermued/load_introduction_check.h"

// not built yet
int Check_Transverse_Loading(DetailsPosition*, std::FILE* print_list, int) {
  Print_Not_Calculated(print_list, "Nachweis der Lasteinleitung"_cp);
  return 1;
}
