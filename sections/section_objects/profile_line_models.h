// Thin-walled centre-line models of the profiles of the profile manager's database, by family
// letter, and two companions on the same records: the four-arc ellipse of the elliptical tubes
// and the shear areas by series code.
//
// Symbols (record values, cm): h = 0, b = 1 (for Z the overall width), t_w = 2, t_f = 3, the
// radii r1 = 26, r2 = 27, r3 = 28 (0 when not positive), the flange slope p = 37 and the web
// taper q = 38 in percent, the series code s. Every model lies in y >= 0, z >= 0 with one side on
// y = 0 or z = 0.
#pragma once

#include "sectionlib/profile_tables/profile_database.h"
#include "sections/section_objects/section_object.h"

// A new object for the families D, E, F, K, L, R, T, U and Z; null for no record, another family
// or no memory. Not evaluated: extents zero and no outlines.
SectionObject* Profile_Line_Model(const ProfileDataRecord* record);

// The tubes on their centre lines, for an outer height h (the diameter), width b and wall t: the
// round tube as two half circles from (h - t/2; h/2) to (t/2; h/2) and back, the elliptical
// tube as four arcs through the joints of Ellipse_Arc_Joint((h - t)/2, (b - t)/2). Not evaluated.
SectionObject* Round_Tube_Line_Model(double h, double t);
SectionObject* Elliptical_Tube_Line_Model(double h, double b, double t);

// The centre-line ellipse of semi-axes a (along z) and b (along y) as four circular arcs meeting
// at (±c, ±o): gives c, o and the rises b − c and a − o.
struct EllipseJoint {
  double c, o;
  double rise_b;  // of the arcs through the ends of the b axis
  double rise_a;  // of the arcs through the ends of the a axis
};
EllipseJoint Ellipse_Arc_Joint(double a, double b);

// The web area and the shear areas in y and z of the record by its series code: 1 with the
// three, 0 with three zeros for no record or an unknown series (series 30, 56 and 57: 1 and
// three zeros).
int Profile_Shear_Areas(const ProfileDataRecord* record, double* web, double* shear_y,
                        double* shear_z);
