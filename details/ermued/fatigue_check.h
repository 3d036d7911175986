// The fatigue check of a position (EN 1993-1-9) and the notch points it verifies.
#pragma once

#include <cstdio>

struct DetailsPosition;

// Builds the notch points from section, stiffeners, rail, end plate and ribs and assigns their
// detail categories; non-zero on failure.
int Setup_Notch_Points(DetailsPosition* position);
// The fatigue check of all load combinations with its print-out; non-zero when it could not be
// carried out.
int Run_Fatigue_Check(DetailsPosition* position, std::FILE* print_list, int level);
