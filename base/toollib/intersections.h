// Intersections of lines, rays, segments and outlines, the overlap of parallel segments and the
// self-crossings of an outline.
//
// Lines are taken in slope and intercept form; a line whose x difference is below 1e-5 is
// vertical (slope BIG_VALUE), and two lines are parallel when both are vertical or their slopes
// differ by less than 1e-5. A point lies within the range of a segment at d decimals when both
// its coordinates lie between the segment's two values, each comparison made by rounding the
// difference to d decimals (closed ranges, a little wider than exact).
//
// An outline is a point list with a closed flag: open outlines have count - 1 edges, closed ones
// count edges, the last running back to the first point. Routines that hand back arrays through
// pointer arguments resize the blocks those pointers hold (null for none) with the checked
// memory layer; the caller owns them and gives them back with Mem_Free_Null. When nothing is
// found the blocks are given back and the pointers set to null.
#pragma once

// Intersection of the lines through P1P2 and P3P4: 0 with the point, 1 for parallel lines
// with the point (0, 0).
int Line_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                      double x4, double y4, double* x, double* y);

// The point of Line_Intersection ((0, 0) for parallel segments); 1 when it lies within the
// ranges of both segments at 5 decimals, else 0.
int Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4, double* x, double* y);

// 1 when the ray from P1 through P2 meets the segment P3P4 (the point written), else 0.
int Ray_Segment_Intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                             double x4, double y4, double* x, double* y);

// The infinite line against the segment: 1 with the crossing point when it lies within the
// segment's range at 8 decimals; 2 when they are parallel and the segment lies on the line;
// 0 otherwise (parallel: point (0, 0)).
int Line_Segment_Intersection(double* x, double* y, const double line_x[2],
                              const double line_y[2], const double seg_x[2],
                              const double seg_y[2]);

// For two parallel segments: 1 with the box (xa, ya)-(xb, yb) in which their boxes overlap,
// else 0. The segments' directions are not kept.
int Parallel_Segments_Overlap(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double* xa, double* ya, double* xb,
                              double* yb);

// The crossings of the outline with the infinite line, in edge order without a point repeating
// the one before it (6 decimals); edges on the line add nothing. Gives their number.
int Polyline_Line_Intersections(int count, const double* x, const double* y, int closed,
                                const double line_x[2], const double line_y[2], double** out_x,
                                double** out_y);

// The same into the caller's arrays (room for count points; entries behind the result are
// scratch), a repeat judged at 5 decimals.
int Polyline_Line_Intersections_Fixed(int count, const double* x, const double* y, int closed,
                                      const double line_x[2], const double line_y[2],
                                      double* out_x, double* out_y);

// The points where the edges of the outline meet the segment P1P2 (Segment_Intersection), in
// edge order; for a closed outline a last point equal to the first is dropped. A point at a
// corner shared by two edges appears twice.
int Polyline_Segment_Intersections(int count, const double* x, const double* y, int closed,
                                   double x1, double y1, double x2, double y2, double** out_x,
                                   double** out_y);

// The same into the caller's arrays (room for 10 points) without the closing check, at most 10
// points; an open outline needs two points.
int Polyline_Segment_Intersections_Fixed(int count, const double* x, const double* y,
                                         int closed, double x1, double y1, double x2,
                                         double y2, double* out_x, double* out_y);

// The crossings of two outlines, edge by edge of A; a point equal to the one stored last is not
// stored again at the start of the next edge.
int Polyline_Polyline_Intersections(int count_a, const double* xa, const double* ya,
                                    int closed_a, int count_b, const double* xb,
                                    const double* yb, int closed_b, double** out_x,
                                    double** out_y);

// The number of pairs of edges that cross; the common corner of neighbouring edges does not
// count, a corner lying on the inside of another edge does.
int Count_Self_Intersections(int count, const double* x, const double* y, int closed);
