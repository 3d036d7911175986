// The page that tells how many of the four program hints the user has switched off (a switch of
// 0; any other value counts as shown) and offers one button that switches all of them on again:
// a click stores 1 in the panel's cell, and the next build of the page switches all four on.
#pragma once

// Builds the page into the view, centred in width pixels; gives the width of the last text line.
int Reactivate_Program_Hints(int view, int switches[4], int width);
