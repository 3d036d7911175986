#include "sections/concrete_grades.h"

// not built yet
double Concrete_Strength_By_Index(int, int) { return 0.0; }

// not built yet
double Concrete_Elastic_Modulus(int, int, double, double, double* second) {
  if (second) *second = 0.0;
  return 0.0;
}

// not built yet
const char* Concrete_Grade_Name(int) { return "?????"; }
