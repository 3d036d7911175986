// Load symbols of the print-list drawings in the open graphic block: single forces with their
// value text, line loads with a row of filled arrows laid out on the page, and loads along a
// member as rows of open arrows whose length is the load value (model units).
#pragma once

// A force arrow with its tip at the point and its tail the length above (to the right of) it on
// the page, and the text beyond the tail.
void Plot_Force_Arrow_Vertical(double tip_x, double tip_y, double length, const char* text);
void Plot_Force_Arrow_Horizontal(double tip_x, double tip_y, double length, const char* text);
// Arrows about every 0.2 cm of page width pointing to the line P1-P2 from the height above it,
// the outline and the text in a box in the middle; nothing for an x extent below 1e-5.
void Plot_Line_Load(double x1, double y1, double x2, double y2, double height, double text_height,
                    const char* text);
// The same with the height varying from the first to the second point, an arrow every 2 cm.
void Plot_Trapezoid_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                         double text_height, const char* text);
// Loads along the member P1-P2 from the value at P1 to the value at P2: along the member, in x,
// in y and normal to it. The base line, the load line and open arrows in the current pen.
void Plot_Member_Load_Tangential(double x1, double y1, double x2, double y2, double q1, double q2);
void Plot_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1, double q2);
void Plot_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1, double q2);
void Plot_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2);
