// DIN 1045 (7.88) grades, and the old grades carried into the records of the newer norms.
#include "codepage/codepage.h"
#include "base/envlib/text_stream.h"
#include "material/grade_records/grade_records.h"
#include "material/grade_records/grade_tables.h"
#include "platform/zuzivazevu/terminal_text.h"

#include <cstdio>

namespace {

constexpr const char* kNorm88 = "DIN 1045 (7.88)";

// The line of a refused free definition on standard output.
void Write_Free_Definition_Line(const char* format, const char* grade) {
  // A longer text would be cut by snprintf to 199 characters and still be terminated.
  char line[200];
  std::snprintf(line, sizeof line, format, kNorm88, grade);
  Write_Cp850_As_Utf8(stdout, line);
  std::fputc('\n', stdout);
  // Flushed at once, so the line is out before the caller goes on.
  std::fflush(stdout);
}

// The strains of the nonlinear law at the strength f_ck, interpolated in the table of the newer
// grades.
void Interpolated_Strains(double f_ck, double* eps_c1, double* eps_c1u) {
  const ConcreteRow* table = kConcreteTable;
  // Strengths up to the first row take that row's strains. This also guarantees that the search
  // below has a row k − 1 to start from.
  if (f_ck <= table[0].f_ck) {
    *eps_c1 = table[0].eps_c1;
    *eps_c1u = table[0].eps_c1u;
    return;
  }
  // Beyond the last row nothing is extrapolated: both strains become −0.003.
  if (f_ck > table[kConcreteGrades - 1].f_ck) {
    *eps_c1 = *eps_c1u = -0.003;
    return;
  }
  // Relies on the rows rising in f_ck. The search needs no bound of its own, since the test above
  // leaves only strengths that the last row reaches.
  int k = 1;
  while (table[k].f_ck < f_ck) ++k;
  // Lies above 0 and at most 1; a strength equal to a row's gives 1 and so that row's strains. For
  // 19,531.25 between 16,000 and 20,000 it is 3,531.25 / 4,000 = 0.883.
  const double t = (f_ck - table[k - 1].f_ck) / (table[k].f_ck - table[k - 1].f_ck);
  *eps_c1 = table[k - 1].eps_c1 + t * (table[k].eps_c1 - table[k - 1].eps_c1);
  *eps_c1u = table[k - 1].eps_c1u + t * (table[k].eps_c1u - table[k - 1].eps_c1u);
}

}  // namespace

int Init_Concrete_Grade_1045_88(ConcreteGrade88* record, int index) {
  index = Clamped_Grade_Index(index, kOldConcreteGrades);
  const OldConcreteRow& row = kOldConcreteTable[index];
  Copy_String_Limited(record->name, row.name, static_cast<int>(sizeof record->name));
  record->beta_WN = row.beta_WN;
  record->beta_R = row.beta_R;
  record->tau_011_row1 = row.tau_011_row1;
  record->tau_011_row2 = row.tau_011_row2;
  record->tau_02 = row.tau_02;
  record->bond_I = row.bond_I;
  record->bond_II = row.bond_II;
  record->E_b = row.E_b;
  // Built from the clamped index: a call with 7 uses row 4 and gives 9, a call with −3 gives 5.
  return index + 5;
}

int Init_Free_Concrete_1045_88(ConcreteGrade88* record) {
  Write_Free_Definition_Line("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s."_cp,
                             "B25");
  // Row 1 has to stay the grade named in the line above, B25.
  Init_Concrete_Grade_1045_88(record, 1);
  return 1;
}

void Init_Rebar_Grade_1045_88(RebarGrade88* record, int index) {
  const OldSteelRow& row = kOldSteelTable[Clamped_Grade_Index(index, kOldSteelGrades)];
  Copy_String_Limited(record->name, row.name, static_cast<int>(sizeof record->name));
  record->beta_S = row.beta_S;
  record->limit_strain = row.limit_strain;
  record->grade_factor = row.grade_factor;
  record->E_s = kOldSteelModulus;
}

int Init_Free_Rebar_1045_88(RebarGrade88* record) {
  Write_Free_Definition_Line("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s."_cp,
                             "BSt 500 S");
  // Row 2 is the BSt 500 S that the line announces.
  Init_Rebar_Grade_1045_88(record, 2);
  return 1;
}

int Concrete_Always_One_1045_88() { return 1; }

int Rebar_Always_One_1045_88() { return 1; }

void Init_Concrete_Grade_Old_1045(ConcreteGrade* record, int index) {
  const OldConcreteRow& row = kOldConcreteTable[Clamped_Grade_Index(index, kOldConcreteGrades)];
  Grade_Name_Not_Normed(record->name, sizeof record->name, row.name);
  // For B25 this is 0.78125 · 25,000 = 19,531.25 kN/m².
  record->f_ck = 0.78125 * row.beta_WN;
  record->alpha = 0.85;
  // Needs f_ck from above; the parabola-rectangle strains below are fixed values for all old
  // grades.
  Interpolated_Strains(record->f_ck, &record->eps_c1, &record->eps_c1u);
  record->eps_c2 = -0.002;
  record->eps_c2u = -0.0035;
  record->n = 2.0;
  record->lightweight = 0;
  record->density = kNormalDensity;
  record->auto_modulus = 1;
  // The modulus is the old table's E_b, 30,000,000 for B25, not a result of the E_cm formulas.
  record->E_cm = row.E_b;
}

void Init_Rebar_Grade_Old_1045(RebarGrade* record, int index) {
  const OldSteelRow& row = kOldSteelTable[Clamped_Grade_Index(index, kOldSteelGrades)];
  Grade_Name_Not_Normed(record->name, sizeof record->name, row.name);
  record->f_yk = row.beta_S;
  // The tensile strength comes from the row itself, whereas the newer steels derive theirs as 1.05
  // f_yk.
  record->f_tk = row.f_tk;
  record->eps_su = row.limit_strain;
  record->E_s = kOldSteelModulus;
}

void Grade_Name_Not_Normed(char* target, std::size_t capacity, const char* name) {
  // With no room even for a terminator nothing is written.
  if (target == nullptr || capacity == 0) return;
  // snprintf terminates a cut text as well: "B35" with a capacity of 8 becomes "B35 (ni". A null
  // name leaves just the suffix with its leading space.
  std::snprintf(target, capacity, "%s (nicht mehr genormt!)", name != nullptr ? name : "");
}
