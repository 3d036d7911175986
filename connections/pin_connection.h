// The check of a pin connection (EN 1993-1-8, 3.13): a fork of eye bar 1 between the two outer
// plates of eye bar 2, with a plain pin or a bolt used as a pin. The geometry of the eye bars
// (Table 3.9, type A or B), shear of the pin, bearing of the eye bars, bending of the pin, the
// serviceability checks of a replaceable pin, tension and the interaction of shear and bending.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"

// Prints each check at the detail level and takes every utilisation into U_max; the status bits
// tell what failed (0x201 geometry, 0x3 shear, 0x101 bearing, 0x81 bending or tension, 0x1 any
// error). A force that nothing resists is an error. situation (may be null) is -1, and 0 once a
// utilisation was taken. Nothing for a fastener that is not a pin. The caller clears the results
// first.
void Check_Pin_Connection(BoltedConnection* connection, int* situation, std::FILE* print_list,
                          int level);
