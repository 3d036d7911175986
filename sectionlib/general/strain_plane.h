// Strain planes of the general section model and the transforms between frames.
//
// A strain plane gives the strain at every point (y, z) of the section's current frame:
//     eps = eps0 + k (y cos(angle) + z sin(angle)).
// Strains are in mm/m, lengths in the units of the section's nodes (cm), so k is mm/m per cm.
// Force vectors are four doubles N, My, Mz, R4 with N = ∫σ dA, My = ∫σ z dA, Mz = −∫σ y dA about
// the origin of the frame in which y and z are measured; the transfers rely on these signs.
//
// Every operation writes only its output record; input and output of a transfer may be the
// same record. Unless said otherwise, 1 means success and 0 a missing required pointer.
#pragma once

struct GeneralSection;

struct StrainPlane {
  double angle;   // direction of the strain gradient (rad), from the frame's y axis towards z
  double eps0;    // strain at the frame's origin
  double k;       // strain gradient along the direction
  double lambda;  // multiplier of the groups' initial strains (0 when not used)
};

// eps = eps0 + ky y + kz z; `fourth` is carried along unchanged.
struct LinearStrain {
  double eps0;
  double ky;
  double kz;
  double fourth;
};

// A frame of the section: origin (y0, z0) and the angle of its axes (rad).
struct SectionFrame {
  double y0;
  double z0;
  double angle;
};

// Strain of the plane at (y, z); the section is not used and may be null. Always 1.
int Strain_At_Point(const GeneralSection* section, const StrainPlane* plane, double y, double z,
                    double* out_strain);

// The zero-strain line: out[0] its direction (angle + π/2, or angle + 5π/2 when angle < −π/2),
// out[1], out[2] the foot of the perpendicular from the origin (d cos(angle), d sin(angle)) with
// d = −eps0/k, or ±1e10 when |eps0| > 1e10 |k| (+1e10 when eps0·k <= 0). The all-zero plane
// (eps0 = 0 and k = 0) has zero strain everywhere; it gives d = 0, the line through the origin.
// 0 when any of the three pointers is null.
int Strain_Plane_Neutral_Axis(const GeneralSection* section, const StrainPlane* plane,
                              double out[3]);

// (eps0, k cos(angle), k sin(angle), lambda).
int Strain_Plane_To_Linear(const StrainPlane* plane, LinearStrain* out);
// The plane of a linear form: angle in [0, 2π), k >= 0; angle 0 and k 0 for ky = kz = 0.
int Strain_Plane_From_Linear(const LinearStrain* linear, StrainPlane* out);
// The plane of the linear form (−s a[0], −s a[1], −s a[2]) with the fourth value 0.
int Strain_Plane_From_Scaled_Linear(const double a[3], double s, StrainPlane* out);

// Sum of two strain fields; a null plane counts as zero. The angle is that of atan2, in
// (−π, π]. 0 only when out is null.
int Add_Strain_Planes(const StrainPlane* a, const StrainPlane* b, StrainPlane* out);
// Element-wise sum of two force vectors of four values; a null operand counts as zero.
int Add_Force_Vectors(const double* a, const double* b, double* out);

// The same strain field expressed for the origin (y0, z0) and axes turned by a. With `invert`
// not 0 the triple is first replaced by its inverse frame (−(y0 cos a + z0 sin a),
// y0 sin a − z0 cos a, −a), so that one triple serves both directions.
int Transfer_Strain_Plane(const StrainPlane* in, double y0, double z0, double a, StrainPlane* out,
                          int invert);
int Transfer_Strain_Plane_To_Frame(const StrainPlane* in, const SectionFrame* frame,
                                   StrainPlane* out, int invert);

// The resultants about the point (y0, z0) in axes turned by a, and the inverse transfer.
int Transfer_Forces(const double* in, double y0, double z0, double a, double* out, int invert);
int Transfer_Forces_To_Frame(const double* in, const SectionFrame* frame, double* out,
                             int invert);
int Transfer_Forces_Back(const double* in, double y0, double z0, double a, double* out,
                         int invert);
int Transfer_Forces_Back_From_Frame(const double* in, const SectionFrame* frame, double* out,
                                    int invert);
