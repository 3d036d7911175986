/*
 * Turns overall dimensions into node and plate lists and hands them to Make, which fills a new
 * section object; only the oval tube goes to the profile line models instead. Sizes are first
 * checked by Positive, then nodes are laid on plate centre lines, so outer faces lie half a
 * thickness beyond them. Plates refer to nodes by their position in the list, so inserting or
 * reordering nodes means renumbering the plates. The two shapes with a variable top plate grow
 * shared vectors, starting with Add_Top_Plate and continuing with the indices Add returns.
 */
#include "sections/section_objects/parametric_shapes.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "sections/section_objects/profile_line_models.h"

namespace {

struct Point {
  double y, z;
};

// A straight plate of thickness t between the nodes with zero-based indices a and b; plates are
// connected only by naming the same index, not by having equal coordinates.
struct Plate {
  int a, b;
  double t;
};

// The object of the nodes and straight plates; each plate counts one use at both its nodes.
SectionObject* Make(const std::vector<Point>& nodes, const std::vector<Plate>& plates) {
  SectionObject* object =
      New_Section_Object(static_cast<int>(nodes.size()), static_cast<int>(plates.size()));
  // A failed allocation passes through the builders as their own null result.
  if (!object) return nullptr;
  for (std::size_t i = 0; i < nodes.size(); ++i)
    Set_Section_Object_Node(object, static_cast<int>(i), nodes[i].y, nodes[i].z);
  for (std::size_t i = 0; i < plates.size(); ++i)
    Set_Section_Object_Line(object, static_cast<int>(i), plates[i].a, plates[i].b, 0, plates[i].t,
                            plates[i].t, 0, 0, 0, 0, 0, 0);
  return object;
}

// A NaN fails the comparison too and is refused. The distances e, f, g and k are not passed here,
// so a zero or negative one simply falls into the branch for small distances.
bool Positive(std::initializer_list<double> sizes) {
  return std::all_of(sizes.begin(), sizes.end(), [](double v) { return v > 0; });
}

// The top plate of the boxes with webs at the distance f from its edges: three plates when the
// webs stand inside (f > t_w/2), else one plate between the web lines. Gives the node indices of
// its right and left web heads; the web lines at y_right and y_left.
struct TopPlate {
  double y_right, y_left;
  int right, left;
};

// Both vectors must be empty on entry, because the plates use the fixed indices 0 to 3. With b =
// 40 and t_w = 2, f = 5 gives web lines at 35 and 5 and heads 1 and 2; f = 1 gives 39 and 1, the
// outer web faces flush with the plate edges, and heads 0 and 1.
TopPlate Add_Top_Plate(double b, double t_top, double t_w, double f, std::vector<Point>& nodes,
                       std::vector<Plate>& plates) {
  const double z = t_top / 2;
  if (f > t_w / 2) {
    const double y_r = b - f, y_l = f;
    nodes.insert(nodes.end(), {{b, z}, {y_r, z}, {y_l, z}, {0, z}});
    plates.insert(plates.end(), {{0, 1, t_top}, {1, 2, t_top}, {2, 3, t_top}});
    return {y_r, y_l, 1, 2};
  }
  const double y_r = b - t_w / 2, y_l = t_w / 2;
  nodes.insert(nodes.end(), {{y_r, z}, {y_l, z}});
  plates.push_back({0, 1, t_top});
  return {y_r, y_l, 0, 1};
}

int Add(std::vector<Point>& nodes, Point p) {
  nodes.push_back(p);
  return static_cast<int>(nodes.size()) - 1;
}

}  // namespace

SectionObject* Build_I_Section(double h, double b_top, double b_bottom, double t_top,
                               double t_bottom, double t_w) {
  if (!Positive({h, b_top, b_bottom, t_top, t_bottom, t_w})) return nullptr;
  // Centring both flanges on c keeps the narrower one inside the wider: widths 20 and 30 give c =
  // 15, the top flange from 25 to 5 and the bottom from 30 to 0. Each flange is split at c so that
  // the web can share its node.
  const double c = std::max(b_top, b_bottom) / 2, z1 = t_top / 2, z2 = h - t_bottom / 2;
  return Make({{c + b_top / 2, z1}, {c, z1}, {c - b_top / 2, z1}, {c + b_bottom / 2, z2},
               {c, z2}, {c - b_bottom / 2, z2}},
              {{0, 1, t_top}, {1, 2, t_top}, {1, 4, t_w}, {3, 4, t_bottom}, {4, 5, t_bottom}});
}

