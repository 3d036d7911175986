#include "sections/profile_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/text_helpers.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "platform/zuzivazevu/message_box.h"
#include "sections/profile_library_internal.h"
#include "sections/profile_section_values.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSpandrel = 0.21460183660255172;  // 1 − π/4: a quarter circle's square left over
constexpr double kSpandrelCentre = 0.22337;        // its centroid from both faces, per radius

bool Is_I_Type(int type) { return Is_Profile_Group(4, type) != 0; }

void Report_Error(std::FILE* print_list, int message_flag, const char* label, const char* text) {
  if (print_list) Qlt_Printf(print_list, "%s%s%s %s\n", Print_Line_Prefix, label, text, Mark_Exclaim_Red());
  if (message_flag) PrintMessage("%s%s", label, text);
}

// ---------------------------------------------------------------------------------------------
// Step 3: the dimensional rules of each type

void Zero_Flanges_Radii_Welds(ProfileRecord& p) {
  p.b_fo = p.t_fo = p.b_fu = p.t_fu = 0.0;
  p.r = p.r_bottom = p.r_2 = p.r_2_bottom = 0.0;
  p.a_o = p.a_u = 0.0;
  p.full_penetration_top = p.full_penetration_bottom = 0;
}

void Take_Other_Thickness(double& a, double& b) {
  if (a < 0.001) a = b;
  if (b < 0.001) b = a;
}

// Gives false when a rule fails.
bool Apply_Type_Rules(ProfileRecord& p) {
  switch (p.type) {
    case kFlatBar:
    case kRoundBar: {
      p.rolled = 1;
      Zero_Flanges_Radii_Welds(p);
      p.hot_finished = 0;
      if (p.type == kRoundBar) {
        p.t_w = 0.0;
        return !(p.h < 0.001);
      }
      return !(p.t_w < 0.001 || p.h < 0.001);
    }
    case kAngle: {
      if (p.t_fo < 0.001 || p.t_w > p.b_fo || p.t_w < 0.001 || p.t_fo > p.h) return false;
      p.b_fu = p.t_fu = p.r_bottom = p.a_u = 0.0;
      p.full_penetration_top = p.full_penetration_bottom = 0;
      p.r_2 = std::min({p.r_2, p.t_fo, p.t_w});
      p.r_2_bottom = p.r_2;
      return true;
    }
    case kCProfile:
    case kUProfile:
    case kZProfile: {
      if (p.t_fo < 0.001 || p.b_fo < p.t_w || p.t_w < 0.001) return false;
      p.b_fu = p.t_fu = p.r_bottom = p.r_2_bottom = p.a_u = 0.0;
      p.full_penetration_top = p.full_penetration_bottom = 0;
      if (2 * p.t_fo > p.h) return false;
      p.r_2 = std::min(p.r_2, p.t_fo);
      return true;
    }
    case kRectangularHollow: {
      if (p.t_w < 0.001 || p.b_fo < 0.001 || p.t_fo < 0.001 || p.h < 0.001) return false;
      p.b_fu = p.b_fo;
      p.t_fu = p.t_fo;
      p.r_bottom = p.r;
      p.a_u = p.a_o;
      p.r_2_bottom = p.r_2;
      p.full_penetration_top = p.full_penetration_bottom = 0;
      return true;
    }
    case kTube: {
      p.rolled = 1;
      Zero_Flanges_Radii_Welds(p);
      return !(p.t_w < 0.001 || 2 * p.t_w > p.h);
    }
    case kTProfile:
    case kHalfIProfile: {
      if (p.b_fo < p.t_w || p.t_fo < 0.001 || p.t_w < 0.001 || p.b_fo < 0.001 || p.t_fo > p.h) return false;
      p.b_fu = p.t_fu = p.r_bottom = p.r_2_bottom = p.a_u = 0.0;
      p.full_penetration_bottom = 0;
      p.r_2 = std::min(p.r_2, p.t_fo);
      return true;
    }
    case kBoxGirder: {
      if (p.b_fo < 2 * p.t_w || p.b_fu < 2 * p.t_w) return false;
      Take_Other_Thickness(p.t_fo, p.t_fu);
      if (p.b_uo > p.b_fo / 2 || p.b_uu > p.b_fu / 2 || p.h < 3 * std::fabs(p.b_fo - p.b_fu) ||
          p.t_fo < 0.001 || p.b_fo < 0.001 || p.t_fu < 0.001 || p.b_fu < 0.001 ||
          p.t_w < 0.001 || p.t_fo + p.t_fu > p.h)
        return false;
      p.rolled = 0;
      p.r = p.r_bottom = p.r_2 = p.r_2_bottom = 0.0;
      return true;
    }
    case kTrapezoid: {
      if (p.b_fu - p.b_fo > p.h) p.b_fu = p.b_fo + p.h;
      for (int i = 0; i < 1000; ++i) {
        const double a = Web_Inclination_Angle(&p);
        const double least = 2 * (p.t_w / std::cos(a) - p.t_fo * std::tan(a));
        if (!(p.b_fo < least - 0.001)) break;
        p.b_fo = least;
      }
      if (p.t_fo < 0.001 || p.b_fo < 0.001 || p.t_w < 0.001 || p.b_fu < 0.001 || p.t_fo > p.h)
        return false;
      p.rolled = 0;
      p.r = p.r_bottom = p.r_2 = p.r_2_bottom = 0.0;
      return true;
    }
    default: {
      if (!Is_I_Type(p.type)) return true;
      if (p.b_fo < p.t_w || p.b_fu < p.t_w) return false;
      if (p.t_fo < 0.001 && p.t_fu < 0.001) return false;
      Take_Other_Thickness(p.t_fo, p.t_fu);
      if (p.b_fo < 0.001 || p.b_fu < 0.001 || p.t_w < 0.001 || p.t_fo + p.t_fu > p.h)
        return false;
      p.r_2 = p.r_2_bottom = 0.0;
      return true;
    }
  }
}

