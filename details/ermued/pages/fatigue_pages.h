// The fatigue input of the main window: the material-safety panel of register 1, the crane runway
// with the damage equivalence factors on register 2 and the notch-point list of register 3, each
// with a sketch of the position and, after a current recalculation, the largest utilisation.
#pragma once

struct DetailsPosition;

// Each builder adds its items to the scroll view from the left x and the running *y downward and
// gives back in *y the lowest point it used; row_height is the line height (22 pixels),
// row_step the smaller step of stacked choices (18 pixels); editable 0 shows every input locked.

// Design concept, consequence class and γ_Mf of the fatigue safety form.
void Build_Fatigue_Safety_Panel(int view, int x, int* y, int row_height, int row_step, int width,
                                int editable);
// The options of the notch list, one row per listed point with its resistances, switch and
// verdict, and the sketch with the numbered points to its right.
void Build_Notch_Point_Panel(DetailsPosition* position, int view, int x, int* y, int row_height,
                             int row_step, int width, int editable);
// Crane runway, damage equivalence factors, the sketch and the result line.
void Build_Fatigue_Page(DetailsPosition* position, int view, int x, int* y, int row_height,
                        int row_step, int width, int editable);

// Painters of the drawing areas (the position is the area's data). Each shows the position with
// the γ_Mf input of the safety form and leaves position and form as they were.
void Paint_Notch_Sketch(int x1, int y1, int x2, int y2, void* position);
void Paint_Fatigue_Sketch(int x1, int y1, int x2, int y2, void* position);
