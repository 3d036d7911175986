// The resistance of a group of fasteners (EN 1993-1-8, 3.7): a group of slip-resistant
// fasteners, and a group in shear and tension, with plastic redistribution where the bearing
// resistances allow it. Nothing is summed for fewer than two fasteners. Forces in N.
#pragma once

#include <cstdio>

// ΣF_s,Rd,i of the n slip resistances.
double Sum_Slip_Resistant_Group(int count, const double* slip_resistances, std::FILE* print_list,
                                int level);

struct GroupResistance {
  double shear;    // ΣF_v,Rd, 0 without shear and bearing resistances
  double tension;  // ΣF_t,Rd, 0 without tension resistances
};

// Shear (when shear and bearing resistances are given): with redistribution permitted and no
// F_b,Rd,i above its F_v,Rd,i, Σ min(F_b,Rd,i, F_v,Rd,i); else n times the least of them.
// Tension (when given): Σ F_t,Rd,i after a plastic shear redistribution, else n times the least.
GroupResistance Sum_Fastener_Group(int count, const double* shear_resistances,
                                   const double* bearing_resistances,
                                   const double* tension_resistances, int plastic_redistribution,
                                   std::FILE* print_list, int level);
