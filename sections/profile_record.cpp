/*
 * Creates, copies, compares, measures, saves and loads profile records, and holds the table that
 * gives a type code its name and group. The constructors clear the record, set source, type and
 * dimensions, then finish with Check_Profile, which brings the section values in line with the
 * dimensions. The geometry helpers work on the stored dimensions and choose a formula by type code
 * or by the group from the table. Write_Profile and Read_Profile share one field order, and the
 * reader uses the version number at the start to decide which later fields to expect. Two run-wide
 * flags keep the loading messages from repeating.
 */
#include "sections/profile_record.h"

#include <cmath>
#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/bounded_int.h"
#include "base/envlib/program_state.h"
#include "base/envlib/stored_record.h"
#include "base/envlib/text_helpers.h"
#include "base/toollib/numeric_tools.h"
#include "platform/zuzivazevu/message_box.h"
#include "sections/profile_check.h"
#include "sections/profile_library.h"
#include "sections/record_text_fields.h"

namespace {

constexpr double kRoot2 = 1.4142135623730951;

// One row per type code. Types that share a group number are handled alike wherever the group is
// asked for, as with the I-shaped types in group 4.
struct TypeEntry {
  const char* name;  // padded to 12 characters
  int group;
};
// The position in the table is the type code, so a row inserted in the middle renumbers the later
// types, also for records already saved.
const TypeEntry kTypes[kProfileTypeCount] = {
    {"Default     ", 0},  {"Flachstahl  ", 1}, {"Rundstahl   ", 2}, {"L-Profil    ", 3},
    {"I-Profil    ", 4},  {"H-Profil    ", 4}, {"C-Profil    ", 12}, {"DIL-Profil  ", 4},
    {"Rechteck    ", 9},  {"Rohr        ", 9}, {"S-Profil    ", 4},  {"T-Profil    ", 11},
    {"U-Profil    ", 12}, {"W-Profil    ", 4}, {"Z-Profil    ", 14},
    {"½I-Profil   "_cp, 11}, {"Hohlkasten  ", 16}, {"Trapez      ", 17},
};

// Each profile-manager message appears once per run.
bool manager_missing_shown = false;
// Both flags are set only when a message is really shown, so a load in refresh mode does not use
// up the message.
bool manager_present_shown = false;

// Absolute tolerance of 0.01: 100.0 and 100.005 count as equal, 100.0 and 100.02 do not.
bool Near(double a, double b) { return std::fabs(a - b) <= 0.01; }

void Pad_Name(ProfileRecord* p) { Pad_With_Blanks(p->name, kProfileNameSize); }

// The lookup has to be initialised and then searched by name before the record can be filled from
// it.
void Set_Preset_Name(ProfileRecord* p, const char* name) {
  ProfileLookup lookup;
  Init_Profile_Lookup(&lookup);
  Find_Library_Profile(&lookup, name);
  Profile_From_Library(&lookup, p);
  // Padded as the library gives it and as every reader of a profile pads it.
  Pad_Name(p);
}

// Source and type are set after Init_Profile, which would clear them, and Check_Profile comes last
// so that it works on the final dimensions and material.
void Library_Preset(ProfileRecord* p, int type, const char* name) {
  if (!p) return;
  Init_Profile(p);
  p->source = kProfileLibrary;
  p->type = type;
  Set_Preset_Name(p, name);
  Init_Material(&p->material);
  Check_Profile(p, nullptr, 0, "");
}

bool Is_I_Type(int type) { return Is_Profile_Group(4, type) != 0; }

double Max3(double a, double b, double c) { return std::fmax(a, std::fmax(b, c)); }
double Min3(double a, double b, double c) { return std::fmin(a, std::fmin(b, c)); }

// Largest (largest = true) or smallest plate thickness.
double Extreme_Thickness(const ProfileRecord* p, bool largest) {
  if (!p || p->source == kProfileDescriptor) return 0.0;
  auto pick2 = [largest](double a, double b) { return largest ? std::fmax(a, b) : std::fmin(a, b); };
  switch (p->type) {
    case kProfileDefault:
      return 0.0;
    case kFlatBar:
      // The flat bar has a single thickness, the smaller side, whether the largest or the smallest
      // is asked for: 100 x 10 gives 10 both times.
      return std::fmin(p->h, p->t_w);
    case kRoundBar:
      return p->h;
    case kTube:
      return p->t_w;
    case kAngle:
    case kCProfile:
    case kUProfile:
    case kRectangularHollow:
    case kTProfile:
    case kHalfIProfile:
    case kZProfile:
    case kTrapezoid:
      return pick2(p->t_w, p->t_fo);
    default:
      // The I-shaped types are recognised by their group, so a new type in group 4 is covered here
      // without its own case.
      if (Is_I_Type(p->type) || p->type == kBoxGirder)
        return largest ? Max3(p->t_fo, p->t_fu, p->t_w) : Min3(p->t_fo, p->t_fu, p->t_w);
      return 0.0;
  }
}

// Returns nonzero on success. With a count of 1 only a is filled and b may stay null; otherwise
// both pointers must be valid.
int Read_Ints(std::FILE* stream, int count, std::int32_t* a, std::int32_t* b = nullptr) {
  if (count == 1) return Read_Int_Field(stream, a);
  return Read_Fields(stream, a, b);
}

}  // namespace

