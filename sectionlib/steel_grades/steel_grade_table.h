// The built-in structural-steel grade tables and the list of user-defined grades.
//
// A grade id names a grade:
//   bit 15 (0x8000) set: a user grade; bits 0..14 are its user number; bits 16 and up only choose
//     which default record stands in when that user number is not in the list (1: the default of
//     grade table 1, anything else: that of grade table 0), so 0x8064 and 0x18064 name the same
//     user grade 100;
//   bit 15 clear: bits 0..15 are the row (0..52), bits 16 and up the table (1: grade table 1,
//     any other value: grade table 0).
// An id that names nothing gives the default record of its table, never a null record.
//
// Grade table 1 exists in two editions chosen by the lowest bit of the edition switch; both hold
// the same rows and differ only in their default record's largest thickness.
#pragma once

#include <cstdint>

struct SteelGradeRecord {
  std::int32_t id;      // the row for built-in rows, user number | 0x8000 for user grades, 53 in
                        // the default records
  const char* name;     // designation shown and printed (code page 850)
  double E;             // N/mm²
  double G;             // N/mm²
  double nu;
  double alpha_T;       // 1/K
  double f_y1;          // N/mm², thicknesses up to t_lim
  double f_y2;          // N/mm², thicknesses above t_lim
  double t_lim;         // mm
  double t_max;         // mm, largest thickness of the grade
  double f_u;           // N/mm²
  double beta_w;        // correlation factor of fillet welds
};

inline constexpr std::int32_t kUserSteelGradeBit = 0x8000;

// Sets the edition switch and gives its previous value; only its lowest bit counts.
int Set_Steel_Grade_Edition(int edition);
int Get_Steel_Grade_Edition();

// The record of an id (never null). A user record stays valid until the next change of the user
// list.
const SteelGradeRecord* Steel_Grade_Record(std::int32_t id);
// f_y for the thickness in mm: f_y2 above t_lim, else f_y1 (also for a thickness that is not a
// number).
double Steel_Grade_Strength(std::int32_t id, double thickness);
// E; G through the pointer when one is given.
double Steel_Grade_Moduli(std::int32_t id, double* G);
// The grade's name, "?????" when the id names nothing.
const char* Steel_Grade_Table_Name(std::int32_t id);
// Writes f_y/γ_M into outputs 1, 2 and 4 and f_y/(γ_M·√3) into output 3 (all four 0 for γ_M = 0).
// Gives 1 when the id names a user grade or a row up to 52, else 0 (the default record's values
// are written all the same); 0 and nothing written without an output array.
int Steel_Grade_Design_Strengths(std::int32_t id, double thickness, double gamma_M,
                                 double* out4);
// The largest thickness t_max of the built-in rows of both grade tables.
double Largest_Built_In_Thickness();
// The default record of grade table 1 in the current edition for table 1, of grade table 0
// otherwise.
const SteelGradeRecord* Default_Steel_Grade_Record(int table);

// Adds the record as a user grade, or replaces the user grade of the same user number (keeping
// the list count). The name is copied before the replaced one is released, so a record obtained
// from this unit may be passed back. Gives the stored id (user number | 0x8000), 0 for a null
// record or when the list cannot grow.
std::int32_t Set_User_Steel_Grade(const SteelGradeRecord* record);
// 1 when the user grade was found and removed, else 0.
int Remove_User_Steel_Grade(std::int32_t id);
// Empties the user list (its storage stays).
void Clear_User_Steel_Grades();
int User_Steel_Grade_Count();
// The user grade at a list position; the default record of grade table 1, edition 0, outside
// 0 .. count - 1.
const SteelGradeRecord* User_Steel_Grade_At(int position);

// Appends the names of the n ids to a prop-sheet option list (in black) and gives the position of
// the last id equal to the current one, 0 when none is (or for a null array or n <= 0).
int Fill_Steel_Grade_List(int list, const std::int32_t* ids, int n, std::int32_t current);

// The id at a position of an array of n ids; 5 outside the array or for a null array.
std::int32_t Steel_Grade_Id_At(int position, const std::int32_t* ids, int n);
