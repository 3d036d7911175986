// The resistances of one fastener of a bolted connection (EN 1993-1-8, Tables 3.4 and 3.10):
// shear per shear plane, bearing of plate 1 or plate 2, tension; with the reductions for filler
// plates, oversize and slotted holes, M12 bolts with 2 mm clearance and long joints. Each stores
// its result in the connection and prints its derivation from level 1 (level 2 adds the input
// values). A partial factor of at most 0.001 gives the resistance 0; without safety factors the
// routines compute nothing and give 1.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"

// 1 and the factor 0.85 for an M12 bolt with at most 2 mm clearance of the classes 4.8, 5.8,
// 6.8, 8.8 and 10.9; else 0 and the factor 1 (factor may be null).
int Is_M12_Two_Mm_Clearance(const Fastener* fastener, double* factor);
// F_v,Rd into F_v_Rd; 1 when it is negative (below -0.001), else 0.
int Calc_Shear_Resistance(BoltedConnection* connection, std::FILE* print_list, int level);
// F_b,Rd of plate 2 (plate 2) or plate 1 (any other value) into F_b_Rd_2 or F_b_Rd_1.
int Calc_Bearing_Resistance(BoltedConnection* connection, std::FILE* print_list, int level,
                            int plate);
// F_t,Rd into F_t_Rd; 0 at once, writing nothing, for injection bolts and pins.
int Calc_Tension_Resistance(BoltedConnection* connection, std::FILE* print_list, int level);