const char* Profile_Type_Name(int type) {
  return type >= 0 && type < kProfileTypeCount ? kTypes[type].name : "";
}

// The group comes first and the type second. A type code outside the table belongs to no group.
int Is_Profile_Group(int group, int type) {
  return type >= 0 && type < kProfileTypeCount && kTypes[type].group == group ? 1 : 0;
}

// Everything is zeroed first, so fields that a caller or an old record does not set read as 0. The
// material, the availability of the profile manager and the blank-padded name are filled in
// afterwards.
void Init_Profile(ProfileRecord* profile) {
  if (!profile) return;
  std::memset(profile, 0, sizeof *profile);
  Default_Material(&profile->material);
  profile->profile_manager = Init_Profile_Lookup(nullptr);
  Pad_Name(profile);
}

void Default_Profile_HE280A(ProfileRecord* profile) { Library_Preset(profile, kHProfile, "HE280A"); }

// The record gets the T-profile type, not the separate half I-profile type, so code that switches
// on the type takes the T branch.
void Default_Half_IPE200_Profile(ProfileRecord* profile) {
  Library_Preset(profile, kTProfile, "½ IPE200"_cp);
}

void Default_Tube_Profile(ProfileRecord* profile) {
  Library_Preset(profile, kTube, "R 88.9 x 5.0(w)");
}

// Needs no library: a parametric bar with h = 100 and t_w = 10 and a blank name.
void Default_Flat_Bar_Profile(ProfileRecord* profile) {
  if (!profile) return;
  Init_Profile(profile);
  profile->source = kProfileParametric;
  profile->type = kFlatBar;
  profile->h = 100.0;
  profile->t_w = 10.0;
  Init_Material(&profile->material);
  Check_Profile(profile, nullptr, 0, "");
}

// The plate width becomes h and the plate thickness t_w, which is how a flat bar keeps its two
// sides.
void Profile_From_Plate(const PlateRecord* plate, ProfileRecord* profile) {
  if (!plate || !profile) return;
  Init_Profile(profile);
  profile->source = kProfileParametric;
  profile->type = kFlatBar;
  profile->h = plate->b;
  profile->t_w = plate->t;
  Copy_Material(&plate->material, &profile->material);
  Check_Profile(profile, nullptr, 0, "");
}

// The target is cleared before the source is read, so the two must be different records. A null
// source leaves an initialised, empty target.
void Copy_Profile(const ProfileRecord* source, ProfileRecord* target) {
  if (!target) return;
  Init_Profile(target);
  if (!source) return;
  const int manager = target->profile_manager;
  *target = *source;
  // The plastic moduli are not carried over; whoever needs them has to compute them again for the
  // copy.
  target->values.W_ep_y = 0.0;
  target->values.W_ep_z = 0.0;
  // Whether the profile manager is available belongs to the running program, so the value from
  // Init_Profile wins over the one in the source.
  target->profile_manager = manager;
  Copy_Material(&source->material, &target->material);
}

