// The faces of every profile type that can carry a weld, the full-length layout, the clamping of
// given lengths and the sample input of a weld-line section.
#include <algorithm>
#include <cstring>

#include "material/weld_line/weld_line.h"
#include "material/weld_line/weld_line_internal.h"
#include "sections/profile_check.h"
#include "sections/profile_library.h"
#include "sections/safety_factors.h"

namespace weld_line {

bool Is_I_Like(int type) {
  return type == kIProfile || type == kHProfile || type == kDILProfile || type == kSProfile ||
         type == kWProfile;
}
// A tee has one flange, at the top, so only its outer face can be split: it gets position 12 but
// not 13.
bool Is_Tee(int type) { return type == kTProfile || type == kHalfIProfile; }
bool Is_Round(int type) { return type == kRoundBar || type == kTube; }

namespace {

// A face along y at depth v.
Face Along_Y(int position, int number, double v, double anchor, int run, double full,
             double t_part, int group) {
  Face f;
  f.position = position;
  f.number = number;
  f.along_y = true;
  f.fixed = v;
  f.anchor = anchor;
  f.run = run;
  f.full = full;
  f.t_part = t_part;
  f.group = group;
  return f;
}

// A face along z at distance u from the left edge.
Face Along_Z(int position, int number, double u, double anchor, int run, double full,
             double t_part, int group) {
  // Along_Y fills every field and only the flag is turned afterwards; from then on fixed means a
  // distance u and anchor a depth.
  Face f = Along_Y(position, number, u, anchor, run, full, t_part, group);
  f.along_y = false;
  return f;
}

Face Tip(Face f) {
  f.tip = true;
  return f;
}

}  // namespace

// Faces are written from index 0 without a bound check, so the array must hold the longest layout:
// 14 faces for a split I-like profile. Depths count down from the top edge, distances u from the
// left edge.
int Profile_Faces(const ProfileRecord& p, bool split, const bool* mid_plane, bool all_round,
                  Face* faces) {
  double e1 = 0.0, e2 = 0.0, e3 = 0.0, e4 = 0.0;
  // Where a branch for an open section uses them, e1 and e2 hold the lines off the corner between
  // web and flange, while e3 and e4 shorten the flange tips.
  Profile_Corner_Sizes(&p, &e1, &e2, &e3, &e4);
  const ProfileSectionValues& v = p.values;
  const double h = p.h, t_w = p.t_w, b = p.b_fo, t_f = p.t_fo;
  auto mid = [mid_plane](int position) { return mid_plane && mid_plane[position]; };
  int n = 0;
  auto add = [&](const Face& f) { faces[n++] = f; };
  switch (p.type) {
    case kFlatBar: {
      // The thinner side counts as the joined part whichever way the bar is entered: h = 100 and t
      // = 10 give 10 for all four faces.
      const double t = t_w, part = std::min(h, t);
      Face top = Along_Y(0, 1, 0.0, t / 2, 0, t, part, 0);
      Face bottom = Along_Y(3, 4, h, t / 2, 0, t, part, 0);
      Face left = Along_Z(1, 2, 0.0, h / 2, 0, h, part, 0);
      Face right = Along_Z(2, 3, t, h / 2, 0, h, part, 0);
      // At most one pair is narrow. With h = 100 and t = 10 it is the top and bottom; a bar whose
      // sides differ by no more than kTolerance has none.
      top.narrow = bottom.narrow = t < h - kTolerance;
      left.narrow = right.narrow = h < t - kTolerance;
      add(top);
      add(bottom);
      add(left);
      add(right);
      break;
    }
    case kRoundBar:
    case kTube: {
      Face f;
      f.position = 0;
      f.number = 1;
      f.circle = true;
      // Here h is the diameter: h = 100 gives a length of about 314.16. A solid bar has no wall,
      // so the next line takes its diameter as the part thickness.
      f.full = kPi * h;
      f.t_part = p.type == kTube ? t_w : h;
      add(f);
      break;
    }
    case kAngle: {
      // Leg 2 lies at the bottom, at depth h, and leg 1 stands on the left. The groups 0 and 2 let
      // the two legs have different throats in all-round mode.
      const double l2 = b, t1 = t_w, t2 = t_f, c = v.c_fo;
      add(Along_Y(0, 4, h, l2 / 2, 0, l2, t2, 0));
      // The line stops e3 short of the tip of the leg: l2 = 100, e3 = 5 and c = 80 give the centre
      // 55 and a line from 15 to 95.
      add(Along_Y(1, 3, h - t2, l2 - e3 - c / 2, 0, c, t2, 0));
      add(Tip(Along_Z(8, 5, l2, h - (t2 - e3) / 2, 0, t2 - e3, t2, 0)));
      add(Along_Z(2, 1, 0.0, h / 2, 0, h, t1, 2));
      add(Along_Z(6, 2, t1, (v.d_w + e3) / 2, 0, v.d_w, t1, 2));
      add(Tip(Along_Y(9, 6, 0.0, (t1 - e3) / 2, 0, t1 - e3, t1, 2)));
      break;
    }
    case kCProfile:
    case kUProfile: {
      // Both flanges carry group 0 and so share one throat in all-round mode, unlike the I-like
      // profiles, whose lower flange has group 3.
      const double c = v.c_fo;
      add(Along_Y(0, 1, 0.0, b / 2, 0, b, t_f, 0));
      add(Along_Y(1, 2, t_f, b - e3 - c / 2, 0, c, t_f, 0));
      add(Tip(Along_Z(8, 7, b, (t_f - e3) / 2, 0, t_f - e3, t_f, 0)));
      add(Along_Z(2, 3, 0.0, h / 2, 0, h, t_w, 2));
      add(Along_Z(6, 4, t_w, t_f + e1 + v.d_w / 2, 0, v.d_w, t_w, 2));
      add(Along_Y(3, 6, h, b / 2, 0, b, t_f, 0));
      add(Along_Y(4, 5, h - t_f, b - e3 - c / 2, 0, c, t_f, 0));
      add(Tip(Along_Z(9, 8, b, h - (t_f - e3) / 2, 0, t_f - e3, t_f, 0)));
      break;
    }
    case kRectangularHollow: {
      // Welded all round, the corners are taken as rounded; else the sides end at the corners.
      const double width = all_round ? b - kPi / 4 * e1 : b - 2 * e1;
      // The default layout and the clamping pass all_round as false and so work with the shorter
      // sides: h = 200 and e1 = 20 give 160, against about 184.3 all round.
      const double height = all_round ? h - kPi / 4 * e1 : h - 2 * e1;
      add(Along_Y(0, 1, 0.0, b / 2, 0, width, t_f, 0));
      add(Along_Y(3, 4, h, b / 2, 0, width, t_f, 0));
      add(Along_Z(1, 2, 0.0, h / 2, 0, height, t_w, 1));
      add(Along_Z(2, 3, b, h / 2, 0, height, t_w, 1));
      break;
    }
    case kTProfile:
    case kHalfIProfile: {
      const double u_a = b / 2, c = v.c_fo;
      // When split, both halves start at the web axis u_a and run outwards, together covering the
      // width that the single centred line covers alone.
      add(Along_Y(0, 1, 0.0, u_a, split ? -1 : 0, split ? b / 2 : b, t_f, 0));
      if (split) add(Along_Y(12, 0, 0.0, u_a, +1, b / 2, t_f, 0));
      // The underside lines start e1 away from the web faces and run outwards: b = 200, t_w = 10
      // and e1 = 15 put the starts at 80 and 120.
      add(Along_Y(1, 2, t_f, u_a - t_w / 2 - e1, -1, c, t_f, 0));
      add(Along_Y(5, 3, t_f, u_a + t_w / 2 + e1, +1, c, t_f, 0));
      add(Tip(Along_Z(8, 6, 0.0, (t_f - e3) / 2, 0, t_f - e3, t_f, 0)));
      add(Tip(Along_Z(10, 7, b, (t_f - e3) / 2, 0, t_f - e3, t_f, 0)));
      add(Along_Z(2, 4, u_a - t_w / 2, t_f + e1 + v.d_w / 2, 0, v.d_w, t_w, 2));
      add(Along_Z(6, 5, u_a + t_w / 2, t_f + e1 + v.d_w / 2, 0, v.d_w, t_w, 2));
      add(Tip(Along_Y(9, 8, h, u_a, 0, t_w, t_w, 2)));
      break;
    }
    case kZProfile: {
      // b is the width over both flanges, which overlap by the web thickness: b = 130 and t_w = 10
      // give L_f = 70, with the upper flange from 0 to 70, the lower from 60 to 130 and the web
      // from 60 to 70.
      const double L_f = (t_w + b) / 2, c = v.c_fo, web = h - e1 - t_f;
      add(Along_Y(0, 1, 0.0, L_f / 2, 0, L_f, t_f, 0));
      add(Along_Y(1, 2, t_f, e3 + c / 2, 0, c, t_f, 0));
      add(Tip(Along_Z(8, 7, 0.0, (t_f - e3) / 2, 0, t_f - e3, t_f, 0)));
      // The web faces mirror each other: the left one runs from t_f + e1 down to h, the right one
      // from 0 down to h - t_f - e1, because each is interrupted by one flange only.
      add(Along_Z(2, 3, (b - t_w) / 2, t_f + e1 + web / 2, 0, web, t_w, 2));
      add(Along_Z(6, 4, (b + t_w) / 2, web / 2, 0, web, t_w, 2));
      add(Along_Y(3, 6, h, b - L_f / 2, 0, L_f, t_f, 0));
      add(Along_Y(4, 5, h - t_f, b - e3 - c / 2, 0, c, t_f, 0));
      add(Tip(Along_Z(9, 8, b, h - (t_f - e3) / 2, 0, t_f - e3, t_f, 0)));
      break;
    }
    default: {
      // All I-like types share this branch; any other type leaves with n still 0, which callers
      // read as no layout.
      if (!Is_I_Like(p.type)) break;
      const double b_u = p.b_fu, t_u = p.t_fu;
      // The wider flange sets the axis and starts at u = 0; the other is centred on it. b = 200
      // and b_u = 300 give u_a = 150 and an upper flange from 50 to 250.
      const double u_a = std::max(b, b_u) / 2;
      const double c_o = v.c_fo, c_u = v.c_fu;
      const double web_centre = t_f + e1 + v.d_w / 2;
      const double top = mid(0) ? t_f / 2 : 0.0;
      add(Along_Y(0, 1, top, u_a, split ? -1 : 0, split ? b / 2 : b, t_f, 0));
      if (split) add(Along_Y(12, 0, mid(12) ? t_f / 2 : 0.0, u_a, +1, b / 2, t_f, 0));
      add(Along_Y(1, 2, t_f, u_a - t_w / 2 - e1, -1, c_o, t_f, 0));
      add(Along_Y(5, 3, t_f, u_a + t_w / 2 + e1, +1, c_o, t_f, 0));
      // The tips' points run down from the outer-face line; their centre stays on the tip face.
      Face tip = Tip(Along_Z(8, 9, u_a - b / 2, top, +1, t_f - e3, t_f, 0));
      tip.own_centre = true;
      tip.centre = (t_f - e3) / 2;
      add(tip);
      // The right tip reuses the left one, with only position, number and fixed replaced. Any
      // further difference between the sides has to be set here too.
      tip.position = 10;
      tip.number = 10;
      tip.fixed = u_a + b / 2;
      add(tip);
      // In the mid-plane this line moves to the web axis; the face at position 6 is still listed
      // at its own place.
      add(Along_Z(2, 4, mid(2) ? u_a : u_a - t_w / 2, web_centre, 0, v.d_w, t_w, 2));
      add(Along_Z(6, 5, u_a + t_w / 2, web_centre, 0, v.d_w, t_w, 2));
      const double bottom = mid(3) ? h - t_u / 2 : h;
      add(Along_Y(3, 8, bottom, u_a, split ? -1 : 0, split ? b_u / 2 : b_u, t_u, 3));
      if (split) add(Along_Y(13, 0, mid(13) ? h - t_u / 2 : h, u_a, +1, b_u / 2, t_u, 3));
      add(Along_Y(4, 6, h - t_u, u_a - t_w / 2 - e2, -1, c_u, t_u, 3));
      add(Along_Y(7, 7, h - t_u, u_a + t_w / 2 + e2, +1, c_u, t_u, 3));
      // This mirrors the upper tips: the run of -1 leads up from the lower outer-face line, and
      // the centre is measured back from h.
      tip = Tip(Along_Z(9, 11, u_a - b_u / 2, bottom, -1, t_u - e4, t_u, 3));
      tip.own_centre = true;
      tip.centre = h - (t_u - e4) / 2;
      add(tip);
      tip.position = 11;
      tip.number = 12;
      tip.fixed = u_a + b_u / 2;
      add(tip);
      break;
    }
  }
  return n;
}

}  // namespace weld_line

