// Section objects of welded or plain parametric shapes from their dimensions: plain plates on
// their centre lines, without radii, end angles or taper, in the conventions of the profile line
// models (y across, z down from the top edge at z = 0, the section in y >= 0 and z >= 0).
//
// Each builder gives a new object that the caller owns, evaluates (Evaluate_Section_Object) and
// releases (Free_Section_Object); its extents are 0 and it has no outlines until evaluated.
// Every line has the same thickness at both ends; a node's use count is the number of line ends
// at it. A thickness or an overall size (h, b) that is not positive gives none, as does missing
// memory; flanges narrower than the web are kept as given. The distances e, f, g and k may be 0.
#pragma once

#include "sections/section_objects/section_object.h"

// I section with unequal flanges, the web on the centre of the wider flange.
SectionObject* Build_I_Section(double h, double b_top, double b_bottom, double t_top,
                               double t_bottom, double t_w);
// Box with equal flanges of width b and the webs at the distance e from the flange edges (on the
// flange edges when e is at most t_w/2).
SectionObject* Build_Box_Girder_Section(double h, double b, double t_f, double t_w, double e);
// Box of a top plate, webs at the distance f from its edges and a horizontal plate at g above
// the web ends (closing the box when g is at most t_plate/2).
SectionObject* Build_Box_With_Inner_Plate(double h, double b, double t_top, double t_plate,
                                          double t_w, double f, double g);
// Trough: a top plate, webs at the distance f, bottom flanges reaching g outward and k inward.
SectionObject* Build_Trough_Section(double h, double b, double t_top, double t_bottom,
                                    double t_w, double f, double g, double k);
SectionObject* Build_Closed_Box_Section(double h, double b, double t_f, double t_w);
// Channel with its web on the right.
SectionObject* Build_Channel_Section(double h, double b, double t_f, double t_w);
// T section, flange on top.
SectionObject* Build_T_Section(double h, double b, double t_f, double t_w);
// Angle, vertical leg (t_w) on the right, horizontal leg (t_f) at the bottom.
SectionObject* Build_Angle_Section(double h, double b, double t_f, double t_w);
SectionObject* Build_Z_Section(double h, double b, double t_f, double t_w);
// Round tube when h equals b exactly, else the four-arc elliptical tube.
SectionObject* Build_Oval_Tube_Section(double h, double b, double t);
// Standing flat of height h and thickness t.
SectionObject* Build_Flat_Section(double h, double t);
