// The position's sketch drawn with the pixel graphics into a rectangle of an input page: girder,
// stiffeners, transverse stiffener, rail or load bearer, loads, a few marks and the notch points.
#pragma once

struct DetailsPosition;

// Which groups of items the sketch shows; the painters of the pages fill it on their stack in
// this order (the position, then seven switches of 0 or 1).
struct ScreenSketchOptions {
  DetailsPosition* position;
  int show_rib;            // the transverse stiffener
  int show_spacing_marks;  // the marks of the stiffener spacing
  int show_dimensions;     // the marks of the bolt distance, eccentricity and wheel distance
  int show_notch_points;   // the numbered notch points
  int show_loads;          // the load arrows
  int show_rail;           // the rail or load bearer
  int show_point_axes;     // the arrows of the point coordinates at the reference point
};

// Draws the sketch into the rectangle (left, top, right, bottom in window pixels).
void Draw_Position_On_Screen(int x1, int y1, int x2, int y2, const ScreenSketchOptions* options);
