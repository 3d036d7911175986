// What the command-line tool plate_eigenvalue reports of a run: the load factors of every
// requested component that the run computed, on standard output, and for every one it did not
// compute the reason, on standard error.
#pragma once

#include <cstdio>

#include "details/beulen/eigenvalue/harness/plate_arguments.h"
#include "details/beulen/eigenvalue/plate_eigenvalue.h"

namespace plate_eigenvalue {

// Writes the computed components to out and the reasons of the others to err; solved is the
// result of Solve_Plate_Buckling. True when every requested component was computed: a load
// factor is printed only where the run formed one (its component solved, the factor finite and
// not 0), never as a value the run left in place of one.
bool Report_Plate_Result(const PlateArguments& arguments, int solved, const PlateResult& result,
                         std::FILE* out, std::FILE* err);

}  // namespace plate_eigenvalue
