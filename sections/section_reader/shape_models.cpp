/*
 * Turns a few plate dimensions into a cross-section in two independent ways: as nodes and plate
 * lines for the thin-walled engine, and as closed-form areas, second moments, moduli and torsion
 * constants. For the model, Build_Shape_Model picks a class from the profile table or from the
 * letters of the name, and the builder of that class adds the nodes and lines. The builders also
 * fill a module-wide list of classification parts, which Shape_Model_Parts hands out.
 * Parametric_Shape_Values puts the dimensions in the order that both ways expect and writes a name
 * whose letters lead back to the class. The closed forms touch neither the model nor the part
 * list.
 */
#include "sections/section_reader/shape_models.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "sectionlib/profile_tables/profile_table.h"
#include "sectionlib/thin_walled/section_model.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Entry i belongs to line i + 1 of the model, so the builders must add parts in the order of the
// line numbers.
ShapePart parts[kFlatListSize];
int part_count = 0;

struct Node {
  double y, z;
};
// In the builders a line of kind 0 with a free end starts at that end, and lines held at both ends
// mostly carry kind 2.
struct Line {
  int a, b;  // 1-based node numbers
  double t;
  int kind;
  double ratio;
};

// Numbers nodes and lines from 1 in list order, which is why the lines can name their nodes by
// position. Nothing here empties the engine's model first.
void Build(std::initializer_list<Node> nodes, std::initializer_list<Line> lines) {
  int id = 1;
  for (const Node& n : nodes) Add_Section_Node(id++, n.y, n.z);
  id = 1;
  part_count = 0;
  for (const Line& l : lines) {
    Add_Uniform_Section_Line(id++, l.a, l.b, l.t);
    // Lines beyond the capacity still enter the model, they just get no part.
    if (part_count < kFlatListSize) parts[part_count++] = ShapePart{l.kind, l.ratio};
  }
}

