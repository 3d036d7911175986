// The weld-line section check: a steel profile welded onto a plate along its outline. The welds
// form a line cross-section (one straight line per weld on a face of the profile, the circle of
// a round shape) whose section values carry the internal forces of the profile; every end point
// of every weld is verified by the weld check of EN 1993-1-8 4.5.3.
//
// Weld positions 0 .. 19 per profile type (numbers of the full-length layout in brackets):
// flat bar 0 top (1), 3 bottom (4), 1 and 2 the side faces (2, 3); round bar and tube 0 the
// circumference (1); angle 0 and 1 outer and inner face of leg 2 (4, 3), 8 its tip (5), 2 and 6
// outer and inner face of leg 1 (1, 2), 9 its tip (6); I-like 0 top flange outer face (1), 1 and
// 5 its underside left and right of the web (2, 3), 8 and 10 its tips (9, 10), 2 and 6 the web
// faces (4, 5), 3 the bottom flange outer face (8), 4 and 7 its upper face (6, 7), 9 and 11 its
// tips (11, 12), and with shear model 2 the right halves 12 and 13 of the outer faces
// (unnumbered); channel and U 0, 1, 8 the top flange (1, 2, 7), 2 and 6 the web (3, 4), 3, 4, 9
// the bottom flange (6, 5, 8); rectangular hollow section 0 top (1), 3 bottom (4), 1 and 2 the
// vertical sides (2, 3); T and half I 0, 1, 5, 8, 10 the flange (1, 2, 3, 6, 7; 12 its right half
// when split), 2 and 6 the web faces (4, 5), 9 the web end face (8); Z 0, 1, 8 the top flange
// (1, 2, 7), 2 and 6 the web (3, 4), 3, 4, 9 the bottom flange (6, 5, 8). Types 0, 16, 17 have no
// layout.
#pragma once

#include <cstdio>

#include "connections/weld_line_section.h"
#include "sections/profile_record.h"

// Zeroes both arrays (20 entries each; the numbers may be null), then stores the full length and
// the weld number of every position of the profile type (the right halves 12 and 13 of the
// outer flange faces of I-like and T profiles get half the width and no number). Gives the
// positions in use up to the highest numbered one: 4 flat bar and rectangular hollow section, 1
// round bar and tube, 10 angle, channel, U and Z, 11 T and half I, 12 I-like; -1 for type 0 and
// types above 15; 0 without a length array or a profile.
int Default_Weld_Line_Layout(const ProfileRecord* profile, double* lengths, int* numbers);

// Lowers every given length of positions 0 .. 11 (12 entries) to the full length of its position;
// positions the type lacks, round shapes, type 0 and types above 15 stay as they are.
void Clamp_Weld_Line_Lengths(const ProfileRecord* profile, double* lengths);

// The sample input of a new weld-line section: an HE400A on a 24 mm plate, welded all round
// (10 mm on the flanges, 5 mm on the web), verified by the directional method, with γ_M2 of the
// active national annex and a set of internal forces. No weld numbers are set: callers copy them
// from Default_Weld_Line_Layout. Gives the result of the plate check.
int Set_Weld_Line_Defaults(WeldLineSection* section);

// Builds the line cross-section, distributes the internal forces over it and verifies the welds
// at their end points; with a print list it writes the derivation (detail 0 none, 1 compact, 2 and
// more in full; details: the constructive limits, extreme stresses and end points; drawing: the
// line cross-section over the profile; distribution: the forces of every line). The results (U_w,
// per position, the governing point, in line mode the extreme stresses of every line) go into the
// record. Gives 0 when every verified point passed and no error occurred, else 1 (U_w -1 on an
// error).
int Check_Weld_Line_Section(WeldLineSection* section, std::FILE* print_list, int detail,
                            int details_flag, int drawing_flag, int distribution_flag);
