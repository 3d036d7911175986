// The steel grades of a material record: index 0..47 names a grade with its built-in strengths by
// thickness, its weld correlation factor and the row of steel-grade table 0 that holds the same
// grade; the grade families of the input pages; predicates by strength class; two design
// strengths.
#pragma once

inline constexpr int kSteelGradeCount = 48;

// Name of the index without trailing blanks, in the next of ten rotating buffers (at most ten
// results are valid at a time); the empty text when the flag is set or the index is outside
// 0..47.
const char* Steel_Grade_Name(int flag, int index);
// The first strength column for t < 40.001, else the second; the default when the flag is set or
// the index is outside 0..47.
double Grade_Yield_Strength(int flag, int index, double default_value, double thickness);
double Grade_Tensile_Strength(int flag, int index, double default_value, double thickness);
// β_w of the index; 0 outside 0..47 (and for the grades that give none).
double Grade_Weld_Factor(int index);
// The row of steel-grade table 0 with the same grade, -1 where there is none.
int Grade_Table_Row(int index);
// The grade index of a row of steel-grade table 0, -1 for rows without one.
int Grade_Of_Table_Row(int row);

// Grade families: a first index and a count each. Only the standard grades (0, 26) are filled.
struct GradeFamily {
  int first;
  int count;
};
enum GradeFamilyIndex { kStandardGrades, kStainlessGrades, kHighStrengthGrades, kFlatProducts,
                        kGradeFamilyCount };
extern GradeFamily Grade_Families[kGradeFamilyCount];
void Reset_Grade_Families();
// 1 when the index lies in the standard family.
int Is_Standard_Grade(int index);

// The eleven names of the DIN grade choice, filled on the first call ("---" between groups).
const char* const* Fill_DIN_Grade_List();

// 1 for the stainless steels of the table (1.4301 .. 1.4462, indexes 26 to 30).
int Is_Stainless_Grade(int index);
int Is_S235_Grade(int index);
int Is_S275_Grade(int index);
int Is_S355_Grade(int index);
int Is_S420_Grade(int index);
int Is_S460_Grade(int index);
int Is_Weathering_Steel_Grade(int index);
int Is_S500_Grade(int index);
int Is_S550_Grade(int index);

// Alternative rules of the bolt, bearing and weld checks; always 0, so they never apply.
int Special_Rules_Active();
// Elongation at fracture printed by the bolt check: 150 for every grade.
double Bolt_Fracture_Elongation(int flag, int index);

double Design_Strength(double f, double gamma);        // f / γ
double Design_Shear_Strength(double f, double gamma);  // f / (√3 γ)
