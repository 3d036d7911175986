// Not built yet: the wheel lengths and bottom-flange stresses compute nothing; the lengths give
// -1 ("cannot be determined"), which stops the input check, and the print list says so.
#include "base/codepage/codepage.h"
#include "base/print/markup_kit.h"
#include "details/ermued/wheel_loads.h"

// not built yet
double Calc_Rail_Effective_Length(const ProfileRecord*, const CraneRunway*, std::FILE* print_list,
                                  int) {
  Print_Not_Calculated(print_list, "wirksame Lasteinleitungslänge aus der Kranbahn"_cp);
  return -1.0;
}

// not built yet
double Calc_Wheel_Effective_Length(const ProfileRecord*, int, double, double, double,
                                   std::FILE* print_list, int) {
  Print_Not_Calculated(print_list, "wirksame Länge unter dem Rad"_cp);
  return -1.0;
}

// not built yet
int Calc_Bottom_Flange_Stresses(const ProfileRecord*, double, double, int, double, double, int,
                                double sigma_ux[3], double sigma_uy[3], std::FILE* print_list,
                                int) {
  for (int i = 0; i < 3; ++i) sigma_ux[i] = sigma_uy[i] = 0.0;
  Print_Not_Calculated(print_list, "lokale Spannungen aus der Kranbahn"_cp);
  return 1;
}
