// The result row of one load combination, filled by the checks and read by the calculation
// driver's result table. One array of rows belongs to each load list of the position.
#pragma once

#include <cstdint>

struct CombinationResult {
  double u_p;             // 1: utilisation of plate buckling
  double u_v;             // 2: utilisation of shear buckling
  double u_pvi;           // 3: interaction of plate buckling and shear
  double u_f;             // 4: utilisation of buckling under the transverse load
  double value_5;         // 5: further result of the buckling check
  double u_vfi;           // 6: interaction of shear and transverse load
  double u_point_sls;     // 7: load introduction, stresses at the point of a GZG check
  double u_point_uls;     // 8: load introduction, stresses at the point of a GZT check
  double values_9_11[3];  // 9 to 11: further results of the checks
  double u;               // 12: maximum utilisation of the combination
  std::int32_t preconditions;  // 13: non-zero when a precondition of the method is not met
};
