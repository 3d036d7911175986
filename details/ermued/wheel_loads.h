// The local effects of a crane wheel after EN 1993-6: the effective loaded length of the web
// under a wheel on the rail, the effective length of the bottom flange under a wheel of an
// underslung crane, the bending stress of the web from the torsion of the loaded top flange and
// the local bending stresses of the bottom flange at its points 0 (web root), 1 (under the load)
// and 2 (flange tip). Forces in N, lengths in mm, stresses in N/mm².
//
// Each routine computes and, given a print list, prints its derivation by the detail level: 0 or
// below nothing, 1 a short form, 2 and above with headings and inputs.
#pragma once

#include <cstdio>

struct ProfileRecord;
struct CraneRunway;

// Wheel positions on a bottom flange.
// Whether a wheel load F_z,Ed (N) is there: above 0.001 N. The one test of the checks of fatigue
// and load introduction, the web bending stress and the bottom-flange stresses.
inline bool Wheel_Load_Present(double F_z_Ed) { return F_z_Ed > 0.001; }
// The local shear stress that goes with the local vertical stress under a wheel:
// τ_o = 0.2·|σ_oz|.
inline constexpr double kLocalShearFactor = 0.2;

inline constexpr int kWheelAtUnsupportedEnd = 0;
inline constexpr int kWheelAwayFromEnds = 1;
inline constexpr int kWheelAtBuffer = 2;
inline constexpr int kWheelAtSupportedEnd = 3;

// The effective loaded length l_eff under a wheel on the rail of the top flange: rail and flange
// together for a shear-fixed rail, their sum of second moments for a floating one (k = 4.25 on
// an elastic pad with clamps, else 3.25).
double Calc_Rail_Effective_Length(const ProfileRecord* girder, const CraneRunway* runway,
                                  std::FILE* print_list, int level);
// The effective length of the bottom flange under a wheel by wheel position (0 .. 3, above); n is
// the distance of the wheel load from the flange edge, x_w the distance of the wheel axles, x_e
// the distance of the wheel from the girder end. -1 when the position or the distances allow no
// formula. At a buffer the limit for wide axle distances stays at its value for x_w = x_e +
// 2·√2·(m + n), 2·√2·(m + n) + x_e, where the formula for wide distances would grow without bound.
double Calc_Wheel_Effective_Length(const ProfileRecord* girder, int wheel_position, double n,
                                   double x_w, double x_e, std::FILE* print_list, int level);
// σ_T,Ed in the web from the torsion of the top flange under the eccentricity e_y of the wheel
// load, with a the spacing of the transverse stiffeners, into *sigma_T (its sign that of e_y); the
// rail's torsion constant counts for a shear-fixed rail. *sigma_T is 0 when there is no torsion to
// consider (load or eccentricity within the web). 0, or 1 when it cannot be determined (no
// stiffener spacing, a web or top flange without thickness; *sigma_T 0), with a red line in the
// print list. At level 1 the line is left open for the caller.
int Calc_Web_Bending_Stress(const ProfileRecord* girder, double e_y, double a, double F_z_Ed,
                            const CraneRunway* runway, std::FILE* print_list, int level,
                            double* sigma_T);
// σ_ux,Ed and σ_uy,Ed at the points 0, 1, 2 of the bottom flange under a wheel at the distance n
// from the flange edge; a_R is the distance of the wheels (below 1.5·b_fu, 0 included, the
// stresses of two wheels add up: doubled). With the unreinforced-end switch (wheel at an
// unsupported flange end that is not reinforced) the transverse stresses take the end
// coefficient. All six are 0 without load or for a flange without width or thickness.
void Calc_Bottom_Flange_Stresses(const ProfileRecord* girder, double n, double a_R, double F_z_Ed,
                                 int unreinforced_end, double sigma_ux[3], double sigma_uy[3],
                                 std::FILE* print_list, int level);
// The two lines of σ_ux,Ed(0..2) and σ_uy,Ed(0..2); nothing without a print list.
void Print_Bottom_Flange_Stresses(std::FILE* print_list, const double sigma_ux[3],
                                  const double sigma_uy[3]);
