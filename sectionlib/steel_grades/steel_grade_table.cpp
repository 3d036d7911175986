#include "sectionlib/steel_grades/steel_grade_table.h"

#include <algorithm>
#include <cstring>

#include "base/envlib/allocation.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"

namespace {

constexpr double kE = 210000.0;
constexpr double kG = 81000.0;
constexpr double kNu = 0.3;
constexpr double kAlphaT = 1.2e-5;
constexpr int kLastRow = 52;
constexpr int kRowCount = kLastRow + 1;

// Shared stand-in name of unknown grades and of user grades whose name could not be copied; it
// is never released.
const char kPlaceholderName[] = "?????";

struct GradeRow {
  const char* name;
  double f_y1, f_y2, t_lim, t_max, f_u, beta_w;
};

constexpr GradeRow kTable0[kRowCount] = {
    {"S235JR (St37-2)", 240, 215, 40, 100, 360, 0.95},
    {"S235JRG1 (USt37-2)", 240, 215, 40, 100, 360, 0.95},
    {"S235JRG2 (RSt37-2)", 240, 215, 40, 100, 360, 0.95},
    {"S235J0 (St37-3)", 240, 215, 40, 100, 360, 0.95},
    {"S355J0 (St52-3)", 360, 335, 40, 80, 490, 0.8},
    {"S235 (St37)", 240, 215, 40, 100, 360, 0.95},
    {"S275 (St44)", 275, 255, 40, 80, 410, 0.95},
    {"S355 (St52)", 360, 335, 40, 80, 490, 0.8},
    {"S275 N/NL", 275, 255, 40, 80, 370, 0.95},
    {"S275 M/ML", 275, 255, 40, 80, 370, 0.95},
    {"S355 N/NL", 360, 335, 40, 80, 470, 0.8},
    {"S355 M/ML", 360, 335, 40, 80, 450, 0.8},
    {"S460 N/NL", 460, 430, 40, 80, 550, 0.6},
    {"S460 M/ML", 460, 430, 40, 80, 530, 0.6},
    {"S 240 GP", 240, 215, 40, 80, 340, 0.95},
    {"S 270 GP", 270, 250, 40, 80, 410, 0.95},
    {"S 320 GP", 320, 295, 40, 80, 440, 0.95},
    {"S 355 GP", 355, 330, 40, 80, 480, 0.8},
    {"S 390 GP", 390, 365, 40, 80, 490, 0.8},
    {"S 430 GP", 430, 400, 40, 80, 510, 0.6},
    {"St Sp 460", 460, 430, 40, 80, 550, 0.6},
    {"St Sp 500", 500, 460, 40, 80, 590, 0.6},
    {"FK 3.6", 180, 180, 80, 80, 300, 0.6},
    {"FK 4.6", 240, 240, 80, 80, 400, 0.6},
    {"FK 4.8", 320, 320, 80, 80, 400, 0.6},
    {"FK 5.6", 300, 300, 80, 80, 500, 0.6},
    {"FK 5.8", 400, 400, 80, 80, 500, 0.6},
    {"FK 8.8", 640, 640, 80, 80, 800, 0.6},
    {"FK 10.9", 900, 900, 80, 80, 1000, 0.6},
    {"S235 (1052)", 240, 215, 40, 100, 360, 0.95},
    {"S275 (1052)", 275, 255, 40, 80, 430, 0.95},
    {"S355 (1052)", 360, 335, 40, 80, 510, 0.8},
    {"S450", 440, 410, 40, 80, 550, 0.6},
    {"S420 N/NL", 420, 390, 40, 80, 520, 0.6},
    {"S420 M/ML", 420, 390, 40, 80, 520, 0.6},
    {"S220GD", 220, 220, 40, 100, 300, 0.6},
    {"S250GD", 250, 250, 40, 100, 330, 0.6},
    {"S280GD", 280, 280, 40, 100, 360, 0.6},
    {"S320GD", 320, 320, 40, 100, 390, 0.6},
    {"S350GD", 350, 350, 40, 100, 420, 0.6},
    {"S390GD", 390, 390, 40, 100, 460, 0.6},
    {"S420GD", 420, 420, 40, 100, 480, 0.6},
    {"S450GD", 450, 450, 40, 100, 510, 0.6},
    {"S550GD", 550, 550, 40, 100, 560, 0.6},
    {"S420", 420, 390, 40, 80, 490, 0.6},
    {"S460", 460, 410, 40, 80, 510, 0.6},
    {"S500", 500, 450, 40, 80, 580, 0.6},
    {"S550", 550, 500, 40, 80, 600, 0.6},
    {"S600", 600, 550, 40, 80, 650, 0.6},
    {"S620", 620, 560, 40, 80, 700, 0.6},
    {"S650", 650, 560, 40, 80, 700, 0.6},
    {"S690", 690, 630, 40, 80, 770, 0.6},
    {"S700", 700, 630, 40, 80, 750, 0.6},
};

// The rows in which grade table 1 differs from grade table 0.
struct ChangedRow {
  int row;
  GradeRow values;
};
constexpr ChangedRow kTable1Changes[] = {
    {0, {"S235JR (St37-2)", 235, 215, 40, 100, 360, 0.95}},
    {1, {"S235JRG1 (USt37-2)", 235, 215, 40, 100, 360, 0.95}},
    {2, {"S235JRG2 (RSt37-2)", 235, 215, 40, 100, 360, 0.95}},
    {3, {"S235J0 (St37-3)", 235, 215, 40, 100, 360, 0.95}},
    {4, {"S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8}},
    {5, {"S235", 235, 215, 40, 100, 360, 0.95}},
    {6, {"S275", 275, 255, 40, 80, 430, 0.95}},
    {7, {"S355", 355, 335, 40, 80, 490, 0.8}},
    {8, {"S275 N/NL", 275, 255, 40, 80, 390, 0.95}},
    {10, {"S355 N/NL", 355, 335, 40, 80, 490, 0.8}},
    {11, {"S355 M/ML", 355, 335, 40, 80, 470, 0.8}},
    {12, {"S460 N/NL", 460, 430, 40, 80, 540, 0.6}},
    {13, {"S460 M/ML", 460, 430, 40, 80, 540, 0.6}},
};

constexpr SteelGradeRecord Make_Record(int id, const GradeRow& row) {
  return {id, row.name, kE, kG, kNu, kAlphaT, row.f_y1, row.f_y2, row.t_lim, row.t_max, row.f_u,
          row.beta_w};
}

struct GradeTables {
  SteelGradeRecord table0[kRowCount];
  SteelGradeRecord table1[kRowCount];  // both editions hold the same rows
};

constexpr GradeTables Build_Tables() {
  GradeTables tables{};
  for (int row = 0; row < kRowCount; ++row) {
    tables.table0[row] = Make_Record(row, kTable0[row]);
    tables.table1[row] = tables.table0[row];
  }
  for (const ChangedRow& changed : kTable1Changes)
    tables.table1[changed.row] = Make_Record(changed.row, changed.values);
  return tables;
}

constexpr GradeTables kTables = Build_Tables();

constexpr SteelGradeRecord kDefaultTable0 = Make_Record(53, {kPlaceholderName, 240, 215, 40, 100, 360, 0.95});
constexpr SteelGradeRecord kDefaultTable1Edition0 =
    Make_Record(53, {kPlaceholderName, 235, 215, 40, 100, 360, 0.95});
constexpr SteelGradeRecord kDefaultTable1Edition1 =
    Make_Record(53, {kPlaceholderName, 235, 215, 40, 80, 360, 0.95});

int edition_switch = 0;

struct UserList {
  SteelGradeRecord* items = nullptr;
  int count = 0;
  int capacity = 0;
  int last_hit = -1;  // a hint only: always compared with the key before use
};
UserList users;

std::int32_t User_Key(std::int32_t id) { return (id & 0x7FFF) | kUserSteelGradeBit; }

void Release_Name(const char* name) {
  if (name != nullptr && name != kPlaceholderName) KVX_FREE(const_cast<char*>(name));
}

// Position of the user grade with the id's user number, -1 when none.
int Find_User(std::int32_t id) {
  if (users.count <= 0) return -1;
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

const SteelGradeRecord* Default_For_User_Id(std::int32_t id) {
  return Default_Steel_Grade_Record((id >> 16) == 1 ? 1 : 0);
}

// The built-in record of an id, or null when its row lies beyond the table.
const SteelGradeRecord* Built_In_Row(std::int32_t id) {
  const int row = id & 0xFFFF;
  if (row > kLastRow) return nullptr;
  return (id >> 16) == 1 ? &kTables.table1[row] : &kTables.table0[row];
}

}  // namespace

int Set_Steel_Grade_Edition(int edition) {
  const int previous = edition_switch;
  edition_switch = edition;
  return previous;
}

int Get_Steel_Grade_Edition() { return edition_switch; }

double Largest_Built_In_Thickness() {
  double most = 0.0;
  for (const SteelGradeRecord* table : {kTables.table0, kTables.table1}) {
    for (int row = 0; row < kRowCount; ++row) most = std::max(most, table[row].t_max);
  }
  return most;
}

const SteelGradeRecord* Default_Steel_Grade_Record(int table) {
  if (table != 1) return &kDefaultTable0;
  return (edition_switch & 1) ? &kDefaultTable1Edition1 : &kDefaultTable1Edition0;
}

const SteelGradeRecord* Steel_Grade_Record(std::int32_t id) {
  if (id & kUserSteelGradeBit) {
    const int position = Find_User(id);
    return position >= 0 ? &users.items[position] : Default_For_User_Id(id);
  }
  const SteelGradeRecord* record = Built_In_Row(id);
  return record ? record : Default_Steel_Grade_Record((id >> 16) == 1 ? 1 : 0);
}

double Steel_Grade_Strength(std::int32_t id, double thickness) {
  const SteelGradeRecord* record = Steel_Grade_Record(id);
  return thickness > record->t_lim ? record->f_y2 : record->f_y1;
}

double Steel_Grade_Moduli(std::int32_t id, double* G) {
  const SteelGradeRecord* record = Steel_Grade_Record(id);
  if (G) *G = record->G;
  return record->E;
}

const char* Steel_Grade_Table_Name(std::int32_t id) {
  const SteelGradeRecord* record = Steel_Grade_Record(id);
  return record->name ? record->name : kPlaceholderName;
}

int Steel_Grade_Design_Strengths(std::int32_t id, double thickness, double gamma_M,
                                 double* out4) {
  if (!out4) return 0;
  const double f_y = Steel_Grade_Strength(id, thickness);
  if (gamma_M == 0.0) {
    out4[0] = out4[1] = out4[2] = out4[3] = 0.0;
  } else {
    const double design = f_y / gamma_M;
    out4[0] = out4[1] = out4[3] = design;
    out4[2] = design * 0.5773502691896258;
  }
  return (id & kUserSteelGradeBit) || (id & 0xFFFF) <= kLastRow ? 1 : 0;
}

std::int32_t Set_User_Steel_Grade(const SteelGradeRecord* record) {
  if (!record) return 0;
  int position = Find_User(record->id);
  const char* replaced_name = nullptr;
  if (position >= 0) {
    replaced_name = users.items[position].name;
  } else {
    if (users.count == users.capacity) {
      const int capacity = users.count + 10;
      void* grown = KVX_REALLOC(users.items, sizeof(SteelGradeRecord) * capacity);
      if (!grown) return 0;
      users.items = static_cast<SteelGradeRecord*>(grown);
      users.capacity = capacity;
    }
    position = users.count++;
  }
  // The given record may be the slot itself (a record obtained from this unit): take the name
  // and the values before the slot is written.
  const SteelGradeRecord given = *record;
  char* name_copy = given.name ? KVX_STRDUP(given.name) : nullptr;
  SteelGradeRecord& slot = users.items[position];
  slot = given;
  slot.name = name_copy ? name_copy : kPlaceholderName;
  Release_Name(replaced_name);
  slot.id = User_Key(given.id);
  users.last_hit = position;
  return slot.id;
}

int Remove_User_Steel_Grade(std::int32_t id) {
  const int position = Find_User(id);
  if (position < 0) return 0;
  Release_Name(users.items[position].name);
  --users.count;
  for (int i = position; i < users.count; ++i) users.items[i] = users.items[i + 1];
  users.last_hit = -1;
  return 1;
}

void Clear_User_Steel_Grades() {
  for (int i = 0; i < users.count; ++i) {
    Release_Name(users.items[i].name);
    users.items[i].name = nullptr;
  }
  users.count = 0;
  users.last_hit = -1;
}

int User_Steel_Grade_Count() { return users.count; }

const SteelGradeRecord* User_Steel_Grade_At(int position) {
  if (position < 0 || position >= users.count) return &kDefaultTable1Edition0;
  return &users.items[position];
}

int Fill_Steel_Grade_List(int list, const std::int32_t* ids, int n, std::int32_t current) {
  if (!ids || n <= 0) return 0;
  int position = 0;
  for (int i = 0; i < n; ++i) {
    Fill_Stringlist_of_PS(list, Steel_Grade_Table_Name(ids[i]), BLACK_CI);
    if (ids[i] == current) position = i;
  }
  return position;
}

std::int32_t Steel_Grade_Id_At(int position, const std::int32_t* ids, int n) {
  if (!ids || position < 0 || position >= n) return 5;
  return ids[position];
}
