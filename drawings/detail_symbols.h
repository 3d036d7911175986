// Weld seam symbols and bolts of the detail drawings, drawn into the current print-list graphic
// block in model units. Colours are plot-palette indices, fill numbers those of
// Plot_Fill_Colour.
#pragma once

// --- Weld seams ---
// From the point on the weld a leader runs diagonally to a reference line 5 units of t = s / 10
// long (6 for a size above 9.45); the size stands at the leader's end as "a%.0lf" and a right
// triangle at the line's far end marks a fillet weld on one side, two triangles welds on both
// sides. Kinds: 0 up and to the right, 1 up and to the left, 2 down and to the left, 3 down and
// to the right (y growing downward). Mode 1 one-sided, 2 two-sided, 3 the label "r%.0lf". A
// negative pen draws only the label; a negative filling colour leaves the triangles unfilled.
void Draw_Weld_Seam(int kind, int mode, int fill_colour, double x, double y, double a, double s,
                    int pen, int colour);
void Draw_Weld_Seam_Single(double x, double y, double a, int kind, double s, int fill_colour,
                           int pen, int colour);
void Draw_Weld_Seam_Double(double x, double y, double a, int kind, double s, int fill_colour,
                           int pen, int colour);
// The black label "r%.0lf" where the weld label of the kind would stand; no line. The three
// integers have no effect.
void Draw_Radius_Label(double x, double y, double r, int kind, double s, int fill_colour, int pen,
                       int colour);

// --- Bolts ---
// Seen along the axis: washer circle r3 filled, head hexagon of corner radius r2, the shank's
// circle r1 dashed.
void Draw_Bolt_Plan(double x, double y, double r1, double r2, double r3, int fill_colour,
                    int fill_number, int line_colour, int pen);
void Draw_Bolt_Plan_Outline(double x, double y, double r1, double r2, double r3, int pen,
                            int line_colour);
void Draw_Circle_Polygon_If(double x, double y, double r, int fill_colour, int fill_number,
                            int pen, int line_colour);
// Seen from the side between the outer faces (x1, y1) and (x2, y2) of the clamped parts: p1 half
// the shank, p2 half the width of head and nut, p3 head and p4 nut height, p5 and p6 the washers
// under head and nut (0: none), p7 half the washer width. Kind 1 along y with the head toward
// smaller y, 3 the other way round; 0 and 2 along x, the head toward larger x (0) or smaller x
// (2) with head, nut and end between the faces over the shank. A line switch of 0 or more draws
// black outlines and brown washers; a negative one both in the filling colour.
void Draw_Bolt_Side(double x1, double y1, double x2, double y2, double p1, double p2, double p3,
                    double p4, double p5, double p6, double p7, int kind, int fill_colour,
                    int fill_number, int line_switch);
// The bolt's end out of the nut: a stub w wide and h long (toward larger y for a positive h in
// kinds 1 and 3, toward smaller x in kinds 0 and 2) with a chamfered tip.
void Draw_Bolt_End_Side(int kind, int fill_colour, int fill_number, double x, double y, double w,
                        double h, int line_switch);
// A head or nut w wide seen across its corners: body a, chamfer b at the far end, c at the near
// end (the near face at y in kinds 1 and 3, at x in kinds 0 and 2, the far face beyond it).
void Draw_Hex_Side(int kind, int fill_colour, int fill_number, double x, double y, double a,
                   double b, double c, double w, int line_switch);
// The side view along any direction: the head's clamped face at (x, y), the nut's at the length
// L behind it, turned by the angle.
void Draw_Bolt_Side_Rotated(double x, double y, double L, double p1, double p2, double p3,
                            double p4, double p5, double p6, double p7, double angle,
                            int fill_colour, int fill_number, int line_switch);
void Draw_Hex_Side_Rotated(int fill_colour, int fill_number, int line_switch, double x, double y,
                           double a, double b, double c, double w, double angle);