// Returns 0 if either pointer is null, even if both are. Dimensions count only for parametric and
// library profiles; for other sources just the source and the material decide. Computed section
// values and the manager flag are not compared.
int Same_Profile(const ProfileRecord* a, const ProfileRecord* b) {
  if (!a || !b || a->source != b->source) return 0;
  if (a->source == kProfileParametric || a->source == kProfileLibrary) {
    // Names are compared with their blank padding, so both records must have been padded the same
    // way to match.
    if (a->type != b->type || std::strncmp(a->name, b->name, kProfileNameSize) != 0) return 0;
    if (!(Near(a->h, b->h) && Near(a->t_w, b->t_w) && Near(a->b_fo, b->b_fo) &&
          Near(a->b_uo, b->b_uo) && Near(a->t_fo, b->t_fo) && Near(a->b_fu, b->b_fu) &&
          Near(a->b_uu, b->b_uu) && Near(a->t_fu, b->t_fu)))
      return 0;
    if (a->rolled != b->rolled) return 0;
    // Only the corner data that applies is compared: radii for rolled profiles, weld sizes and
    // penetration flags for welded ones. Leftover values of the other kind make no difference.
    if (a->rolled) {
      if (!(Near(a->r, b->r) && Near(a->r_bottom, b->r_bottom) && Near(a->r_2, b->r_2) &&
            Near(a->r_2_bottom, b->r_2_bottom)))
        return 0;
    } else if (!(Near(a->a_o, b->a_o) && Near(a->a_u, b->a_u) &&
                 a->full_penetration_top == b->full_penetration_top &&
                 a->full_penetration_bottom == b->full_penetration_bottom)) {
      return 0;
    }
    if (a->hot_finished != b->hot_finished) return 0;
  }
  return Same_Material(&a->material, &b->material);
}

double Profile_Max_Thickness(const ProfileRecord* profile) { return Extreme_Thickness(profile, true); }

double Profile_Min_Thickness(const ProfileRecord* profile) {
  return Extreme_Thickness(profile, false);
}

// Starts from radii or weld legs according to the rolled flag, then zeroes the corners that the
// type does not have. Output pointers may be null, and a null profile gives four zeros.
void Profile_Corner_Sizes(const ProfileRecord* profile, double* top_root, double* bottom_root,
                          double* top_tips, double* bottom_tips) {
  double c[4] = {0.0, 0.0, 0.0, 0.0};
  if (profile) {
    const ProfileRecord* p = profile;
    if (p->rolled) {
      c[0] = p->r;
      c[1] = p->r_bottom;
      c[2] = p->r_2;
      c[3] = p->r_2_bottom;
    } else {
      // The weld size is turned into the leg length along the plate: a_o = 5 gives about 7.07. A
      // full penetration weld leaves no fillet in the corner.
      c[0] = p->full_penetration_top ? 0.0 : p->a_o * kRoot2;
      c[1] = p->full_penetration_bottom ? 0.0 : p->a_u * kRoot2;
    }
    auto set = [&c](double a, double b, double d, double e) {
      c[0] = a;
      c[1] = b;
      c[2] = d;
      c[3] = e;
    };
    if (p->source == kProfileDescriptor) {
      set(0, 0, 0, 0);
    } else {
      switch (p->type) {
        case kFlatBar:
        case kRoundBar:
        case kTube:
          set(0, 0, 0, 0);
          break;
        case kAngle:
          if (p->rolled) set(p->r, 0, p->r_2, p->r_2_bottom); else set(0, 0, 0, 0);
          break;
        case kCProfile:
        case kUProfile:
          if (p->rolled) set(p->r, 0, p->r_2, 0); else set(0, 0, 0, 0);
          break;
        case kTProfile:
        case kHalfIProfile:
          set(c[0], 0, c[2], 0);
          break;
        case kRectangularHollow:
          if (!p->rolled) set(0, 0, 0, 0);
          break;
        case kBoxGirder:
        case kTrapezoid:
          if (p->rolled) set(0, 0, c[2], c[3]); else set(0, 0, 0, 0);
          break;
        default:
          if (Is_I_Type(p->type)) {
            // Corners that do not fit on the flange are dropped together with the tip radii: t_w =
            // 10 and r = 15 need 40, so a flange 35 wide gets 0 for both.
            if (p->t_w + 2.0 * c[0] > p->b_fo) c[0] = c[2] = 0.0;
            if (p->t_w + 2.0 * c[1] > p->b_fu) c[1] = c[3] = 0.0;
          }
          break;
      }
    }
  }
  if (top_root) *top_root = c[0];
  if (bottom_root) *bottom_root = c[1];
  if (top_tips) *top_tips = c[2];
  if (bottom_tips) *bottom_tips = c[3];
}

