// The results of one load combination, one row per combination of a load list. The check
// modules fill the rows; the calculation driver reads the utilisations and the preconditions
// flag for the result table, the end result and the result file.
#pragma once

struct CombinationResult {
  double u_p;     // utilisation of plate buckling
  double u_v;     // utilisation of shear buckling
  double u_pvi;   // interaction plate buckling / shear
  double u_f;     // transverse-load buckling
  double value_5;          // further result of the checks
  double u_vfi;   // interaction shear / transverse load
  double further[5];       // further results of the checks
  double u;       // maximum utilisation of the combination
  int preconditions_flag;  // non-zero when a precondition of the method is not met
};