using namespace weld_line;

// Takes the unsplit faces and stores them by position, not by their order in the list. An
// unsupported type gives -1 with the arrays already zeroed.
int Default_Weld_Line_Layout(const ProfileRecord* profile, double* lengths, int* numbers) {
  if (!lengths || !profile) return 0;
  std::fill(lengths, lengths + kWeldLineCount, 0.0);
  if (numbers) std::fill(numbers, numbers + kWeldLineCount, 0);
  const int type = profile->type;
  if (type <= kProfileDefault || type > kHalfIProfile) return -1;
  // The layout of the table: the I-like and T layouts with both halves of the outer faces.
  Face faces[kWeldLineCount];
  const int count = Profile_Faces(*profile, false, nullptr, false, faces);
  int slots = 0;
  for (int k = 0; k < count; ++k) {
    lengths[faces[k].position] = faces[k].full;
    if (numbers) numbers[faces[k].position] = faces[k].number;
    // The highest position counts, not the number of faces: an angle has six faces, but its
    // position 9 gives 10.
    slots = std::max(slots, faces[k].position + 1);
  }
  // These halves come after slots is settled, so an I-like profile still gives 12. Positions 0 and
  // 3 keep the full width beside them: b_fo = 300 gives lengths[0] = 300 and lengths[12] = 150.
  if (Is_I_Like(type)) {
    lengths[12] = profile->b_fo / 2;
    lengths[13] = profile->b_fu / 2;
  } else if (Is_Tee(type)) {
    lengths[12] = profile->b_fo / 2;
  }
  return slots;
}

