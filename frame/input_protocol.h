// The input protocol of the print list: the system sketch and the input of the position as text.
#pragma once

#include <cstdio>

struct DetailsPosition;

// The system sketch as a graphic block (and in the drawing file); gives the scale used, 0 when
// nothing was drawn (no print list, graphics option off).
double Print_Position_Sketch(DetailsPosition* position, std::FILE* print_list);
// The cross-section with its stiffeners, the crane runway, the parameters of the detail kind
// and the loads; nothing without a print list.
void Print_Details_Input(DetailsPosition* position, std::FILE* print_list, int level,
                         int additional);
