// The hatched band beside a line (ground or fill material behind a wall or below a floor).
#pragma once

// The band of the width (model units) beside the line from P1 to P2 on the side: 0 and 2 below
// a line drawn to the right, 1 and 3 above it; 0 and 3 left of a line drawn upward, 1 and 2
// right of it; another side gives no band. In the print list a dotted filled quadrilateral, in
// the drawing file 45-degree strokes of its own.
void Plot_Hatched_Band(double x1, double y1, double x2, double y2, double width, int side);
