// The print texts of materials and of three standard plate resistances. Every line begins with
// the line prefix of the markup kit; the caller's label goes into the subscripts. Forces are
// printed in kN, areas in cm². A null print list or record writes nothing.
#pragma once

#include <cstdio>
#include <string>

#include "sections/material_record.h"

// Flags of the material texts.
inline constexpr int kPrintBetaW = 0x2;
inline constexpr int kPrintE = 0x4;
inline constexpr int kPrintAlphaT = 0x80;

// The steel as a message names it: "Stahlgüte S355" for a grade, "Stahlparameter" and their own
// name, when one is given, for own values.
std::string Steel_Text(const MaterialRecord* material);

void Print_Material(const MaterialRecord* material, std::FILE* print_list, int flags,
                    int computational_parameters, const char* label);
// The material block: steel by grade or with own values, aluminium.
void _Print_Material(const MaterialRecord* material, std::FILE* print_list, int flags,
                     int computational_parameters, const char* label);
// The material block of the input protocol, with the strengths of all three thickness ranges.
void Print_Material_Input(const MaterialRecord* material, std::FILE* print_list, int flags,
                          int computational_parameters, const char* label);
void _Print_Concrete_Material(const MaterialRecord* material, std::FILE* print_list,
                              int computational_parameters);
void Print_Concrete_Material(const MaterialRecord* material, std::FILE* print_list,
                             int computational_parameters);
// The current strength, modulus and name of the concrete grade (a single blank as name for own
// values).
void Set_Concrete_Material_Values(MaterialRecord* material);
void Default_Concrete_Material(MaterialRecord* material);

// V_Rd = min(V_pl,Rd, V_u,Rd) of a plate strip in N, with its derivation at the detail level.
double Print_Shear_Resistance(double f_y, double f_u, double t, double l, double l_net,
                              double gamma_M0, double gamma_M2, std::FILE* print_list,
                              int detail, const char* symbol);
// N_t,Rd = min(N_pl,Rd, N_net,Rd or N_u,Rd) in N; the net section counts when it is narrower.
double Print_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net,
                                double k, int net_yield, double gamma_M0, double gamma_M2,
                                std::FILE* print_list, int detail);
// M_Rd = W_t · f_y / (√3 γ_M0) of a rectangular plate in Nmm, with W_t = t·h²/6.
double Print_Torsion_Resistance(double f_y, double t, double h, double gamma_M0,
                                std::FILE* print_list, int detail, const char* symbol);
