// Effective lengths and local bottom-flange stresses under the wheels of a crane runway.
#pragma once

#include <cstdio>

struct ProfileRecord;
struct CraneRunway;

// The effective loaded length l_eff under a wheel on the top flange, printed with its
// derivation from level 1 on.
double Calc_Rail_Effective_Length(const ProfileRecord* girder, const CraneRunway* runway,
                                  std::FILE* print_list, int level);
// The effective length for bottom-flange bending under a wheel by wheel position 0 to 3; -1
// when it cannot be determined.
double Calc_Wheel_Effective_Length(const ProfileRecord* girder, int wheel_position, double n_y,
                                   double a_R, double x_e, std::FILE* print_list, int level);
// The local bottom-flange stresses σ_ux,Ed and σ_uy,Ed at the points 0 to 2 under the wheels
// of an underslung crane. Gives 0, or non-zero when they cannot be determined.
int Calc_Bottom_Flange_Stresses(const ProfileRecord* girder, double a_R, double n_y,
                                int wheel_position, double x_e, double wheel_load, int switch_flag,
                                double sigma_ux[3], double sigma_uy[3], std::FILE* print_list,
                                int level);