bool Starts(const char* name, const char* prefix) {
  return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

// The box of the section runs from 0 to -b in y and from 0 to -h in z; the nodes lie on the
// mid-lines of the plates. Each flange is split at the web into two lines, so that both outstands
// get a ratio of their own.
void I_Section(const float* v, double r) {
  const double h = v[0], b = v[1], t_w = v[2], t_f = v[3], m = std::min(t_w, t_f);
  // The flat width ends at the fillet; without a radius the smaller thickness is deducted in its
  // place. With h = 30, b = 15, both thicknesses 1 and r = 0 this gives c = (7.5 - 0.5 - 1) / 1 =
  // 6 and w = (30 - 2 - 2) / 1 = 26.
  const double c = r > 0.01 ? (b / 2 - t_w / 2 - r) / t_f : (b / 2 - t_w / 2 - m) / t_f;
  const double w = r > 0.01 ? (h - 2 * t_f - 2 * r) / t_w : (h - 2 * t_f - 2 * m) / t_w;
  Build({{0, t_f / 2 - h}, {-b / 2, t_f / 2 - h}, {-b, t_f / 2 - h}, {0, -t_f / 2},
         {-b / 2, -t_f / 2}, {-b, -t_f / 2}},
        {{1, 2, t_f, 0, c}, {3, 2, t_f, 0, c}, {2, 5, t_w, 2, w}, {4, 5, t_f, 0, c},
         {6, 5, t_f, 0, c}});
}

// The flange lies at the bottom, at z = t_f / 2 - h, and the stem rises from it to its free end at
// z = 0.
void T_Section(const float* v) {
  const double h = v[0], b = v[1], t_w = v[2], t_f = v[3], m = std::min(t_w, t_f);
  const double c = ((b - t_w) / 2 - m) / t_f, s = (h - t_f - m) / t_w;
  Build({{0, t_f / 2 - h}, {-b / 2, t_f / 2 - h}, {-b, t_f / 2 - h}, {-b / 2, 0}},
        {{1, 2, t_f, 0, c}, {3, 2, t_f, 0, c}, {4, 2, t_w, 0, s}});
}

// The web stands at the y = 0 side and the flanges point to -b. The last line starts at the web
// and ends free, the reverse of the first one, hence its kind 1 instead of 0.
void Channel(const float* v) {
  const double h = v[0], b = v[1], t_w = v[2], t_f = v[3], m = std::min(t_w, t_f);
  const double c = (b - t_w / 2 - m) / t_f, w = (h - 2 * t_f - 2 * m) / t_w;
  Build({{-b, t_f / 2 - h}, {-t_w / 2, t_f / 2 - h}, {-t_w / 2, -t_f / 2}, {-b, -t_f / 2}},
        {{1, 2, t_f, 0, c}, {2, 3, t_w, 2, w}, {3, 4, t_f, 1, c}});
}

// The lines run 1-2-4-3-1 and so close the cell. The flat widths lose both walls and a corner
// allowance m at each end: for h = 20, b = 10 and walls of 1, f = 6 and w = 16.
void Rectangular_Hollow(const float* v) {
  const double h = v[0], b = v[1], t_w = v[2], t_f = v[3], m = std::min(t_w, t_f);
  const double f = (b - 2 * t_w - 2 * m) / t_f, w = (h - 2 * t_f - 2 * m) / t_w;
  Build({{-t_w / 2, -t_f / 2}, {t_w / 2 - b, -t_f / 2}, {-t_w / 2, t_f / 2 - h},
         {t_w / 2 - b, t_f / 2 - h}},
        {{1, 2, t_f, 2, f}, {2, 4, t_w, 2, w}, {4, 3, t_f, 2, f}, {3, 1, t_w, 2, w}});
}

void Angle(const float* v) {
  const double a = v[0], b = v[1], t_1 = v[2];
  // A second thickness below 0.01 means that both legs have the first one.
  const bool one = std::fabs(v[3]) < 0.01;
  const double t_2 = one ? t_1 : v[3], m = one ? t_1 : std::min(t_1, t_2);
  Build({{-t_1 / 2, -a}, {-t_1 / 2, -t_2 / 2}, {-b, -t_2 / 2}},
        {{1, 2, t_1, 0, (a - m - t_2 / 2) / t_1}, {3, 2, t_2, 0, (b - t_1 / 2 - m) / t_2}});
}

// Here b is the overall width across both flanges, with the web in its middle, not the width of
// one flange. Parametric_Shape_Values makes this value from the flange width.
void Z_Section(const float* v) {
  const double h = v[0], b = v[1], t_w = v[2], t_f = v[3], m = std::min(t_w, t_f);
  const double c = ((b - t_w) / 2 - m) / t_f, w = (h - 2 * t_f - 2 * m) / t_w;
  Build({{0, t_f / 2 - h}, {-b / 2, t_f / 2 - h}, {-b / 2, -t_f / 2}, {-b, -t_f / 2}},
        {{1, 2, t_f, 0, c}, {2, 3, t_w, 2, w}, {4, 3, t_f, 0, c}});
}

// A polygon of 16 chords stands for the circle. Its nodes lie on the mean radius (d - t) / 2
// around the centre (-d/2, -d/2); v[1] is the wall thickness.
void Tube(const float* v) {
  const double d = v[0], t = v[1], big = d / 2, u = (d - t) / 2;
  // The sine and cosine of the multiples of 22.5°.
  static const double kSin[16] = {0.0,        0.38268343, 0.70710678,  0.92387953,
                                  1.0,        0.92387953, 0.70710678,  0.38268343,
                                  0.0,        -0.38268343, -0.70710678, -0.92387953,
                                  -1.0,       -0.92387953, -0.70710678, -0.38268343};
  // The cosine is the sine four steps of 22.5° further on, so one table serves both coordinates.
  for (int k = 0; k < 16; ++k)
    Add_Section_Node(k + 1, -big - u * kSin[k], -big - u * kSin[(k + 4) % 16]);
  part_count = 0;
  const double ratio = t != 0 ? d / t : 0.0;
  int id = 1;
  // Two chains of eight lines both start at node 9 and meet at node 1: 9-8 to 2-1 here, then 9-10
  // to 15-16 and 16-1 below.
  for (int j = 1; j <= 8; ++j) Add_Uniform_Section_Line(id++, 10 - j, 9 - j, t);
  for (int j = 9; j <= 15; ++j) Add_Uniform_Section_Line(id++, j, j + 1, t);
  Add_Uniform_Section_Line(id++, 16, 1, t);
  // All chords share the ratio d / t of the whole tube. This loop writes 16 entries without a
  // capacity test, so kFlatListSize must not drop below 16.
  for (int j = 0; j < 16; ++j) parts[part_count++] = ShapePart{-1, ratio};
}

// Two webs, each g[6] / 2 thick, join two plates, placed symmetrically about y = 0 rather than
// from 0 to -b.
void Q31(const float* g) {
  // The overhang e reaches at least to the outer web face, a quarter of g[6] from the web's
  // mid-line, and the 0.001 keeps the end node apart from the web node. With g[2] = 0 and g[6] =
  // 2, e becomes 0.5 and the outstand ratios become 0.
  const double p = g[4] / 2, c = g[5] / 2 - g[7], e = std::max({(double)g[2], 0.001, g[6] / 4.0});
  const double f = -g[1] / 2, w = g[6] / 2;
  const double outer_1 = (e - g[6] / 4) / g[1], inner = std::fabs(2 * (e - p)) - w;
  const double web = (g[7] - (g[1] + g[5])) / w, outer_5 = (e - g[6] / 4) / g[5];
  Build({{p, c}, {p - e, c}, {e - p, c}, {-p, c}, {p, f}, {p - e, f}, {e - p, f}, {-p, f}},
        {{5, 6, g[1], 0, outer_1}, {6, 7, g[1], 2, inner / g[1]}, {6, 2, w, 2, web},
         {1, 2, g[5], 0, outer_5}, {2, 3, g[5], 2, inner / g[5]}, {8, 7, g[1], 0, outer_1},
         {7, 3, w, 2, web}, {4, 3, g[5], 0, outer_5}});
}

// The upper plate is in two separate pieces, one on each web, while the lower plate runs through
// under both. The webs stand at y = ±(w - s).
void Q23(const float* g) {
  const double a = g[6] / 4, q = std::max({(double)g[3], 0.001, a}),
               s = std::max({(double)g[2], 0.001, a});
  const double w = g[4] / 2, c = g[5] / 2 - g[7], f = -g[1] / 2, u = q + w - s;
  // R is the full width of one upper piece: q on the outer side plus an inner side of at least a
  // and 0.001. With a = 0.5 and q = 3, g[0] = 10 stays 10, while g[0] = 3.2 would leave 0.2 inside
  // and is raised to 3.5.
  const double R = std::max(a, g[0] - q) < 0.001 ? q + 0.001 : (a > g[0] - q ? a + q : g[0]);
  const double r_1 = (q - a) / g[5], r_2 = R / g[1] - r_1;
  const double web = (g[7] - (g[5] + g[1])) / (g[6] / 2), r_4 = (s - a) / g[1];
  const double r_5 = (std::fabs(2 * (s - w)) - g[6] / 2) / g[5];
  Build({{w, c}, {w - s, c}, {s - w, c}, {-w, c}, {u, f}, {w - s, f}, {u - R, f}, {R - u, f},
         {s - w, f}, {s - w - q, f}},
        {{5, 6, g[1], 0, r_1}, {7, 6, g[1], 0, r_2}, {6, 2, g[6] / 2, 0, web},
         {1, 2, g[5], 0, r_4}, {2, 3, g[5], 2, r_5}, {10, 9, g[1], 0, r_1},
         {8, 9, g[1], 0, r_2}, {9, 3, g[6] / 2, 0, web}, {4, 3, g[5], 0, r_4}});
}

// The cross plate between the webs sits at depth o below the top, so each web is cut there into a
// free stub up to z = 0 and a lower part.
void Q24(const float* g) {
  const double p = g[4] / 2, c = g[5] / 2 - g[7], e = std::max({(double)g[2], 0.001, g[6] / 4.0});
  // At least half the cross plate's thickness, so that its upper face does not rise above z = 0.
  const double o = std::max({(double)g[3], 0.001, g[1] / 2.0}), w = g[6] / 2;
  const double r_1 = (o - g[1] / 2) / w, r_2 = (g[0] - w) / g[1];
  const double r_3 = (g[7] - g[5] - (g[1] / 2 + o)) / w, r_4 = (e - g[6] / 4) / g[5];
  const double r_5 = (g[0] - w) / g[5];
  Build({{p, c}, {p - e, c}, {e - p, c}, {-p, c}, {p - e, -o}, {e - p, -o}, {p - e, 0},
         {e - p, 0}},
        {{7, 5, w, 0, r_1}, {6, 5, g[1], 2, r_2}, {5, 2, w, 2, r_3}, {1, 2, g[5], 0, r_4},
         {2, 3, g[5], 2, r_5}, {8, 6, w, 0, r_1}, {6, 3, w, 2, r_3}, {4, 3, g[5], 0, r_4}});
}

void Q22(const float* v) {
  const double h = v[0], t_1 = v[1], t_2 = v[2], t_w = v[3], b_1 = v[4], b_2 = v[5];
  const double m_1 = std::min(t_1, t_w), m_2 = std::min(t_w, t_2);
  const double c_1 = (b_1 / 2 - (t_w / 2 + m_1)) / t_1, c_2 = (b_2 / 2 - (t_w / 2 + m_2)) / t_2;
  // The web loses the smallest of the three thicknesses at both ends: h = 50, t_1 = 2, t_2 = t_w =
  // 1 give (50 - 2 - 3) / 1 = 45.
  const double web = (h - 2 * std::min(m_1, t_2) - (t_1 + t_2)) / t_w;
  Build({{b_1 / 2, t_1 / 2 - h}, {0, t_1 / 2 - h}, {-b_1 / 2, t_1 / 2 - h}, {b_2 / 2, -t_2 / 2},
         {0, -t_2 / 2}, {-b_2 / 2, -t_2 / 2}},
        {{1, 2, t_1, 0, c_1}, {3, 2, t_1, 0, c_1}, {2, 5, t_w, 2, web}, {4, 5, t_2, 0, c_2},
         {6, 5, t_2, 0, c_2}});
}

// Builds the shape of a class; false for a class without a model.
bool Build_Class(int shape_class, const float* v, double r) {
  switch (shape_class) {
    case 1: I_Section(v, r); return true;
    case 2: T_Section(v); return true;
    case 3: Channel(v); return true;
    case 4: Rectangular_Hollow(v); return true;
    case 5: Angle(v); return true;
    case 6: Z_Section(v); return true;
    case 7: Tube(v); return true;
    case 8: Q31(v); return true;
    case 9: Q23(v); return true;
    case 10: Q24(v); return true;
    case 13: Q22(v); return true;
    default: return false;
  }
}

// The shape class that the letters of a name give (class 1 also for "W" and "DIL").
int Class_By_Name(const char* name) {
  // Full prefixes are tested before single letters. The comparison is case-sensitive, and an
  // unknown or empty name gives 0, which builds nothing.
  if (Starts(name, "Q23")) return 9;
  if (Starts(name, "Q24")) return 10;
  if (Starts(name, "Q31")) return 8;
  if (Starts(name, "Q22")) return 13;
  if (Starts(name, "DIL")) return 1;
  switch (name[0]) {
    case 'H': case 'I': case 'S': case 'W': return 1;
    case 'C': case 'U': return 3;
    case 'L': return 5;
    case 'Z': return 6;
    case 'T': return 2;
    case 'M': return 4;
    // "RR" is a rectangular hollow section, any other name with R a tube; a lone "R" is fine,
    // since name[1] is then the terminating zero.
    case 'R': return name[1] == 'R' ? 4 : 7;
    default: break;
  }
  // The cast matters: where char is signed, the byte 0xAB would read as a negative number and
  // never match.
  if (Starts(name, "1/2I") || static_cast<unsigned char>(name[0]) == 0xAB) return 2;  // ½
  if (Starts(name, "QR")) return 4;
  return 0;
}

// The area group of the closed forms.
void Fill_Area_Group(ParametricValues& o, double width, double height, double A, double y_c,
                     double z_c, double alpha, double I_1, double I_2, const double W[4]) {
  // The flag tells the caller that these fields hold results and not just the zeros of the cleared
  // structure.
  o.flags |= kParametricAreaGroup;
  o.width = width;
  o.height = height;
  o.A = A;
  o.y_c = y_c;
  o.z_c = z_c;
  o.alpha = alpha;
  o.I_1 = I_1;
  o.I_2 = I_2;
  o.W_1_pos = W[0];
  o.W_1_neg = W[1];
  o.W_2_pos = W[2];
  o.W_2_neg = W[3];
}

// One rectangle of the closed-form method: centre, width along y and height along z.
struct Rect {
  double y, z, w, h;
};

}  // namespace

