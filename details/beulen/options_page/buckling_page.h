// The options page of the plate buckling check (register 2 of application 160): panel length,
// method, location, end post, source of the buckling factors, shear lag, effective values,
// transverse load, preconditions, the given stress states of a single plate, a picture and the
// largest utilisation of the last calculation.
#pragma once

struct DetailsPosition;

// Adds the page's items to the scroll view from the edit form, with the left x, the row step and
// the line step in pixels; `enabled` 0 shows every item disabled. *y is the top on entry and
// comes back as the larger of the bottom of the items and the bottom of the picture or result.
// With the eigenvalue tool chosen for the effective cross-section method the page shows the
// tool's switches once and sets the source of the factors back to the code's rules.
void Build_Buckling_Page(DetailsPosition* form, int view, int x, int* y, int row_step, int line_step,
                         int width, int enabled);
