// Inside the sketches of the connection pages: the common frame, scaling and small shapes.
#pragma once

struct SketchFrame {
  int x1, y1, x2, y2;
  double s;  // pixels per mm
  // The scaled length rounded to pixels.
  int Px(double mm) const;
};

// The two red lines of an input error at the area's top left; the sketch height becomes 60.
void _Show_Sketch_Input_Error(int x1, int y1);
// Fits the extent W x H (mm) with the margin into the area: false (height 0, nothing drawn) when
// W or H is below 1 mm. Else the frame is narrowed to the drawing, centred across the area when
// `centre` is set and the height governs, painted in the environment's frame colour, and the
// sketch height becomes its height.
bool _Open_Sketch_Frame(SketchFrame* frame, int x1, int y1, int x2, int y2, double W, double H,
                        int margin, bool centre);
// A rectangle filled in the colour with the edges whose flags are set (top, right, bottom, left;
// all without flags) drawn in black.
void _Sketch_Box(int x1, int y1, int x2, int y2, int colour, const bool* edges = nullptr);
// A polygon filled in the colour with the edges whose flags are set (edge i from point i to the
// next; all without flags) drawn in black with the line width.
void _Sketch_Polygon(int n, const int* xs, const int* ys, int colour, const bool* edges = nullptr,
                     int line_width = 1);
// A line in line style 3.
void _Sketch_Dashed(int x1, int y1, int x2, int y2);
