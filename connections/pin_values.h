// The quantities of a pin connection beside its shear and bearing resistances (EN 1993-1-8,
// 3.13 and Table 3.10): the force of eye bar 2, the bending moment and shear force of the pin,
// and the serviceability values of a replaceable pin (bearing resistance, contact stress and its
// limit). Each stores its result in the connection and prints its line from level 1. Lengths
// mm, forces N, moments N·m.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"

// F_b,Ed = 0.5 F_Ed (with serviceability F_Ed,ser) of eye bar 2, in N.
double Calc_Pin_Bearing_Force(const BoltedConnection* connection, int serviceability,
                              std::FILE* print_list, int level);
// M_Ed = F·(t1 + 4 Δt + 2 t2)/8 into moment (N·m) and V = F into shear, where given; nothing for
// a negative lever. With a moment out the moment line is printed, with a shear out only the
// shear line of the pin. The load situation does not change the result.
void Calc_Pin_Bending_Moment(const BoltedConnection* connection, int situation,
                             int serviceability, double* moment, double* shear,
                             std::FILE* print_list, int level);
// F_b,Rd,ser = 0.6 f_y,min d t / γ_M6,ser of eye bar 2 (bar 2) or 1; 1 when negative.
int Calc_Pin_Bearing_Resistance_SLS(BoltedConnection* connection, std::FILE* print_list,
                                    int level, int bar);
// σ_h,Ed = 0.591 (E F_b,Ed,ser (d0 − d)/(d² t))^½ of the eye bar; −1 and 1 for a hole smaller
// than the pin or no section; 0 at once for a fastener that is not a pin.
int Calc_Pin_Contact_Stress(BoltedConnection* connection, std::FILE* print_list, int level,
                            int bar);
// f_h,Rd = 2.5 f_y,min / γ_M6,ser of the eye bar; 1 when negative; 0 for no pin.
int Calc_Pin_Contact_Stress_Limit(BoltedConnection* connection, std::FILE* print_list,
                                  int level, int bar);
