// The aluminium grades of a material record: 97 built-in alloys and tempers (ids 0..96) and
// user grades added at run time (ids with bit 0x8000). Every getter takes a grade id; an id that
// names nothing gives the default record's value.
#pragma once

#include <cstdint>

struct AluGradeRecord {
  std::int32_t id;          // the row for a built-in grade, user id | 0x8000 for a user grade
  const char* designation;  // short text
  const char* alloy;        // texts of the print; owned by the record for user grades
  const char* temper;
  double t_from, t_to;      // thickness range, mm
  double E, G, nu, alpha;   // N/mm², N/mm², -, 1/K
  double f_o, f_u;          // N/mm²
  double A50;               // elongation, %
  double f_o_haz, f_u_haz;  // heat-affected zone, N/mm²
  double rho_o_haz, rho_u_haz;
  char buckling_class;      // 'A' or 'B'
  double n_p;
};

inline constexpr int kAluGradeCount = 97;
inline constexpr std::int32_t kUserAluGradeBit = 0x8000;

const AluGradeRecord* Alu_Grade_Record(std::int32_t id);
const AluGradeRecord* Default_Alu_Grade_Record();
const char* Alu_Grade_Name(std::int32_t id);
const char* Alu_Grade_Alloy(std::int32_t id);
const char* Alu_Grade_Temper(std::int32_t id);
double Alu_Grade_F_O(std::int32_t id);
double Alu_Grade_F_U(std::int32_t id);
double Alu_Grade_Min_Thickness(std::int32_t id);
double Alu_Grade_Max_Thickness(std::int32_t id);
// E; G through the pointer when one is given.
double Alu_Grade_Moduli(std::int32_t id, double* G);
// 1 for buckling class B, 0 for class A (and for an unknown id).
int Alu_Grade_Buckling_Class(std::int32_t id);
// The row itself for 0..96 except row 80 (-1); -1 above 96.
int Alu_Grade_Table_Id(int row);
// The same as a byte; row 80 gives 70.
unsigned char Alu_Grade_Code(int row);

// Stores the record as a user grade under its id (bit 0x8000 ignored in the key), replacing a
// grade of the same id; the three texts are copied ("?????" when missing or not copied). Gives
// the stored id (with bit 0x8000), 0 when the list cannot grow.
std::int32_t Set_User_Alu_Grade(const AluGradeRecord* record);
int Remove_User_Alu_Grade(std::int32_t id);
void Clear_User_Alu_Grades();
int User_Alu_Grade_Count();
// The user grade at a list position, the default record outside 0 .. count - 1.
const AluGradeRecord* User_Alu_Grade_At(int position);
