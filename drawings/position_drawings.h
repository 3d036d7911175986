// Drawings of a position in the print list: the buckling panel, the palette of drawing files
// and the load spread into the web.
#pragma once

#include <cstdio>

struct DetailsPosition;
struct ProfileRecord;

// Fills the palette of drawing files.
void Init_Plot_Palette();
// The buckling panel with its two dimensions as a graphic block.
void Draw_Buckling_Panel(const DetailsPosition* position, std::FILE* print_list, double scale);
// The length over which a flange load spreads into the web, printed with its derivation from
// level 1 on; 0 for an unusable section.
double Calc_Web_Load_Spread_Length(const ProfileRecord* section, int bottom_flange,
                                   std::FILE* print_list, int level);
// The system sketch of the position as one graphic block in the print list and, given a name,
// the same primitives in the drawing file; gives the scale used (1:scale), 0 when nothing was
// drawn.
double Draw_Position_Sketch(const DetailsPosition* position, double scale, std::FILE* print_list,
                            const char* drawing_file);
