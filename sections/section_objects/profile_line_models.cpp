/*
 * Turns a profile record into a centre-line section object of nodes and lines. Profile_Line_Model
 * copies the record into Dimensions and picks a builder by family letter; the builders describe
 * their shape as two lists, which Build allocates and fills in. Tapered supplies the sloped
 * flanges, Ellipse_Arc_Joint the joints of the elliptical tube. The caller owns the object and has
 * to evaluate it before reading outlines or extents. Profile_Shear_Areas works apart from this,
 * straight from the record and by series code.
 */
#include "sections/section_objects/profile_line_models.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

struct Dimensions {
  double h, b, t_w, t_f, r1, r2, r3, p, q;
  int series;
};

double Positive(double v) { return v > 0 ? v : 0; }

Dimensions Of(const ProfileDataRecord& r) {
  return {r.values[0], r.values[1], r.values[2], r.values[3], Positive(r.values[26]),
          Positive(r.values[27]), Positive(r.values[28]), r.values[37], r.values[38], r.series};
}

// A tapered flange of length c from its tip to the web's centre line, t_f given at the fraction
// f of that length.
struct Flange {
  double z_tip, z_web;  // the centre line's distance from the outer face at the tip, at the web
  double t_tip, t_web;
  double beta_degrees;
};

// The outer face is level and the inner one slopes by p percent, so the centre line rises at half
// the slope angle; thickness is measured square to it, hence the cosine. With p = 14, t_f = 1, c =
// 5 and f = 0.5 the shift is 2.5 * 0.0697 = 0.174, giving z_tip 0.326 and z_web 0.674.
Flange Tapered(const Dimensions& d, double c, double f) {
  if (d.p <= 0) return {d.t_f / 2, d.t_f / 2, d.t_f, d.t_f, 0};
  const double beta = 0.5 * std::atan2(d.p, 100.0);
  const double z_tip = d.t_f / 2 - f * c * std::tan(beta);
  const double z_web = d.t_f / 2 + (1 - f) * c * std::tan(beta);
  return {z_tip, z_web, 2 * z_tip / std::cos(beta), 2 * z_web / std::cos(beta),
          beta * kDegreesPerRadian};
}

// One line: nodes, thicknesses, end angles, radii (left at A, left at B, right at A, right at
// B) and rise.
struct Line {
  int a, b;
  double t_a, t_b;
  double angle_a = 0, angle_b = 0;
  double left_a = 0, left_b = 0, right_a = 0, right_b = 0;
  double rise = 0;
};

struct Node {
  int uses;
  double y, z;
};

SectionObject* Build(std::initializer_list<Node> nodes, std::initializer_list<Line> lines) {
  SectionObject* object =
      New_Section_Object(static_cast<int>(nodes.size()), static_cast<int>(lines.size()));
  if (!object) return nullptr;
  int i = 0;
  for (const Node& n : nodes) Set_Section_Object_Node(object, i++, n.y, n.z);
  i = 0;
  for (const Line& l : lines)
    Set_Section_Object_Line(object, i++, l.a, l.b, l.rise, l.t_a, l.t_b, l.angle_a, l.angle_b,
                            l.left_a, l.left_b, l.right_a, l.right_b);
  // The use counts are the model's own (they count the line ends the model puts at a node).
  i = 0;
  // Must follow the lines: Set_Section_Object_Line raises the counts itself, so a 3 written
  // earlier at a web node would end as 6.
  for (const Node& n : nodes) object->nodes[i++].use_count = n.uses;
  return object;
}