// The pointer leads to the module's own array, so the next build changes what it shows. A caller
// that needs the parts longer must copy them.
const ShapePart* Shape_Model_Parts(int* count) {
  if (count) *count = part_count;
  return parts;
}

// Gives the number of values written; later entries of values stay untouched. A name buffer needs
// room for 16 characters including the terminating zero. Class_By_Name finds the same class again
// from the written letters, except that class 14 comes back as 1; changing a name here can
// therefore change the model that is built.
int Parametric_Shape_Values(int shape_class, float* values, const float* dims, char* name) {
  auto write_name = [name](const char* text, std::size_t n) {
    if (name) std::memcpy(name, text, n);
  };
  switch (shape_class) {
    case 8: case 9: case 10:
      for (int i = 0; i < 8; ++i) values[i] = dims[i];
      write_name(shape_class == 8 ? "Q31" : shape_class == 9 ? "Q23" : "Q24", 4);
      return 8;
    case 13:
      for (int i = 0; i < 6; ++i) values[i] = dims[i];
      write_name("Q22", 4);
      return 6;
    case 6:
      values[0] = dims[0];
      // From one flange's width to the overall width, as the web is shared: a flange of 10 with a
      // web of 1 gives 19.
      values[1] = 2 * dims[1] - dims[2];
      values[2] = dims[2];
      values[3] = dims[3];
      write_name("Z-Querschnitt  ", 16);
      return 4;
    default:
      break;
  }
  for (int i = 0; i < 4; ++i) values[i] = dims[i];
  static const char* const kNames[15] = {nullptr,           "I-Querschnitt  ", "T-Querschnitt  ",
                                         "U-Querschnitt  ", "M-Querschnitt  ", "L-Querschnitt  ",
                                         nullptr,           "R-Querschnitt  ", nullptr,
                                         nullptr,           nullptr,           nullptr,
                                         nullptr,           nullptr,           "I-Querschnitt  "};
  if (shape_class >= 1 && shape_class <= 14 && kNames[shape_class])
    write_name(kNames[shape_class], 16);
  return 4;
}

