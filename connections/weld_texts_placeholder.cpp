// The input lines of a weld are not built yet; this stand-in prints nothing of the weld and says
// so in the print list.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "connections/weld_texts.h"

// not built yet
void Print_Weld_Input(const Weld* weld, int, int, int, std::FILE* print_list, int, int) {
  if (!print_list || !weld) return;
  Print_Not_Calculated(print_list, "Schweißnaht"_cp);
}
