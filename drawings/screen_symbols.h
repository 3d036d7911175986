// The pixel symbols of the screen drawing of sections: point rotations, triangles, 16-gons,
// hexagons and octagons from fixed point counts, bands, framed rectangles, corner triangles, the
// outlines of bolt heads and ends, slot holes, the top views of a bolt and the points of a
// fillet arc. Pixels of the current drawing surface, x to the right and y downward; every
// computed length becomes pixels through Round_Coordinate.
//
// A symbol fills only when its fill colour is not negative and draws its edges (each point to
// the next, the last back to the first) only when its width and line colour are both not
// negative; it sets the drawing colour it found back at the end. A rotation by a (radians) about
// (cx, cy) turns counterclockwise on the screen: (cx + 10, cy) goes to (cx, cy - 10) at pi/2;
// angles within 0.001 of a quarter turn take that quarter's exact cosine and sine.
#pragma once

#include <utility>
#include <vector>

// --- Noting the filled shapes ---
// While a list is given, every filled polygon of these symbols (triangles, quadrilaterals and
// polygons from points) is noted in it with its corners in drawing order and its fill colour, so
// that a drawing can be checked by its corner points; null stops the noting.
struct _FilledShape {
  std::vector<std::pair<int, int>> corners;
  int fill = -1;
};
void _Note_Filled_Shapes(std::vector<_FilledShape>* list);

// --- Points ---
void _Rotate_Points(int cx, int cy, int* x, int* y, int count, double angle);
void _Rotate_Four_Points(int cx, int cy, int* x, int* y, double angle);
void _Rotate_Point(int cx, int cy, int* x, int* y, double angle);
// n points of an arc: for k = k0 + 1 .. k0 + n, t = k (pi/2) / (n + 1), the point
// (cx + R(rx sin t), cy - R(ry cos t)) at index k - k0 - 1; a negative direction reverses them
// (when n is not 1).
void Fillet_Arc_Points(int cx, int cy, int rx, int ry, int* x, int* y, int k0, int n,
                       int direction);

// --- Polygons ---
// The right triangle (x, y), (x - w, y + h) and (x, y + h) (flag 0) or (x - w, y) (flag not 0),
// turned about (x, y); filled in `fill` and outlined 1 px in `line`, neither tested.
void _Draw_Corner_Triangle(int x, int y, int w, int h, double angle, int flag, int fill,
                           int line);
// The 16-gon with corner i at (x + R(r sin(i 22.5 deg)), y + R(r cos(i 22.5 deg))); r > 0 only.
void _Draw_Pixel_Circle_16(int x, int y, int r, int fill, int width, int line);
void _Draw_Circle_If_Positive(int x, int y, int r, int fill, int width, int line);
void _Draw_Hexagon_Points(const int* x, const int* y, int fill, int width, int line);
// Corner i at (x + R(r sin(i 60 deg)), y + R(r cos(i 60 deg))); r > 0 only.
void _Draw_Hexagon(int x, int y, int r, int fill, int width, int line);
// Edges 1 px when `line` is not negative.
void _Draw_Octagon_Points(const int* x, const int* y, int fill, int line);
void _Draw_Quad_Points(const int* x, const int* y, int fill, int width, int line);
void _Draw_Polygon_Points(int count, const int* x, const int* y, int fill, int width, int line);
// One line in the colour and width; nothing when either is negative.
void Draw_Coloured_Line(int x1, int y1, int x2, int y2, int colour, int width);
// The quadrilateral (x1 - dx/2, y1 - dy/2), (x2 - dx/2, y2 - dy/2), (x2 + dx/2, y2 + dy/2),
// (x1 + dx/2, y1 + dy/2) with integer halves.
void _Draw_Band(int x1, int y1, int x2, int y2, int dx, int dy, int fill, int width, int line);
// The filled rectangle, then its edges (x1, y1), (x1, y2), (x2, y2), (x2, y1).
void Draw_Framed_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int line);
// The triangle from (x, y) to the points at radius r in the directions a and a + b (cosine to
// the right, sine upward, both snapped); edges centre-first, centre-second, first-second.
void Draw_Rotated_Filled_Polygon(int x, int y, int r, double a, double b, int fill, int width,
                                 int line);
// The quarter corner of quadrant k (0 right-up, 1 up-left, 2 left-down, 3 down-right); nothing
// for another k.
void Draw_Corner_Triangle(int x, int y, int r, int k, int fill, int width, int line);
// The same for the quadrants 2 and 3 only.
void _Draw_Lower_Corner_Triangle(int x, int y, int r, int k, int fill, int width, int line);
// The rectangle (x +- w/2, y +- h/2) turned about its centre.
void _Draw_Rotated_Rectangle(int x, int y, int w, int h, double angle, int fill, int width,
                             int line);

// --- Bolt parts ---
// A head along an axis from (x, y): a part c long whose base corners are cut by d/12, a part p
// at the full width d and a part q narrowing by d/12 on each side; orientation 1 or 3 upward,
// any other to the right. Outlined 1 px in `line` when the width flag is not negative, else in
// `fill`.
void _Draw_Head_Outline(int x, int y, int p, int q, int c, int d, int orientation, int fill,
                        int width_flag, int line);
// The same outline turned by angle + 3 pi / 2 about (x, y).
void _Draw_Rotated_Head(int x, int y, int p, int q, int c, int d, int orientation, double angle,
                        int fill, int width_flag, int line);
// A stub w wide running L from (x, y) (orientation 1 or 3 downward, else to the left) and ending
// in a cut of 3 w / 20 along and across (negative for a negative L).
void _Draw_Chamfered_Stub(int x, int y, int w, int L, int orientation, int fill, int width_flag,
                          int line);
// The bolt of Draw_Bolt_Side_View (head at (x1, y1), nut at (x2, y2), proportions as there)
// built from turned quadrilaterals, hexagon sides and heads, turned by the angle about (x1, y1).
void _Draw_Rotated_Bolt(int x1, int y1, int x2, int y2, int e, int f, int g, int h, int l, int m,
                        int o, double angle, int fill, int outline_switch, int line);
// Seen along the axis: the washer's 16-gon, the nut's hexagon (both filled) and the hole as a
// dashed 16-gon in the colour.
void _Draw_Bolt_Top_View(int x, int y, int hole_r, int nut_r, int washer_r, int fill, int colour);
void _Draw_Bolt_Top_View_Outline(int x, int y, int hole_r, int nut_r, int washer_r, int width,
                                 int colour);
// Two semicircles of radius r (9 points each) whose centres lie L apart along x, turned about
// (x, y) by the angle (degrees) when it exceeds 0.01; r >= 1 and L >= r only.
void _Draw_Slot_Hole(int x, int y, int r, int L, double angle_degrees, int fill, int width,
                     int line);

// --- The bolt in side view ---
// One bolt through a clamped stack: first end (x1, y1) on the head's side, second end (x2, y2)
// on the nut's side; e half the shank, f half the width of head and nut, g and h the head and
// nut heights, l and m the washers at the two ends (none below 1), o half the washer width.
// Direction 1 vertical with the head on top, 3 with the head at the bottom, 0 and 2 horizontal
// (the head toward smaller x for 2), any other nothing. Every part is filled in `fill`; its edges
// take `line` when the outline switch is not negative, else `fill`; the washers are framed in
// `line`.
void Draw_Bolt_Side_View(int x1, int y1, int x2, int y2, int e, int f, int g, int h, int l, int m,
                         int o, int direction, int fill, int outline_switch, int line);
