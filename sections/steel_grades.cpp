#include "sections/steel_grades.h"

#include <cstdio>
#include <cstring>

#include "base/envlib/text_stream.h"
#include "sectionlib/steel_grades/steel_grade_table.h"

namespace {

struct GradeRow {
  const char* name;
  double f_y_thin, f_y_thick, f_u_thin, f_u_thick, beta_w;
  int table_row;
};

constexpr GradeRow kGrades[kSteelGradeCount] = {
    {"S235", 235, 215, 360, 360, 0.8, 5},
    {"S275", 275, 255, 430, 410, 0.85, 6},
    {"S355", 355, 335, 490, 470, 0.9, 7},
    {"S450", 440, 410, 550, 550, 1, 32},
    {"S275 N/NL", 275, 255, 390, 370, 0.85, 8},
    {"S355 N/NL", 355, 335, 490, 470, 0.9, 10},
    {"S420 N/NL", 420, 390, 520, 520, 1, 33},
    {"S460 N/NL", 460, 430, 540, 540, 1, 12},
    {"S275 M/ML", 275, 255, 370, 360, 0.85, 9},
    {"S355 M/ML", 355, 335, 470, 450, 0.9, 11},
    {"S420 M/ML", 420, 390, 520, 500, 1, 34},
    {"S460 M/ML", 460, 430, 540, 530, 1, 13},
    {"S235 W", 235, 215, 360, 340, 0.8, 5},
    {"S355 W", 355, 335, 490, 490, 0.9, 7},
    {"S460 Q/QL/QL1", 460, 440, 570, 550, 1, 12},
    {"S235 H", 235, 215, 360, 340, 0.8, 5},
    {"S275 H", 275, 255, 430, 410, 0.85, 6},
    {"S355 H", 355, 335, 510, 490, 0.9, 7},
    {"S275 NH/NLH", 275, 255, 390, 370, 0.85, 6},
    {"S355 NH/NLH", 355, 335, 490, 470, 0.9, 7},
    {"S420 NH/NLH", 420, 390, 540, 520, 1, 33},
    {"S460 NH/NLH", 460, 430, 560, 550, 1, 12},
    {"S275 MH/MLH", 275, 0, 360, 0, 0.85, 6},
    {"S355 MH/MLH", 355, 0, 470, 0, 0.9, 7},
    {"S420 MH/MLH", 420, 0, 500, 0, 1, 33},
    {"S460 MH/MLH", 460, 0, 530, 0, 1, 12},
    {"1.4301", 210, 0, 520, 0, 1, -1},
    {"1.4401", 220, 0, 520, 0, 1, -1},
    {"1.4571", 200, 0, 500, 0, 1, -1},
    {"1.4003", 240, 0, 450, 0, 1, -1},
    {"1.4462", 450, 0, 650, 0, 1, -1},
    {"S500 Q/QL/QL1", 500, 450, 580, 580, 0.9, -1},
    {"S550 Q/QL/QL1", 550, 500, 600, 600, 0.95, -1},
    {"S620 Q/QL/QL1", 620, 560, 700, 660, 1.05, -1},
    {"S690 Q/QL/QL1", 690, 630, 770, 710, 1.1, -1},
    {"S315 MC", 315, 315, 390, 390, 0, 6},
    {"S350 MC", 355, 355, 430, 430, 0, 7},
    {"S420 MC", 420, 420, 480, 480, 0, 33},
    {"S460 MC", 460, 460, 520, 520, 0, 12},
    {"S500 MC", 500, 500, 550, 550, 0.9, -1},
    {"S550 MC", 550, 550, 600, 600, 0.95, -1},
    {"S600 MC", 600, 600, 650, 650, 1.05, -1},
    {"S650 MC", 650, 630, 700, 700, 1.1, -1},
    {"S700 MC", 700, 680, 750, 750, 1.1, -1},
    // EN 10149-3 gives the NC grades the yield strength of their name at every thickness.
    {"S260 NC", 260, 260, 370, 370, 0, 5},
    {"S315 NC", 315, 315, 430, 430, 0, 6},
    {"S355 NC", 355, 355, 470, 470, 0, 7},
    {"S420 NC", 420, 420, 530, 530, 0, 33},
};

bool Valid(int index) { return index >= 0 && index < kSteelGradeCount; }

template <int N>
int In_Set(int index, const int (&set)[N]) {
  for (int member : set)
    if (member == index) return 1;
  return 0;
}

constexpr int kNameBuffers = 10;
constexpr int kNameSize = 20;
char name_ring[kNameBuffers][kNameSize];
int name_ring_next = 0;

}  // namespace