SectionObject* Build_Box_Girder_Section(double h, double b, double t_f, double t_w, double e) {
  if (!Positive({h, b, t_f, t_w})) return nullptr;
  const double z1 = t_f / 2, z2 = h - t_f / 2;
  if (e > t_w / 2)
    return Make({{b, z1}, {b - e, z1}, {e, z1}, {0, z1}, {b, z2}, {b - e, z2}, {e, z2}, {0, z2}},
                {{0, 1, t_f}, {1, 2, t_f}, {2, 3, t_f}, {1, 5, t_w}, {2, 6, t_w}, {4, 5, t_f},
                 {5, 6, t_f}, {6, 7, t_f}});
  // Here the web centre lines stand at y = b and y = 0, whereas Build_Closed_Box_Section moves
  // them inward by t_w/2.
  return Make({{b, z1}, {0, z1}, {b, z2}, {0, z2}},
              {{0, 1, t_f}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_f}});
}

SectionObject* Build_Box_With_Inner_Plate(double h, double b, double t_top, double t_plate,
                                          double t_w, double f, double g) {
  if (!Positive({h, b, t_top, t_plate, t_w})) return nullptr;
  std::vector<Point> nodes;
  std::vector<Plate> plates;
  const TopPlate top = Add_Top_Plate(b, t_top, t_w, f, nodes, plates);
  // The webs are split at the plate so that all three meet in one node. With h = 50 and t_plate =
  // 2, g = 10 puts the plate at z = 40 with web stubs down to 50; g = 1 puts it at 49, its lower
  // face level with h, and needs no stubs.
  if (g > t_plate / 2) {
    const int r = Add(nodes, {top.y_right, h - g}), l = Add(nodes, {top.y_left, h - g});
    const int r_end = Add(nodes, {top.y_right, h}), l_end = Add(nodes, {top.y_left, h});
    plates.insert(plates.end(), {{top.right, r, t_w}, {top.left, l, t_w}, {r, l, t_plate},
                                 {r, r_end, t_w}, {l, l_end, t_w}});
  } else {
    const int r = Add(nodes, {top.y_right, h - t_plate / 2});
    const int l = Add(nodes, {top.y_left, h - t_plate / 2});
    plates.insert(plates.end(), {{top.right, r, t_w}, {top.left, l, t_w}, {r, l, t_plate}});
  }
  return Make(nodes, plates);
}

SectionObject* Build_Trough_Section(double h, double b, double t_top, double t_bottom,
                                    double t_w, double f, double g, double k) {
  if (!Positive({h, b, t_top, t_bottom, t_w})) return nullptr;
  std::vector<Point> nodes;
  std::vector<Plate> plates;
  const TopPlate top = Add_Top_Plate(b, t_top, t_w, f, nodes, plates);
  const double y_r = top.y_right, y_l = top.y_left, z_b = h - t_bottom / 2;
  auto webs = [&](int r, int l) {
    plates.insert(plates.end(), {{top.right, r, t_w}, {top.left, l, t_w}});
  };
  // Neither distance reaches past the web thickness, so there are no bottom flanges and the webs
  // run to the full depth h instead of stopping at the flange centre line z_b.
  if (g <= t_w / 2 && k <= t_w) {
    const int r = Add(nodes, {y_r, h}), l = Add(nodes, {y_l, h});
    webs(r, l);
  } else if (g <= t_w / 2) {
    // For webs on the plate edges k counts from the outer face, not the web line: b = 40, t_w = 2
    // and k = 10 give a web line at 39 and a flange tip at 30.
    const double inner_r = f > t_w / 2 ? y_r - k : b - k;
    const double inner_l = f > t_w / 2 ? y_l + k : k;
    const int r = Add(nodes, {y_r, z_b}), ir = Add(nodes, {inner_r, z_b});
    const int il = Add(nodes, {inner_l, z_b}), l = Add(nodes, {y_l, z_b});
    webs(r, l);
    plates.insert(plates.end(), {{r, ir, t_bottom}, {il, l, t_bottom}});
  } else if (k <= t_w / 2 + g) {
    const int outer_r = Add(nodes, {y_r + g, z_b}), r = Add(nodes, {y_r, z_b});
    const int l = Add(nodes, {y_l, z_b}), outer_l = Add(nodes, {y_l - g, z_b});
    webs(r, l);
    plates.insert(plates.end(), {{outer_r, r, t_bottom}, {l, outer_l, t_bottom}});
  } else {
    const int outer_r = Add(nodes, {y_r + g, z_b}), r = Add(nodes, {y_r, z_b});
    // k is measured back from the outer tip, so it is the whole flange width: y_r = 35, g = 5 and
    // k = 12 give tips at 40 and 28.
    const int inner_r = Add(nodes, {y_r + g - k, z_b}), inner_l = Add(nodes, {y_l - g + k, z_b});
    const int l = Add(nodes, {y_l, z_b}), outer_l = Add(nodes, {y_l - g, z_b});
    webs(r, l);
    plates.insert(plates.end(), {{outer_r, r, t_bottom}, {r, inner_r, t_bottom},
                                 {inner_l, l, t_bottom}, {l, outer_l, t_bottom}});
  }
  return Make(nodes, plates);
}

