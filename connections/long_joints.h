// Two rules of a bolted connection beyond the resistance of one fastener: the reduction of the
// shear and bearing resistances in a long joint (EN 1993-1-8, 3.8) and the admissibility and
// least depth of a bolt screwed into a threaded hole.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"

// β_Lf·F for a long joint (p1 above 0.1 mm, L_j beyond p1) with β_Lf = 1 - (L_j - 15 d)/(200 d)
// between 0.75 and 1; F unchanged otherwise. Printed from level 1; `index` names the resistance
// ("v" or "b"). Lengths in mm, forces in N.
double Calc_Long_Joint_Factor(const char* index, std::FILE* print_list, int level, double p1,
                              double joint_length, double d, double resistance);

// The plate with the thread (its material) against the bolt: f_u not above f_ub, and the depth
// Δe at least d·600/f_u·(0.3 + 0.4 f_ub/500). 1 when not admissible or too shallow, else 0; 0
// for a pin. The depth line is printed at every level.
int Check_Thread_Engagement(const MaterialRecord* plate_material,
                            const BoltedConnection* connection, std::FILE* print_list, int level);
