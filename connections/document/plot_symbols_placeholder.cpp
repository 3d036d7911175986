// The symbols of the connection document's drawings are not built yet; this stand-in draws
// nothing, so a drawing that calls it lacks the symbol.
#include "connections/document/plot_symbols.h"

// not built yet
void Plot_Circle_Symbol(double, double, double, int, int, int, int) {}
