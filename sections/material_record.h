// The material of one steel or aluminium part: its grade or the user's own strengths, and the
// values every check reads (the strengths for the part's thickness, the elastic constants, the
// weld correlation factor). Strengths and moduli in N/mm², thicknesses in mm.
//
// Every operation takes the record by pointer and does nothing for a null record; checks give 0
// for a usable material and 1 on an input error, readers and writers 0 on success and 1 on
// failure.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr int kMaterialRecordVersion = 3;
inline constexpr int kMaterialNameSize = 28;  // the name is kept blank-padded to 25 characters
inline constexpr int kMaterialNameWidth = 26;

// Material kinds (never stored; the owner of a record sets it after initialising).
inline constexpr int kMaterialSteelByIndex = 0;   // built-in strength tables of the grade index
inline constexpr int kMaterialSteelByTable = 1;   // values of the steel-grade table record
inline constexpr int kMaterialAluminium = 2;

struct MaterialRecord {
  std::int32_t grade;       // steel-grade index 0..47, aluminium grade id, or concrete grade
  char name[kMaterialNameSize];
  std::int32_t own_values;  // 1: the range strengths below are the user's own values
  double f_y_40, f_u_40;    // t <= 40 mm (aluminium: f_o)
  double f_y_80, f_u_80;    // 40 mm < t <= 80 mm
  double f_y_above, f_u_above;  // t > 80 mm
  double E;
  double beta_w;
  std::int32_t buckling_class;    // aluminium: 0 = A, 1 = B
  std::int32_t equivalent_grade;  // set by Check_Material
  std::int32_t kind;
  double f_y;  // current yield strength (aluminium f_o, concrete f_ck) of the last check
  double f_u;  // current tensile strength of the last check
  double G;
  double nu;
  double alpha_T;  // in units of 1e-5 1/K
};

// Clears the record and gives it the steel defaults: S235, E = 210000, G = E/2.6, ν = 0.3,
// α_T = 1.2, β_w = 0.8, strengths 0, name of 25 blanks; sets the grade-family layout. Gives the
// kind (0).
int Default_Material(MaterialRecord* material);
// Default_Material, then a silent check at thickness 0 (the current and range strengths of S235).
void Init_Material(MaterialRecord* material);
// Sets the current strengths for the thickness and completes the record. Errors go into the
// print list (when given) and a message box (with the message flag), named by the label.
int Check_Material(MaterialRecord* material, double thickness, std::FILE* print_list,
                   int message_flag, const char* label);
// Initialises the target as Default_Material does, then copies every field of the source.
void Copy_Material(const MaterialRecord* source, MaterialRecord* target);
// Copy_Material, then the current strengths from the range pair of the thickness (no check).
void Material_For_Thickness(const MaterialRecord* source, MaterialRecord* target,
                            double thickness);
// 1 when both are given and equal within 0.01 (the name is not compared), else 0.
int Same_Material(const MaterialRecord* a, const MaterialRecord* b);

int Write_Material(std::FILE* stream, const MaterialRecord* material);
// Reads versions 0 to 3 over the record's present values (the reader does not initialise it).
int Read_Material(std::FILE* stream, MaterialRecord* material);