// Gives 0 in all cases, also for null values or an unknown class; then no lines are added and the
// part list is empty, which is how a caller can tell.
int Build_Shape_Model(int profile_number, const char* name, const float* values, int* own_parts) {
  if (own_parts) *own_parts = 1;
  part_count = 0;
  if (!values) return 0;
  const char* text = name ? name : "";
  // A class from the profile table goes before the letters of the name; these decide when the
  // table gives 0 or there is no profile number.
  const int table_class = profile_number > 0 ? Profile_Shape_Class(text) : 0;
  if (table_class != 0) {
    Build_Class(table_class, values, table_class == 1 ? values[25] : 0.0);
    return 0;
  }
  const int by_name = Class_By_Name(text);
  // The radius at index 25 is read just for numbered profiles. A parametric shape brings at most
  // eight values, so reading it there would run past the array.
  Build_Class(by_name, values, by_name == 1 && profile_number >= 1 ? values[25] : 0.0);
  return 0;
}

// Saint-Venant's series for a solid rectangle; gives the torsion modulus and, through I_T, the
// torsion constant. The order of the sides does not matter. For a square of side 1 the constant is
// about 0.1406 and the modulus about 0.208. A side that is zero, negative or not a number gives 0
// for both.
double Rectangle_Torsion_Values(double a, double b, double* I_T) {
  if (I_T) *I_T = 0.0;
  if (!(a > 0) || !(b > 0)) return 0.0;
  const double t = std::min(a, b), s = std::max(a, b);
  double s1 = 0.0, s2 = 0.0;
  for (int n = 1; n <= 29; n += 2) {
    const double x = n * kPi * s / (2 * t);
    const double term_1 = std::tanh(x) / std::pow(n, 5);
    const double term_2 = 1.0 / (n * n * std::cosh(x));
    s1 += term_1;
    s2 += term_2;
    // The tanh terms fall with the fifth power of n: at n = 9 they are still about 1.7e-5, at n =
    // 11 about 6e-6, so the loop ends there. For very slender bars cosh may overflow to infinity,
    // which makes its term 0 and does no harm.
    if (std::fabs(term_1) < 1e-5 && term_2 < 1e-5) break;
  }
  const double it = (1.0 - 0.6274106194662502 * (t / s) * s1) * t * t * t * s / 3.0;
  if (I_T) *I_T = it;
  return (it / t) / (1.0 - 0.8105694691387022 * s2);
}

