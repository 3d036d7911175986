// Reinforcing steels of DIN 1045-1 and EN 1992.
#include "base/envlib/text_stream.h"
#include "material/grade_records/grade_records.h"

namespace {

// The steels of both norms get the same numbers and differ only in name, so a change here reaches
// all of them.
void Fill_Steel(RebarGrade* record, const char* name) {
  Copy_String_Limited(record->name, name, static_cast<int>(sizeof record->name));
  record->f_yk = 500000.0;
  // Uses the f_yk just set: 1.05 · 500,000 = 525,000 kN/m².
  record->f_tk = 1.05 * record->f_yk;
  record->eps_su = 0.025;
  record->E_s = 200000000.0;
}

}  // namespace

void Init_Rebar_Grade_1045_1(RebarGrade* record, int index) {
  if (index == 0) Fill_Steel(record, "BSt 500 (A)");
  if (index == 1) Fill_Steel(record, "BSt 500 (B)");
}

void Init_Rebar_Grade_EN1992(RebarGrade* record, int index) {
  if (index == 0) Fill_Steel(record, "B500A");
  if (index == 1) Fill_Steel(record, "B500B");
}
