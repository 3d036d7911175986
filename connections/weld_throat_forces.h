// The design forces of a welded connection turned into what the weld checks compare: the forces
// per unit length on the effective throat section in the directions of EN 1993-1-8 4.5.3.2, the
// stresses σ_s, τ_s, τ_p on it, and the resultant force per unit length of the simplified method
// (4.5.3.3). Each prints its derivation at the detail level (0 nothing, 1 one compact line, 2 and
// more the full derivation) and gives 1 on failure, else 0.
#pragma once

#include <cstdio>

#include "connections/weld_connection.h"

// Force mode 0: N_Ed, M_p,Ed, M_s,Ed, V_p,Ed and V_s,Ed over l_eff into F_Ed(σ_s), F_Ed(τ_s) and
// F_Ed(τ_p). Fails with zero forces and a red line for l_eff below 0.001, and for a moment M_p,Ed
// whose lever arm t2 is not known.
int Calc_Weld_Throat_Forces(WeldConnection* connection, int detail, std::FILE* print_list);
// σ_s, τ_s, τ_p from the forces per length (force mode 0 computes them first, force mode 1 takes
// the given ones; force mode 2 leaves the given stresses). Fails with zero stresses for a failed
// force calculation and for forces on a throat below 0.001.
int Calc_Weld_Throat_Stresses(WeldConnection* connection, int detail, std::FILE* print_list);
// F_w,Ed, the resultant per length and σ_w,Ed by force mode. Fails with F_w,Ed = 0 for a failed
// force calculation and for a force on a throat below 0.001.
int Calc_Weld_Resultant_Force(WeldConnection* connection, int detail, std::FILE* print_list);
