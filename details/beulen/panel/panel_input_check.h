// The check of a buckling panel's girder section, stiffener sections, stiffener positions and
// transverse load before either buckling method runs.
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"

// 0 when the panel may be checked, 1 on an error (a section that fails its check, a stiffener
// type the section model cannot place, a stiffener outside the panel, overlapping stiffeners).
// Adjusts the panel on the way: stiffener counts lowered to what the section model holds (a
// message box when interactive), a transverse load on a girder with two webs cleared, a load
// length above the panel length shortened, a double load that does not fit dropped. Every other
// message is one line of the print list with a red or violet "!!"; without a print list the
// routine only decides and adjusts.
int Check_Panel_Input(BucklingPanel* panel, std::FILE* print_list, int interactive);
