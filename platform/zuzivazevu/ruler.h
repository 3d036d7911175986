// The ruler of the pixel graphics: scale bands around a drawn frame, with ticks and labels in
// the model units of the picture.
//
// A caller sets the sides, the colours, the frame and the conversions, then draws:
//   Set_Lineal_Type(sides)        bits 1 top, 2 bottom, 4 left, 8 right (0: no band)
//   Set_Lineal_Color(band, tick, minor)  band fill colour, tick and label colour, the number of
//                                 minor ticks between two major ticks
//   Set_Lineal_Viewport(width, x0, y0, x1, y1)  band width in pixels and the frame; the bands lie
//                                 outside the frame, the top one above y0, the left one left of x0
//   Set_Lineal_Transform(...)     the model-to-pixel and pixel-to-model conversions: the
//                                 horizontal bands follow the first model axis (model -> pixel x),
//                                 the vertical bands the second (model -> pixel y)
//   Draw_Lineal()                 the bands with major ticks at 1, 2 or 5 x 10^k model units, the
//                                 smallest such step that puts major ticks at least 40 pixels
//                                 apart, each labelled with its model value ("%g")
// Without conversions, or with a frame of no size, nothing is drawn. The settings stay until the
// next call that sets them. Colours are those of graphics.h.
#pragma once

using LinealToPixel = int (*)(double model);
using LinealToModel = double (*)(int pixel);

void Set_Lineal_Type(int sides);
void Set_Lineal_Color(int band, int tick, int minor_ticks);
void Set_Lineal_Viewport(int band_width, int x0, int y0, int x1, int y1);
void Set_Lineal_Transform(LinealToPixel first_to_x, LinealToPixel second_to_y,
                          LinealToModel x_to_first, LinealToModel y_to_second);
void Draw_Lineal();

// The major step the ruler takes for a scale of `pixels_per_unit` (1, 2 or 5 x 10^k, at least 40
// pixels); 0 for a scale that is not positive.
double Lineal_Major_Step(double pixels_per_unit);
