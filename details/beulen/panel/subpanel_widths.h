// The gross widths of the subpanels of the plate under check, shared by both buckling methods and
// the subpanel classification: entry i is the width of subpanel i (between stiffener i and
// stiffener i + 1, subpanel 0 from the plate edge), in mm. Every plate check overwrites it.
#pragma once

#include "details/beulen/panel/buckling_panel.h"

// The table itself (kPanelSubpanelCount entries); single-threaded module state.
double* Subpanel_Widths();
// Every entry 0.
void Clear_Subpanel_Widths();
