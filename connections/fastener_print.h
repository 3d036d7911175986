// The input of one fastener in the input protocol of the print list.
#pragma once

#include <cstdio>

#include "connections/fastener.h"

// Shear-plane indicator: -1 no statement, 0 the shank lies in the shear plane, 1 the thread.
// Flags: 0 prints the kind first; 0x8 leaves out width across flats and preload; 0x20 leaves
// out size, hole and dimensions; 0x40 adds the fracture elongation. Gives the indicator.
// Not built yet: writes that the fastener input is not printed.
int Print_Fastener_Input(const Fastener* fastener, int shear_plane, int flags,
                         std::FILE* print_list, int detail);
