// Helpers the units of the buckling formula library share.
#pragma once

#include <cstdio>

#include "sections/profile_record.h"

// n equal stiffeners on a plate strip b × t: the strip's share per stiffener A_p = t·b/n, the
// stiffener's area A, its centroid distance v from the plate surface and own second moment about
// the axis parallel to the plate, and the centroid z of stiffener and strip from the free plate
// face (0, and has_area false, when the areas vanish).
struct StiffenerStrip {
  double A_p, A, v, own, z;
  bool has_area;
};
StiffenerStrip _Stiffener_Strip(int n, const ProfileRecord* stiffener, double b, double t);

// "σ_cr,X = σ_cr,X,sl·σ_k/σ_sl = value,  σ_k/σ_sl = ratio" with X the letter and k the edge.
void _Print_Extrapolated_Stress(std::FILE* print_list, const char* letter, int edge,
                                double sigma_cr, double sigma_edge, double sigma_sl);
// "kritische Beulspannung (Z7-Werkzeug) nicht ermittelbar !!" of a failed tool run (detail 1 or
// more; the tool's name from detail 2).
void _Print_Critical_Stress_Undeterminable(std::FILE* print_list, int detail);
// "σ_X = π²·E/(12·(1-ν²))·(t/b')² = value N/mm²,  b' = width mm" with X the subscript.
void _Print_Euler_Stress(std::FILE* print_list, const char* subscript, double sigma, double b,
                         int decimals = 1);
