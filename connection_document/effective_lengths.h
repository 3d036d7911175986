// The effective lengths of the bolt rows of a T-stub in tension (EN 1993-1-8 6.2.6.4 and
// 6.2.6.5, Tables 6.4 to 6.6): the circular pattern l_eff,cp and the non-circular l_eff,nc of
// each kind of row, alone or as part of a group, their sums Σl_eff,1 and Σl_eff,2, and the two
// distances m and e_min of the T-stub. Lengths in mm; every routine writes its derivation when
// given a print list.
//
// A group of rows is taken as its end row, the row next to the flange (when there is one) and the
// other rows, the last row of the group among them, as inner rows. This stays at or below the
// group values of Table 6.4 (three rows on a column flange, m 30, e 50, p 70, e1 60: Σl_eff,nc
// 235.0 mm, where the table, with 2m + 0.625e + 0.5p for the other end row of the group, gives
// 291.25 mm), so it is kept on the safe side.
// The end row of an end plate takes the e1 terms of the column flange, which Table 6.6 does not
// have; they only ever lower the lengths.
#pragma once

#include <cstdio>

#include "connection_document/tstub_tension.h"

// The working record of one bolt row.
struct BoltRowLengths {
  int individual;      // 1 alone, 0 as part of a group
  int next_to_flange;  // next to a stiffener (column) or the beam tension flange (end plate)
  int inner;           // 1 inner row, 0 end row
  int stiffened;       // end-plate extension with a stiffener
  double m;
  double e;
  double e1;           // end distance; 0.1 or less: no free end
  double m2;
  double p;
  double m1;           // extended part
  double b_p;
  double w_plate;
  double w;            // four bolts per row
  double b_st;
  double a_st;
  double alpha;        // results
  double leff_nc_i, leff_cp_i;
  double leff_nc_si, leff_cp_si;
  double leff_nc_a, leff_cp_a;
  double leff_nc_sa, leff_cp_sa;
};

// Sets leff_1 and leff_2 of the record (component 0 column flange, any other an end plate) from
// its rows, after a silent Check_TStub_Bolt_Rows with the washer diameter; both -1 when that
// fails. Nothing with leff_given.
void Calc_TStub_Effective_Lengths(TStubTension* record, int component, double washer_diameter,
                                  std::FILE* print_list, int detail);
// One row with two bolts, on a column flange (Tables 6.4, 6.5) or an end plate (Table 6.6).
// Each clears alpha and the eight lengths, then fills the pair of its kind of row; a row whose
// length needs α and gets none (below 0.001) keeps 0.
void Calc_Column_Flange_Row_Lengths(BoltRowLengths* row, std::FILE* print_list, int detail);
void Calc_End_Plate_Row_Lengths(BoltRowLengths* row, std::FILE* print_list, int detail);
// One row with four bolts, alone, by model 0, 1 or 2 (models 0 and 1 only rows next to the
// flange); printed from detail 2.
void Calc_Four_Bolt_Row_Lengths(BoltRowLengths* row, int model, std::FILE* print_list,
                                int detail);
// m of the T-stub: m1 for the extended part (component 2), a given m of at least 0.001, else
// 0.5(b_f - t_w) - w_s - e.
double Calc_TStub_M(int component, double b_f, double t_w, double w_s, double e, double m1,
                    double m, std::FILE* print_list, int detail);
// e_min of the T-stub: e1 for the extended part, else e, less (b - c)/2 for a narrower flange c.
double Calc_TStub_E_Min(int component, double b, double c, double e, double e1,
                        std::FILE* print_list, int detail);
