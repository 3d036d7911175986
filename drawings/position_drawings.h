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
