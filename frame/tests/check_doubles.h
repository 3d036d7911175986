// Test doubles of the checks, linked into the frame tests in place of the calculations, so that
// the frame's roads are tested on results the test chooses: the buckling check of a combination
// takes its results from a table the test fills, and the profile check and section values accept
// every profile.
#pragma once

#include "position/combination_result.h"

#include <vector>

struct BucklingDouble {
  std::vector<CombinationResult> rows;  // the result of combination i (from 0), or of stress row i
  std::vector<int> failed;              // non-zero: the check of i could not be carried out
  // Non-zero: the U of a combination is |M_y,Ed| (Nmm) times this, whatever the rows hold.
  double u_per_moment = 0;
  int calls = 0;
};

// The table the double reads; reset it in every test that calculates.
BucklingDouble& Buckling_Double();
