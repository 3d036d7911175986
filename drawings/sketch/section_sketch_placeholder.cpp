// The section sketch drawn from a sketch record is not built yet; this stand-in draws nothing and
// says so in the print list. It stands in a file of its own so that a test can link a double.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "drawings/position_drawings.h"

// not built yet
void Draw_Position_Sketch(SketchData*, double, double, std::FILE* print_list, double, double,
                          double, int, double, double) {
  Print_Not_Calculated(print_list, "Systemskizze"_cp);
}