// Both halves of a flange run from tip to web, so the inner face is on the right of one and on the
// left of the other; radii change sides and the slope angle its sign accordingly. The angle is
// given at the tip only.
SectionObject* I_Section(const Dimensions& d) {
  const Flange f = Tapered(d, d.b / 2, 0.5);
  const double h = d.h, b = d.b;
  return Build({{1, b, f.z_tip}, {3, b / 2, f.z_web}, {1, 0, f.z_tip}, {1, b, h - f.z_tip},
                {3, b / 2, h - f.z_web}, {1, 0, h - f.z_tip}},
               {{0, 1, f.t_tip, f.t_web, +f.beta_degrees, 0, 0, 0, d.r2, d.r1},
                {2, 1, f.t_tip, f.t_web, -f.beta_degrees, 0, d.r2, d.r1},
                {1, 4, d.t_w, d.t_w, 0, 0, d.r1, d.r1, d.r1, d.r1},
                {3, 4, f.t_tip, f.t_web, -f.beta_degrees, 0, d.r2, d.r1},
                {5, 4, f.t_tip, f.t_web, +f.beta_degrees, 0, 0, 0, d.r2, d.r1}});
}

SectionObject* T_Section(const Dimensions& d) {
  const Flange f = Tapered(d, d.b / 2, 0.5);
  double stem_a = d.t_w, stem_b = d.t_w;
  // t_w holds at half the stem's length and each face leans by q percent: over a length of 10, q =
  // 2 gives 0.2, so t_w = 1 becomes 1.2 at the flange and 0.8 at the foot.
  if (d.q > 0) {
    const double widen = (d.q / 100) * (d.h - f.z_web);
    stem_a = d.t_w + widen;
    stem_b = d.t_w - widen;
  }
  return Build({{1, d.b, f.z_tip}, {3, d.b / 2, f.z_web}, {1, 0, f.z_tip}, {1, d.b / 2, d.h}},
               {{0, 1, f.t_tip, f.t_web, +f.beta_degrees, 0, 0, 0, d.r2, d.r1},
                {2, 1, f.t_tip, f.t_web, -f.beta_degrees, 0, d.r2, d.r1},
                {1, 3, stem_a, stem_b, 0, 0, d.r1, d.r3, d.r1, d.r3}});
}

SectionObject* Channel(const Dimensions& d) {
  const double c = d.b - d.t_w / 2;
  // x is the distance from the flange tip at which t_f applies, while c ends at the web's centre
  // line. With b = 10, t_w = 1 and x = b / 2, c is 9.5 and the fraction 5 / 9.5 = 0.526.
  double x = d.b / 2;
  if (d.series == 16 || ((d.series == 15 || d.series == 54) && d.h > 300)) x = c / 2;
  const double fraction = c != 0 ? x / c : 0.5;
  const Flange f = Tapered(d, c, fraction);
  return Build({{1, 0, f.z_tip}, {2, c, f.z_web}, {2, c, d.h - f.z_web}, {1, 0, d.h - f.z_tip}},
               {{0, 1, f.t_tip, f.t_web, -f.beta_degrees, 0, d.r2, d.r1},
                {1, 2, d.t_w, d.t_w, 0, 0, d.r1, d.r1},
                {2, 3, f.t_web, f.t_tip, 0, +f.beta_degrees, d.r1, d.r2}});
}

SectionObject* Z_Section(const Dimensions& d) {
  const double h = d.h, b = d.b, t = d.t_f;
  return Build({{1, b, t / 2}, {2, b / 2, t / 2}, {2, b / 2, h - t / 2}, {1, 0, h - t / 2}},
               {{0, 1, t, t, 0, 0, 0, 0, d.r2, d.r1},
                {1, 2, d.t_w, d.t_w, 0, 0, 0, d.r1, d.r1, 0},
                {2, 3, t, t, 0, 0, d.r1, d.r2}});
}

SectionObject* Angle(const Dimensions& d) {
  const double t = d.t_w, h = d.h, b = d.b;
  const bool outer = d.series == 60;
  return Build({{1, b - t / 2, 0}, {2, b - t / 2, h - t / 2}, {1, 0, h - t / 2}},
               {{0, 1, t, t, 0, 0, d.r2, d.r1, outer ? d.r2 : 0, outer ? d.r3 : 0},
                {1, 2, t, t, 0, 0, d.r1, d.r2, outer ? d.r3 : 0, outer ? d.r2 : 0}});
}

