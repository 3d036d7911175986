#include "sections/stiffener_foot.h"

#include <cmath>

namespace {

int foot_width_counts_thickness = 1;

void Set(double* out, double value) {
  if (out) *out = value;
}

}  // namespace

int Is_Open_Side_Profile(const ProfileRecord* profile) {
  const int type = profile->type;
  return type == kCProfile || type == kUProfile || type == kTrapezoid ? 1 : 0;
}

void Trapezoid_Stiffener_Geometry(const ProfileRecord* profile, double x, double* alpha,
                                  double* t_h, double* top_offset, double* foot_half_width) {
  Set(alpha, 0.0);
  Set(t_h, 0.0);
  Set(top_offset, 0.0);
  Set(foot_half_width, 0.0);
  if (!profile) return;
  const double a = Web_Inclination_Angle(profile);
  const double horizontal = profile->t_w / std::cos(a);
  Set(alpha, a);
  Set(t_h, horizontal);
  Set(top_offset, (profile->h + x / 2.0 - profile->t_fo / 2.0) * std::tan(a));
  Set(foot_half_width, (profile->b_fu + x * std::tan(a) - horizontal) / 2.0);
}

void Stiffener_Foot_Geometry(const ProfileRecord* profile, double x, double* alpha, double* t_h,
                             double* top_offset, double* foot_half_width) {
  Set(alpha, 0.0);
  Set(t_h, 0.0);
  Set(top_offset, 0.0);
  Set(foot_half_width, 0.0);
  if (!profile) return;
  if (profile->type == kCProfile || profile->type == kUProfile) {
    Set(foot_half_width, (profile->h - profile->t_fo) / 2.0);
  } else if (profile->type == kTrapezoid) {
    Trapezoid_Stiffener_Geometry(profile, x, alpha, t_h, top_offset, foot_half_width);
  }
}

double Stiffener_Foot_Thickness(const ProfileRecord* stiffener) {
  if (!stiffener) return 0.0;
  switch (stiffener->type) {
    case kCProfile:
    case kUProfile:
      return stiffener->t_fo;
    case kTrapezoid:
      return stiffener->t_w / std::cos(Web_Inclination_Angle(stiffener));
    default:
      return stiffener->t_w;
  }
}

double Stiffener_Foot_Width(const ProfileRecord* stiffener, double x) {
  if (!stiffener) return 0.0;
  switch (stiffener->type) {
    case kCProfile:
    case kUProfile:
      return stiffener->h - stiffener->t_fo +
             (foot_width_counts_thickness ? stiffener->t_fo : 0.0);
    case kTrapezoid: {
      const double a = Web_Inclination_Angle(stiffener);
      return stiffener->b_fu - stiffener->t_w / std::cos(a) + x * std::tan(a);
    }
    default:
      return foot_width_counts_thickness ? stiffener->t_w : 0.0;
  }
}

void Set_Stiffener_Foot_Mode(int on) { foot_width_counts_thickness = on; }

int Get_Stiffener_Foot_Mode() { return foot_width_counts_thickness; }
