// The look of the sheets: boxes, frames and fields drawn with the pixel calls. Inner helper of
// the screen units.
#pragma once

#include <string>

namespace look {

void Raised_Box(int x1, int y1, int x2, int y2);   // filled in the sheet colour
void Sunken_Box(int x1, int y1, int x2, int y2);
void Sunken_Frame(int x1, int y1, int x2, int y2); // frame only
void Thin_Frame(int x1, int y1, int x2, int y2);
void Field_Box(int x1, int y1, int x2, int y2, bool enabled);
// A framed sheet: border, title band (33 pixels) with the code page 850 title, sheet colour.
void Sheet_Frame(int x1, int y1, int x2, int y2, const std::string& title);

}  // namespace look
