// The plate buckling check of one load combination of a position (EN 1993-1-5).
#pragma once

#include <cstdio>

struct DetailsPosition;
struct LoadCombinationRow;
struct CombinationResult;
struct BucklingPanel;

// Checks the combination (or, without one, the given stress state "index" of the buckling
// parameters), writes the utilisations into the result row, raises the running maximum of the
// buckling parameters and ORs the failed preconditions into them. Non-zero when the check could
// not be carried out; without a result row nothing is done and 0 is given. In -refresh no busy
// animation and no message box.
int Calc_Buckling_Load_Case(DetailsPosition* position, const LoadCombinationRow* combination,
                            CombinationResult* result, int index, std::FILE* print_list,
                            int level, int sketches, int additional);

// The stiffener blocks of the panel from the position's longitudinal stiffener groups (the web's,
// and the flanges' of a box girder), with the given α_cr and the orthotropic switch of the
// buckling parameters. Gives 0, or 1 when a stiffener section fails its check.
int Fill_Panel_Stiffeners(const DetailsPosition& position, BucklingPanel& panel);
