// The true boundary of a cross-section: closed contours of the whole section, the outer contours
// and the holes inside them, with their areas. Built from a section object (each plate line's two
// side polylines, joined at the nodes), from polygons that a caller enters point by point, or for
// a round bar; written as graphic records of the print list, or extruded between two points of
// space as the member model of the sibling cross-section program's model window.
//
// One set of polygons exists at a time (module state, single-threaded): building from an object,
// a round bar or Init_Model_Polygons clears the previous set. Contours are closed: their last
// point repeats the first, and the point counts below do not count that closing point. A point's
// rise is the height of a circular arc from it to the next point (0 straight; negative: the arc
// bulges to the right of the edge's direction). Positive areas are counterclockwise in (y, z).
//
// Arc modes: 0 coarse, 1 fine, 2 exact arcs (the rises are kept).
#pragma once

#include <cstdio>

#include "sections/section_objects/section_object.h"

struct OutlinePoint {
  double y, z;
  double rise;
};

// From a section object: Clear_Outline_Polygons, Trace_Line_Sides, Link_Outline_Contours. The
// number of outline groups, 0 when the engine gives no section.
int Build_Outline_Polygons(SectionObject* object, int mode);
// Evaluates the object in the engine and keeps each line's two side polylines (along the outline
// from end A to end B, and back), relative to the section's centroid. The number of polylines, 0
// without object or section result.
int Trace_Line_Sides(SectionObject* object, int mode);
// Joins the side polylines at the nodes into closed contours and groups them. The number of
// outline groups.
int Link_Outline_Contours(SectionObject* object, int mode);
// One group of one contour: the circle of diameter d about the origin (60 points in mode 1, two
// half-circle arcs in mode 2, else 24).
void Build_Round_Bar_Outline(double d, int mode);

// Polygons entered point by point: Init_Model_Polygons, then per polygon Next_Model_Polygon, its
// points and Close_Model_Polygon, finally Model_Polygon_Extents, which groups them.
// Init: clears and makes room for `count` polygons; 1, or 0 without memory.
int Init_Model_Polygons(int count, int mode);
void Next_Model_Polygon();
// Appends a point to the current polygon; nothing outside a current polygon.
void Add_Model_Polygon_Point(double y, double z, double rise);
// Closes the current polygon; orientation +1 wants it counterclockwise, -1 clockwise (it is
// reversed otherwise), 0 either. In modes 0 and 1 its arcs become straight pieces.
void Close_Model_Polygon(int orientation);
// Extents of all entered polygons, then the groups: the number of groups.
int Model_Polygon_Extents();

// Queries. Contour 0 of a group is its outer contour, 1 and up its holes.
int Outline_Group_Count();
int Outline_Group_Hole_Count(int group);
int Outline_Contour_Point_Count(int group, int contour);
// 1 and the point when it exists, else 0.
int Outline_Contour_Point(int group, int contour, int point, double* y, double* z, double* rise);
// 1 and the contour's first point when the contour has more than one point, else 0.
int Contour_First_Point(int group, int contour, double* y, double* z, double* rise);
// 1 and the extents of all contours, 0 when there are no groups.
int Outline_Polygon_Extents(double* y_min, double* y_max, double* z_min, double* z_max);
// The net area of a group (outer contour less its holes) and of all groups; 0 for none.
double Outline_Group_Area(int group);
double Outline_Total_Area();

// Releases everything; counts and total area 0.
void Clear_Outline_Polygons();

// Graphic records of all groups, fitted into the box (x1, y1)-(x2, y2) in page cm into the open
// graphic block; nothing without print list, groups or extents.
void Write_Outline_Polygons_Graphic(std::FILE* print_list, double x1, double y1, double x2,
                                    double y2);

// The member model: the section extruded from `start` to `end` (model units m, section units
// cm), as wall faces, start caps and end caps with the colour number. frame holds the member axis
// a, the section's y direction u and its z direction w (three components each). With an object
// the groups are built from it in the given mode first (nothing is written when it has no
// section); without one the groups already built are written.
void Write_Section_Object_Model(SectionObject* object, std::FILE* model, int colour, int mode,
                                const double start[3], const double end[3],
                                const double frame[9]);

// Writes the working polygon table to standard output (a test aid).
void Print_Outline_Polygons();

// 1 when (y, z) lies inside the closed contour of `count` points, 0 outside or within one
// thousandth of a vertex (the test works in whole thousandths).
int Point_In_Contour(const OutlinePoint* contour, int count, double y, double z);
// The signed area of the circular segment of the given rise over the chord (y1, z1)-(y2, z2):
// positive for a negative rise (the arc bulging to the right adds to a counterclockwise area).
double Arc_Segment_Area(double y1, double z1, double y2, double z2, double rise);
