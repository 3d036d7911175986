// One steel member section: parametric (type and plate dimensions), a library profile by name, or
// taken from a section descriptor. Besides the dimensions it carries its section values and its
// material. Lengths in mm.
#pragma once

#include <cstdint>
#include <cstdio>

#include "sections/material_record.h"
#include "sections/plate_record.h"

inline constexpr int kProfileRecordVersion = 11;
inline constexpr int kProfileNameSize = 40;  // kept blank-padded to 39 characters

// Sources.
inline constexpr int kProfileParametric = 0;
inline constexpr int kProfileLibrary = 1;
inline constexpr int kProfileDescriptor = 2;

// Profile types.
enum ProfileType {
  kProfileDefault = 0,
  kFlatBar = 1,
  kRoundBar = 2,
  kAngle = 3,
  kIProfile = 4,
  kHProfile = 5,
  kCProfile = 6,
  kDILProfile = 7,
  kRectangularHollow = 8,
  kTube = 9,
  kSProfile = 10,
  kTProfile = 11,
  kUProfile = 12,
  kWProfile = 13,
  kZProfile = 14,
  kHalfIProfile = 15,
  kBoxGirder = 16,
  kTrapezoid = 17,
  kProfileTypeCount = 18
};

// Section values, lengths in mm (never stored).
struct ProfileSectionValues {
  double d_w;           // clear web depth without root radii or welds
  double c_fo, c_fu;    // flange outstands without radii or welds, top and bottom
  double A_vy, A_vz;    // shear areas, mm²
  double A;             // mm²
  double U;             // perimeter
  double y_s, z_s;      // centroid from the left and from the top edge
  double y_M, z_M;      // shear centre from the centroid
  double I_y, I_z, I_yz;  // mm⁴
  double I_T;           // mm⁴
  double I_w;           // mm⁶
  double alpha;         // principal axis angle, degrees
  double W_pl_y, W_pl_z;  // plastic moduli, mm³
  double W_ep_y, W_ep_z;  // elastic-plastic moduli, mm³
};

struct ProfileRecord {
  std::int32_t source;
  std::int32_t type;
  double h;     // height (round bar, tube: diameter; angle: leg l_1)
  double t_w;   // web thickness (flat bar, tube: t; angle: t_1)
  double b_fo;  // top flange width (angle: leg l_2; channels: flange length; hollow: width)
  double t_fo;  // top flange thickness (angle: t_2)
  double b_fu;  // bottom flange width (trapezoid: foot width)
  double t_fu;  // bottom flange thickness
  double b_uo;  // top overhang beyond the webs (box girder)
  double b_uu;  // bottom overhang (box girder)
  std::int32_t rolled;  // 1 rolled (radii apply), 0 welded (welds apply)
  double r;          // root radius, top
  double r_bottom;   // root radius, bottom
  double r_2;        // toe radius, top flange tips
  double r_2_bottom; // toe radius, bottom flange tips
  double a_o;        // throat of the top fillet welds
  double a_u;        // throat of the bottom fillet welds
  std::int32_t full_penetration_top;
  std::int32_t full_penetration_bottom;
  std::int32_t hot_finished;  // hollow sections: 1 hot finished, 0 cold formed
  ProfileSectionValues values;
  std::int32_t symmetric;        // set by Check_Profile
  std::int32_t profile_manager;  // the newer profile manager was there when initialised or read
  MaterialRecord material;
  char name[kProfileNameSize];
};

// The type's name, blank-padded to 12 characters; "" outside 0..17.
const char* Profile_Type_Name(int type);
// 1 when the type belongs to the group (4: I-like types, 9: hollow sections, 11: tees, 12:
// channels, every other type its own group).
int Is_Profile_Group(int group, int type);

void Init_Profile(ProfileRecord* profile);
void Default_Profile_HE280A(ProfileRecord* profile);
void Default_Flat_Bar_Profile(ProfileRecord* profile);
void Default_Half_IPE200_Profile(ProfileRecord* profile);
void Default_Tube_Profile(ProfileRecord* profile);
// A flat bar of the plate's width and thickness with the plate's material.
void Profile_From_Plate(const PlateRecord* plate, ProfileRecord* profile);
void Copy_Profile(const ProfileRecord* source, ProfileRecord* target);
int Same_Profile(const ProfileRecord* a, const ProfileRecord* b);

double Profile_Max_Thickness(const ProfileRecord* profile);
double Profile_Min_Thickness(const ProfileRecord* profile);
// Corner sizes: top root, bottom root, top flange tips, bottom flange tips; any may be null.
void Profile_Corner_Sizes(const ProfileRecord* profile, double* top_root, double* bottom_root,
                          double* top_tips, double* bottom_tips);
// Inclination of the webs of a trapezoid or box girder, radians.
double Web_Inclination_Angle(const ProfileRecord* profile);
double Trapezoid_Area(double h, double b1, double b2);
// A symmetric trapezoid of height a with parallel sides b and c (c >= b): area, second moment
// about its centroidal axis, centroid distance from side b, second moment about the symmetry
// axis.
void Trapezoid_Section_Values(double* A, double* I, double* e, double a, double b, double c,
                              double* I_z);
// I_T of a rectangle a × b; W_t through the pointer when one is given.
double Rectangle_Torsion_Constant(double a, double b, double* W_t);
void Make_Profile_Symmetric(ProfileRecord* profile);
// A − n·d·t; leg flag 1 selects the second leg of an angle, 0 the first.
double Profile_Net_Area(const ProfileRecord* profile, int leg_flag, double n, double d, double t);

int Write_Profile(std::FILE* stream, const ProfileRecord* profile);
// Reads versions 0 to 11 into a freshly initialised record.
int Read_Profile(std::FILE* stream, ProfileRecord* profile);
