// Changes of shape of polygons and polylines in place: scaling about the area centroid, growing
// away from the centroid lines, moving corners outwards along their bisectors, the parallel
// offset, and two clean-ups.
//
// The three centroid-based routines need a polygon with an area: for one of zero area (all
// corners on a line, whose centroid is not finite) they leave the corners unchanged and give 1.
#pragma once

// Every corner p becomes c + factor (p - c) about the centroid c. 0; 1 for a polygon of zero
// area (unchanged).
int Scale_Polygon_About_Centroid(int count, double* x, double* y, double factor);

// Corners left of the centroid (at 4 decimals) move by -dx, those right of it by +dx, likewise
// below and above by dy; corners on a centroid line stay. 0; 1 for a polygon of zero area
// (unchanged).
int Grow_Polygon_From_Centroid(int count, double* x, double* y, double dx, double dy);

// Every corner moves by |distance| along its bisector to the side outside the polygon,
// whatever the sign of the distance. 0; 1 for a polygon of zero area (unchanged).
int Offset_Polygon_Corners(int count, double* x, double* y, double distance);

// The parallel offset by the distance to the left of each edge: n > 0 a closed polygon of n
// corners, n < 0 an open polyline of |n| points. Inner points become the intersections of the
// moved edge lines (parallel edges: moved along the left normal when they run the same way,
// unchanged when they run back); the ends of an open polyline move along their edge's left
// normal. |n| below 2 or above 99, or |distance| below 1e-5, leave the points unchanged. Sharp
// corners are not limited.
void Offset_Polyline(double* x, double* y, int n, double distance);

// Keeps the corners where the outline turns left or runs straight on (neighbours taken from the
// list as given), moved to the front; gives their number.
int Remove_Right_Turns(int count, double* x, double* y);

// Keeps every point that differs (at 5 decimals, in x or in y) from the next one, the last
// compared with the first, moved to the front; gives their number. When all points are equal the
// result is 0 and the arrays are unchanged.
int Remove_Repeated_Points(int count, double* x, double* y);
