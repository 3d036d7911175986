// Drawings of a position in the print list: the system sketch and the buckling panel.
#pragma once

#include <cstdio>

struct DetailsPosition;
struct SketchData;

// The buckling panel with its two dimensions as a graphic block.
void Draw_Buckling_Panel(const DetailsPosition* position, std::FILE* print_list, double scale);
// The system sketch of the position as one graphic block in the print list and, given a name,
// the same primitives in the drawing file; gives the scale used (1:scale), 0 when nothing was
// drawn.
double Draw_Position_Sketch(const DetailsPosition* position, double scale, std::FILE* print_list,
                            const char* drawing_file);

// The girder section of the sketch data with its stiffener rows and ineffective zones as one
// graphic block of the print list (no drawing file): the centroid lies `lateral_shift` to the right
// of the section's axis and z_s below its top edge; with a scale of 0.001 or less the scale is
// chosen to fit width × height (cm) and left in the record's scale number; σ_top and σ_bottom
// (N/mm²) give the stress diagram of the web (both 0.001 or less: none). The file flag is 0 for
// this form.
void Draw_Position_Sketch(SketchData* sketch, double lateral_shift, double z_s,
                          std::FILE* print_list, double scale, double width, double height,
                          int drawing_file, double sigma_top, double sigma_bottom);
