// Concrete grades of DIN 1045-1 and EN 1992 from the table, and their moduli.
#include "base/envlib/text_stream.h"
#include "material/grade_records/grade_records.h"
#include "material/grade_records/grade_tables.h"

#include <cmath>

namespace {

// f_cm in N/mm² from f_ck in kN/m².
double Mean_Strength(double f_ck) { return f_ck / 1000.0 + 8.0; }

// (ρ / 2200)², the factor of the modulus of a lightweight grade.
double Lightweight_Modulus_Factor(double density) {
  return density * density * 2.0661157024793388e-7;
}

// The steps common to both norms; the modulus of a normal-weight grade comes from the norm's
// formula.
void Init_From_Table(ConcreteGrade* record, int index, int lightweight, double density,
                     double (*modulus)(double f_ck)) {
  if (lightweight != 0 && (index < 0 || index >= kLightweightGrades)) return;
  record->lightweight = lightweight;
  record->density = lightweight != 0 ? density : kNormalDensity;
  if (index < 0 || index >= kConcreteGrades) return;
  const ConcreteRow& row = kConcreteTable[index];
  Copy_String_Limited(record->name, lightweight != 0 ? row.lightweight_name : row.name,
                      static_cast<int>(sizeof record->name));
  record->f_ck = row.f_ck;
  record->alpha = lightweight != 0 ? 0.80 : 0.85;
  if (lightweight == 0) {
    record->eps_c1 = row.eps_c1;
    record->eps_c1u = row.eps_c1u;
  }
  record->eps_c2 = row.eps_c2;
  record->eps_c2u = row.eps_c2u;
  record->n = row.n;
  record->auto_modulus = 1;
  record->E_cm = modulus(record->f_ck);
  if (lightweight != 0) {
    // The mean strength f_lcm = f_lck + 8 N/mm², taken in kN/m² like the modulus.
    record->eps_c1 = record->eps_c1u =
        Ratio_Or_Zero(1.2, record->f_ck + 8000.0, Concrete_Ec0m_1045_1(record->f_ck));
    record->E_cm *= Lightweight_Modulus_Factor(record->density);
  }
}

}  // namespace

double Concrete_Ec0m_1045_1(double f_ck) { return 9500000.0 * std::cbrt(Mean_Strength(f_ck)); }

double Concrete_Ecm_1045_1(double f_ck) {
  const double f_cm = Mean_Strength(f_ck);
  const double alpha_i = f_ck < 79999.99999999997 ? 0.8 + 0.002272727272727273 * f_cm : 1.0;
  return 9500000.0 * std::cbrt(f_cm) * alpha_i;
}

double Concrete_Ecm_EN1992(double f_ck) {
  return 22000000.0 * std::pow(Mean_Strength(f_ck) / 10.0, 0.3);
}

double Ratio_Or_Zero(double a, double b, double c) {
  return std::fabs(c) >= 0.00001 ? -a * b / c : 0.0;
}

void Init_Concrete_Grade_1045_1(ConcreteGrade* record, int index, int lightweight,
                                double density) {
  Init_From_Table(record, index, lightweight, density, Concrete_Ecm_1045_1);
}

void Init_Concrete_Grade_EN1992(ConcreteGrade* record, int index, int lightweight,
                                double density) {
  Init_From_Table(record, index, lightweight, density, Concrete_Ecm_EN1992);
}

double Concrete_Ecm_1045_1_By_Density(double f_ck, int lightweight, double density) {
  const double modulus = Concrete_Ecm_1045_1(f_ck);
  return lightweight != 0 ? modulus * Lightweight_Modulus_Factor(density) : modulus;
}

void Copy_Concrete_Grade(ConcreteGrade* target, const ConcreteGrade* source) {
  if (target == nullptr || source == nullptr || target == source) return;
  ConcreteGrade copy = *source;
  Copy_String_Limited(copy.name, source->name, static_cast<int>(sizeof copy.name));
  *target = copy;
}
