// The check that completes a fastener after every input: forced switches, dimensions from the
// bolt tables, strengths, admissibility and preload.
#pragma once

#include <cstdio>

#include "connections/fastener.h"

// Completes and checks a fastener: switches the kind excludes are cleared, shank, hole, areas
// and the head, nut and washer dimensions of a standard size come from the bolt tables, the
// strengths from the class or the fastener steel, the rules of EN 1993-1-8 and, with the
// variant flag of the active annex, of the German annex are applied, the preload is decided,
// and own strengths and sizes get the nearest standard class and size. A pin goes to
// Check_Pin.
//
// An M12 bolt of standard size in a normal hole that is no fit bolt keeps the 2 mm clearance
// switch; every other fastener loses it.
//
// 1 when an error was found, else 0; 0 for a null record or a kind outside 0..4. Every error
// goes into the print list with the red marker and, with the message flag, into a message box;
// the check goes on after an error and keeps its corrections. A class, size, hole kind or
// material index outside its table is an error, and no table is read for it.
int Check_Fastener(Fastener* fastener, std::FILE* print_list, int message_flag);

// The check of a pin: normal hole, no fit bolt, not countersunk; the pin steel's strengths or
// the check of its own steel; a pin diameter; the hole at least as large as the pin.
int Check_Pin(Fastener* fastener, std::FILE* print_list, int message_flag);
