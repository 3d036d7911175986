// The c/t classification of compression parts (EN 1993-1-1 Table 5.2) as the buckling checks
// use it: one part from its c/t, ε, compressed share α and design stress, a plate record, and
// the parts of a girder profile under its internal forces.
//
// α is the compressed share of the part's width counted from its first edge, α = σ_1/(σ_1 − σ_2)
// (above 1 when both edges are compressed, 10^20 for uniform compression, below 0.001 in
// tension). The reversed flag says that the second edge is the more compressed one; for an
// outstand (σ_1 at the supported, σ_2 at the free edge) that is the tip in compression.
#pragma once

#include <cstdio>

#include "details/beulen/panel/buckling_panel.h"
#include "sections/plate_record.h"
#include "sections/profile_record.h"

// Part kinds.
inline constexpr int kPlateOutstand = 0;
inline constexpr int kPlateInternal = 1;
inline constexpr int kPlateRoundHollow = 2;  // c/t is d/t

inline constexpr double kFullyCompressed = 1e20;  // α of a uniformly compressed part

// The class 1 to 4, or 0 when it cannot be determined (no ε, c/t/ε below 0.001, unknown kind),
// by the rule of EN 1993-1-1 Table 5.2 that every road takes (Internal_Part_Class and
// Outstand_Part_Class of sections/section_classes.h): alpha_plastic is the compressed share of the
// plastic stress distribution counted from the more compressed edge, for the classes 1 and 2 (a
// negative value: not known, the elastic share, at most 1, stands for it); ψ = 1 − 1/α of the
// elastic share for class 3. σ_com,Ed above 0.001 relaxes the class-3 limit of an internal part
// or outstand by √(f_y/(γ_M0·σ_com,Ed)) where that is above 1 (the callers pass 0 where no relief
// is taken). A ratio at a limit belongs to the lower class. At detail 1 or more one line with the
// limits between which c/t lies, headed by the name ("": none), with α where a limit of the
// classes 1 or 2 is printed and ψ where the class-3 limit is; at 2 or more with the support.
int Calc_Plate_Part_Class(int reversed, int kind, std::FILE* print_list, double c_t, double f_y,
                          double E, double alpha, double alpha_plastic, double sigma_com_Ed,
                          double gamma_M0, int detail, const char* name);
// The same with c/t = width/thickness and the plate's current f_y and E, without a name.
int Calc_Plate_Class_Of_Record(const PlateRecord* plate, int reversed, int kind, double alpha,
                               double alpha_plastic, double sigma_com_Ed, double gamma_M0,
                               std::FILE* print_list, int detail);
inline constexpr double kPlasticShareUnknown = -1.0;

// The girder profile classified part by part ("Flansch oben", "Flansch unten", "Steg") under N
// (compression positive), M_y (positive compresses the bottom edge) and M_z, with the overall
// class printed; the part classes go to the three slots that are given (0 where none is found).
// The flanges of the closed sections ("Rechteck", "Hohlkasten") are internal parts, the others
// outstands; the classes 1 and 2 take the compressed shares of the plastic distribution over the
// profile with the panel's stiffener blocks (none: nullptr). Gives the overall class; −1 for a
// round tube without a compressed fibre. With the no-relief flag the class-3 limits are not
// relaxed by the design stress.
int Print_Section_Class(const ProfileRecord* girder, double N, double M_y, double M_z,
                        int no_relief, double gamma_M0, int* class_top, int* class_bottom,
                        int* class_web, std::FILE* print_list, int detail,
                        const char* name_suffix, const PanelStiffenerBlock* blocks = nullptr);

// The shift of the plastic distribution (sections/plastic_shares.h) over the section (its plates
// and the stiffeners of the three blocks, none: nullptr) under N and M with the elastic stress
// σ(z) = N/A + M/I_y·(z − z_s) of its section values, z from the top; 0 without section values.
double Panel_Plastic_Shift(const ProfileRecord& section, const PanelStiffenerBlock* blocks,
                           double N, double M);
