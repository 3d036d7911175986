// Where a stiffener profile meets the plate it stiffens: the width and thickness of its foot, the
// geometry of trapezoidal and channel stiffeners, and the switch that decides whether the foot
// width counts the foot plate's own thickness.
#pragma once

#include "sections/profile_record.h"

// 1 for the channel, the U-profile and the trapezoid (profiles that stand on a plate with two feet
// and close a cell with it), else 0.
int Is_Open_Side_Profile(const ProfileRecord* profile);

// The trapezoid on a plate of thickness x: web angle α (radians; 0 but for the trapezoid and the
// box girder), horizontal web thickness t_h = t_w / cos α, top offset (h + x/2 − t_fo/2)·tan α and
// foot half-width (b_fu + x·tan α − t_h)/2. Every output is optional and first set to 0.
void Trapezoid_Stiffener_Geometry(const ProfileRecord* profile, double x, double* alpha,
                                  double* t_h, double* top_offset, double* foot_half_width);
// The same four values for any stiffener: the trapezoid's above; for channel and U only the foot
// half-width (h − t_fo)/2; 0 for every other type.
void Stiffener_Foot_Geometry(const ProfileRecord* profile, double x, double* alpha, double* t_h,
                             double* top_offset, double* foot_half_width);

// Thickness of the part that meets the plate: the flange thickness for channel and U sections,
// t_w / cos α for a trapezoid, else the web thickness; 0 without a profile.
double Stiffener_Foot_Thickness(const ProfileRecord* stiffener);
// Width over which the stiffener meets a plate of thickness x: channel and U h − t_fo, plus t_fo
// while the switch is on; trapezoid b_fu − t_w / cos α + x·tan α (switch ignored); other types
// 0, or t_w while the switch is on; 0 without a profile.
double Stiffener_Foot_Width(const ProfileRecord* stiffener, double x);
// The switch (on at start).
void Set_Stiffener_Foot_Mode(int on);
int Get_Stiffener_Foot_Mode();