// r1 rounds the outer corners, r2 the inner ones. By their direction, the first two lines have the
// inside on their left, the last two on their right.
SectionObject* Rectangular_Tube(const Dimensions& d) {
  const double t = d.t_w, h = d.h, b = d.b;
  return Build({{2, b - t / 2, t / 2}, {2, t / 2, t / 2}, {2, b - t / 2, h - t / 2},
                {2, t / 2, h - t / 2}},
               {{1, 0, t, t, 0, 0, d.r2, d.r2, d.r1, d.r1},
                {0, 2, t, t, 0, 0, d.r2, d.r2, d.r1, d.r1},
                {1, 3, t, t, 0, 0, d.r1, d.r1, d.r2, d.r2},
                {3, 2, t, t, 0, 0, d.r1, d.r1, d.r2, d.r2}});
}

SectionObject* Flat_Bar(const Dimensions& d) {
  return Build({{1, 0, d.h / 2}, {1, d.b, d.h / 2}}, {{0, 1, d.h, d.h}});
}

// The gap at the joint c of the four-arc ellipse, and the o that belongs to c.
double Joint_Gap(double a, double b, double c, double& o) {
  o = (a / b) * std::sqrt(std::fmax(0.0, b * b - c * c));
  // Each radius follows from half a chord and its rise: r1 for the arc through the end of the b
  // axis, r2 for the one through the end of the a axis. For a = 2, b = 1, c = 0.8: o = 1.2, r1 =
  // 3.7, r2 = 0.8.
  const double r1 = ((b - c) * (b - c) + o * o) / (2 * (b - c));
  const double r2 = (c * c + (a - o) * (a - o)) / (2 * (a - o));
  // Zero when both arc centres and the joint lie on one line, so that the arcs meet without a
  // kink. The values above give 3.5 * 0 - 0.96 = -0.96.
  return (r1 - (b - c)) * (r2 - (a - o)) - c * o;
}

}  // namespace

SectionObject* Profile_Line_Model(const ProfileDataRecord* record) {
  if (!record) return nullptr;
  const Dimensions d = Of(*record);
  switch (record->family) {
    case 'D': return I_Section(d);
    case 'T': return T_Section(d);
    case 'U': return Channel(d);
    case 'Z': return Z_Section(d);
    case 'L': return Angle(d);
    case 'R': return Rectangular_Tube(d);
    case 'F': return Flat_Bar(d);
    case 'K': return Round_Tube_Line_Model(d.h, d.t_w);
    case 'E': return Elliptical_Tube_Line_Model(d.h, d.b, d.t_f);
    default: return nullptr;
  }
}

SectionObject* Round_Tube_Line_Model(double h, double t) {
  // The two lines run in opposite directions, so rises of the same sign bend them to opposite
  // sides and close the ring. For h = 10 and t = 1 both rises are -4.5.
  Line first{0, 1, t, t};
  first.rise = -(h - t) / 2;
  Line second{1, 0, t, t};
  second.rise = -(h - t) / 2;
  return Build({{2, h - t / 2, h / 2}, {2, t / 2, h / 2}}, {first, second});
}

SectionObject* Elliptical_Tube_Line_Model(double h, double b, double t) {
  const double a = (h - t) / 2, e = (b - t) / 2;
  const EllipseJoint j = Ellipse_Arc_Joint(a, e);
  Line l0{0, 1, t, t}, l1{1, 2, t, t}, l2{2, 3, t, t}, l3{3, 0, t, t};
  l0.rise = l2.rise = -j.rise_a;
  l1.rise = l3.rise = -j.rise_b;
  return Build({{2, b / 2 + j.c, h / 2 + j.o}, {2, b / 2 - j.c, h / 2 + j.o},
                {2, b / 2 - j.c, h / 2 - j.o}, {2, b / 2 + j.c, h / 2 - j.o}},
               {l0, l1, l2, l3});
}

