// The load lists of a position: the design internal forces of its load combinations, their part
// of the position file and their print.
//
// The main load list holds the ultimate-state combinations of the buckling kind, the fatigue
// combinations and the serviceability combinations of load introduction; the ultimate load list
// holds the ultimate-state combinations of load introduction only. Both lists live in
// DetailsPosition (position_record.h) with the transverse (wheel) loads beside them.
//
// Stored form (record version 8), each double "%lf":
//   " 8"
//   " count"                                          of the main load list
//   per row: " name" (padded or cut to 40 characters, blanks as "~"), then
//            " N V_z M_y V_y M_z M_x"
//   " F_z H_GZG a_R bottom s_s e_y axis n_y wheel reinforced x_e"
//   " count 0"                                        of the ultimate load list
//   per row as above
//   " F_z,GZT H_GZT"
// Units in the record: N and Nmm; the print shows kN and kNm.
#pragma once

#include <cstdio>

struct DetailsPosition;

inline constexpr int kLoadTablesVersion = 8;
inline constexpr int kLoadNameSize = 48;
// Characters of a name that the position file keeps.
inline constexpr int kLoadNameStored = 40;

struct LoadCombinationRow {
  char name[kLoadNameSize];  // a new row holds a single blank
  double N_Ed;
  double V_z_Ed;
  double M_y_Ed;
  double V_y_Ed;
  double M_z_Ed;
  double M_x_Ed;
};

// Frees the rows of the ultimate load list and sets its count; below 1 no rows, otherwise count
// zeroed rows named " ".
void Reset_Ultimate_Load_List(DetailsPosition* position, int count);
// Clears the transverse loads, the local crane-runway stresses and the axis flag, gives the main
// load list max(count, 1) rows (max(count, 2) in the fatigue kind) and the ultimate load list
// count rows, or without a count one row in the load-introduction kind and none otherwise.
void Reset_Load_Tables(DetailsPosition* position, int count);
// Name and the six values; nothing when either row is missing.
void Copy_Load_Row(const LoadCombinationRow* source, LoadCombinationRow* target);

// 0, or 1 on a failed write or a missing argument. The names of the main and ultimate rows are
// left cut to 40 characters and trimmed, as they read back.
int Write_Load_Tables(std::FILE* stream, DetailsPosition* position);
// Reads any version up to 8. 0, or 1 on a refused version, a short read, a negative count or a
// missing argument.
int Read_Load_Tables(std::FILE* stream, DetailsPosition* position);

// A row counts for the print and the any-load test: in the fatigue kind every row, otherwise
// when it carries a load (Is_Load_Row_Nonzero with the in-plane switch of the position).
int Is_Printable_Load_Row(const DetailsPosition* position, const LoadCombinationRow* row);
// The in-plane switch: in the buckling kind on unless biaxial loading goes with the reduced
// stress method; off in the other kinds.
int Load_Rows_In_Plane(const DetailsPosition* position);
// 1 when the list (0 main, 1 ultimate) has a row in the fatigue kind or a printable row.
int Is_Any_Load_Given(const DetailsPosition* position, int list);
// The internal forces of the position as text or table, with the sign-convention picture when
// the sketches option is on; nothing when either pointer is missing.
void Print_Load_Tables(const DetailsPosition* position, std::FILE* print_list, int detail_level);
