// Inside the T-stub calculations: the closing lines of a verification.
#pragma once

#include <cstdio>

// With a print list: the largest utilisation (from detail 1, when 0.001 < U < 999.999), the
// verdict (at detail 0 only a failing one) and the note on EN 1993-1-8. The verdict fails when U
// is below -0.001 or above 1 or when the failure flag is set.
void _Print_TStub_Verdict(std::FILE* print_list, int detail, double utilisation, int failed);

// The partial factors of a T-stub before it is calculated: 1, with the red line, when they are
// missing or one of them is at most 0.001 (label the index of γ: "M0", "M2", "c").
int _Missing_Safety_Factor(std::FILE* print_list, bool present);
int _Safety_Factor_Too_Small(std::FILE* print_list, double gamma, const char* label);