// Type 1 is a flat bar of width a and thickness t, type 4 a round bar or tube; another type gives
// zeros. The moduli of the negative side are stored as negative numbers, and no more than 17
// values are written.
int Closed_Form_Section_Values(int type, double a, double t, double* out, int count) {
  double r[17] = {};
  if (type == 1) {
    const double A = a * t, I_y = a * t * t * t / 12, I_z = a * a * a * t / 12;
    double I_T = 0.0;
    const double W_T = Rectangle_Torsion_Values(a, t, &I_T);
    const double shear = 2 * A / 3;
    const double values[17] = {A,     W_T,    t != 0 ? I_y / (t / 2) : 0, t != 0 ? -I_y / (t / 2) : 0,
                               a != 0 ? I_z / (a / 2) : 0, a != 0 ? -I_z / (a / 2) : 0,
                               shear, shear, I_y, I_z, I_T, 0, t / 2, -a / 2, a / 2, 0, t};
    std::memcpy(r, values, sizeof r);
  } else if (type == 4) {
    // For this type t is the inner diameter, not the wall: a = 10 and t = 8 give A = π (25 - 16) =
    // 28.27, and t = 0 is a solid bar with its own shear factor.
    const double R = a / 2, ri = t / 2;
    const double A = kPi * (R * R - ri * ri), I = kPi * (std::pow(R, 4) - std::pow(ri, 4)) / 4;
    const double shear = ri > 0 ? A / 2 : 0.75 * A;
    const double values[17] = {A, R != 0 ? 2 * I / R : 0, R != 0 ? I / R : 0, R != 0 ? -I / R : 0,
                               R != 0 ? I / R : 0, R != 0 ? -I / R : 0, shear, shear, I, I,
                               2 * I, 0, R, -a / 2, a / 2, 0, a};
    std::memcpy(r, values, sizeof r);
  }
  if (out)
    for (int i = 0; i < std::min(count, 17); ++i) out[i] = r[i];
  return 0;
}