SectionObject* Build_Closed_Box_Section(double h, double b, double t_f, double t_w) {
  if (!Positive({h, b, t_f, t_w})) return nullptr;
  const double z1 = t_f / 2, z2 = h - t_f / 2;
  // The web centre lines are set in by t_w/2 so that the outer faces fall on y = 0 and y = b; b =
  // 20 and t_w = 1 give 19.5 and 0.5.
  return Make({{b - t_w / 2, z1}, {t_w / 2, z1}, {b - t_w / 2, z2}, {t_w / 2, z2}},
              {{0, 1, t_f}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_f}});
}

SectionObject* Build_Channel_Section(double h, double b, double t_f, double t_w) {
  if (!Positive({h, b, t_f, t_w})) return nullptr;
  const double z1 = t_f / 2, z2 = h - t_f / 2;
  return Make({{b - t_w / 2, z1}, {0, z1}, {b - t_w / 2, z2}, {0, z2}},
              {{0, 1, t_f}, {0, 2, t_w}, {2, 3, t_f}});
}

SectionObject* Build_T_Section(double h, double b, double t_f, double t_w) {
  if (!Positive({h, b, t_f, t_w})) return nullptr;
  const double z1 = t_f / 2;
  // The flange is split at b/2 to give the web a node; the web's free end lies at h itself, as no
  // plate crosses it there.
  return Make({{b, z1}, {b / 2, z1}, {0, z1}, {b / 2, h}},
              {{0, 1, t_f}, {1, 2, t_f}, {1, 3, t_w}});
}

SectionObject* Build_Angle_Section(double h, double b, double t_f, double t_w) {
  if (!Positive({h, b, t_f, t_w})) return nullptr;
  const double z2 = h - t_f / 2;
  return Make({{b - t_w / 2, 0}, {b - t_w / 2, z2}, {0, z2}}, {{0, 1, t_w}, {1, 2, t_f}});
}

SectionObject* Build_Z_Section(double h, double b, double t_f, double t_w) {
  if (!Positive({h, b, t_f, t_w})) return nullptr;
  const double z1 = t_f / 2, z2 = h - t_f / 2;
  // The top flange runs right from the web and the bottom one left, each b/2 long from the web
  // line, so b spans both together.
  return Make({{b, z1}, {b / 2, z1}, {b / 2, z2}, {0, z2}},
              {{0, 1, t_f}, {1, 2, t_w}, {2, 3, t_f}});
}

SectionObject* Build_Oval_Tube_Section(double h, double b, double t) {
  if (!Positive({h, b, t})) return nullptr;
  if (h == b) return Round_Tube_Line_Model(h, t);
  return Elliptical_Tube_Line_Model(h, b, t);
}

SectionObject* Build_Flat_Section(double h, double t) {
  if (!Positive({h, t})) return nullptr;
  return Make({{t / 2, 0}, {t / 2, h}}, {{0, 1, t}});
}