GradeFamily Grade_Families[kGradeFamilyCount] = {{0, 26}, {26, 0}, {31, 0}, {35, 0}};

const char* Steel_Grade_Name(int flag, int index) {
  char* buffer = name_ring[name_ring_next];
  name_ring_next = (name_ring_next + 1) % kNameBuffers;
  buffer[0] = '\0';
  if (flag || !Valid(index)) return buffer;
  std::snprintf(buffer, kNameSize, "%s", kGrades[index].name);
  Trim_Trailing_Blanks(buffer);
  return buffer;
}

double Grade_Yield_Strength(int flag, int index, double default_value, double thickness) {
  if (flag || !Valid(index)) return default_value;
  return thickness < 40.001 ? kGrades[index].f_y_thin : kGrades[index].f_y_thick;
}

double Grade_Tensile_Strength(int flag, int index, double default_value, double thickness) {
  if (flag || !Valid(index)) return default_value;
  return thickness < 40.001 ? kGrades[index].f_u_thin : kGrades[index].f_u_thick;
}

double Grade_Weld_Factor(int index) { return Valid(index) ? kGrades[index].beta_w : 0.0; }

int Grade_Table_Row(int index) { return Valid(index) ? kGrades[index].table_row : -1; }

int Grade_Of_Table_Row(int row) {
  switch (row) {
    case 5: return 0;
    case 6: return 1;
    case 7: return 2;
    case 8: return 4;
    case 9: return 8;
    case 10: return 5;
    case 11: return 9;
    case 12: return 7;
    case 13: return 11;
    case 32: return 3;
    case 33: return 6;
    case 34: return 10;
    default: return -1;
  }
}

void Reset_Grade_Families() {
  Grade_Families[kStandardGrades] = {0, 26};
  Grade_Families[kStainlessGrades] = {26, 0};
  Grade_Families[kHighStrengthGrades] = {31, 0};
  Grade_Families[kFlatProducts] = {35, 0};
}

int Is_Standard_Grade(int index) {
  const GradeFamily& family = Grade_Families[kStandardGrades];
  return index >= family.first && index < family.first + family.count ? 1 : 0;
}

const char* const* Fill_DIN_Grade_List() {
  static char names[11][16];
  static const char* pointers[11];
  static bool filled = false;
  if (!filled) {
    constexpr int kRows[11] = {5, 6, 7, -1, 8, 10, 12, -1, 9, 11, 13};
    for (int i = 0; i < 11; ++i) {
      const char* name = kRows[i] < 0 ? "---" : Steel_Grade_Table_Name(kRows[i]);
      std::snprintf(names[i], sizeof names[i], "%.15s", name);
      pointers[i] = names[i];
    }
    filled = true;
  }
  return pointers;
}

int Is_Stainless_Grade(int index) { return index >= 26 && index <= 30 ? 1 : 0; }

int Is_S235_Grade(int index) { return In_Set(index, {0, 12, 15, 44}); }
int Is_S275_Grade(int index) { return In_Set(index, {1, 4, 8, 16, 18, 22, 35, 45}); }
int Is_S355_Grade(int index) { return In_Set(index, {2, 5, 9, 13, 17, 19, 23, 36, 46}); }
int Is_S420_Grade(int index) { return In_Set(index, {6, 10, 20, 24, 37, 47}); }
int Is_S460_Grade(int index) { return In_Set(index, {7, 11, 14, 21, 25, 38}); }
int Is_Weathering_Steel_Grade(int index) { return In_Set(index, {12, 13}); }
int Is_S500_Grade(int index) { return In_Set(index, {31, 39}); }
int Is_S550_Grade(int index) { return In_Set(index, {32, 40}); }

int Special_Rules_Active() { return 0; }

double Bolt_Fracture_Elongation(int, int) { return 150.0; }

double Design_Strength(double f, double gamma) { return f / gamma; }

double Design_Shear_Strength(double f, double gamma) { return f * 0.5773502691896258 / gamma; }