// The angle is in radians and positive when the bottom is wider than the top. For a box girder
// with b_fo = 200, b_fu = 300, h = 220 and flanges of 10, the offset is 50 over a clear height of
// 200, giving atan(0.25), about 0.245.
double Web_Inclination_Angle(const ProfileRecord* profile) {
  if (!profile) return 0.0;
  const ProfileRecord* p = profile;
  if (std::fabs(p->b_fu - p->b_fo) <= 0.001) return 0.0;
  const double offset = (p->b_fu - p->b_fo) / 2.0;
  if (p->type == kTrapezoid) return std::atan(offset / p->h);
  if (p->type == kBoxGirder) return std::atan(offset / (p->h - p->t_fo - p->t_fu));
  return 0.0;
}

// Only a b2 larger than b1 counts as a taper; otherwise the result is the rectangle h * b1.
double Trapezoid_Area(double h, double b1, double b2) {
  return b2 > b1 + 0.001 ? (b1 + b2) * h / 2.0 : h * b1;
}

// a is the height, b the shorter and c the longer parallel side. Output pointers may be null.
// Sides or a height below 0.001, or c smaller than b, give zeros throughout.
void Trapezoid_Section_Values(double* A, double* I, double* e, double a, double b, double c,
                              double* I_z) {
  double area = 0.0, inertia = 0.0, distance = 0.0, inertia_z = 0.0;
  if (!(b < 0.001 || a < 0.001 || c < b - 0.001)) {
    if (c > b + 0.001) {
      area = a * (b + c) / 2.0;
      // The distance runs from the shorter side b to the centroid: a = 30, b = 10, c = 20 gives 30
      // - 40 * 30 / 90 = 16.67, with an area of 450.
      distance = a - (c + 2.0 * b) * a / (3.0 * (b + c));
      inertia = ((b + c) * (b + c) + 2.0 * b * c) * a * a * a / (36.0 * (b + c));
      inertia_z = a * (b + c) * (b * b + c * c) / 48.0;
    } else {
      area = a * b;
      distance = a / 2.0;
      inertia = a * a * a * b / 12.0;
      inertia_z = a * b * b * b / 12.0;
    }
  }
  if (A) *A = area;
  if (I) *I = inertia;
  if (e) *e = distance;
  if (I_z) *I_z = inertia_z;
}

