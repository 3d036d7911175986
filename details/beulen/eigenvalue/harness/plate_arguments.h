// The arguments of the command-line tool plate_eigenvalue: one plate with its stiffeners, one
// load case and the options of the run.
#pragma once

#include <string>
#include <vector>

#include "details/beulen/eigenvalue/plate_eigenvalue.h"

namespace plate_eigenvalue {

struct PlateArguments {
  PlateModel model;         // a, b, t, E, G and nu; the stiffeners are listed below
  PlateLoadCase load_case;  // the stresses; the local loads are listed below
  std::vector<PlateStiffener> longitudinal, transverse;
  std::vector<PlateLocalLoad> locals;
  // Without -solver the path the program takes for the critical load factor of any plate.
  PlateSolveOptions options{16, 1, 5, 5, 20, 200, 1e-6, 1, kCriticalLoadSolver};
  bool help = false;  // -h: nothing else is read
};

// The text of -h, and of a wrong argument after its message.
extern const char* const kPlateUsage;

// Reads argv[1] .. argv[argc - 1] into *out (shear modulus from E and nu); false with the reason
// in *error when an argument is unknown, lacks its value or is out of range.
bool Parse_Plate_Arguments(int argc, const char* const* argv, PlateArguments* out,
                           std::string* error);

}  // namespace plate_eigenvalue
