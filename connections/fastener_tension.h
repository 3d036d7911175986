// The tension resistance of a bolt or rivet (EN 1993-1-8, Table 3.4) with the preload limit of a
// slip-resistant bolt, the preloads (F_p,C of EN 1993-1-8; the standard preload F_p,C* and half
// of it against loosening, of the German annex), and the elongation length L_b of a bolt.
//
// Each computes and, with a print list, writes its formula with the values into the current
// line (no line end unless said). Forces in N, printed in kN; lengths in mm.
#pragma once

#include <cstdio>

#include "connections/fastener.h"

// F_t,Rd = k_2 f_ub A_s / γ (k_2 = 1 with the fracture flag, 0.63 countersunk, else 0.9); for a
// rivet 0.6 f_ur A_0 / γ (countersunk 0.42) with the rivet hole and the current f_u of its steel.
// A preloaded slip-resistant bolt gives F_p,Cd instead where that is smaller. 0 and nothing
// printed when γ is below 0.001. γ = 1 prints the characteristic F_t,Rk.
double Calc_Fastener_Tension_Resistance(const Fastener* fastener, int fracture, double gamma,
                                        double gamma_M7, std::FILE* print_list, int detail);
// F_p,C = 0.7 f_ub A_s, divided by γ_M7 (F_p,Cd) when γ_M7 exceeds 0.001.
double Calc_Design_Preload(double f_ub, double stress_area, double gamma_M7,
                           std::FILE* print_list, int detail);
// F_p,C* = 0.7 f_yb A_s.
double Calc_Standard_Preload(double f_yb, double stress_area, std::FILE* print_list, int detail);
// 0.5 F_p,C*, the preload against loosening; from detail 1 F_p,C* on a line of its own.
double Calc_Loosening_Preload(double f_yb, double stress_area, std::FILE* print_list,
                              int detail);
// L_b of a bolt, a countersunk bolt or an anchor bolt for the clamped thickness t_ges; printed
// from detail 1, with its heading and the line end from detail 2. The washer thickness is the
// table's for the size (the record's beyond the table).
double Calc_Bolt_Elongation_Length(const Fastener* fastener, double clamped_thickness,
                                   std::FILE* print_list, int detail);