// Returns the torsion constant and, if W_t is given, the torsion modulus. The sides may come in
// either order. For 20 x 10 the ratio is 2, so beta is 0.229 and alpha 0.246, which gives 4580 and
// 492.
double Rectangle_Torsion_Constant(double a, double b, double* W_t) {
  if (W_t) *W_t = 0.0;
  if (a < 0.001 || b < 0.001) return 0.0;
  const double h = std::fmax(a, b);
  const double t = std::fmin(a, b);
  const double n = h / t;
  static const double kN[] = {1, 1.25, 1.5, 2, 3, 4, 6, 10};
  static const double kBeta[] = {0.14, 0.171, 0.196, 0.229, 0.263, 0.281, 0.299, 0.313};
  static const double kAlpha[] = {0.208, 0.221, 0.231, 0.246, 0.267, 0.282, 0.299, 0.313};
  // These values remain for ratios above 10.001, where the strip is treated as thin; the table
  // ends at 10.
  double beta = 0.333;
  double alpha = 0.333;
  if (n <= 10.001 && n >= 10.0) {
    beta = alpha = 0.313;
  } else if (n < 10.0) {
    for (int i = 0; i + 1 < 8; ++i) {
      // The ratio is at least 1, so the first segment whose upper end reaches it is the one that
      // contains it.
      if (n <= kN[i + 1]) {
        Interpolate_On_Segment(kN[i], kBeta[i], kN[i + 1], kBeta[i + 1], n, &beta);
        Interpolate_On_Segment(kN[i], kAlpha[i], kN[i + 1], kAlpha[i + 1], n, &alpha);
        break;
      }
    }
  }
  if (W_t) *W_t = alpha * h * t * t;
  return beta * h * t * t * t;
}

// Copies the top flange and its corners to the bottom for I-shaped and box sections, and gives
// angles and trapezoids one thickness, t_w. Library profiles stay untouched, since their
// dimensions are fixed by the name. Section values are not recomputed here.
void Make_Profile_Symmetric(ProfileRecord* profile) {
  if (!profile || profile->source != kProfileParametric) return;
  ProfileRecord* p = profile;
  if (Is_I_Type(p->type) || p->type == kBoxGirder) {
    p->b_fu = p->b_fo;
    p->t_fu = p->t_fo;
    if (p->type == kBoxGirder) {
      p->b_uu = p->b_uo;
    } else if (p->rolled) {
      p->r_bottom = p->r;
      p->r_2_bottom = p->r_2;
    } else {
      p->a_u = p->a_o;
    }
  } else if (p->type == kAngle || p->type == kTrapezoid) {
    p->t_fo = p->t_fu = p->t_w;
    if (p->type == kAngle) p->r_2_bottom = p->r_2;
  }
}

// Gross area less n holes of diameter d in thickness t: two holes of 18 in 10 take off 360. A
// nonzero leg_flag selects the b_fo leg of an angle, zero the h leg. The result is not limited at
// zero.
double Profile_Net_Area(const ProfileRecord* profile, int leg_flag, double n, double d, double t) {
  if (!profile) return 0.0;
  double area = profile->values.A;
  if (profile->type == kAngle) {
    const double leg = leg_flag ? profile->b_fo : profile->h;
    const double thickness = leg_flag ? profile->t_fo : profile->t_w;
    const double other = leg_flag ? profile->h : profile->b_fo;
    // An angle connected by its shorter leg counts only as an equal-leg angle of that leg: 100 x
    // 50 connected by the 50 leg is taken as 50 x 50. The work is done on a copy, and
    // Check_Profile must run before its area is read.
    if (leg < other - 0.1) {
      ProfileRecord equal_legs;
      Copy_Profile(profile, &equal_legs);
      equal_legs.h = equal_legs.b_fo = leg;
      equal_legs.t_w = equal_legs.t_fo = thickness;
      Check_Profile(&equal_legs, nullptr, 0, "");
      area = equal_legs.values.A;
    }
  }
  return area - n * d * t;
}

// Returns 0 on success and 1 on failure. The order of the fields is the file format: a new field
// belongs at the end, with a higher record version and a matching version test in Read_Profile.
int Write_Profile(std::FILE* stream, const ProfileRecord* profile) {
  if (!stream || !profile) return 1;
  const ProfileRecord* p = profile;
  if (std::fprintf(stream, " %d\n", kProfileRecordVersion) < 0) return 1;
  if (std::fprintf(stream, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p->source, p->type,
                   p->h, p->t_w, p->b_fo, p->t_fo, p->b_fu, p->t_fu, p->rolled, p->r, p->a_o,
                   p->a_u) < 0)
    return 1;
  char name[kProfileNameSize];
  std::memcpy(name, p->name, sizeof name);
  // Ends the local copy for the text writer; the record's own name is left alone.
  name[sizeof name - 1] = '\0';
  if (Write_Text_Token(stream, name)) return 1;
  if (Write_Material(stream, &p->material)) return 1;
  if (std::fprintf(stream, " %lf %d\n", p->r_2, p->profile_manager) < 0) return 1;
  if (std::fprintf(stream, " %lf %lf %d %d\n", p->b_uo, p->b_uu, p->full_penetration_top,
                   p->full_penetration_bottom) < 0)
    return 1;
  if (std::fprintf(stream, " %d", p->hot_finished) < 0) return 1;
  if (std::fprintf(stream, " %lf %lf\n", p->r_bottom, p->r_2_bottom) < 0) return 1;
  return 0;
}

