// Plastic limit values of a computed thin-walled section through the general section model.
//
// The section of the last multi-part computation is converted into a general section: every
// line becomes an area group bounded by the polygon of its outline, with an elastic-plastic
// steel law, and carries an initial-strain plane fitted to the warping ordinate of its line
// about the shear centre. The load-ray solver then finds the limit state for a pure bending
// moment about each of four axes through the centroid; its load factor is the plastic section
// modulus.
//
// Units: the thin-walled model works in cm, the derived general sections in m (coordinates
// × 0.01); moduli come back in cm³, the warping value (bimoment per unit stress) in cm⁴.
// Everything is engine state and runs on the caller's thread.
#pragma once

#include <cstdint>

struct GeneralSection;
struct LawParams;
struct SectionPart;
struct ShearOrderSlot;

struct LimitState {
  double y_s = 0, z_s = 0;  // centroid about which the direction is taken (cm)
  double theta = 0;         // direction of the bending axis, from y (rad)
  double w = -1.0;          // plastic section modulus (cm³); -1 when no limit state was found
  double y = 0, z = 0;      // point of the neutral axis on the line y = y_s or z = z_s (cm)
  double beta = 0;          // angle of the neutral axis in the turned frame
  double w_other = 0;       // moment about the other axis at the limit state / f_lim (cm³)
  double b_w = 0;           // bimoment of the warping strains / f_lim (cm⁴)
  double k = 0;             // curvature of the limit strain plane
  double lambda = 0;        // initial-strain multiplier of the limit strain plane
};

// [0] to [3]: only N and the moment about the axis are balanced (first kind), for θ = 0, π/2,
// α and α + π/2 (α the principal angle); [4] to [7]: N and both moments balanced (second kind),
// for the same directions.
struct LimitValues {
  LimitState state[8];
};

// Hooks of a host program that keeps an object of its own per value (none is installed here).
struct ClientHooks {
  void* (*build)(const double* value, void* user) = nullptr;
  std::intptr_t (*call)(const std::intptr_t words[6], void* user) = nullptr;
  void (*release)(void* handle, void* user) = nullptr;
  void* user = nullptr;
};

// 1 with the eight records, or 0 when not possible (outside multi-part mode, no computed
// section, a failed build); every record whose state was not found keeps W = -1.
int Calc_Section_Limit_Values(LimitValues* out);
// Builds slot 1 with the given law, slot 0 (the default steel law) without one. 1 or 0.
int Build_General_Section(const LawParams* law);
// Slot 1 for the values {f (N/mm²), E (N/mm²), limit strain (mm/m), slope factor, setting},
// kept while the values stay the same; null outside multi-part mode or when the build fails.
GeneralSection* Build_Material_Section(const double values[5]);
// The slot-1 section in multi-part mode when it has not failed, else null.
GeneralSection* Material_Section();
// The general section of slot 0 (null until built); for tests and diagnostics.
GeneralSection* Default_Material_Section();
// The group with the id in a section that exists, else null.
struct SectionGroup* Find_Group_Of(GeneralSection* section, std::int32_t id);

// The two kinds of limit state for the direction θ about (y_s, z_s) (cm).
void Solve_Limit_Pair(GeneralSection* section, LimitState* first, LimitState* second,
                      double f_lim, double y_s, double z_s, double theta);

// The build record of a conversion, and the walker callbacks of the build.
struct GeneralSectionBuild;
int Begin_General_Section(SectionPart* node, void* build);
int Convert_Line_To_Group(ShearOrderSlot* slot, void* build);
int Normalise_Warping_Strains(SectionPart* section, void* build);

ClientHooks Set_Client_Hooks(const ClientHooks& hooks);
ClientHooks Get_Client_Hooks();
void* Client_Object(const double* value);
void* Cached_Client_Object();
std::intptr_t Call_Client_Hook(const std::intptr_t words[6]);