EllipseJoint Ellipse_Arc_Joint(double a, double b) {
  double o_first = 0, o_second = 0;
  // Two starting points for the secant. For a = 2 and b = 1 their gaps are -0.96 and about -0.54,
  // which leads to a next c of about 0.57. If the gaps are equal, the loop is skipped and c = 0.7
  // * b stands.
  double c_first = 0.8 * b, c_second = 0.7 * b;
  double f_first = Joint_Gap(a, b, c_first, o_first);
  double f_second = Joint_Gap(a, b, c_second, o_second);
  double c = c_second, o = o_second;
  // The secant through the two points until the new gap equals that of the point that stays.
  for (int step = 0; step < 200 && f_second != f_first; ++step) {
    const double c_new = (f_first * c_second - f_second * c_first) / (f_first - f_second);
    double o_new = 0;
    const double f_new = Joint_Gap(a, b, c_new, o_new);
    c = c_new;
    o = o_new;
    if (!std::isfinite(f_new)) break;
    // The point whose gap is nearer to the new one stays and the other is replaced; the two gaps
    // need not differ in sign.
    if (std::fabs(f_new - f_first) < std::fabs(f_new - f_second)) {
      if (f_new == f_first) break;
      c_second = c_new;
      f_second = f_new;
    } else {
      if (f_new == f_second) break;
      c_first = c_new;
      f_first = f_new;
    }
  }
  return {c, o, b - c, a - o};
}

int Profile_Shear_Areas(const ProfileDataRecord* record, double* web, double* shear_y,
                        double* shear_z) {
  double w = 0, y = 0, z = 0;
  int known = 0;
  if (record) {
    const double h = record->values[0], b = record->values[1], t_w = record->values[2];
    const double t_f = record->values[3], area = record->values[4], r1 = record->values[26];
    const int s = record->series;
    auto in = [s](std::initializer_list<int> codes) {
      for (int c : codes) if (c == s) return true;
      return false;
    };
    known = 1;
    // The z area is the total less both flanges, plus a strip of flange thickness across the web
    // and two fillets. With h = 20, b = 10, t_w = t_f = r1 = 1 and area 39: web 18, y 20, z 39 -
    // 20 + 3 = 22.
    if ((s >= 1 && s <= 14) || (s >= 35 && s <= 40) || (s >= 45 && s <= 47) || in({53, 58})) {
      w = t_w * (h - 2 * t_f);
      y = 2 * b * t_f;
      z = area - 2 * b * t_f + (t_w + 2 * r1) * t_f;
    } else if ((s >= 15 && s <= 18) || in({34, 54, 55, 59})) {
      w = t_w * (h - 2 * t_f);
      y = 2 * b * t_f;
      z = area - 2 * b * t_f + (t_w + r1) * t_f;
    } else if ((s >= 19 && s <= 23) || (s >= 48 && s <= 50)) {
      w = t_w * (h - t_f);
      y = b * t_f;
      z = area - b * t_f + (t_w + 2 * r1) * t_f / 2;
    } else if (in({24, 25, 41, 44})) {
      y = z = area * 0.6366197723677421;
    } else if ((s >= 26 && s <= 29) || in({31, 42, 43})) {
      // The area is split in the ratio of the sides: 30 with b = 10 and h = 20 gives 10 in y and
      // 20 in z.
      y = area * b / (b + h);
      z = area * h / (b + h);
    } else if (in({32, 33, 51, 52, 60})) {
      y = t_f * b;
      z = t_f * h;
    } else if (!in({30, 56, 57})) {
      known = 0;
    }
  }
  if (web) *web = w;
  if (shear_y) *shear_y = y;
  if (shear_z) *shear_z = z;
  return known;
}
