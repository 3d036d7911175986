// The shape models behind the section reader: the thin-walled centre-line models of rolled and
// welded shapes built in the cross-section engine from their values, the values and generic names
// of parametric shapes, and the closed-form section values of bars and tubes.
//
// Lengths in cm, areas cm², second moments and torsion constants cm⁴. Coordinates are the
// engine's (y across, z up); the reader centres the model afterwards.
//
// Shape classes and the values they use (the first values of the section key):
//   1  I or H section          h, b, t_w, t_f; value 25 the root radius of a table profile
//   2  T section               h, b, t_w (stem), t_f
//   3  channel                 h, b, t_w, t_f
//   4  rectangular hollow      h, b, t_w (side walls), t_f (top and bottom walls)
//   5  angle                   a (leg along z), b (leg along y), t_1, t_2 (below 0.01: t_1)
//   6  Z section               h, b (overall width), t_w, t_f
//   7  circular tube           D, t (the second value)
//   8, 9, 10  welded girders "Q31", "Q23", "Q24"   eight values g0 ... g7
//   11 flat bar, 12 circular bar: closed forms only
//   13 monosymmetric I "Q22"   h, t_1 (bottom flange), t_2 (top flange), t_w, b_1, b_2
//   14 I section turned by 90° as class 1
#pragma once

#include <cstdint>

inline constexpr int kShapeKeyValues = 36;

// The classification entry of one line of a shape model: kind 0 an outstand whose free edge is
// at the line's first node, 1 at its second node, 2 an internal part, -1 a wall not classified
// by c/t (circular tube); and the part's width-to-thickness ratio (the tube's D/t).
struct ShapePart {
  std::int32_t kind;
  double ratio;
};

// The classification entries of the last model built (one per line, in line order).
const ShapePart* Shape_Model_Parts(int* count);

// Writes the values of a parametric shape from its dimensions (four to eight) into the key
// values and its generic name over the beginning of the key's name (36 characters); gives the
// number of values (4, 6 or 8).
int Parametric_Shape_Values(int shape_class, float* values, const float* dims, char* name);

// Builds the model of the shape in the engine (after the reader reset it): by the shape class of
// the name for a table profile (profile number above 0), else by the letters of the name. Gives
// 0, also when nothing was recognised (the model then stays empty); sets *own_parts to 1.
int Build_Shape_Model(int profile_number, const char* name, const float* values, int* own_parts);

// The seventeen values of a flat bar a (along y) × t (along z) for type 1, of a circular ring or
// bar of outer diameter a and inner diameter t for type 4: A, W_T, the moduli about y (positive
// and negative side) and about z, the shear areas for V_z and V_y, I_y, I_z, I_T, the centroid
// (y, z), ymin, ymax, zmin, zmax. Writes min(count, 17) values; gives 0.
int Closed_Form_Section_Values(int type, double a, double t, double* out, int count);

// St. Venant torsion of a solid rectangle a × b: gives W_T and writes I_T (both 0 unless a and
// b are positive).
double Rectangle_Torsion_Values(double a, double b, double* I_T);

// The closed-form values of a parametric shape, in the frame of the model that Build_Shape_Model
// builds, relative to the centre of its extents.
inline constexpr int kParametricAreaGroup = 2;
inline constexpr int kParametricTorsionGroup = 4;
struct ParametricValues {
  std::int32_t flags;  // the groups filled
  double width, height;
  double A, y_c, z_c;
  double I_T;
  double alpha;  // principal angle, radians
  double I_1, I_2;
  double W_1_pos, W_1_neg, W_2_pos, W_2_neg;
  double unused[3];
};
// 1 when the class is handled (1 to 7 and 13), filling the groups asked for; else 0. The output
// starts cleared.
int Parametric_Section_Values(int shape_class, const float* values, int groups,
                              ParametricValues* out);
