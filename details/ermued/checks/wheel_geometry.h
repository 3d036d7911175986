// Inside the crane-runway checks: the corner at the bottom flange-to-web joint that the wheel
// formulas of EN 1993-6 measure from.
#pragma once

#include <cmath>

#include "sections/profile_record.h"

// The root radius r of a rolled girder, √2·a of the bottom fillet welds of a welded one.
inline double Bottom_Flange_Corner(const ProfileRecord& girder) {
  return girder.rolled ? girder.r_bottom : std::sqrt(2.0) * girder.a_u;
}