// Uses the same unsplit layout as Default_Weld_Line_Layout, so lengths filled there come through
// unchanged.
void Clamp_Weld_Line_Lengths(const ProfileRecord* profile, double* lengths) {
  if (!profile || !lengths) return;
  const int type = profile->type;
  if (type <= kProfileDefault || type > kHalfIProfile || Is_Round(type)) return;
  Face faces[kWeldLineCount];
  const int count = Profile_Faces(*profile, false, nullptr, false, faces);
  for (int k = 0; k < count; ++k) {
    const int position = faces[k].position;
    // This is an upper limit only: on a flat bar with t = 10 a top length of 25 becomes 10, while
    // 6 or 0 stays. The position test keeps the access inside an array of 12 entries.
    if (position < 12) lengths[position] = std::min(lengths[position], faces[k].full);
  }
}

int Set_Weld_Line_Defaults(WeldLineSection* section) {
  if (!section) return 1;
  WeldLineSection& s = *section;
  Init_Weld_Line_Section(&s);
  double factors[9] = {};
  Get_NAD_Safety_Factors(0, factors);
  s.gamma_M2 = factors[2];
  s.verification = 1;
  s.internal_forces = 1;  // directional method
  s.skip_length_check = 0;
  s.skip_input_check = 0;
  s.section_switch = 0;  // tip welds placed

  ProfileRecord& p = s.profile;
  Init_Profile(&p);
  p.source = kProfileLibrary;
  p.type = kHProfile;
  ProfileLookup lookup;
  p.profile_manager = Init_Profile_Lookup(&lookup);
  // The lookup must stand on the named profile before Profile_From_Library fills the record from
  // it, and Check_Profile needs the filled record.
  Find_Library_Profile(&lookup, "HE400A");
  Profile_From_Library(&lookup, &p);
  p.material.grade = 0;
  Check_Profile(&p, nullptr, 0, "");

  s.plate.material.grade = 0;
  s.plate.t = 24.0;
  const int result = Check_Plate(&s.plate, nullptr, 0, kPlateMaterial | kPlateThickness, "");

  s.ends_not_full_size = 0;
  s.all_round = 1;
  // With all_round set, the faces of an H profile take their throats from entries 0, 2 and 3.
  // Entries 1 and 4 belong to the flange undersides and repeat the value of their flange.
  s.a[0] = 10.0;
  s.a[1] = 10.0;
  s.a[2] = 5.0;
  s.a[3] = 10.0;
  s.a[4] = 10.0;
  s.N_Ed = -1190000.0;
  s.M_y_Ed = 225000000.0;
  s.M_z_Ed = -26000000.0;
  s.V_z_Ed = 370000.0;
  s.V_y_Ed = -180000.0;
  return result;
}
