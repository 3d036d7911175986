// Command-line harness of the eigenvalue tool: runs one plate with one load case and prints the
// load factor of every requested component it computed; it ends with code 1 when one was not.
#include <cstdio>
#include <string>

#include "details/beulen/eigenvalue/harness/plate_arguments.h"
#include "details/beulen/eigenvalue/harness/plate_report.h"
#include "details/beulen/eigenvalue/plate_eigenvalue.h"

using namespace plate_eigenvalue;

int main(int argc, char** argv) {
  PlateArguments arguments;
  std::string error;
  if (!Parse_Plate_Arguments(argc, argv, &arguments, &error)) {
    std::fprintf(stderr, "plate_eigenvalue: %s\n%s", error.c_str(), kPlateUsage);
    return 2;
  }
  if (arguments.help) {
    std::fputs(kPlateUsage, stdout);
    return 0;
  }
  PlateModel& model = arguments.model;
  const auto& transverse = arguments.transverse;
  const auto& longitudinal = arguments.longitudinal;
  const auto& locals = arguments.locals;
  Resize_Plate_Arrays(&model, static_cast<int>(transverse.size()),
                      static_cast<int>(longitudinal.size()));
  for (std::size_t i = 0; i < transverse.size(); ++i) {
    PlateStiffener* s = Get_Transverse_Stiffener(&model, static_cast<int>(i));
    *s = transverse[i];
    s->e_modulus = model.e_modulus;
    s->shear_modulus = model.shear_modulus;
  }
  for (std::size_t i = 0; i < longitudinal.size(); ++i) {
    PlateStiffener* s = Get_Longitudinal_Stiffener(&model, static_cast<int>(i));
    *s = longitudinal[i];
    s->e_modulus = model.e_modulus;
    s->shear_modulus = model.shear_modulus;
  }
  PlateLoadCases cases;
  Resize_Plate_Load_Cases(&cases, 1);
  PlateLoadCase* lc = Get_Plate_Load_Case(&cases, 0);
  *lc = arguments.load_case;
  Resize_Local_Loads(lc, static_cast<int>(locals.size()));
  for (std::size_t i = 0; i < locals.size(); ++i) *Get_Local_Load(lc, static_cast<int>(i)) = locals[i];

  PlateResult result;
  const int solved = Solve_Plate_Buckling(&model, &cases, &arguments.options, &result);
  // Every requested load factor the run formed; the reason of each it did not on standard error.
  const bool all = Report_Plate_Result(arguments, solved, result, stdout, stderr);
  Release_Plate_Result(&result);
  Free_Plate_Load_Case_Items(&cases);
  Free_Plate_Stiffeners(&model);
  return all ? 0 : 1;
}
