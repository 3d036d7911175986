// What the load-introduction checks share about the girder: turning it upside down with its
// loads, the global stresses of one load combination at one point, the internal forces of a
// combination in a heading, and the utilisation table of the local stress checks.
#pragma once

#include <cstdio>

struct DetailsPosition;
struct LoadCombinationRow;
struct LocalStressCheck;
struct NotchPoint;
struct ProfileRecord;
struct WebShearStress;

// Exchanges the flanges of the girder (thicknesses, widths, the root radii or weld throats at the
// web), checks it again, mirrors the first longitudinal-stiffener group to the new top edge and
// negates V_z,Ed and M_y,Ed in every row of both load lists; the load position (top or bottom
// flange) changes over. Gives the new load position. A second call puts everything back exactly:
// the stiffener distance the first call replaced is restored, not recomputed.
int Flip_Girder_Section(DetailsPosition* position);

// σ_x, τ and σ_v of the combination at the point (its kind, flags, y and z from the top face)
// of the girder section with the first longitudinal-stiffener group of the position. Without
// stiffeners and without V_y, M_z and M_x, τ is the elastic shear stress of the web at the
// point's depth (Web_Shear_Stress: |V_z|/(h_w·t_w) where both flanges have A_f/A_w ≥ 0.6, else
// V_z·S_y/(I_y·t_w)), its derivation given to web_shear when asked for (t_w 0 where τ came from
// the section's stress point), and σ_v = (σ_x² + 3τ²)^½. Gives 1 when the section values or
// the stresses cannot be computed (the point keeps its stresses), else 0.
int Calc_Girder_Point_Stresses(const DetailsPosition* position, const ProfileRecord* girder,
                               const LoadCombinationRow* row, NotchPoint* point,
                               WebShearStress* web_shear = nullptr);

// "Lk n: " and at most four non-zero forces of the row (kN, kNm), " ..." when more remain;
// M_y,Ed and V_z,Ed with reversed sign when the girder was flipped. No line end; nothing without
// a print list.
void Print_Load_Case_Forces(std::FILE* print_list, int index, const LoadCombinationRow* row,
                            int flipped);

// Table modes.
inline constexpr int kTableHead = 0;
inline constexpr int kTableRow = 1;
inline constexpr int kTableFoot = 2;
// The raw table of the local utilisations: the head chooses the columns from the check's mode
// and variant (loaded flange: U_σx, U_τxz, U_σv; bottom-flange points: U(0) .. U(2); always U_σ),
// a row shows the check of combination index (from 0) and marks the largest utilisation of all
// rows, the foot gives the legend. Nothing without a print list.
void Print_Load_Introduction_Table(const LocalStressCheck* check, int index, std::FILE* print_list,
                                   double largest, int table_mode);
