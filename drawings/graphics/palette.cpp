// The palette of the print-list drawings.
#include "drawings/plot_palette.h"

#include "drawings/plot_graphics.h"

// Fills the shared colour table and turns an index into a colour for the lines that follow. The
// table has to be filled before any lookup, since lookups read the shared palette directly.
void Init_Plot_Palette() {
  static const int kColours[21][3] = {
      {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
      {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
      {30, 150, 30},   {255, 255, 100}, {255, 255, 50},  {128, 64, 0},    {128, 128, 0},
      {224, 224, 224}, {72, 69, 126},   {233, 233, 233}, {250, 250, 250}, {165, 75, 165},
      {171, 12, 36}};
  PlotPalette& p = Plot_Palette;
  // Entries 21 to 29 get -1 in each component, which the lookup treats as not set.
  for (int i = 0; i < 30; ++i)
    for (int k = 0; k < 3; ++k) p.colours[i][k] = i < 21 ? kColours[i][k] : -1;
  for (int i = 0; i < 21; ++i) p.roles[i] = i;
  const int fills[4] = {59, 26, 43, 34};
  for (int i = 0; i < 4; ++i) p.fill_numbers[i] = fills[i];
  p.text_colour = 0;
}

// Returns 0 on success and 1 for an index out of range or not set, with the outputs left at zero.
// The three pointers must be valid.
int Get_Plot_Colour(int index, int* red, int* green, int* blue) {
  *red = *green = *blue = 0;
  if (index < 0 || index >= 30) return 1;
  const int* c = Plot_Palette.colours[index];
  if (c[0] < 0 || c[1] < 0 || c[2] < 0) return 1;
  *red = c[0];
  *green = c[1];
  *blue = c[2];
  return 0;
}

void Set_Plot_Colour(int index) {
  int r = 0, g = 0, b = 0;
  if (Get_Plot_Colour(index, &r, &g, &b) == 0) Plot_Colour_RGB(r, g, b);
}

void Plot_Coloured_Line(double x1, double y1, double x2, double y2, int index, int pen) {
  // A negative index or pen draws nothing, while an unset index still draws, in the current
  // colour.
  if (index < 0 || pen < 0) return;
  Plot_Save_State();
  Set_Plot_Colour(index);
  Fprintf_If_Open(Plot_State.print_list, " 4 %d\n", pen);
  Plot_Line(x1, y1, x2, y2);
  Plot_Restore_State();
}
