// Resistances of a bolted connection beside shear and bearing (EN 1993-1-8): the slip
// resistance of a preloaded bolt at the serviceability limit (category B) and at the ultimate
// limit (category C) with the reduction for tension, the punching resistance B_p,Rd, block
// tearing of a bolt group V_eff,Rd and an angle connected by one leg N_u,Rd. Each prints its
// derivation from level 1. A partial factor of at most 0.001 gives the resistance 0; without
// safety factors the connection routines compute nothing and give 1. Forces in N.
#pragma once

#include <cstdio>

#include "connections/bolted_connection.h"

// F_s,Rd (ultimate, γ_M3) or F_s,Rd,ser (serviceability, γ_M3,ser) = k_s·n·μ·(F_p,C − 0.8 F_t)
// into F_s_Rd or F_s_Rd_ser, with the preload used in F_p_C: a given preload below the computed
// F_p,C counts in both. 1 for a bolt that is not slip-resistant or a negative resistance; 0 for
// rivets.
int Calc_Slip_Resistance_ULS(BoltedConnection* connection, std::FILE* print_list, int level);
int Calc_Slip_Resistance_SLS(BoltedConnection* connection, std::FILE* print_list, int level);
// B_p,Rd = 0.6·π·d_m·t_p·f_u / γ_M2 into B_p_Rd; none for a bolt in a threaded hole, an anchor
// bolt or a rivet that is not countersunk. Printed at every level.
int Calc_Punching_Resistance(BoltedConnection* connection, std::FILE* print_list, int level);
// V_eff,Rd = k·f_u·A_nt/γ_M2 + f_y·A_nv/(√3·γ_M0), k = 1 for a symmetric group (or without shear
// area), else 0.5; the areas are multiplied by the thickness factor. 0 for a partial factor
// below 0.001 or without areas. `unused` does not enter the result.
double Calc_Block_Tearing(int symmetric, double thickness_factor, double area_tension,
                          double area_shear, double unused, double f_y, double f_u,
                          double gamma_M0, double gamma_M2, std::FILE* print_list, int level);
// N_u,Rd of an angle connected by one leg with n bolts in the row (EN 1993-1-8, 3.10.3).
double Calc_Angle_One_Leg(int bolts, double e1, double p1, double e2, double d0, double t,
                          double net_area, double f_y, double f_u, double gamma_M2,
                          int block_tearing, std::FILE* print_list, int level);
