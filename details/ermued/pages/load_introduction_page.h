// Register 2 of the load introduction: crane-runway or bending girder, the crane-runway or
// transverse-load block, the check selection, the options of the transverse-loading check, the
// ribs switch, a picture of the position and the largest utilisation of the last calculation.
#pragma once

struct DetailsPosition;

// Adds the page from (x, *y) downward; the left column is half the width wide, the picture fills
// the right half. *y comes back below the page.
void Build_Load_Introduction_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                                  int row_step, int width, int editable);
// Painter of the page's drawing area (the position is the area's data): the position with the
// default rib dimensions where none are given; the position's own dimensions are kept.
void Paint_Load_Intro_Picture(int x1, int y1, int x2, int y2, void* position);
