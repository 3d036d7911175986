// The drawings of a position are not built yet; these stand-ins draw nothing and say so in the
// print list.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "drawings/position_drawings.h"

// not built yet
void Draw_Buckling_Panel(const DetailsPosition*, std::FILE* print_list, double) {
  Print_Not_Calculated(print_list, "Skizze des Beulfelds"_cp);
}

// not built yet
double Draw_Position_Sketch(const DetailsPosition*, double, std::FILE* print_list, const char*) {
  Print_Not_Calculated(print_list, "Systemskizze"_cp);
  return 0.0;
}
