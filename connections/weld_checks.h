// Design strengths and resistances of a weld (EN 1993-1-8 4.5.3 and 4.7) and the checks of a
// fillet, slot or butt weld of a welded connection against its design forces, by the directional
// method (flag kWeldDirectional: conditions 1 and 2) or the simplified method.
//
// Each takes (connection, print list or null, detail level) and, for the checks, the label
// printed as the index of U (empty or "w"); results go into the connection's result fields, the
// return value is 1 for a failure, else 0. The strengths need the connection's factors: a null
// pointer, or a γ_M2 (β_w γ_M2, and γ_M0 of a butt weld) of at most 0.001, is an input error with
// one red line and zero strengths, never a division. f_u and β_w are those of the part with the
// smaller current f_u (plate 1 on a tie); with the German national annex a part thicker than 40 mm
// gives its f_u for t ≤ 40 mm.
#pragma once

#include <cstdio>

#include "connections/weld_connection.h"

// Refreshes standard-flagged factors (γ_M0 .. γ_M3,ser) from the active national annex.
void Refresh_Weld_Factors(SafetyFactors* factors);
// 1 with its red line (with a print list) when the connection has no factors or a γ_M2 of at most
// 0.001, else 0.
int Weld_Factors_Refused(const WeldConnection* connection, std::FILE* print_list);
// F_w,Ed against F_w,Rd: a negative F_w,Rd fails; when judged, a zero one fails under F_w,Ed above
// 0.001 (a note without) and any other gives U and raises U_max. 1 for a failure.
int Compare_Weld_Force(WeldConnection* connection, std::FILE* print_list, const char* label,
                       int judged);

// f_vw,d = f_u / √3 / (β_w γ_M2); standard-flagged factors are refreshed from the active annex
// first. Fails only for refused factors.
int Calc_Weld_Shear_Strength(WeldConnection* connection, std::FILE* print_list);
// F_w,Rd = f_vw,d a of the simplified method (N/m); fails for refused factors and F_w,Rd < -0.001.
int Calc_Fillet_Weld_Resistance(WeldConnection* connection, std::FILE* print_list, int detail);
// F_w,Rd of a fully penetrated butt weld with a = t (N/m): 0.9 f_u t / γ_M2, with the smaller f_u
// of both parts, and never above f_y t / γ_M0 of the weaker part (the weld is not stronger than
// the parts it joins). Factors as they stand; γ_M0 from the active national annex where the
// factors hold none. Fails for refused factors and F_w,Rd < -0.001.
int Calc_Butt_Weld_Resistance(WeldConnection* connection, std::FILE* print_list, int detail);

// A fillet or slot weld: with the forces switch the effect against the resistance, U_max raised;
// without it only the resistances. A failed force calculation leaves U_max = 1000 and fails; a
// negative strength or force fails; a zero resistance fails under an effect above 0.001 and is a
// note without one.
int Check_Fillet_Weld(WeldConnection* connection, std::FILE* print_list, int detail,
                      const char* label);
// A butt weld: partially penetrated with a throat of t (one side) or t/2 (both sides) counts as
// fully penetrated, any other partially penetrated one is checked as a fillet weld; a fully
// penetrated one with a = t, t = t2 (in line: the thinner part). The weld's own throat is kept.
int Check_Butt_Weld(WeldConnection* connection, std::FILE* print_list, int detail,
                    const char* label);
