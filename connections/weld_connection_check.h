// The check of one welded connection: its input check, the check of its weld by kind (fillet,
// slot, butt and plug welds), the required throat over a filler plate, and the largest
// utilisation with the verdict.
#pragma once

#include <cstdio>

#include "connections/weld_connection.h"

// The input check of every welded connection, besides the slot and plug weld rules it is named
// for; 1 on an input error. Slot and plug welds are set to carry shear only (side 1, no N_Ed,
// M_p,Ed, M_s,Ed, force mode 0); a deep-penetration fillet weld's penetration is limited; unless
// flag kWeldSkipThroatChecks the throat, both plates and the load-carrying length are judged; the
// hole geometry of slot and plug welds always. Sets l_eff. The throat a is kept.
int Check_Slot_Plug_Weld(WeldConnection* connection, std::FILE* print_list, int message_flag,
                         int print_always);

// Verifies the connection and prints its derivation (detail 0 results only, 1 compact, 2 and
// more the full derivation); the label is the index of every U ("" or "w").
// Afterwards: U_max (-1 after a failure), the result flags (kWeldNotVerified: an input error, a
// check that could not be made or a required throat not met; kWeldCalculationFailed: a
// calculation failed), F_w,Rd, f_1w,d, f_2w,d, σ_1,w,Ed, σ_2,w,Ed, F_w,Ed, a_erf and l_eff.
// Gives 1 after an input error or a failure, else 0. A connection that is merely not verified
// (U_max above 1, a_erf above a) gives 0: callers judge U_max and the result flags.
// With the forces switch, flag kWeldCalculateNothing or an unknown weld kind is a check not made
// (kWeldNotVerified, U_max -1, 1). Factors that are missing, or a γ_M2 of at most 0.001, are an
// input error unless nothing is to be calculated.
int Calc_Weld_Connection(WeldConnection* connection, std::FILE* print_list, int detail,
                         int message_flag, const char* label);
