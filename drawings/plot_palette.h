// The palette of the print-list drawings: 30 colours chosen by index, written as colour records
// of the current graphic block.
#pragma once

// An entry is unset when any of its values is negative (-1, -1, -1).
struct PlotPalette {
  int colours[30][3];
  int roles[21];       // the drawings' colour roles: role i holds palette index i
  int fill_numbers[4]; // fill indices of the viewer's fill palette: 59, 26, 43, 34
  int text_colour;     // palette index of label texts: 0 (black)
};

inline PlotPalette Plot_Palette;

// Fills the palette and the roles; called before every drawing.
void Init_Plot_Palette();
// The entry's red, green, blue (0 each first); 0, or 1 for an index outside 0..29 or unset.
int Get_Plot_Colour(int index, int* red, int* green, int* blue);
// The colour record of a set entry; nothing otherwise.
void Set_Plot_Colour(int index);
// One line in the palette colour and pen, bracketed by save and restore; nothing for a negative
// index or pen.
void Plot_Coloured_Line(double x1, double y1, double x2, double y2, int index, int pen);
