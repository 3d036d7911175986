// Section objects and the profiles of the profile manager shown two ways: drawn on the screen
// into a pixel box with an optional ruler around it, or written into an open graphic block of the
// print list as graphic records (coordinates in page cm).
//
// Both fit the evaluated outlines into the box at one scale, mirrored in y: the largest y at the
// box's left side, the smallest z at its top (screen) or, in the print list, the largest z at
// y1. Each line's outline is filled, and its edges are drawn except those that end in a joint of
// the section (a point exactly at one of the line's nodes where more than one line end meets),
// so that the plates of a section look like one piece. An object whose extents have no width or
// no height draws nothing; lines without outline are skipped. Nothing is drawn or written, and
// no message is given, without object or print list or for an unknown profile name.
#pragma once

#include <cstdio>

#include "sectionlib/profile_tables/profile_database.h"
#include "sections/section_objects/section_object.h"

// A colour argument of Set_Section_Drawing_Colors that asks for the colour's default.
inline constexpr int kSectionDefaultColour = 0x40000000;

// Screen settings: fill and line colour, the ruler switch and the two ruler colours (band and
// ticks), colours of the pixel graphics. kSectionDefaultColour gives the initial colour: fill
// 129/157/186, line black, ruler 237/228/203 and 168/137/57. The ruler is on at start.
void Set_Section_Drawing_Colors(int fill, int line, int ruler, int ruler_band, int ruler_ticks);
// Graphic-record settings: fill and line colour in red, green, blue, the pen (record 4) and the
// fill index (record 20). Initially 79/133/162, 0/0/0, pen 2 and fill index 0.
void Set_Section_Graphic_Style(int fill_red, int fill_green, int fill_blue, int line_red,
                               int line_green, int line_blue, int pen, int fill_index);

// Evaluates the object and draws it into the pixel box (x0, y0)-(x1, y1); keeps the ruler state
// (origin, y max, z min, scale) that the ruler transforms below read.
void Draw_Section_Object(SectionObject* object, int x0, int y0, int x1, int y1);
// The same; nothing without object.
void Show_Section_Object(SectionObject* object, int x0, int y0, int x1, int y1);
// Draws the profile of that name from the profile manager's cache: its line model, or for a
// round bar (family O) a solid circle; other families without a model draw nothing.
void Draw_Library_Profile(const char* name, int x0, int y0, int x1, int y1);

// Evaluates the object and writes its graphic records into the open graphic block, fitted into
// the box (x1, y1)-(x2, y2) in cm. The caller opens and closes the block.
void Write_Section_Object_Graphic(std::FILE* print_list, SectionObject* object, double x1,
                                  double y1, double x2, double y2);
// The profile of that name, as Draw_Library_Profile; a round bar in fixed colours.
void Write_Library_Profile_Graphic(std::FILE* print_list, const char* name, double x1, double y1,
                                   double x2, double y2);

// A profile without line model as one solid polygon: a round bar (family O) as the circle of
// radius h/2 through 60 points (every 6 degrees, the first at (h/2, 0)), a flat (family F) as
// the rectangle b x h; other records draw nothing. On the screen with the ruler, as records in
// the fixed colours 79/133/162 and black with pen 2.
void Draw_Solid_Profile(const ProfileDataRecord* record, int x0, int y0, int x1, int y1);
void Write_Solid_Profile_Graphic(std::FILE* print_list, const ProfileDataRecord* record,
                                 double x1, double y1, double x2, double y2);

// The conversions of the last screen drawing, handed to the ruler: model y to pixel x, model z
// to pixel y (truncated), and back.
int Ruler_Model_To_Pixel_X(double y);
int Ruler_Model_To_Pixel_Y(double z);
double Ruler_Pixel_To_Model_Y(int x);
double Ruler_Pixel_To_Model_Z(int y);