// A dimension that is not a finite number passes every "below 0.001" test, and one beyond any
// member would be carried by the rules into the others (a flange widened to the web): both fail
// the description before a rule changes anything.
bool Dimensions_Usable(const ProfileRecord& p) {
  const double values[] = {p.h,   p.t_w,      p.b_fo, p.t_fo,       p.b_fu, p.t_fu, p.b_uo,
                           p.b_uu, p.r,        p.r_bottom, p.r_2, p.r_2_bottom, p.a_o, p.a_u};
  for (double v : values)
    if (!std::isfinite(v) || std::fabs(v) > kProfileDimensionMax) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Step 4: weld throats

// A full-penetration butt weld counts with half the web as its throat; a fillet weld keeps the
// throat given.
void Set_Throat(double& a, int full_penetration, double t_w) {
  if (full_penetration) a = t_w / 2;
}

// ---------------------------------------------------------------------------------------------
// Step 6: closed forms

// Area integrals of rectangles and point areas in the profile's outline frame (y to the right,
// z down from the top face).
struct Pieces {
  double A = 0, S_y = 0, S_z = 0, yy = 0, zz = 0, yz = 0;  // ∫dA, ∫y, ∫z, ∫y², ∫z², ∫yz

  void Rectangle(double y0, double y1, double z0, double z1, double sign = 1.0) {
    const double b = y1 - y0, t = z1 - z0, a = sign * b * t;
    const double yc = (y0 + y1) / 2, zc = (z0 + z1) / 2;
    A += a;
    S_y += a * yc;
    S_z += a * zc;
    yy += a * (yc * yc + b * b / 12);
    zz += a * (zc * zc + t * t / 12);
    yz += a * yc * zc;
  }
  // A spandrel of a rounding of radius r as a point area (negative: removed).
  void Spandrel(double r, double y, double z, double sign) {
    const double a = sign * kSpandrel * r * r;
    A += a;
    S_y += a * y;
    S_z += a * z;
    yy += a * y * y;
    zz += a * z * z;
    yz += a * y * z;
  }
  double Y_Centre() const { return A > 0.001 ? S_y / A : 0.0; }
  double Z_Centre() const { return A > 0.001 ? S_z / A : 0.0; }
  // Second moments about the centroid: I_y (about the horizontal axis), I_z, I_yz.
  void Centroidal(double* I_y, double* I_z, double* I_yz) const {
    const double y = Y_Centre(), z = Z_Centre();
    *I_y = zz - A * z * z;
    *I_z = yy - A * y * y;
    *I_yz = yz - A * y * z;
  }
};

struct ClosedForms {
  double d_w = 0, c_fo = 0, c_fu = 0, A = 0, U = 0, A_vz = 0, A_vy = 0;
  bool set_y_s = false, set_z_s = false;
  double y_s = 0, z_s = 0;
  double I_y = 0, I_z = 0, I_yz = 0;
  double first_moment_z = 0;  // ∫z dA from the top face, for z_s
};

// z_s from the first moments, set only when both the moment and the area exceed 0.001.
void Z_From_Moments(ClosedForms& c, const Pieces& pieces) {
  c.first_moment_z = pieces.S_z;
  if (pieces.S_z > 0.001 && pieces.A > 0.001) {
    c.set_z_s = true;
    c.z_s = pieces.S_z / pieces.A;
  }
}

void From_Pieces(ClosedForms& c, const Pieces& pieces, bool with_yz) {
  double I_yz = 0.0;
  pieces.Centroidal(&c.I_y, &c.I_z, &I_yz);
  c.I_yz = with_yz ? I_yz : 0.0;
}

ClosedForms Closed_Forms(const ProfileRecord& p) {
  ClosedForms c;
  double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
  Profile_Corner_Sizes(&p, &c1, &c2, &c3, &c4);
  const bool rolled = p.rolled != 0;
  const double k = kSpandrel, e = kSpandrelCentre;
  const double r = rolled ? p.r : 0.0, r2 = rolled ? p.r_2 : 0.0;
  const double h = p.h, t_w = p.t_w, b = p.b_fo, t_f = p.t_fo;
  Pieces pc;
  switch (p.type) {
    case kFlatBar:
      c.d_w = h;
      c.A = h * t_w;
      c.U = 2 * (h + t_w);
      c.A_vz = c.A_vy = c.A;
      c.I_y = t_w * h * h * h / 12;
      c.I_z = h * t_w * t_w * t_w / 12;
      return c;
    case kRoundBar:
    case kTube: {
      const double d = h, t = p.type == kTube ? t_w : d / 2;
      const double inner = d / 2 - t;
      c.d_w = p.type == kTube ? d - 2 * t : 0.0;
      c.A = p.type == kTube ? kPi * t * (d - t) : kPi * d * d / 4;
      c.U = kPi * d;
      c.A_vz = c.A_vy = p.type == kTube ? 2 * c.A / kPi : c.A;
      c.set_y_s = c.set_z_s = true;
      c.y_s = -d / 2;
      c.z_s = d / 2;
      c.I_y = c.I_z = kPi / 4 * (std::pow(d / 2, 4) - std::pow(inner, 4));
      return c;
    }
    case kAngle: {
      // Vertical leg l_1 × t_1 at the right (outer face y = b/2), leg l_2 × t_2 at the bottom.
      const double y_in = b / 2 - t_w;
      c.d_w = h - t_f - c1 - c3;
      c.c_fo = c.c_fu = b - t_w - c1 - c3;
      pc.Rectangle(y_in, b / 2, 0, h - t_f);
      pc.Rectangle(-b / 2, b / 2, h - t_f, h);
      if (rolled) {
        pc.Spandrel(r, y_in - e * r, h - t_f - e * r, +1);
        pc.Spandrel(r2, y_in + e * r2, e * r2, -1);
        pc.Spandrel(r2, -b / 2 + e * r2, h - t_f + e * r2, -1);
      }
      c.A = pc.A;
      c.U = 2 * (h + b) - (rolled ? 2 * k * (r + 2 * r2) : 0.0);
      c.A_vz = c.A * h / (h + b);
      c.A_vy = c.A - c.A_vz;
      c.set_y_s = true;
      c.y_s = pc.Y_Centre() - b / 2;
      Z_From_Moments(c, pc);
      From_Pieces(c, pc, true);
      return c;
    }
    case kCProfile:
    case kUProfile: {
      // Web at the right (outer face y = b/2), flanges of length b towards −y.
      const double y_in = b / 2 - t_w;
      c.d_w = h - 2 * c1 - 2 * t_f;
      c.c_fo = c.c_fu = b - t_w - c1 - c3;
      pc.Rectangle(-b / 2, b / 2, 0, t_f);
      pc.Rectangle(-b / 2, b / 2, h - t_f, h);
      pc.Rectangle(y_in, b / 2, t_f, h - t_f);
      if (rolled) {
        pc.Spandrel(r, y_in - e * r, t_f + e * r, +1);
        pc.Spandrel(r, y_in - e * r, h - t_f - e * r, +1);
        pc.Spandrel(r2, -b / 2 + e * r2, t_f - e * r2, -1);
        pc.Spandrel(r2, -b / 2 + e * r2, h - t_f + e * r2, -1);
      }
      c.A = pc.A;
      c.U = 2 * h + 4 * b - 2 * t_w - (rolled ? 4 * k * (r + r2) : 0.0);
      c.A_vz = rolled ? c.A - 2 * b * t_f + (t_w + r) * t_f + 4 * k * r2 * r2 : t_w * (h - t_f);
      c.A_vy = c.A - c.A_vz;
      c.set_y_s = c.set_z_s = true;
      c.y_s = pc.Y_Centre() - b / 2;
      c.z_s = h / 2;
      c.first_moment_z = pc.S_z;
      From_Pieces(c, pc, false);
      return c;
    }
    case kRectangularHollow: {
      // Outer corner radius r, inner r_2.
      c.d_w = h - 2 * t_f - 2 * c3;
      c.c_fo = c.c_fu = b - 2 * t_w - 2 * c3;
      pc.Rectangle(-b / 2, b / 2, 0, t_f);
      pc.Rectangle(-b / 2, b / 2, h - t_f, h);
      pc.Rectangle(b / 2 - t_w, b / 2, t_f, h - t_f);
      pc.Rectangle(-b / 2, -b / 2 + t_w, t_f, h - t_f);
      if (rolled) {
        for (double s : {-1.0, 1.0}) {
          pc.Spandrel(r, s * (b / 2 - e * r), e * r, -1);
          pc.Spandrel(r, s * (b / 2 - e * r), h - e * r, -1);
          pc.Spandrel(r2, s * (b / 2 - t_w - e * r2), t_f + e * r2, +1);
          pc.Spandrel(r2, s * (b / 2 - t_w - e * r2), h - t_f - e * r2, +1);
        }
      }
      c.A = pc.A;
      c.U = 2 * (h + b) - (rolled ? 8 * k * r : 0.0);
      c.A_vz = rolled ? c.A * h / (h + b) : 2 * t_w * (h - 2 * t_f);
      c.A_vy = c.A - c.A_vz;
      Z_From_Moments(c, pc);
      From_Pieces(c, pc, false);
      return c;
    }
    case kTProfile:
    case kHalfIProfile: {
      c.d_w = h - c1 - t_f;
      c.c_fo = c.c_fu = (b - t_w) / 2 - c1 - c3;
      pc.Rectangle(-b / 2, b / 2, 0, t_f);
      pc.Rectangle(-t_w / 2, t_w / 2, t_f, h);
      if (rolled) {
        for (double s : {-1.0, 1.0}) {
          pc.Spandrel(r, s * (t_w / 2 + e * r), t_f + e * r, +1);
          pc.Spandrel(r2, s * (b / 2 - e * r2), t_f - e * r2, -1);
        }
      }
      c.A = pc.A;
      c.U = 2 * (b + h) - (rolled ? 4 * k * (r + r2) : 0.0);
      c.A_vz = rolled ? c.A - b * t_f + (t_w / 2 + r) * t_f + 2 * k * r2 * r2
                      : (h - t_f / 2) * t_w;
      c.A_vy = c.A - c.A_vz;
      Z_From_Moments(c, pc);
      From_Pieces(c, pc, false);
      return c;
    }
    case kZProfile: {
      // Overall width b; the top flange runs to +y, the bottom flange to −y.
      c.d_w = h - 2 * c1 - 2 * t_f;
      c.c_fo = c.c_fu = (b - t_w) / 2 - c1 - c3;
      pc.Rectangle(-t_w / 2, b / 2, 0, t_f);
      pc.Rectangle(-t_w / 2, t_w / 2, t_f, h - t_f);
      pc.Rectangle(-b / 2, t_w / 2, h - t_f, h);
      if (rolled) {
        pc.Spandrel(r, t_w / 2 + e * r, t_f + e * r, +1);
        pc.Spandrel(r, -t_w / 2 - e * r, h - t_f - e * r, +1);
        pc.Spandrel(r2, b / 2 - e * r2, t_f - e * r2, -1);
        pc.Spandrel(r2, -b / 2 + e * r2, h - t_f + e * r2, -1);
      }
      c.A = pc.A;
      c.U = 2 * (h + b) - (rolled ? 4 * k * (r + r2) : 0.0);
      if (rolled) {
        c.A_vz = (t_w / 2 + r) * t_f + 2 * k * r * r + t_w * (h - 2 * t_f);
        c.A_vy = t_f * (b + t_w) - 2 * k * r2 * r2;
      } else {
        c.A_vz = (h - t_f) * t_w;
        c.A_vy = t_f * (b + t_w);
      }
      c.set_y_s = c.set_z_s = true;
      c.y_s = -b / 2;
      c.z_s = h / 2;
      c.first_moment_z = pc.S_z;
      From_Pieces(c, pc, true);
      return c;
    }
    case kBoxGirder: {
      const double top = b + 2 * p.b_uo, bottom = p.b_fu + 2 * p.b_uu;
      const double wide = std::max(b, p.b_fu);
      const double web_h = h - t_f - p.t_fu;
      c.d_w = web_h;
      c.c_fo = b - 2 * t_w;
      c.c_fu = p.b_fu - 2 * t_w;
      pc.Rectangle(-top / 2, top / 2, 0, t_f);
      pc.Rectangle(-bottom / 2, bottom / 2, h - p.t_fu, h);
      pc.Rectangle(wide / 2 - t_w, wide / 2, t_f, h - p.t_fu);
      pc.Rectangle(-wide / 2, -wide / 2 + t_w, t_f, h - p.t_fu);
      c.A = pc.A;
      c.U = 2 * h + b + p.b_fu + 4 * (p.b_uo + p.b_uu);
      c.A_vz = 2 * t_w * web_h;
      c.A_vy = c.A - c.A_vz;
      c.set_y_s = true;
      c.y_s = -std::max(top, bottom) / 2;
      Z_From_Moments(c, pc);
      From_Pieces(c, pc, false);
      return c;
    }
    case kTrapezoid: {
      const double alpha = Web_Inclination_Angle(&p);
      const double t_h = t_w / std::cos(alpha);
      const double foot = p.b_fu;
      c.d_w = (h - t_f) / std::cos(alpha);
      c.c_fo = c.c_fu = b + 2 * (t_f * std::tan(alpha) - t_h);
      const double inner_bottom = foot - 2 * t_h;
      // A symmetric trapezoid from z0 (width w0) to z1 (width w1): area, centroid depth, I about
      // its own horizontal centroidal axis and about the symmetry axis.
      auto trapezoid = [](double z0, double w0, double z1, double w1, double* A, double* z,
                          double* I, double* I_z) {
        double e_small = 0.0;
        const double small = std::min(w0, w1), large = std::max(w0, w1);
        Trapezoid_Section_Values(A, I, &e_small, z1 - z0, small, large, I_z);
        *z = w0 <= w1 ? z0 + e_small : z1 - e_small;
      };
      double A_o, z_o, I_o, Iz_o, A_i, z_i, I_i, Iz_i;
      trapezoid(0.0, b, h, foot, &A_o, &z_o, &I_o, &Iz_o);
      trapezoid(t_f, c.c_fo, h, inner_bottom, &A_i, &z_i, &I_i, &Iz_i);
      c.A = A_o - A_i;
      c.U = 2 * h / std::cos(alpha) + b + foot;
      c.A_vz = 2 * t_w * (h - t_f);
      c.A_vy = c.A - c.A_vz;
      c.set_y_s = true;
      c.y_s = -foot / 2;
      const double S_z = A_o * z_o - A_i * z_i;
      c.first_moment_z = S_z;
      const double z_s = c.A > 0.001 ? S_z / c.A : 0.0;
      if (S_z > 0.001 && c.A > 0.001) {
        c.set_z_s = true;
        c.z_s = z_s;
      }
      c.I_y = I_o + A_o * (z_o - z_s) * (z_o - z_s) - I_i - A_i * (z_i - z_s) * (z_i - z_s);
      c.I_z = Iz_o - Iz_i;
      return c;
    }
    default:
      break;
  }
  // I-types.
  const double b_u = p.b_fu, t_u = p.t_fu;
  c.d_w = h - c1 - c2 - t_f - t_u;
  c.c_fo = (b - t_w) / 2 - c1;
  c.c_fu = (b_u - t_w) / 2 - c2;
  pc.Rectangle(-b / 2, b / 2, 0, t_f);
  pc.Rectangle(-b_u / 2, b_u / 2, h - t_u, h);
  pc.Rectangle(-t_w / 2, t_w / 2, t_f, h - t_u);
  if (rolled) {
    for (double s : {-1.0, 1.0}) {
      pc.Spandrel(r, s * (t_w / 2 + e * r), t_f + e * r, +1);
      pc.Spandrel(r, s * (t_w / 2 + e * r), h - t_u - e * r, +1);
    }
  }
  c.A = pc.A;
  c.U = 2 * (h + b + b_u - t_w) - (rolled ? 8 * k * r : 0.0);
  c.A_vz = rolled ? c.A - b * t_f - b_u * t_u + (t_w / 2 + r) * (t_f + t_u)
                  : (h - t_f - t_u) * t_w;
  c.A_vy = b * t_f + b_u * t_u;
  Z_From_Moments(c, pc);
  From_Pieces(c, pc, false);
  return c;
}

void Apply_Closed_Forms(ProfileRecord& p) {
  const ClosedForms c = Closed_Forms(p);
  ProfileSectionValues& v = p.values;
  v.d_w = c.d_w;
  v.c_fo = c.c_fo;
  v.c_fu = c.c_fu;
  Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr);
  v.A = c.A;
  v.U = c.U;
  v.A_vz = c.A_vz;
  v.A_vy = c.A_vy;
  if (c.set_z_s) v.z_s = c.z_s;
  if (c.set_y_s) v.y_s = c.y_s;
  v.I_y = c.I_y;
  v.I_z = c.I_z;
  v.I_yz = c.I_yz;
  // The closed forms take the flanges as parallel; for a table profile with sloped flanges (IPN,
  // UPN) they put I_z up to a fifth above the tables, so its table values stand.
  if (_Library_Flange_Slope(&p) > 0.0) {
    const OldProfileEntry* entry = _Library_Table_Entry(&p);
    v.A = 100.0 * entry->values[4];
    v.I_y = 1e4 * entry->values[9];
    v.I_z = 1e4 * entry->values[10];
  }
  v.I_w = 0.0;
  v.W_ep_y = v.W_ep_z = 0.0;
}

