// Arrows of the print-list drawings, drawn into the open graphic block in its model units: the
// arrow at a tip along a direction, with a label beyond its tail, between two points, at the
// end of an arc, the direction marker of a fixed page length and the dimension line with open
// heads at both ends. Each writes its records between its own save and restore records.
//
// An arrow has its tip at the point and its shaft back against the direction (radians,
// counter-clockwise from the block's x axis, before the block's rotation). Kinds: 0 a shaft and
// two head lines, 1 a closed head, 2 a filled head (fill colour 55); any other kind draws nothing.
#pragma once

void Plot_Arrow(double tip_x, double tip_y, double angle, double shaft_length, double head_length,
                double head_width, int kind);
// The label (may be null) stands beyond the tail, aligned by the direction; text height in page
// cm. The label is written as it is, a percent sign included.
void Plot_Arrow_Labelled(double tip_x, double tip_y, double angle, double shaft_length,
                         double head_length, double head_width, int kind, double text_height,
                         const char* label);
void Plot_Arrow_Between(double tip_x, double tip_y, double tail_x, double tail_y,
                        double head_length, double head_width, int kind);
// An arc from the start to the end angle (radians) and, with a label, a labelled head at its end
// pointing toward increasing angles.
void Plot_Curved_Arrow(double centre_x, double centre_y, double radius, double start_angle,
                       double end_angle, double head_length, double head_width, int kind,
                       double text_height, const char* label);
// An arrow of size page cm from the point with a cross tick at the point and the text beyond
// the tip.
void Plot_Direction_Arrow(double x, double y, double size, double angle, const char* text);
// A line with open heads at both ends; the upper and lower texts stand on either side of it, or,
// with an empty upper text, the lower one in a gap in the middle.
void Plot_Dimension_Arrows(double x1, double y1, double x2, double y2, const char* upper,
                           const char* lower);
