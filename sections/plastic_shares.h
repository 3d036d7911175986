// The plastic stress distribution that EN 1993-1-1 Table 5.2 takes for the classes 1 and 2: the
// section fully yielded under the same forces as the elastic distribution, compressed (+f_y) on
// one side of a neutral axis parallel to the elastic one and in tension (−f_y) on the other, the
// axis placed so that the compressed area less the area in tension is N/f_y. For bending about
// one axis of symmetry that is the plastic distribution itself; under two moments it keeps the
// direction of the elastic neutral axis.
//
// The distribution is given as a shift of the elastic stress: a point whose elastic stress σ
// (compression positive) has σ + shift > 0 is compressed. Lengths in mm, stresses in N/mm².
#pragma once

#include "sections/profile_record.h"

// A rectangle of a section, y across and z downwards.
struct SectionRectangle {
  double y0, y1, z0, z1;
};

// The elastic stress σ(y, z) = s0 + s_y·y + s_z·z, compression positive.
struct LinearStress {
  double s0 = 0.0, s_y = 0.0, s_z = 0.0;
  double At(double y, double z) const { return s0 + s_y * y + s_z * z; }
};

// The shift of the plastic distribution over the rectangles; N_over_f_y: the axial force over the
// yield strength (mm², compression positive). An axial force beyond the whole area in compression
// (or tension) gives a shift that compresses (stretches) every rectangle; without a stress
// gradient, or without rectangles, the shift is 0 (the plastic distribution is the elastic one).
double Plastic_Shift(const SectionRectangle* rectangles, int count, const LinearStress& sigma,
                     double N_over_f_y);

// The compressed share of a part in the plastic distribution, counted from its more compressed
// edge: σ_1 and σ_2 are the elastic stresses at its two edges (σ_1 the larger), the shift that of
// Plastic_Shift. 1 when the whole part is compressed, 0 when none of it is.
double Plastic_Share(double sigma_1, double sigma_2, double shift);

// The plates of a profile as rectangles, z from the top edge and y across from the axis of its
// web (for an angle from its centroid, as Calc_Stress_Ratio_Psi places the legs; a channel's
// flanges are placed about the web's axis, as that routine takes them), with the fillets of a
// rolled profile at the web's roots as small rectangles of their area. Writes at most `capacity` of them
// and gives their count; 0 for the types without plates of their own (round bar, tube, Z,
// trapezoid, descriptor).
int Profile_Rectangles(const ProfileRecord& profile, SectionRectangle* out, int capacity);
inline constexpr int kProfileRectanglesMax = 12;