bool Near(double a, double b) { return std::fabs(a - b) < 0.01; }

}  // namespace

bool Has_Flange_Welds(int type) {
  switch (type) {
    case kAngle:
    case kCProfile:
    case kUProfile:
    case kZProfile:
    case kRectangularHollow:
    case kTProfile:
    case kHalfIProfile:
      return true;
    default:
      return Is_I_Type(type);
  }
}

bool Has_Bottom_Flange_Weld(int type) { return Is_I_Type(type); }

void Normalise_HE_Name(char* name) {
  if (!name) return;
  const std::size_t former = std::strlen(name);
  char copy[256];
  if (former >= sizeof copy) return;
  std::strcpy(copy, name);
  To_Upper_Case(copy);
  Trim_Blanks(copy);
  const std::size_t n = std::strlen(copy);
  if (n >= 3 && copy[0] == 'H' && copy[1] == 'E' &&
      (copy[2] == 'A' || copy[2] == 'B' || copy[2] == 'M') &&
      !std::isalpha(static_cast<unsigned char>(copy[n - 1]))) {
    std::size_t letters = 2;
    while (letters < n && std::isalpha(static_cast<unsigned char>(copy[letters]))) ++letters;
    char moved[256];
    std::memcpy(moved, copy, 2);
    const std::size_t rest = n - letters;
    std::memcpy(moved + 2, copy + letters, rest);
    std::memcpy(moved + 2 + rest, copy + 2, letters - 2);
    moved[n] = '\0';
    std::strcpy(copy, moved);
  }
  if (std::strlen(copy) == former) std::strcpy(name, copy);
}