// Returns 0 on success and 1 on failure, in which case the record may be partly filled. The
// helpers differ: the integer and field readers return nonzero on success, the text and material
// readers nonzero on failure.
int Read_Profile(std::FILE* stream, ProfileRecord* profile) {
  if (!stream || !profile) return 1;
  ProfileRecord* p = profile;
  Init_Profile(p);
  int version = 0;
  if (!Read_Int_Field(stream, &version)) return 1;
  if (!Check_Record_Version(version, kProfileRecordVersion, 0)) return 1;
  if (!Read_Fields(stream, &p->source, &p->type, &p->h, &p->t_w, &p->b_fo, &p->t_fo, &p->b_fu,
                   &p->t_fu, &p->rolled, &p->r, &p->a_o, &p->a_u))
    return 1;
  if (version >= 1) {
    if (Read_Text_Token(stream, p->name, kProfileNameSize)) return 1;
    Pad_Name(p);
  }
  if (Read_Material(stream, &p->material)) return 1;
  if (version <= 1) {
    if (p->source == kProfileLibrary) {
      // The name is passed in its own buffer because the record that holds it is the one being
      // filled.
      char name[kProfileNameSize];
      std::memcpy(name, p->name, sizeof name);
      Set_Library_Profile(p, name);
    } else if (p->type > 1) {
      p->type += 1;  // the half I-profile was not yet among the types
    }
  }
  if (version >= 3 && std::fscanf(stream, "%lf", &p->r_2) != 1) return 1;
  const int available = Init_Profile_Lookup(nullptr);
  if (version >= 4) {
    if (!Read_Ints(stream, 1, &p->profile_manager)) return 1;
    // A library profile saved with the manager cannot be looked up without it, so it continues as
    // parametric with the dimensions from the file. This happens even when the message is held
    // back.
    if (!available && p->profile_manager && p->source == kProfileLibrary) {
      if (!manager_missing_shown && !Refresh_Mode_Flag) {
        manager_missing_shown = true;
        PrintMessage("%s",
                     "!! ACHTUNG !!\nDer neue Profilmanager ist nicht verfügbar.\nDie betroffenen "
                     "Profile werden parametrisiert angezeigt."_cp);
      }
      p->source = kProfileParametric;
    }
  } else if (available && p->source == kProfileLibrary) {
    if (!manager_present_shown && !Refresh_Mode_Flag) {
      manager_present_shown = true;
      PrintMessage("%s",
                   "!! Der neue Profilmanager ist verfügbar !!\nBitte kontrollieren Sie die "
                   "gewählten Profile."_cp);
    }
  }
  // The flag from the file was needed only for the test above; from here on the record carries the
  // state of the running program.
  p->profile_manager = available;
  if (version >= 5 && std::fscanf(stream, "%lf%lf", &p->b_uo, &p->b_uu) != 2) return 1;
  if (version >= 6 &&
      !Read_Ints(stream, 2, &p->full_penetration_top, &p->full_penetration_bottom))
    return 1;
  if (version >= 10 && !Read_Ints(stream, 1, &p->hot_finished)) return 1;
  if (version >= 11) {
    if (std::fscanf(stream, "%lf %lf", &p->r_bottom, &p->r_2_bottom) != 2) return 1;
  } else {
    // Older records have one set of radii for both flanges, so the bottom takes over the top
    // values instead of staying at 0.
    p->r_bottom = p->r;
    p->r_2_bottom = p->r_2;
  }
  return 0;
}
