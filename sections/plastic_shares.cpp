// The plastic stress distribution of the classes 1 and 2 and the plates of a profile that carry
// it.
#include "sections/plastic_shares.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Point {
  double y, z;
};

// The area of the rectangle where a + b_y·y + b_z·z > 0: the rectangle clipped by the half-plane.
double Area_Where_Positive(const SectionRectangle& r, double a, double b_y, double b_z) {
  const Point corners[4] = {{r.y0, r.z0}, {r.y1, r.z0}, {r.y1, r.z1}, {r.y0, r.z1}};
  Point kept[8];
  int n = 0;
  auto value = [&](const Point& p) { return a + b_y * p.y + b_z * p.z; };
  for (int i = 0; i < 4; ++i) {
    const Point& p = corners[i];
    const Point& q = corners[(i + 1) % 4];
    const double vp = value(p), vq = value(q);
    if (vp > 0.0) kept[n++] = p;
    if ((vp > 0.0) != (vq > 0.0)) {
      const double t = vp / (vp - vq);
      kept[n++] = {p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)};
    }
  }
  double twice = 0.0;
  for (int i = 0; i < n; ++i) {
    const Point& p = kept[i];
    const Point& q = kept[(i + 1) % n];
    twice += p.y * q.z - q.y * p.z;
  }
  return std::fabs(twice) / 2.0;
}

double Area_Of(const SectionRectangle& r) {
  return std::fabs((r.y1 - r.y0) * (r.z1 - r.z0));
}

// The compressed area less the area in tension under the shift.
double Balance(const SectionRectangle* rectangles, int count, const LinearStress& s, double shift) {
  double balance = 0.0;
  for (int i = 0; i < count; ++i) {
    const double whole = Area_Of(rectangles[i]);
    const double compressed = Area_Where_Positive(rectangles[i], s.s0 + shift, s.s_y, s.s_z);
    balance += 2.0 * compressed - whole;
  }
  return balance;
}

}  // namespace

double Plastic_Shift(const SectionRectangle* rectangles, int count, const LinearStress& sigma,
                     double N_over_f_y) {
  if (!rectangles || count <= 0 || (sigma.s_y == 0.0 && sigma.s_z == 0.0)) return 0.0;
  // Beyond the largest stress of any corner every rectangle lies on one side.
  double reach = 0.0, total = 0.0;
  for (int i = 0; i < count; ++i) {
    const SectionRectangle& r = rectangles[i];
    for (const double y : {r.y0, r.y1})
      for (const double z : {r.z0, r.z1}) reach = std::max(reach, std::fabs(sigma.At(y, z)));
    total += Area_Of(r);
  }
  double low = -2.0 * reach - 1.0, high = 2.0 * reach + 1.0;
  if (N_over_f_y >= total) return high;
  if (N_over_f_y <= -total) return low;
  for (int i = 0; i < 200 && high - low > 1e-12 * (reach + 1.0); ++i) {
    const double middle = (low + high) / 2.0;
    if (Balance(rectangles, count, sigma, middle) < N_over_f_y)
      low = middle;
    else
      high = middle;
  }
  return (low + high) / 2.0;
}

double Plastic_Share(double sigma_1, double sigma_2, double shift) {
  const double p_1 = sigma_1 + shift, p_2 = sigma_2 + shift;
  if (!(p_1 > 0.0)) return 0.0;
  if (p_2 >= 0.0) return 1.0;
  return p_1 / (p_1 - p_2);
}

int Profile_Rectangles(const ProfileRecord& p, SectionRectangle* out, int capacity) {
  int n = 0;
  auto add = [&](double y0, double y1, double z0, double z1) {
    if (n < capacity && std::fabs(y1 - y0) > 0.0 && std::fabs(z1 - z0) > 0.0)
      out[n++] = {std::min(y0, y1), std::max(y0, y1), std::min(z0, z1), std::max(z0, z1)};
  };
  if (!out || capacity <= 0 || p.source == kProfileDescriptor) return 0;
  const double h = p.h, t_w = p.t_w;
  // The fillets (1 − π/4)·r² of a rolled profile at both sides of the web's root, as rectangles
  // of the corner's depth beside the web (the welds of a welded one add no area to its section).
  auto roots = [&](double corner, double z_face, double direction) {
    if (corner <= 0.001 || !p.rolled) return;
    const double area = (1.0 - kPi / 4.0) * corner * corner;
    const double width = area / corner;
    const double z_end = z_face + direction * corner;
    add(t_w / 2.0, t_w / 2.0 + width, z_face, z_end);
    add(-t_w / 2.0 - width, -t_w / 2.0, z_face, z_end);
  };
  double c1 = 0.0, c2 = 0.0;
  Profile_Corner_Sizes(&p, &c1, &c2, nullptr, nullptr);
  switch (p.type) {
    case kFlatBar:
      add(-t_w / 2.0, t_w / 2.0, 0.0, h);
      break;
    case kAngle: {
      const double outer = -p.values.y_s;
      add(outer - t_w, outer, 0.0, h - p.t_fo);
      add(outer - p.b_fo, outer, h - p.t_fo, h);
      break;
    }
    case kCProfile:
    case kUProfile:
      add(-p.b_fo / 2.0, p.b_fo / 2.0, 0.0, p.t_fo);
      add(-p.b_fo / 2.0, p.b_fo / 2.0, h - p.t_fo, h);
      add(-t_w / 2.0, t_w / 2.0, p.t_fo, h - p.t_fo);
      break;
    case kRectangularHollow:
    case kBoxGirder: {
      const double over_o = p.type == kBoxGirder ? p.b_uo : 0.0;
      const double over_u = p.type == kBoxGirder ? p.b_uu : 0.0;
      add(-p.b_fo / 2.0 - over_o, p.b_fo / 2.0 + over_o, 0.0, p.t_fo);
      add(-p.b_fu / 2.0 - over_u, p.b_fu / 2.0 + over_u, h - p.t_fu, h);
      const double y = ((p.b_fo + p.b_fu) / 2.0 - t_w) / 2.0;
      add(y - t_w / 2.0, y + t_w / 2.0, p.t_fo, h - p.t_fu);
      add(-y - t_w / 2.0, -y + t_w / 2.0, p.t_fo, h - p.t_fu);
      break;
    }
    case kTProfile:
    case kHalfIProfile:
      add(-p.b_fo / 2.0, p.b_fo / 2.0, 0.0, p.t_fo);
      add(-t_w / 2.0, t_w / 2.0, p.t_fo, h);
      roots(c1, p.t_fo, +1.0);
      break;
    default:
      if (!Is_Profile_Group(4, p.type)) return 0;
      add(-p.b_fo / 2.0, p.b_fo / 2.0, 0.0, p.t_fo);
      add(-p.b_fu / 2.0, p.b_fu / 2.0, h - p.t_fu, h);
      add(-t_w / 2.0, t_w / 2.0, p.t_fo, h - p.t_fu);
      roots(c1, p.t_fo, +1.0);
      roots(c2, h - p.t_fu, -1.0);
      break;
  }
  return n;
}
