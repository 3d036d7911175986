// The frame that every drawing of the connection document shares: its scale, the head and the
// common records of its graphic block, the scale note, the end of the block, and the few raw
// records (pen, text style, dash pattern) the drawings write themselves. Internal to the
// connection document's drawings.
#pragma once

#include <cstdio>

// Page cm per model mm: 0.1 / n for a given scale 1:n, else the unsnapped scale at which a
// drawing of width x height fits the room (page cm).
double _Connection_Drawing_Scale(bool given, double n, double width, double height,
                                 double room_x, double room_y);
// Opens the block over (x1, y1)-(x2, y2) at the scale s and writes the common state: extended
// records, a saved state, text setting 6, text style 9, pen 1, solid lines, dimension style 8.
void _Begin_Connection_Block(std::FILE* list, double x1, double y1, double x2, double y2,
                             double s);
// "Maßstab 1:n" in green with its top left corner at (x, y), then black again.
void _Plot_Scale_Note(double n, double x, double y);
// Takes the saved state back, ends the block and moves the text that follows half a centimetre
// up.
void _End_Connection_Block(std::FILE* list);

void _Plot_Pen(int pen);
void _Plot_Text_Style(int style);
void _Plot_Solid_Lines();
// Dashes of 0.1 cm with gaps of 0.1 cm.
void _Plot_Dashed_Lines();
// A rectangle filled with the fill index in the palette colour, outlined in black.
void _Plot_Filled_Rectangle(double x1, double y1, double x2, double y2, int fill_index,
                            int colour);
// The same, outlined by its four edges only where asked: the edges at x1, x2, y1 and y2.
void _Plot_Filled_Rectangle_Edges(double x1, double y1, double x2, double y2, int fill_index,
                                  int colour, bool edge_x1, bool edge_x2, bool edge_y1,
                                  bool edge_y2);
// A closed polygon filled in the palette colour and outlined in black.
void _Plot_Filled_Outlined_Polygon(int count, const double* x, const double* y, int fill_index,
                                   int colour);
