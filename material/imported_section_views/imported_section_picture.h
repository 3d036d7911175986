// The small screen picture of an imported section: the "PICTURE" block that the sibling program
// scaled to a unit square about its centre, drawn into a rectangle of the screen.
#pragma once

#include "sections/imported_sections/imported_sections.h"

// Clears the rectangle in the background colour (255, 251, 240), then draws the picture of the
// entry when the kind filter (a kind, or 3 for any) admits it: thin-walled plates filled in
// (128, 192, 192) and outlined in (64, 96, 128), thick-walled the outline polygon in
// (200, 200, 170) with its holes in the background colour, edges black. The picture square is
// the smaller inner side (margin on every side) around the inner centre. The viewport is set to
// the rectangle while drawing and given back.
void Draw_Imported_Section_Picture(const ImportedSection* entry, int x1, int y1, int x2, int y2,
                                   int margin, int kind_filter);
