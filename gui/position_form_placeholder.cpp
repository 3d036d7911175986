// The edit form of the position is not built yet; this stand-in changes nothing.
#include "gui/position_form.h"

// not built yet
int Accept_Position_Form(DetailsPosition*, int switch_value) { return switch_value; }
