// The vector drawing file of a position for the plan-editing tool: a header of tables (colours,
// pens, line types, fonts, fillings, coordinate system, layers) and the entities that the
// graphic primitives write while the file is open (base/print/print_graphics.h holds its state).
//
// Entity coordinates are model units, turned where the print-list records are turned, not
// scaled; in a graphic block whose y axis grows downward every y is mirrored, so the file's y
// axis always points upward.
#pragma once

#include <cstdio>

// Writes a header: (file, title, origin x, origin y, width cm, height cm).
using DrawingFileHeaderWriter = void (*)(std::FILE* file, const char* title, double origin_x,
                                         double origin_y, double width, double height);

// Keeps file and scale; with a file writes the header of the extent turned by the angle, the
// start of the entities and layer 0, and sets pen, filling, line type and font to 0. The title
// is formatted into at most 255 characters.
void Begin_Drawing_File(std::FILE* file, double x1, double y1, double x2, double y2, double scale,
                        double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
void Begin_Drawing_File_With_Header(std::FILE* file, double x1, double y1, double x2, double y2,
                                    double scale, double angle, const char* title,
                                    DrawingFileHeaderWriter header);
void Begin_Drawing_File_Grey(std::FILE* file, double x1, double y1, double x2, double y2,
                             double scale, double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
// The header's tables; the point and entity numbers start again at 1.
void Write_Drawing_File_Header(std::FILE* file, const char* title, double origin_x,
                               double origin_y, double width, double height);
// The grey variant: five greys, 43 pens, five line types, eight fillings.
void Write_Drawing_File_Header_Grey(std::FILE* file, const char* title, double origin_x,
                                    double origin_y, double width, double height);
// Pens 0..41, fillings -1 (no areas) ..17, line types 0..3, fonts 0..11, layers 0..4.
void Set_Drawing_Pen(int pen);
void Set_Drawing_Filling(int filling);
void Set_Drawing_Linetype(int type);
void Set_Drawing_Font(int font);
// "-opengroup" and "-closegroup" around entities that belong together, while a file is open.
void Open_Drawing_Group();
void Close_Drawing_Group();
// A line entity between two points given in the file's coordinates, with its own pen and line
// type, while a file is open.
void Write_Drawing_File_Line(double x1, double y1, double x2, double y2, int pen, int linetype);
// Takes the file out of the writer for records that shall not reach it, and gives it back.
std::FILE* Pause_Drawing_File();
void Resume_Drawing_File(std::FILE* file);
// Written as "-setlayer" while a file is open.
void Set_Drawing_Layer(int layer);
// With an open file: the end of the file, closed and forgotten (the caller must not close it).
// 1 when a write or the close failed, else 0.
int End_Drawing_File();
