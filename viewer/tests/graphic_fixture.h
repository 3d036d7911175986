// Graphic blocks written by the graphics writer of the drawings for the viewer's tests.
#pragma once

#include <cstdio>

namespace viewer_test {

// One block with captions 1 and 5 and every record the program's writers emit, each on a line
// of its own.
void Write_Every_Record_Block(std::FILE* list);

// A block of 10 x 6 cm at scale 1, y upward, for the rendering tests: a red box (0.5 .. 3.5) with
// a paper box (1.5 .. 2.5) on it; a blue ring about (6, 2), outer diameter 3, inner 1.5; a black
// box (8 .. 9.5, 0.5 .. 3.5) with a box of "50 510 510 510" (8.5 .. 9, 1.5 .. 2.5) on it; a line
// of pen 1 at y 4.5 and one of pen 2 at y 5.2 (x 0.5 .. 4.5); a dashed line at y 4.5 (x 5 .. 9.5);
// the text "LINKSOBEN" with code 201 at (5, 5.8) and "SENKRECHT" with code 466 at (9.7, 3).
void Write_Drawing_Block(std::FILE* list);

// A block of dimension lines, dimensions and axis crosses.
void Write_Dimension_Block(std::FILE* list);

}  // namespace viewer_test
