#include "sections/aluminium_grades.h"

#include <cctype>

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"

namespace {

const char kUnknown[] = "?????";

struct AluRow {
  const char* designation;
  const char* alloy;
  const char* temper;
  double t_from, t_to, f_o, f_u, A50, f_o_haz, f_u_haz, rho_o_haz, rho_u_haz;
  char buckling_class;
  double n_p;
};

constexpr AluRow kRows[kAluGradeCount] = {
    {"3004 H14", "3004", "H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.7, 'B', 23},  // 0
    {"3004 H24/H34", "3004", "H24/H34", 0, 3, 170, 220, 3, 75, 155, 0.44, 0.7, 'B', 18},  // 1
    {"3004 H16", "3004", "H16", 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, 'B', 25},  // 2
    {"3004 H26/H36", "3004", "H26/H36", 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, 'B', 20},  // 3
    {"3005 H14", "3005", "H14", 0, 6, 150, 170, 1, 56, 115, 0.37, 0.68, 'B', 38},  // 4
    {"3005 H24", "3005", "H24", 0, 3, 130, 170, 4, 56, 115, 0.43, 0.68, 'B', 18},  // 5
    {"3005 H16", "3005", "H16", 0, 4, 175, 195, 1, 56, 115, 0.32, 0.59, 'B', 43},  // 6
    {"3005 H26", "3005", "H26", 0, 3, 160, 195, 3, 56, 115, 0.35, 0.59, 'B', 24},  // 7
    {"3103 H14", "3103", "H14", 0, 25, 120, 140, 2, 44, 90, 0.37, 0.64, 'B', 31},  // 8
    {"3103 H24", "3103", "H24", 0, 12.5, 110, 140, 4, 44, 90, 0.4, 0.64, 'B', 20},  // 9
    {"3103 H16", "3103", "H16", 0, 4, 145, 160, 1, 44, 90, 0.3, 0.56, 'B', 48},  // 10
    {"3103 H26", "3103", "H26", 0, 4, 135, 160, 2, 44, 90, 0.33, 0.56, 'B', 28},  // 11
    {"5005 O/H111", "5005", "O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, 'B', 5},  // 12
    {"5005 H12", "5005/5005A", "H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.8, 'B', 18},  // 13
    {"5005 H22/H32", "5005/5005A", "H22/H32", 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.8, 'B', 11},  // 14
    {"5005 H14", "5005/5005A", "H14", 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, 'B', 25},  // 15
    {"5005 H24/H34", "5005/5005A", "H24/H34", 0, 12.5, 110, 145, 3, 44, 100, 0.4, 0.69, 'B', 17},  // 16
    {"5052 H12", "5052", "H12", 0, 40, 160, 210, 4, 80, 170, 0.5, 0.81, 'B', 17},  // 17
    {"5052 H22/H32", "5052", "H22/H32", 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, 'B', 10},  // 18
    {"5052 H14", "5052", "H14", 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, 'B', 19},  // 19
    {"5052 H24/H34", "5052", "H24/H34", 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, 'B', 11},  // 20
    {"5049 O/H111", "5049", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, 'B', 6},  // 21
    {"5049 H14", "5049", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, 'B', 20},  // 22
    {"5049 H24/H34", "5049", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, 'B', 12},  // 23
    {"5454 O/H111", "5454", "O/H111", 0, 80, 85, 215, 12, 85, 215, 1, 1, 'B', 5},  // 24
    {"5454 H14", "5454", "H14", 0, 25, 220, 270, 2, 105, 215, 0.48, 0.8, 'B', 22},  // 25
    {"5454 H24/H34", "5454", "H24/H34", 0, 25, 200, 270, 4, 105, 215, 0.53, 0.8, 'B', 15},  // 26
    {"5754 O/H111", "5754", "O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, 'B', 6},  // 27
    {"5754 H14", "5754", "H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, 'B', 20},  // 28
    {"5754 H24/H34", "5754", "H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, 'B', 12},  // 29
    {"5083 O/H111 ¾ 50"_cp, "5083", "O/H111, t ¾ 50 mm"_cp, 0, 50, 125, 275, 11, 125, 275, 1, 1, 'B', 6},  // 30
    {"5083 O/H111 > 50", "5083", "O/H111, t > 50 mm", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, 'B', 6},  // 31
    {"5083 H12", "5083", "H12", 0, 40, 250, 305, 3, 155, 275, 0.62, 0.9, 'B', 22},  // 32
    {"5083 H22/H32", "5083", "H22/H32", 0, 40, 215, 305, 5, 155, 275, 0.72, 0.9, 'B', 14},  // 33
    {"5083 H14", "5083", "H14", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, 'A', 22},  // 34
    {"5083 H24/H34", "5083", "H24/H34", 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, 'A', 14},  // 35
    {"6061 T4/T451", "6061", "T4/T451", 0, 12.5, 110, 205, 12, 95, 150, 0.86, 0.73, 'B', 23},  // 36
    {"6061 T6/T651", "6061", "T6/T651", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.6, 'A', 23},  // 37
    {"6061 T651", "6061", "T651", 12.501, 80, 240, 290, 6, 115, 175, 0.48, 0.6, 'A', 23},  // 38
    {"6082 T4/T451", "6082", "T4/T451", 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, 'B', 8},  // 39
    {"6082 T61/T6151", "6082", "T61/T6151", 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, 'A', 15},  // 40
    {"6082 T6151", "6082", "T6151", 12.501, 100, 200, 275, 12, 125, 185, 0.63, 0.67, 'A', 14},  // 41
    {"6082 T6/T651 ¾ 6"_cp, "6082", "T6/T651, t ¾ 6 mm"_cp, 0, 6, 260, 310, 6, 125, 185, 0.48, 0.6, 'A', 25},  // 42
    {"6082 T6/T651 > 6", "6082", "T6/T651, t > 6 mm", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, 'A', 27},  // 43
    {"6082 T651", "6082", "T651", 12.501, 100, 240, 295, 7, 125, 185, 0.52, 0.63, 'A', 21},  // 44
    {"7020 T6", "7020", "T6", 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.8, 'A', 19},  // 45
    {"7020 T651", "7020", "T651", 0, 40, 280, 350, 9, 205, 280, 0.73, 0.8, 'A', 19},  // 46
    {"8011A H14", "8011A", "H14", 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, 'B', 37},  // 47
    {"8011A H24", "8011A", "H24", 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, 'B', 22},  // 48
    {"8011A H16", "8011A", "H16", 0, 4, 130, 145, 1, 37, 85, 0.28, 0.59, 'B', 33},  // 49
    {"8011A H26", "8011A", "H26", 0, 4, 120, 145, 2, 37, 85, 0.31, 0.59, 'B', 33},  // 50
    {"5083 O/H111/F/H112", "5083", "O/H111/F/H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, 'B', 5},  // 51
    {"5083 H12/22/32", "5083", "H12/22/32", 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, 'B', 14},  // 52
    {"5083 H14/24/34", "5083", "H14/24/34", 0, 5, 235, 300, 4, 135, 270, 0.57, 0.9, 'A', 18},  // 53
    {"5454 O/H111/F/H112", "5454", "O/H111/F/H112", 0, 25, 85, 200, 16, 85, 200, 1, 1, 'B', 5},  // 54
    {"5754 O/H111/F/H112", "5754", "O/H111/F/H112", 0, 25, 80, 180, 14, 80, 180, 1, 1, 'B', 6},  // 55
    {"5754 H14/24/H34", "5754", "H14/24/H34", 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, 'B', 16},  // 56
    {"6060 T5 ¾ 5"_cp, "6060", "T5, t ¾ 5 mm"_cp, 0, 5, 120, 160, 8, 50, 80, 0.42, 0.5, 'B', 17},  // 57
    {"6060 T5 > 5", "6060", "T5, t > 5 mm", 5.001, 25, 100, 140, 8, 50, 80, 0.5, 0.57, 'B', 14},  // 58
    {"6060 T6 ¾ 15"_cp, "6060", "T6, t ¾ 15 mm"_cp, 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, 'A', 24},  // 59
    {"6060 T6 ¾ 20"_cp, "6060", "T6, t ¾ 20 mm"_cp, 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, 'A', 16},  // 60
    {"6060 T64", "6060", "T64", 0, 15, 120, 180, 12, 60, 100, 0.5, 0.56, 'A', 12},  // 61
    {"6060 T66 ¾ 3"_cp, "6060", "T66, t ¾ 3 mm"_cp, 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, 'A', 16},  // 62
    {"6060 T66 > 3", "6060", "T66, t > 3 mm", 3.001, 25, 150, 195, 8, 65, 110, 0.43, 0.56, 'A', 18},  // 63
    {"6061 T4 < 25", "6061", "T4, t < 25 mm", 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, 'B', 8},  // 64
    {"6061 T4 ¾ 20"_cp, "6061", "T4, t ¾ 20 mm"_cp, 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, 'B', 8},  // 65
    {"6061 T6 < 25", "6061", "T6, t < 25 mm", 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, 'A', 55},  // 66
    {"6061 T6 ¾ 20"_cp, "6061", "T6, t ¾ 20 mm"_cp, 0, 20, 240, 290, 10, 115, 175, 0.48, 0.6, 'A', 23},  // 67
    {"6063 T5 ¾ 3"_cp, "6063", "T5, t ¾ 3 mm"_cp, 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, 'B', 16},  // 68
    {"6063 T5 > 3", "6063", "T5, t > 3 mm", 3.001, 25, 110, 160, 7, 60, 100, 0.55, 0.63, 'B', 13},  // 69
    {"6063 T6 ¾ 25"_cp, "6063", "T6, t ¾ 25 mm"_cp, 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, 'A', 24},  // 70
    {"6063 T6 ¾ 20"_cp, "6063", "T6, t ¾ 20 mm"_cp, 0, 20, 190, 220, 10, 65, 110, 0.34, 0.5, 'A', 31},  // 71
    {"6063 T66 ¾ 10"_cp, "6063", "T66, t ¾ 10 mm"_cp, 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, 'A', 22},  // 72
    {"6063 T66 > 10", "6063", "T66, t > 10 mm", 10.001, 25, 180, 225, 8, 75, 130, 0.42, 0.53, 'A', 21},  // 73
    {"6063 T66 ¾ 20"_cp, "6063", "T66, t ¾ 20 mm"_cp, 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, 'A', 28},  // 74
    {"6005A T6 ¾ 5"_cp, "6000A", "T6, t ¾ 5 mm"_cp, 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, 'A', 25},  // 75
    {"6005A T6 ¾ 10"_cp, "6000A", "T6, t ¾ 10 mm"_cp, 5.001, 10, 215, 260, 8, 115, 165, 0.53, 0.63, 'A', 24},  // 76
    {"6005A T6 > 10", "6000A", "T6, t > 10 mm", 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, 'A', 20},  // 77
    {"6005A T6 ¾ 5"_cp, "6000A", "T6, t ¾ 5 mm"_cp, 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, 'A', 26},  // 78
    {"6005A T6 > 5", "6000A", "T6, t > 5 mm", 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, 'A', 20},  // 79
    {"6106 T6", "6106", "T6", 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, 'A', 20},  // 80
    {"6082 T4", "6082", "T4", 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, 'B', 8},  // 81
    {"6082 T5", "6082", "T5", 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, 'B', 28},  // 82
    {"6082 T6 ¾ 5 (EP,ET)"_cp, "6082", "T6, t ¾ 5 mm (EP,ET)"_cp, 0, 5, 250, 290, 8, 125, 185, 0.5, 0.64, 'A', 32},  // 83
    {"6082 T6 > 5", "6082", "T6, t > 5 mm", 5.001, 15, 260, 310, 10, 125, 185, 0.48, 0.6, 'A', 25},  // 84
    {"6082 T6 ¾ 20"_cp, "6082", "T6, t ¾ 20 mm"_cp, 0, 20, 250, 295, 8, 125, 185, 0.5, 0.63, 'A', 27},  // 85
    {"6082 T6 > 20", "6082", "T6, t > 20 mm", 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.6, 'A', 25},  // 86
    {"6082 T6 ¾ 5 (DT)"_cp, "6082", "T6, t ¾ 5 mm (DT)"_cp, 0, 5, 255, 310, 8, 125, 185, 0.49, 0.6, 'A', 22},  // 87
    {"6082 T6 > 5 (DT)", "6082", "T6, t > 5 mm (DT)", 5.001, 20, 240, 310, 10, 125, 185, 0.52, 0.6, 'A', 17},  // 88
    {"7020 T6 ¾ 15"_cp, "7020", "T6, t ¾ 15 mm"_cp, 0, 15, 290, 350, 10, 205, 280, 0.71, 0.8, 'A', 23},  // 89
    {"7020 T6 ¾ 40"_cp, "7020", "T6, t ¾ 40 mm"_cp, 15.001, 40, 275, 350, 10, 205, 280, 0.75, 0.8, 'A', 19},  // 90
    {"7020 T6 ¾ 20"_cp, "7020", "T6, t ¾ 20 mm"_cp, 0, 20, 280, 350, 10, 205, 280, 0.73, 0.8, 'A', 18},  // 91
    {"5754 H112 (L)", "5754", "H112, längs"_cp, 0, 150, 80, 180, 15, 80, 180, 0, 0, 'B', 0},  // 92
    {"5083 H112 (L)", "5083", "H112, längs"_cp, 0, 150, 120, 270, 12, 120, 270, 0, 0, 'B', 0},  // 93
    {"5083 H112 (T)", "5083", "H112, transversal", 0, 150, 110, 260, 10, 110, 260, 0, 0, 'B', 0},  // 94
    {"6082 T6 (L)", "6082", "T6, längs"_cp, 0, 100, 260, 310, 6, 125, 185, 0, 0, 'A', 0},  // 95
    {"6082 T6 (T)", "6082", "T6, transversal", 0, 100, 250, 290, 5, 125, 185, 0, 0, 'A', 0},  // 96
};

constexpr AluGradeRecord Make_Record(int id, const AluRow& row) {
  return {id, row.designation, row.alloy, row.temper, row.t_from, row.t_to, 70000.0, 27000.0,
          0.3, 2.3e-5, row.f_o, row.f_u, row.A50, row.f_o_haz, row.f_u_haz, row.rho_o_haz,
          row.rho_u_haz, row.buckling_class, row.n_p};
}

struct AluTable {
  AluGradeRecord rows[kAluGradeCount];
};
constexpr AluTable Build_Table() {
  AluTable table{};
  for (int i = 0; i < kAluGradeCount; ++i) table.rows[i] = Make_Record(i, kRows[i]);
  return table;
}
constexpr AluTable kTable = Build_Table();

constexpr AluGradeRecord kDefault = Make_Record(
    97, {kUnknown, kUnknown, kUnknown, 0, 10, 180, 220, 1, 75, 155, 0.42, 0.7, 'A', 23});

struct UserList {
  AluGradeRecord* items = nullptr;
  int count = 0;
  int capacity = 0;
  int last_hit = -1;
};
UserList users;

std::int32_t User_Key(std::int32_t id) { return id | kUserAluGradeBit; }

int Find_User(std::int32_t id) {
  const std::int32_t key = User_Key(id);
  if (users.last_hit >= 0 && users.last_hit < users.count && users.items[users.last_hit].id == key)
    return users.last_hit;
  for (int i = 0; i < users.count; ++i) {
    if (users.items[i].id == key) {
      users.last_hit = i;
      return i;
    }
  }
  return -1;
}

void Release_Text(const char* text) {
  if (text != nullptr && text != kUnknown) KVX_FREE(const_cast<char*>(text));
}

void Release_Texts(AluGradeRecord& record) {
  Release_Text(record.designation);
  Release_Text(record.alloy);
  Release_Text(record.temper);
}

const char* Copy_Text(const char* text) {
  char* copy = text ? KVX_STRDUP(text) : nullptr;
  return copy ? copy : kUnknown;
}

}  // namespace

const AluGradeRecord* Default_Alu_Grade_Record() { return &kDefault; }

const AluGradeRecord* Alu_Grade_Record(std::int32_t id) {
  if (id & kUserAluGradeBit) {
    const int position = Find_User(id);
    return position >= 0 ? &users.items[position] : &kDefault;
  }
  if (id < 0 || id >= kAluGradeCount) return &kDefault;
  return &kTable.rows[id];
}

const char* Alu_Grade_Name(std::int32_t id) { return Alu_Grade_Record(id)->designation; }
const char* Alu_Grade_Alloy(std::int32_t id) { return Alu_Grade_Record(id)->alloy; }
const char* Alu_Grade_Temper(std::int32_t id) { return Alu_Grade_Record(id)->temper; }
double Alu_Grade_F_O(std::int32_t id) { return Alu_Grade_Record(id)->f_o; }
double Alu_Grade_F_U(std::int32_t id) { return Alu_Grade_Record(id)->f_u; }
double Alu_Grade_Min_Thickness(std::int32_t id) { return Alu_Grade_Record(id)->t_from; }
double Alu_Grade_Max_Thickness(std::int32_t id) { return Alu_Grade_Record(id)->t_to; }

double Alu_Grade_Moduli(std::int32_t id, double* G) {
  const AluGradeRecord* record = Alu_Grade_Record(id);
  if (G) *G = record->G;
  return record->E;
}

int Alu_Grade_Buckling_Class(std::int32_t id) {
  return std::toupper(static_cast<unsigned char>(Alu_Grade_Record(id)->buckling_class)) == 'B';
}

int Alu_Grade_Table_Id(int row) {
  if (row < 0 || row >= kAluGradeCount || row == 80) return -1;
  return row;
}

unsigned char Alu_Grade_Code(int row) {
  if (row == 80) return 70;
  return static_cast<unsigned char>(Alu_Grade_Table_Id(row));
}

std::int32_t Set_User_Alu_Grade(const AluGradeRecord* record) {
  if (!record) return 0;
  const AluGradeRecord given = *record;
  int position = Find_User(given.id);
  const bool replacing = position >= 0;
  if (!replacing) {
    if (users.count == users.capacity) {
      const int capacity = users.count + 10;
      void* grown = KVX_REALLOC(users.items, sizeof(AluGradeRecord) * capacity);
      if (!grown) return 0;
      users.items = static_cast<AluGradeRecord*>(grown);
      users.capacity = capacity;
    }
    position = users.count++;
  }
  AluGradeRecord& slot = users.items[position];
  // Copies first, so that a record taken from this list may be passed back.
  const char* designation = Copy_Text(given.designation);
  const char* alloy = Copy_Text(given.alloy);
  const char* temper = Copy_Text(given.temper);
  if (replacing) Release_Texts(slot);
  slot = given;
  slot.designation = designation;
  slot.alloy = alloy;
  slot.temper = temper;
  slot.buckling_class =
      std::toupper(static_cast<unsigned char>(given.buckling_class)) == 'B' ? 'B' : 'A';
  slot.id = User_Key(given.id);
  users.last_hit = position;
  return slot.id;
}

int Remove_User_Alu_Grade(std::int32_t id) {
  const int position = Find_User(id);
  if (position < 0) return 0;
  Release_Texts(users.items[position]);
  --users.count;
  for (int i = position; i < users.count; ++i) users.items[i] = users.items[i + 1];
  users.last_hit = -1;
  return 1;
}

void Clear_User_Alu_Grades() {
  for (int i = 0; i < users.count; ++i) Release_Texts(users.items[i]);
  users.count = 0;
  users.last_hit = -1;
}

int User_Alu_Grade_Count() { return users.count; }

const AluGradeRecord* User_Alu_Grade_At(int position) {
  if (position < 0 || position >= users.count) return &kDefault;
  return &users.items[position];
}