// Gives 1 when the class has closed forms. Otherwise it gives 0 with out cleared, as for classes 8
// to 10, so that old values cannot survive.
int Parametric_Section_Values(int shape_class, const float* values, int groups,
                              ParametricValues* out) {
  if (!out) return 0;
  std::memset(out, 0, sizeof *out);
  if (!values) return 0;
  const double h = values[0], b = values[1], t_w = values[2], t_f = values[3];
  ParametricValues& o = *out;
  const bool area = (groups & kParametricAreaGroup) != 0;
  const bool torsion = (groups & kParametricTorsionGroup) != 0;

  if (shape_class == 4 || shape_class == 7) {
    // Single precision, as the tables compute them.
    const float hf = static_cast<float>(h), bf = static_cast<float>(b);
    float A, I_1, I_2, I_T, W_1, W_2, width, height;
    if (shape_class == 4) {
      const float hi = hf - 2 * static_cast<float>(t_f), bi = bf - 2 * static_cast<float>(t_w);
      A = hf * bf - hi * bi;
      I_1 = (hf * hf * hf * bf - hi * hi * hi * bi) / 12;
      I_2 = (bf * bf * hf * bf - bi * bi * hi * bi) / 12;
      W_1 = hf != 0 ? I_1 / (hf / 2) : 0;
      W_2 = bf != 0 ? I_2 / (bf / 2) : 0;
      const float tw = static_cast<float>(t_w), tf = static_cast<float>(t_f);
      const float den = tf * (hf - tf) + tw * (bf - tw);
      const float lever = (hf - tf) * (bf - tw);
      // Bredt's formula for a closed cell, lever being the area inside the wall mid-lines. A 10 by
      // 10 box with walls of 1 has lever 81 and den 18, which gives 2 * 81 * 81 / 18 = 729.
      I_T = den != 0 ? 2 * tw * tf * lever * lever / den : 0;
      width = bf;
      height = hf;
    } else {
      const float d = hf, t = static_cast<float>(values[1]);
      const float pi = 3.1415927f, R2 = d * d / 4, r2 = (d - 2 * t) * (d - 2 * t) / 4;
      A = pi * (R2 - r2);
      I_1 = I_2 = A * (R2 + r2) / 4;
      W_1 = W_2 = d != 0 ? 2 * I_1 / d : 0;
      I_T = (R2 * R2 - r2 * r2) * pi / 2;
      width = height = d;
    }
    if (area) {
      const double W[4] = {W_1, -W_1, W_2, -W_2};
      Fill_Area_Group(o, width, height, A, 0.0, 0.0, 0.0, I_1, I_2, W);
    }
    if (torsion) {
      o.flags |= kParametricTorsionGroup;
      o.I_T = I_T;
    }
    return 1;
  }

  // The plates as rectangles that do not overlap, so areas and second moments can simply be added.
  std::vector<Rect> rects;
  double width = b, height = h;
  switch (shape_class) {
    case 1:
      rects = {{-b / 2, -t_f / 2, b, t_f}, {-b / 2, -h + t_f / 2, b, t_f},
               {-b / 2, -h / 2, t_w, h - 2 * t_f}};
      break;
    case 2:
      rects = {{-b / 2, -h + t_f / 2, b, t_f}, {-b / 2, -(h - t_f) / 2, t_w, h - t_f}};
      break;
    case 3:
      rects = {{-b / 2, -t_f / 2, b, t_f}, {-b / 2, -h + t_f / 2, b, t_f},
               {-t_w / 2, -h / 2, t_w, h - 2 * t_f}};
      break;
    case 5:  // a = h, t_1 = t_w, t_2 = t_f
      // The upright leg takes the whole corner and the other leg starts behind it: 10 by 10 with
      // thickness 1 gives 10 + 9 = 19, not 20.
      rects = {{-t_w / 2, -h / 2, t_w, h}, {-(b + t_w) / 2, -t_f / 2, b - t_w, t_f}};
      break;
    case 6: {
      // Gets one flange's width back from the overall width: (19 + 1) / 2 = 10.
      const double f = (b + t_w) / 2;
      rects = {{-b / 2, -h / 2, t_w, h - 2 * t_f}, {-f / 2, -h + t_f / 2, f, t_f},
               {-b + f / 2, -t_f / 2, f, t_f}};
      break;
    }
    // The values of this class have another order, so b, t_w and t_f from above hold other
    // dimensions here and must not be used.
    case 13: {
      const double t_1 = values[1], t_2 = values[2], tw = values[3], b_1 = values[4],
                   b_2 = values[5];
      width = std::max(b_1, b_2);
      rects = {{-width / 2, -h + t_1 / 2, b_1, t_1}, {-width / 2, -t_2 / 2, b_2, t_2},
               {-width / 2, -h + t_1 + (h - t_1 - t_2) / 2, tw, h - t_1 - t_2}};
      break;
    }
    default:
      return 0;
  }
  // The frame's origin: the centre of the extents.
  const double y0 = -width / 2, z0 = -height / 2;
  double A = 0, S_y = 0, S_z = 0;
  for (const Rect& r : rects) {
    const double a = r.w * r.h;
    A += a;
    S_y += a * (r.y - y0);
    S_z += a * (r.z - z0);
  }
  const double y_c = A != 0 ? S_y / A : 0, z_c = A != 0 ? S_z / A : 0;
  double I_y = 0, I_z = 0, I_yz = 0;
  for (const Rect& r : rects) {
    const double a = r.w * r.h, dy = r.y - y0 - y_c, dz = r.z - z0 - z_c;
    I_y += r.w * r.h * r.h * r.h / 12 + a * dz * dz;
    I_z += r.h * r.w * r.w * r.w / 12 + a * dy * dy;
    I_yz += a * dy * dz;
  }
  double alpha = 0, I_1 = I_y, I_2 = I_z;
  // The other classes are symmetric about an axis, so their axes are already principal. The
  // relative limit keeps rounding noise in I_yz from turning the axes.
  if ((shape_class == 5 || shape_class == 6) &&
      std::fabs(I_yz) > 1e-6 * (std::fabs(I_y) + std::fabs(I_z))) {
    alpha = 0.5 * std::atan2(-2 * I_yz, I_y - I_z);
    const double mean = (I_y + I_z) / 2, root = std::sqrt((I_y - I_z) * (I_y - I_z) + 4 * I_yz * I_yz) / 2;
    I_1 = mean + root;
    I_2 = mean - root;
    // Keeps the angle within ±45° and swaps the moments with it: 70° becomes -20°. I_1 thus
    // belongs to the axis nearer to y and need not be the larger one.
    if (alpha > kPi / 4) {
      alpha -= kPi / 2;
      std::swap(I_1, I_2);
    } else if (alpha < -kPi / 4) {
      alpha += kPi / 2;
      std::swap(I_1, I_2);
    }
  }
  // Moduli over the corner distances along the principal axes.
  const double c = std::cos(alpha), s = std::sin(alpha);
  double eta_max = 0, eta_min = 0, zeta_max = 0, zeta_min = 0;
  for (const Rect& r : rects)
    for (int k = 0; k < 4; ++k) {
      // Bit 0 of k picks the side in y, bit 1 the side in z. After the turn all corners count, as
      // the farthest one need not belong to the plate expected.
      const double y = r.y - y0 - y_c + ((k & 1) ? r.w / 2 : -r.w / 2);
      const double z = r.z - z0 - z_c + ((k & 2) ? r.h / 2 : -r.h / 2);
      const double eta = y * c + z * s, zeta = -y * s + z * c;
      eta_max = std::max(eta_max, eta);
      eta_min = std::min(eta_min, eta);
      zeta_max = std::max(zeta_max, zeta);
      zeta_min = std::min(zeta_min, zeta);
    }
  if (area) {
    // The minimum distances are negative, and so are their moduli, as in the branch for hollow
    // shapes.
    const double W[4] = {zeta_max != 0 ? I_1 / zeta_max : 0, zeta_min != 0 ? I_1 / zeta_min : 0,
                         eta_max != 0 ? I_2 / eta_max : 0, eta_min != 0 ? I_2 / eta_min : 0};
    Fill_Area_Group(o, width, height, A, y_c, z_c, alpha, I_1, I_2, W);
  }
  if (torsion) {
    o.flags |= kParametricTorsionGroup;
    // Each plate adds length times thickness cubed over 3, and each junction adds a_j times the
    // fourth power of D, the diameter of the circle that fits into it. With both thicknesses 1, D
    // is 1.25 where a web meets the middle of a flange and 1.17 at a corner.
    const double t_max = std::max(t_w, t_f), t_min = std::min(t_w, t_f);
    double a_j = 0, D = 0, it = 0;
    if (shape_class == 1 || shape_class == 2) {
      a_j = t_max != 0 ? 0.145 * t_min / t_max : 0;
      D = t_f != 0 ? (t_f * t_f + t_w * t_w / 4) / t_f : 0;
    } else if (shape_class != 13) {
      a_j = t_max != 0 ? 0.076 * t_min / t_max : 0;
      D = 2 * (t_w + t_f - std::sqrt(2 * t_w * t_f));
    }
    const double D4 = D * D * D * D, w3 = t_w * t_w * t_w, f3 = t_f * t_f * t_f;
    switch (shape_class) {
      // Each free plate end costs 0.315 of its thickness, so a flange with two ends loses 0.63.
      // For h = 20, b = 10 and thicknesses of 1: 2 * 0.145 * 2.441 + (18.74 + 18) / 3 = 12.95.
      case 1: it = 2 * a_j * D4 + (2 * (b - 0.63 * t_f) * f3 + (h - 2 * t_f) * w3) / 3; break;
      case 2: it = a_j * D4 + ((h - t_f - 0.315 * t_w) * w3 + (b - 0.63 * t_f) * f3) / 3; break;
      case 3: it = 2 * a_j * D4 + (2 * (b - 0.315 * t_f) * f3 + (h - 2 * t_f) * w3) / 3; break;
      case 5: it = a_j * D4 + ((h - t_f - 0.315 * t_w) * w3 + (b - 0.315 * t_f) * f3) / 3; break;
      case 6:
        it = 2 * a_j * D4 + (2 * ((b + t_w) / 2 - 0.315 * t_f) * f3 + (h - 2 * t_f) * w3) / 3;
        break;
      case 13: {
        const double t_1 = values[1], t_2 = values[2], tw = values[3], b_1 = values[4],
                     b_2 = values[5];
        // The two flanges differ, so each junction gets its own factor, returned, and its own
        // circle, written through d; a flange without thickness gives a circle of 0.
        auto junction = [tw](double tf, double* d) {
          *d = tf != 0 ? (tf * tf + tw * tw / 4) / tf : 0;
          const double hi = std::max(tw, tf);
          return hi != 0 ? 0.145 * std::min(tw, tf) / hi : 0;
        };
        double d_1 = 0, d_2 = 0;
        const double a_1 = junction(t_1, &d_1), a_2 = junction(t_2, &d_2);
        it = a_2 * std::pow(d_2, 4) +
             (tw * tw * tw * (h - t_1 - t_2) + (b_1 - 0.63 * t_1) * t_1 * t_1 * t_1 +
              (b_2 - 0.63 * t_2) * t_2 * t_2 * t_2) / 3 +
             a_1 * std::pow(d_1, 4);
        break;
      }
      default: break;
    }
    o.I_T = it;
  }
  return 1;
}
