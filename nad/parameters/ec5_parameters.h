// The EN 1995 part of a national annex: partial factors of timber products and connections,
// modification and deformation factors, deflection limits and the choices of the German national
// annex. Choices are ints: 0 for the first wording of the print, any other value for the second,
// unless told otherwise.
#pragma once

#include <cstdio>

inline constexpr int kEC5RecordVersion = 17;

struct EC5Parameters {
  int variant;  // 1: rules of the German national annex; from the set, also stored in the part
  int version;
  int na1_table;  // 2.3.1.2(2)P: apply table NA.1
  int na11;       // 8.3.1.2: apply NA.11
  // Table 2.3: LVL, plywood and OSB; particleboard; hard, medium, MDF and soft fibreboard;
  // connections; punched metal plate fasteners; steel in connections; gypsum boards.
  double gamma_M_products[10];
  int na4_table;           // 3.1.3
  int na15_table;          // 8.3.2
  int threaded_rods;       // 8.5.3(2): threaded rods after the national annex
  int ltb_national;        // 6.3.3(7): lateral-torsional buckling after the national annex
  int connection_simplified;  // 8.2.4(1): simplified method of the national annex
  int k_mod_table;         // the modification factors of table NA.1 (b) chosen; not printed
  int further_choice;      // stored with γ_M of fire; neither compared nor printed
  double gamma_M_solid;
  double gamma_M_glulam;
  double gamma_M_accidental;
  double gamma_M_fire;
  double k_mod[5][3];      // load-duration class (permanent .. instantaneous) × service class 1-3
  double k_def[3];         // service classes 1-3
  // l/x: w_inst, w_inst of cantilevers, w_fin, w_fin of cantilevers, w_net,fin, w_net,fin of
  // cantilevers.
  double deflection_limits[6];
  int k_cr_fixed;          // 1: fixed k_cr values; other: the German list
  int w_net_characteristic;  // 1: characteristic combination; other: quasi-permanent (A1)
  double k_cr_solid;       // solid and glued laminated timber
  double k_cr_other;
  int na20;                // 9.2.4.2: reduce the capacity at horizontal joints and short panels
  int na21;                // 9.2.4.2: raise the capacity at sill pressure by 20 %
  int na8_1_6;             // 6.1: reduce the tensile strength of symmetric tension joints
  int na7;                 // 8.6: enlarge the drill holes of steel parts by 1 mm
  double k_shape_factor;   // k_shape = 1 + factor h/b, at most the maximum
  double k_shape_maximum;
  double nci_6_3_3_factor; // relative slenderness of glued laminated timber (NCI 6.3.3(2))
  double gamma_M_clt;      // cross-laminated timber
};

// The defaults (version 17); gives the record.
EC5Parameters* Default_EC5_Parameters(EC5Parameters* record);
// Writes the part; gives the result of the last write (negative at the first failed one), 0 for
// no stream or record.
int Write_EC5_Parameters(std::FILE* stream, const EC5Parameters* record);
// Reads the part by its version: status 0 first searches the section " EC5 Parameter" of the
// older file (bounded by the next "#NAD"), any other status reads at once. A value that does not
// convert ends the reading with the values read so far and the defaults for the rest. Gives 0,
// or 1 when a value failed.
int Read_EC5_Parameters(std::FILE* stream, EC5Parameters* record, int status);
void Set_EC5_Variant(EC5Parameters* record, int variant);
// 0 equal, 1 different: records of version 9 or less count as equal; otherwise every int but the
// version and the further choice and every double but γ_M of fire must be exactly equal.
int Compare_EC5_Parameters(const EC5Parameters* a, const EC5Parameters* b);
// Every field but the version.
void Copy_EC5_Parameters(EC5Parameters* destination, const EC5Parameters* source);
int Check_EC5_Parameters(const EC5Parameters* record);
