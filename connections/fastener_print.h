// The input of one fastener in the input protocol of the print list.
#pragma once

#include <cstdio>

#include "connections/fastener.h"

// Kind and material, strengths, size and hole, width across flats and preload, countersinking,
// the dimensions used and, for bolts, what lies in the shear plane. Detail 0 prints the compact
// form; 1 and more add the strength and dimension blocks (an own size always shows its
// dimensions).
//
// Shear-plane indicator: -1 no statement, 0 the shank lies in the shear plane, 1 the thread.
// Flags: 0 prints the kind first (any other value leaves it out); 0x8 leaves out width across
// flats and preload; 0x20 leaves out size, hole and dimensions; 0x40 adds the fracture
// elongation. Gives the indicator; prints nothing for a null list or record or a kind outside
// 0..4.
int Print_Fastener_Input(const Fastener* fastener, int shear_plane, int flags,
                         std::FILE* print_list, int detail);

// "Schraube", "Niet", "Injektionsschraube", "Bolzen", "Ankerschraube"; empty outside 0..4.
const char* Fastener_Kind_Name(int kind);
