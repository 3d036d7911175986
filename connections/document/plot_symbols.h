// Small symbols of the connection document's drawings, written as records of the graphic block
// that the caller has opened. Coordinates and lengths are model values; colours are indices of
// the drawings' palette, a negative index leaving that part undrawn.
#pragma once

// A circle of the radius about (x, y): filled in the fill palette colour with the fill index
// (none for a negative fill palette index) and outlined with the pen in the outline colour.
// Not built yet: draws nothing.
void Plot_Circle_Symbol(double x, double y, double radius, int fill_palette_index, int fill_index,
                        int pen, int outline_palette_index);
