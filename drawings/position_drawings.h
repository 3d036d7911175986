// Drawings of a position in the print list: the system sketch and the buckling panel.
#pragma once

#include <cstdio>

struct DetailsPosition;

// The buckling panel with its two dimensions as a graphic block.
void Draw_Buckling_Panel(const DetailsPosition* position, std::FILE* print_list, double scale);
// The system sketch of the position as one graphic block in the print list and, given a name,
// the same primitives in the drawing file; gives the scale used (1:scale), 0 when nothing was
// drawn.
double Draw_Position_Sketch(const DetailsPosition* position, double scale, std::FILE* print_list,
                            const char* drawing_file);
