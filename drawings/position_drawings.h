// Drawings of a position in the print list: the system sketch and the buckling panel.
#pragma once

#include <cstdio>

struct DetailsPosition;
struct SketchData;

// The system sketch of the record as one graphic block in the print list: the girder with its
// stiffeners, rib, rail or load bearer, loads, dimensions, centroid axes, an optional stress
// diagram (stresses at the top and bottom of the web, N/mm²; both 0.001 or less: none) and the
// notch points. The centroid lies dy right of the section's axis and dz below its top edge. A
// fixed scale above 0.001 is the N of 1:N; otherwise the scale fits the room (page cm). With the
// drawing-file flag the same primitives go into the position's drawing file (written through a
// temporary file that replaces it only when complete; a file that cannot be created is left
// out silently), and the web stiffeners' chain is numbered. The N of the scale used goes into
// the record's scale number (0 when a free scale has no extent to fit). A null print list draws
// nothing and changes nothing.
void Draw_Position_Sketch(SketchData* sketch, double centroid_dy, double centroid_dz,
                          std::FILE* print_list, double fixed_scale, double room_width,
                          double room_height, int drawing_file, double stress_top,
                          double stress_bottom);
// The buckling panel ("Beulfeld", "Beulfeld (Steg)") with its two dimensions as a graphic block:
// a panel longer than the girder is high at a scale of its own, a shorter one at the scale
// number of the system sketch. Nothing without a print list, below a scale number of 0.001, or
// for a girder other than a flat bar or an I-like section.
void Draw_Buckling_Panel(const DetailsPosition* position, std::FILE* print_list,
                         double sketch_scale);

// Which groups of items the sketch on an input page shows; the caller fills it on its stack.
struct ScreenSketchOptions {
  DetailsPosition* position;
  int show_rib;            // the transverse stiffener
  int show_spacing_marks;  // the "dst0"/"dst" marks of the stiffener spacing
  int show_dimensions;     // the "es", "ey" and "ny" marks
  int show_notch_points;
  int show_loads;
  int show_rail;           // the rail or load bearer
  int show_point_axes;     // the "yf"/"zf" arrows at the reference point
};

// The position's sketch in the pixel rectangle (left, top, right, bottom) of an input page: the
// same parts as the print-list sketch at the same places, in screen colours. The pixel scale is
// a multiple of 0.001 px/mm that fits the girder (with what stands on it) into the rectangle; a
// girder without an extent is drawn at the scale of the previous call.
void Draw_Position_On_Screen(int x1, int y1, int x2, int y2, const ScreenSketchOptions* options);
// The pixel scale of the last sketch on a page (0 before the first).
double _Screen_Sketch_Scale();
