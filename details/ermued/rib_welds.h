// Ribs that lead a concentrated load from a flange into the web: the rib's effective dimensions
// and lever arms, the force per rib with the horizontal force of its eccentric transfer, the
// rib's cross-sections at the flange and at the web as plates, and its fillet welds to flange and
// web by the directional or the simplified method; and a plate loaded in its plane and welded to
// flange and web. Forces in N, lengths in mm; weld forces per length in N/m, printed in kN/m.
//
// Printing by level: 0 or below the verdict lines with short labels, 1 compact, 2 and above with
// headings, dimensions and formulas.
#pragma once

#include <cstdio>

#include "sections/plate_record.h"
#include "sections/profile_record.h"

// Load kinds of a rib.
inline constexpr int kRibCompression = 0;
inline constexpr int kRibTension = 1;
inline constexpr int kRibKindD = 2;
inline constexpr int kRibAtColumn = 3;  // compression, the texts name column and beam
// Cross-sections of a rib to check.
inline constexpr int kRibBothSections = 1;
inline constexpr int kRibFlangeSection = 2;
inline constexpr int kRibWebSection = 3;
// Weld methods.
inline constexpr int kWeldMethodDirectional = 1;  // any other value: simplified

// The check of n ribs sharing F_Ed at the bottom flange of the girder record (the flange the ribs
// meet). The rib plate gives t_st, b_st (below 0.01: the flange outstand) and l_st along the web
// (below 0.01: the clear web height, a rib over the whole height). c_st is the rib's cut-out at
// the flange-web corner: above 0.01 given, below -0.001 none, else 1.5 times the root radius or
// the weld leg. Welds of a throat above 0.1 mm are checked; a compression load's contact share
// (0 to 1, strictly inside 0.001 .. 0.999 to count) relieves the welds. The two integers are not
// used. U receives the largest utilisation (0 when nothing was checked), F_w (optional) the part
// of F_Ed that stays in the web of a rolled girder. Gives 1 when a plate or weld check failed or
// the rib is in cross-section class 4 (then at once, with U 0), else 0.
int Check_Rib_Welds(const ProfileRecord* girder, int load_kind, int sections, int method,
                    double F_Ed, int n, const PlateRecord* rib, double c_st, double a_f,
                    double a_w, double contact_share, int, int, double gamma_M0, double gamma_M2,
                    double* U, double* F_w, std::FILE* print_list, int level);

// A plate t_k × b_k (below 0.1: the girder's top flange width) × l_k under F_Ed in its plane
// (force kind 0 tension, 1 compression), welded to the top flange (a full-penetration butt weld
// with the butt switch, else two fillet welds a_f) and to the web (two fillet welds a_w along the
// clear web depth). The two integers are not used. U receives the largest utilisation; gives 1
// when a plate or weld check failed, else 0.
int Check_Plate_Welds(const ProfileRecord* girder, int force_kind, int method, double F_Ed,
                      const PlateRecord* plate, int butt_weld, double a_f, double a_w, int, int,
                      double gamma_M0, double gamma_M2, double* U, std::FILE* print_list,
                      int level);