int Check_Profile(ProfileRecord* profile, std::FILE* print_list, int message_flag,
                  const char* label) {
  if (!profile) return 0;
  if (!label) label = "";
  ProfileRecord& p = *profile;
  p.r_bottom = p.r;
  p.r_2_bottom = p.r_2;
  if (p.source == kProfileDescriptor || p.type == kProfileDefault) return 0;

  if (p.source == kProfileLibrary) {
    Normalise_HE_Name(p.name);
    char compact[kProfileNameSize];
    std::memcpy(compact, p.name, sizeof compact);
    compact[kProfileNameSize - 1] = '\0';
    Remove_Blanks(compact);
    if (std::strlen(compact) < 3) {
      Report_Error(print_list, message_flag, label, "Fehler bei der Profilauswahl");
      return 1;
    }
  }

  if (!Dimensions_Usable(p) || !Apply_Type_Rules(p)) {
    Report_Error(print_list, message_flag, label, "Fehler bei der Querschnittsbeschreibung");
    return 1;
  }

  if (!p.rolled && Has_Flange_Welds(p.type)) {
    Set_Throat(p.a_o, p.full_penetration_top, p.t_w);
    Set_Throat(p.a_u, p.full_penetration_bottom, p.t_w);
  }

  if (p.type == kRectangularHollow || p.type == kTube) {
    if (p.source == kProfileLibrary) {
      char compact[kProfileNameSize];
      std::memcpy(compact, p.name, sizeof compact);
      compact[kProfileNameSize - 1] = '\0';
      Remove_Blanks(compact);
      const std::size_t n = std::strlen(compact);
      // names ending in "(k)" are cold formed; the tables write it "(K)"
      p.hot_finished = n >= 2 && std::tolower(static_cast<unsigned char>(compact[n - 2])) == 'k' ? 0 : 1;
    }
  } else {
    p.hot_finished = 0;
  }

  Apply_Closed_Forms(p);
  if (print_list && Profile_Values_Degraded())
    Qlt_Printf(print_list, "%sQuerschnittswerte möglicherweise unvollständig %s\n"_cp,
               Print_Line_Prefix, Mark_Exclaim_Red());

  p.symmetric = Near(p.t_fo, p.t_fu) && Near(p.b_fo, p.b_fu) && Near(p.a_o, p.a_u) &&
                        Near(p.r, p.r_bottom)
                    ? 1
                    : 0;
  return Check_Material(&p.material, Profile_Max_Thickness(&p), print_list, message_flag, label);
}
