// The print texts of welds and welded connections, the weld strengths with their derivation
// lines, and the stored form of a welded connection.
//
// Stored form of WeldConnection (record version 7): " 7\n", the weld (Write_Weld), plate 1,
// plate 2 and the filler as a plate of its thickness, then
//   flags force_mode N_Ed V_p_Ed M_s_Ed V_s_Ed F_sigma_s F_tau_s F_tau_p
//   sigma_s tau_s tau_p F_resultant sigma_w_Ed side filler
//   M_p_Ed document_int document_value
// Older versions: version 0 holds the weld length in place of V_s_Ed, versions up to 1 no side,
// up to 5 the side inverted (0 one-sided, else both sides), up to 2 no filler switch, up to 3 no
// M_p_Ed; up to 4 the forces per length of welds on both sides count per weld root and are
// doubled. Every record read gets the eccentricity flag.
#pragma once

#include <cstdio>

#include "connections/weld.h"
#include "connections/weld_connection.h"
#include "sections/plate_record.h"

// The description of a weld: mode 1 the details only, mode 3 without sides and supplementary
// angle, modes 0 and 2 the full text; a second line with the throat at the contact points of a
// deep-penetration fillet weld unless no_penetration is set.
void _Print_Weld_Lines(const Weld* weld, int side, int no_penetration, std::FILE* print_list,
                       int mode);
// The input lines of a weld, by mode: 1 fillet welds only, 2 and 3 fillet and butt welds only,
// any other every kind; nothing for a null print list. The fourth and sixth arguments have no
// effect.
void Print_Weld_Input(const Weld* weld, int side, int no_penetration, int, std::FILE* print_list,
                      int, int mode);
// The input protocol of a welded connection: weld, plates, and with forces the method and the
// design forces of its force mode.
void Print_Weld_Connection_Input(const WeldConnection* record, std::FILE* print_list, int detail);

// The weld strengths from the governing plate (the smaller f_u; with the variant of the active
// annex a plate above 40 mm takes its f_u up to 40 mm) and its β_w, with their line from detail 1;
// 0 without a plate or with γ_M2 below 0.01. The third argument has no effect.
// f_1w,d = f_u / (β_w γ_M2)
double Print_Fillet_Weld_Strength(const PlateRecord* plate_1, const PlateRecord* plate_2, double,
                                  double gamma_M2, std::FILE* print_list, int detail);
// f_vw,d = (f_u / √3) / (β_w γ_M2)
double Print_Weld_Shear_Strength(const PlateRecord* plate_1, const PlateRecord* plate_2, double,
                                 double gamma_M2, std::FILE* print_list, int detail);
// f_sw,Rd = 0.9 f_u / γ_M2
double Print_Butt_Weld_Strength(const PlateRecord* plate_1, const PlateRecord* plate_2, double,
                                double gamma_M2, std::FILE* print_list, int detail);

// Clears the error flags and results, then the resistance of the weld by its kind (fillet and
// partial butt welds per metre as fillet welds, full butt welds as butt welds); 0 for slot and
// plug welds and a null record.
int Calc_Weld_Resistance(WeldConnection* record, std::FILE* print_list, int detail);
// Clears the target, then copies the weld, side, plates, filler, method, force mode, forces,
// stresses and the two document values of the source; the document link stays cleared.
void Copy_Weld_Connection(const WeldConnection* source, WeldConnection* target);
int Write_Weld_Connection(std::FILE* stream, const WeldConnection* record);
int Read_Weld_Connection(std::FILE* stream, WeldConnection* record);
