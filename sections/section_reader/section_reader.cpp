// The section reader: the key of a section, its cache test, the build of its model by form, the
// centring, turning and placement, the overrides from the tables and closed forms, and the
// computation.
#include "sections/section_reader/section_reader.h"

#include <cmath>
#include <cstring>

#include "codepage/codepage.h"
#include "base/envlib/text_stream.h"
#include "sectionlib/profile_tables/profile_manager.h"
#include "sectionlib/profile_tables/profile_table.h"
#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/section_model.h"
#include "sectionlib/thin_walled/stress_points.h"
#include "sections/section_objects/profile_line_models.h"
#include "sections/section_objects/section_object.h"
#include "sections/section_reader/section_reader_internal.h"
#include "sections/section_reader/shape_models.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = 0.017453292519943295;
// Shape class that stands for no section, so that the cached key matches no real request.
constexpr std::int32_t kNoSection = 99999;
constexpr int kKeyNameLength = 36;

// The shape data of the reader's key.
struct KeyShape {
  std::int32_t shape_class;
  std::int32_t profile_number;
  // 1 when the placement differs from zero; the placement members stay 0 otherwise.
  std::int32_t placed;
  // The meaning goes with the class: section values in the order of Given_Values for a negative
  // class, table values for class 0, the shape's own values for a parametric shape.
  float values[kShapeKeyValues];
  double placement[3];
  char name[kKeyNameLength];
  // First character of the section name; '-' asks for a quarter turn.
  char rotation;
};
// The shape is copied bytewise into the key's storage, so it has to fit there.
static_assert(sizeof(KeyShape) <= sizeof(SectionKey::shape));

SectionKey cached_key;
bool cache_started = false;
// Bits 0x2, 0x4, 0x8 and 0x10 are on, so Table_Overrides takes all its groups. Bits 0x2000 and
// 0x4000 are off, so Parametric_Overrides does nothing until Set_Section_Value_Sources turns them
// on.
int value_sources = 0x1E;
ReaderState state;

KeyShape Shape_Of(const SectionKey& key) {
  KeyShape shape;
  std::memcpy(&shape, key.shape, sizeof shape);
  return shape;
}

void Store_Shape(SectionKey* key, const KeyShape& shape) {
  // Cleared first so that bytes beyond the shape cannot make equal keys differ.
  std::memset(key->shape, 0, sizeof key->shape);
  std::memcpy(key->shape, &shape, sizeof shape);
}

void Start_Cache() {
  if (cache_started) return;
  // Set before the registration, because the registered Invalidate_Section_Cache calls back into
  // this function.
  cache_started = true;
  KeyShape shape;
  std::memset(&shape, 0, sizeof shape);
  shape.shape_class = kNoSection;
  shape.rotation = ' ';
  Store_Shape(&cached_key, shape);
  Set_Section_Cache_Invalidator(Invalidate_Section_Cache);
}

// A modulus or area of 0 means not given and yields a unit stress of 0, so that force simply adds
// nothing.
double Inverse(double v) { return v != 0 ? 1.0 / v : 0.0; }

// The closed forms of a flat bar (class 11) or a circular bar or tube (class 12) make the key a
// section given by its values.
void Closed_Form_Key(KeyShape* key, int shape_class, double a, double t, int* force_mode) {
  double r[17];
  Closed_Form_Section_Values(shape_class == kShapeFlatBar ? 1 : 4, a, t, r, 17);
  float* k = key->values;
  std::memset(k, 0, sizeof key->values);
  // Puts the closed-form results into the order Given_Values reads: area, Iy and its moduli, then
  // Iz and its moduli, the torsion values, the centroid and the extents. The centroid is set to 0,
  // so the extents are made relative to it by subtracting r[11] and r[12].
  const double values[17] = {r[0], r[8], r[2], r[3], r[6], r[9], r[4], r[5], r[7], r[1], r[10],
                             0.0, 0.0, r[13] - r[11], r[14] - r[11], r[15] - r[12],
                             r[16] - r[12]};
  for (int i = 0; i < 17; ++i) k[i] = static_cast<float>(values[i]);
  key->shape_class = -1;
  key->profile_number = 0;
  // Modes 1 and 2 become 5 and 6, which work with the resultant shear. The caller's mode is
  // changed through the pointer, so the mode stored in the state is the new one.
  if (*force_mode == 1) *force_mode = 5;
  if (*force_mode == 2) *force_mode = 6;
}

// A point of a section given by its values.
ReaderPoint Given_Point(double y, double z, double thickness) {
  ReaderPoint p{};
  p.y = y;
  p.z = z;
  p.thickness = thickness;
  return p;
}

// Turns a point from y towards z: with c 0 and s 1, (1, 0) becomes (0, 1).
void Turn(double* y, double* z, double c, double s) {
  const double y0 = *y, z0 = *z;
  *y = c * y0 - s * z0;
  *z = s * y0 + c * z0;
}

// Step of a section given by its values: section values and two or four stress points.
void Given_Values(const KeyShape& key, int force_mode) {
  const float* k = key.values;
  SectionValues& sv = Section_Values();
  double* f = sv.field;
  f[kArea] = k[0];
  // These sections are taken as lying in their principal axes, so one value serves for the origin,
  // centroid and principal moments.
  f[kOriginIy] = f[kCentroidIy] = f[kPrincipalI1] = k[1];
  f[kOriginIz] = f[kCentroidIz] = f[kPrincipalI2] = k[5];
  f[kCentroidY] = k[11];
  f[kCentroidZ] = k[12];
  f[kModulusEtaMax] = k[2];
  f[kModulusEtaMin] = k[3];
  // The smaller side of the bounding box serves as thickness: extents of -5 to 5 and -15 to 15
  // give 10.
  const double width = std::fmin(std::fabs(k[14] - k[13]), std::fabs(k[16] - k[15]));
  f[kLargestThickness] = width;
  state.given_values = 1;
  // The remaining modes, such as 3 and 4, get two points on the z axis that respond to N, M_y and
  // V_z alone.
  const bool four = force_mode == 1 || force_mode == 2 || (force_mode >= 5 && force_mode <= 7);
  if (four) {
    const double ys[4] = {k[14], k[13], k[14], k[13]}, zs[4] = {k[16], k[16], k[15], k[15]};
    const double my[4] = {Inverse(k[2]), Inverse(k[3]), Inverse(k[2]), Inverse(k[3])};
    const double mz[4] = {Inverse(k[6]), Inverse(k[6]), Inverse(k[7]), Inverse(k[7])};
    const bool plain = force_mode <= 2;
    for (int i = 0; i < 4; ++i) {
      ReaderPoint& p = state.points[i];
      p = Given_Point(ys[i], zs[i], width);
      p.n = Inverse(k[0]);
      p.m_y = my[i];
      p.m_z = mz[i];
      // Modes 5 to 7 use 1.5 / A, the peak shear stress of a rectangle, in place of the given
      // shear values: an area of 20 gives 0.075 per unit of force.
      p.v_y = plain ? Inverse(k[8]) : 1.5 * Inverse(k[0]);
      p.v_z = plain ? Inverse(k[4]) : 1.5 * Inverse(k[0]);
      p.t = Inverse(k[9]);
    }
    state.point_count = 4;
    f[kTorsionConstant] = k[10];
    f[kModulusZetaMax] = k[6];
    f[kModulusZetaMin] = k[7];
    f[kExtentYMin] = k[13];
    f[kExtentYMax] = k[14];
  } else {
    const double zs[2] = {k[16], k[15]}, my[2] = {Inverse(k[2]), Inverse(k[3])};
    for (int i = 0; i < 2; ++i) {
      ReaderPoint& p = state.points[i];
      p = Given_Point(0.0, zs[i], width);
      p.n = Inverse(k[0]);
      p.m_y = my[i];
      p.v_z = Inverse(k[4]);
    }
    state.point_count = 2;
  }
  f[kExtentZMin] = k[15];
  f[kExtentZMax] = k[16];
  // Everything up to here is in the section's own axes, and an unplaced section is finished.
  if (!key.placed) return;
  const double dy = key.placement[0], dz = key.placement[1], angle = key.placement[2];
  const double c = std::cos(angle), s = std::sin(angle);
  // Shift first, then turn about the origin, so the shift is turned along: with dy 2 and a quarter
  // turn, (0, 0) goes to (2, 0) and ends at (0, 2).
  auto move = [&](double* y, double* z) {
    *y += dy;
    *z += dz;
    Turn(y, z, c, s);
  };
  move(&f[kCentroidY], &f[kCentroidZ]);
  move(&f[kShearCentreY], &f[kShearCentreZ]);
  const SectionTransform transform{dy, dz, angle};
  Transform_Section_Model(&transform);
  // The box has to be taken again from the moved points, since turning the old limits would not
  // give the new ones.
  double y_min = 0, y_max = 0, z_min = 0, z_max = 0;
  for (int i = 0; i < state.point_count; ++i) {
    ReaderPoint& p = state.points[i];
    move(&p.y, &p.z);
    if (i == 0 || p.y < y_min) y_min = p.y;
    if (i == 0 || p.y > y_max) y_max = p.y;
    if (i == 0 || p.z < z_min) z_min = p.z;
    if (i == 0 || p.z > z_max) z_max = p.z;
  }
  f[kExtentYMin] = y_min;
  f[kExtentYMax] = y_max;
  f[kExtentZMin] = z_min;
  f[kExtentZMax] = z_max;
}

// Step of a profile of the profile manager: its line model, when its family has one of the
// fixed layouts. False when it declines.
bool Manager_Line_Model(const KeyShape& key) {
  // Nothing is added to the model unless the object fits the layout, so after a false the caller
  // can build the shape model into a model that is still empty.
  char name[kKeyNameLength];
  Copy_Trim_Pad(key.name, name, sizeof name, kTrimLeading | kTrimTrailing);
  const ProfileDataRecord* record = Find_Cached_Profile(name);
  if (!record) return false;
  struct Layout {
    char family;
    int nodes, lines;
  };
  // Node and line counts expected per family letter; a family not listed here is declined.
  static constexpr Layout kLayouts[] = {{'D', 6, 5}, {'L', 3, 2}, {'R', 4, 4},
                                        {'T', 4, 3}, {'U', 4, 3}, {'Z', 4, 3}};
  const Layout* layout = nullptr;
  for (const Layout& l : kLayouts)
    if (record->family == l.family) layout = &l;
  if (!layout) return false;
  SectionObject* object = Profile_Line_Model(record);
  if (!object) return false;
  const bool fits = object->node_count == layout->nodes && object->line_count == layout->lines;
  if (fits) {
    // The object counts its nodes from 0 and the engine's ids start at 1, hence the + 1 here and
    // at the line ends below.
    for (int i = 0; i < object->node_count; ++i)
      Add_Section_Node(i + 1, object->nodes[i].y - key.values[1],
                       object->nodes[i].z - key.values[0]);
    for (int j = 0; j < object->line_count; ++j) {
      const SectionObjectLine& l = object->lines[j];
      LineParams params;
      // The order is that of the engine's line parameters. The object holds its angles in degrees,
      // the engine takes radians.
      const double values[9] = {l.thickness_a, l.thickness_b, l.rise,
                                l.angle_a * kRadiansPerDegree, l.angle_b * kRadiansPerDegree,
                                l.left_radius_a, l.right_radius_a, l.left_radius_b,
                                l.right_radius_b};
      for (int v = 0; v < 9; ++v) params.value[v] = values[v];
      Add_Section_Line(j + 1, 0, l.node_a + 1, l.node_b + 1, &params);
    }
  }
  // Reached whether the layout fitted or not, so the object is released in both cases.
  Free_Section_Object(object);
  return fits;
}

// Moves the middle of the extents to the origin and, for rotation '-', adds a quarter turn in the
// same transformation. The centre is given back as it was before the move, because Table_Overrides
// has to apply the same shift to the table's centroid.
void Centre_And_Turn(const KeyShape& key, double* c_y, double* c_z) {
  double y_min = 0, z_min = 0, y_max = 0, z_max = 0;
  Calc_Section_Extents(&y_min, &z_min, &y_max, &z_max);
  *c_y = (y_min + y_max) / 2;
  *c_z = (z_min + z_max) / 2;
  if (key.rotation == '-') {
    const SectionTransform turn{-*c_y, -*c_z, kPi / 2};
    Transform_Section_Model(&turn);
  } else if (*c_y != 0.0 || *c_z != 0.0) {
    const SectionTransform shift{-*c_y, -*c_z, 0.0};
    Transform_Section_Model(&shift);
  }
}

// The values of a profile by name that the profile table knows better than the model.
void Table_Overrides(const KeyShape& key, double c_y, double c_z) {
  const float* k = key.values;
  SectionModelHead& head = Section_Model_Head();
  double* f = Section_Values().field;
  // Each group overwrites the values and sets the flag that marks them as given. It has to run
  // before Place_Presets, which goes by these flags.
  if (value_sources & 0x2) {
    f[kArea] = k[4];
    f[kCentroidY] = -k[7] - c_y;
    f[kCentroidZ] = -k[6] - c_z;
    // The table holds the tangent of the angle.
    f[kPrincipalAngle] = std::atan(static_cast<double>(k[8]));
    f[kPrincipalI1] = k[13];
    f[kPrincipalI2] = k[18];
    // The signs are forced, positive for the maximum side and negative for the minimum side,
    // whatever sign the table uses.
    f[kModulusEtaMax] = std::fabs(k[15]);
    f[kModulusEtaMin] = -std::fabs(k[14]);
    f[kModulusZetaMax] = std::fabs(k[20]);
    f[kModulusZetaMin] = -std::fabs(k[19]);
    head.flags |= kModelFlagSectionValuesGiven;
  }
  // Zero in the table means no value there; the group is then left to the computation.
  if ((value_sources & 0x10) && k[17] > 0 && k[22] > 0) {
    f[kPlasticModulus1] = k[17];
    f[kPlasticModulus2] = k[22];
    head.flags |= kModelFlagPlasticGiven;
  }
  if ((value_sources & 0x4) && k[23] > 0) {
    f[kTorsionConstant] = k[23];
    head.flags |= kModelFlagTorsionGiven;
  }
  if ((value_sources & 0x8) && k[24] > 0) {
    f[kWarpingConstant] = k[24];
    head.flags |= kModelFlagWarpingGiven;
  }
  // From here on the table values, which describe the upright profile, follow the quarter turn
  // that Centre_And_Turn gave the model.
  if (key.rotation != '-') return;
  if (head.flags & kModelFlagSectionValuesGiven) {
    const double y = f[kCentroidY], z = f[kCentroidZ];
    f[kCentroidY] = -z;
    f[kCentroidZ] = y;
    // Swapping the two moments takes the place of adding a quarter turn to the principal angle,
    // which therefore stays as it is.
    std::swap(f[kPrincipalI1], f[kPrincipalI2]);
    const double m16 = f[kModulusEtaMax], m17 = f[kModulusEtaMin], m18 = f[kModulusZetaMax],
                 m19 = f[kModulusZetaMin];
    // The sign change keeps the rule that the maximum is positive: a zeta minimum of -50 becomes
    // an eta maximum of 50. The copies are needed because all four values change places.
    f[kModulusEtaMax] = -m19;
    f[kModulusEtaMin] = -m18;
    f[kModulusZetaMax] = m16;
    f[kModulusZetaMin] = m17;
  }
  if ((head.flags & kModelFlagPlasticGiven) && (!key.placed || key.placement[2] == 0.0))
    std::swap(f[kPlasticModulus1], f[kPlasticModulus2]);
}

// The values of a parametric shape that its closed forms give.
void Parametric_Overrides(const KeyShape& key) {
  int groups = 0;
  if (value_sources & 0x2000) groups |= kParametricAreaGroup;
  if (value_sources & 0x4000) groups |= kParametricTorsionGroup;
  // With the sources set at start neither bit is on, so the function ends here.
  if (!groups) return;
  ParametricValues p;
  if (!Parametric_Section_Values(key.shape_class, key.values, groups, &p)) return;
  SectionModelHead& head = Section_Model_Head();
  double* f = Section_Values().field;
  // The shape reports which of the requested groups it really has, so the result flags decide and
  // not the request.
  if (p.flags & kParametricAreaGroup) {
    f[kPlasticAxis1] = p.width;
    f[kPlasticAxis2] = p.height;
    f[kArea] = p.A;
    f[kCentroidY] = p.y_c;
    f[kCentroidZ] = p.z_c;
    f[kPrincipalAngle] = p.alpha;
    f[kPrincipalI1] = p.I_1;
    f[kPrincipalI2] = p.I_2;
    f[kModulusEtaMax] = p.W_1_pos;
    f[kModulusEtaMin] = p.W_1_neg;
    f[kModulusZetaMax] = p.W_2_pos;
    f[kModulusZetaMin] = p.W_2_neg;
    head.flags |= kModelFlagSectionValuesGiven;
  }
  if (p.flags & kParametricTorsionGroup) {
    f[kTorsionConstant] = p.I_T;
    head.flags |= kModelFlagTorsionGiven;
  }
}

// Transform_Section_Model has placed the model, but the overrides were written after that in
// unplaced axes. This brings them along, using the flags to leave alone whatever the engine is
// still to compute.
void Place_Presets(const KeyShape& key) {
  const SectionModelHead& head = Section_Model_Head();
  double* f = Section_Values().field;
  const double dy = key.placement[0], dz = key.placement[1], angle = key.placement[2];
  const double c = std::cos(angle), s = std::sin(angle);
  if (head.flags & (kModelFlagSectionValuesGiven | kModelFlagShearCentreGiven))
    f[kPrincipalAngle] += angle;
  // Same order as for the model, shift and then turn; the other way round would put the centroid
  // beside the section.
  auto move = [&](double* y, double* z) {
    *y += dy;
    *z += dz;
    Turn(y, z, c, s);
  };
  if (head.flags & kModelFlagSectionValuesGiven) move(&f[kCentroidY], &f[kCentroidZ]);
  if (head.flags & kModelFlagShearCentreGiven) move(&f[kShearCentreY], &f[kShearCentreZ]);
}

// The classification parts of a shape model: its own entries, the points at both ends of each
// line.
void Own_Parts() {
  int count = 0;
  const ShapePart* parts = Shape_Model_Parts(&count);
  state.part_count = count;
  for (int i = 0; i < count && i < kReaderMaxItems; ++i)
    state.parts[i] = ReaderPart{parts[i].kind, parts[i].ratio, 33 * i, 33 * i + 30, 0.0, 0.0};
}

// The classification parts from the engine's plate runs.
void Engine_Parts() {
  const SectionModelHead& head = Section_Model_Head();
  const LinePointRef* refs = Line_Point_Refs();
  // Limited to the lines the reference table can hold.
  const int count = head.line_count < kTableLines ? head.line_count : kTableLines;
  state.part_count = count;
  for (int i = 0; i < count; ++i)
    state.parts[i] =
        ReaderPart{refs[i].code, refs[i].ratio, refs[i].start_point, refs[i].end_point, 0, 0};
}

// Mode 0 makes the stress calculation give no points. The cached key stays, so asking for the same
// section again fails at the cache test without another build.
int Fail(int result) {
  state.force_mode = 0;
  state.valid = 0;
  return result;
}

int Succeed(int force_mode) {
  state.force_mode = force_mode;
  state.valid = 1;
  return 0;
}

}  // namespace

ReaderState& _Reader_State() { return state; }

// Gives the previous sources so that a caller can restore them. The setting is looked at while a
// section is built, so one taken from the cache keeps the values it was built with.
int Set_Section_Value_Sources(int sources) {
  const int previous = value_sources;
  value_sources = sources;
  return previous;
}

// Overwrites just the class of the cached key, which forces the next read to build anew and to
// look the profile up again. The model and the stress state keep their contents until then.
void Invalidate_Section_Cache() {
  Start_Cache();
  KeyShape shape = Shape_Of(cached_key);
  shape.shape_class = kNoSection;
  Store_Shape(&cached_key, shape);
}

// The rotation goes back to identity and not to zeros, because sections given by their values
// never set it and the stress calculation still turns the forces by it.
int Clear_Section_Reader_State() {
  const SectionPointStresses none{};
  state.force_mode = 0;
  state.valid = 0;
  state.given_values = 0;
  state.point_count = 0;
  state.part_count = 0;
  std::memset(state.points, 0, sizeof state.points);
  std::memset(state.parts, 0, sizeof state.parts);
  state.result = none;
  state.cos_rotation = 1.0;
  state.sin_rotation = 0.0;
  return 0;
}

int Read_Section_Values_Unplaced(const ResolvedSection* section, const char* name,
                                 const float* dims, int force_mode, std::FILE* exchange,
                                 std::FILE* messages) {
  return Read_Section_Values(nullptr, section, name, dims, force_mode, exchange, messages);
}

// Returns 0, or a positive code on failure. The request is first reduced to a normalised key, so
// equal sections compare equal however they were asked for. A new key then goes through build,
// centring, placement, overrides and computation in that order, each step relying on the one
// before. The exchange file is needed for imported sections alone, and messages may be null.
int Read_Section_Values(const double* placement, const ResolvedSection* section, const char* name,
                        const float* dims, int force_mode, std::FILE* exchange,
                        std::FILE* messages) {
  Start_Cache();
  if (!section || !name || !dims) return 1;
  // 1. The key.
  KeyShape key;
  // Clears the padding too, since the key is copied as raw bytes.
  std::memset(&key, 0, sizeof key);
  key.shape_class = section->shape_class;
  key.profile_number = section->profile_number;
  key.rotation = name[0];
  // The name proper starts at the fifth character: "-xyzI200" gives rotation '-' and the name
  // "I200". A shorter string leaves the name empty, and strnlen keeps the access inside it.
  if (strnlen(name, 4) == 4) Copy_Trim_Pad(name + 4, key.name, kKeyNameLength,
                                           kTrimLeading | kTrimTrailing);
  // A placement of three zeros is treated like none, so both share one key.
  if (placement && (placement[0] != 0.0 || placement[1] != 0.0 || placement[2] != 0.0)) {
    key.placed = 1;
    for (int i = 0; i < 3; ++i) key.placement[i] = placement[i];
  }
  const KeyShape cached = Shape_Of(cached_key);

  // 2. The values of the key.
  char lookup_status[8] = "";
  auto lookup = [&]() {
    std::memset(key.values, 0, sizeof key.values);
    Lookup_Profile(key.name, key.values, lookup_status);
    if (lookup_status[0] == 'E' && messages) std::fprintf(messages, " %s\n", "Profil nicht bekannt.");
  };
  if (key.shape_class < 0) {
    // Metres become centimetres: an area of 0.01 becomes 100. The moduli get fixed signs, dims[3]
    // positive and dims[2] negative. The values not set here stay 0 and add no stress.
    key.values[0] = static_cast<float>(dims[0] * 1e4);
    key.values[1] = static_cast<float>(dims[1] * 1e8);
    key.values[2] = static_cast<float>(std::fabs(dims[3]) * 1e6);
    key.values[3] = static_cast<float>(-std::fabs(dims[2]) * 1e6);
  } else if (key.shape_class == kShapeClassImported) {
    // all values 0
  } else if (key.profile_number > 0) {
    const int shape_class = Profile_Shape_Class(key.name);
    if (shape_class == kShapeFlatBar || shape_class == kShapeCircularBar) {
      lookup();
      double a = key.values[0], t = key.values[1];
      // Sections with closed forms never reach Centre_And_Turn, so the quarter turn is made by
      // exchanging the two dimensions.
      if (shape_class == kShapeFlatBar && key.rotation == '-') std::swap(a, t);
      if (shape_class == kShapeCircularBar) t = 0.0;
      Closed_Form_Key(&key, shape_class, a, t, &force_mode);
    } else {
      // Table profiles all become class 0, which later selects Table_Overrides. When number and
      // name match the cached key, for example when just the placement has changed, its table
      // values are reused without a lookup.
      key.shape_class = 0;
      if (cached.shape_class == 0 && cached.profile_number == key.profile_number &&
          std::memcmp(cached.name, key.name, sizeof key.name) == 0)
        std::memcpy(key.values, cached.values, sizeof key.values);
      else
        lookup();
    }
  } else if (key.shape_class == kShapeFlatBar) {
    Closed_Form_Key(&key, kShapeFlatBar, dims[1], dims[0], &force_mode);
  } else if (key.shape_class == kShapeCircularBar) {
    Closed_Form_Key(&key, kShapeCircularBar, dims[0], dims[1], &force_mode);
  } else {
    Parametric_Shape_Values(key.shape_class, key.values, dims, key.name);
    // This class is turned whatever the name says, and the key records that before it is compared.
    if (key.shape_class == 14) key.rotation = '-';
  }

  // 3. The cache.
  SectionKey new_key;
  Store_Shape(&new_key, key);
  if (Compare_Section_Keys(&new_key, &cached_key) == 0) {
    Free_Section_Key(&new_key);
    // The same key failed before; the model holds nothing usable and trying again would not help.
    if (!state.valid) return 1;
    // The mode is not part of the key, so the model stays untouched and the new mode takes effect
    // with the next stress calculation.
    state.force_mode = force_mode;
    return 0;
  }
  // 4. A new section.
  const int copied = Copy_Section_Key(&cached_key, &new_key);
  Free_Section_Key(&new_key);
  // The key was stored before the build, so from here on each way out has to set the state through
  // Fail or Succeed.
  if (!copied) return Fail(1);
  Reset_Section_Model();
  Clear_Section_Reader_State();
  SectionModelHead& head = Section_Model_Head();

  // 5. The build.
  if (key.shape_class < 0) {
    // No engine computation follows: section values and stress points come straight from the key.
    Given_Values(key, force_mode);
    return Succeed(force_mode);
  }
  bool engine_parts = false;
  double c_y = 0.0, c_z = 0.0;
  if (key.shape_class == kShapeClassImported) {
    // An imported section keeps the coordinates of its record. It is neither centred nor turned,
    // and c_y and c_z stay 0.
    if (_Read_Imported_Record(exchange, key.name, messages) != 0) return Fail(1);
    engine_parts = true;
  } else {
    head.reference_ids[0] = 0;
    bool built = false;
    // The profile manager's line model comes first and the shape model is the fallback. The choice
    // also decides where the classification parts come from: the engine for the former, the shape
    // model's own list for the latter.
    if (key.profile_number > 0 && Profile_Manager_V2_Present()) built = Manager_Line_Model(key);
    engine_parts = built;
    if (!built) {
      int own_parts = 0;
      const int result = Build_Shape_Model(key.profile_number, key.name, key.values, &own_parts);
      if (result > 0) return Fail(result);
      Own_Parts();
    }
    std::memset(head.name, 0, sizeof head.name);
    std::memcpy(head.name, key.name, sizeof head.name - 1);
    // 8. Centring and turning.
    Centre_And_Turn(key, &c_y, &c_z);
  }
  // 9. Placement.
  if (key.placed) {
    // Comes after the centring, so the placement of a built shape refers to the middle of its
    // extents.
    const SectionTransform place{key.placement[0], key.placement[1], key.placement[2]};
    Transform_Section_Model(&place);
  }
  // 11. Overrides.
  if (key.profile_number > 0 && key.shape_class == 0)
    Table_Overrides(key, c_y, c_z);
  else if (key.shape_class > 0 && key.shape_class != kShapeClassImported)
    Parametric_Overrides(key);
  if (key.placed) Place_Presets(key);

  // 12. The computation.
  const int status = Compute_Section();
  // The steps build on each other: the stress points need the computed section, and the plate
  // references need the points.
  if (status > 0) return Fail(status);
  const int tables = Fill_Stress_Point_Tables();
  if (tables > 0) return Fail(tables);
  if (engine_parts) {
    const int refs = Fill_Line_Point_Refs();
    if (refs > 0) return Fail(refs);
    Engine_Parts();
  }
  const StressPointTables& t = Stress_Point_Tables();
  // The angle of the principal axes, by which the stress calculation later turns the forces in
  // modes 2 and 6.
  state.cos_rotation = t.cos_alpha;
  state.sin_rotation = t.sin_alpha;
  return Succeed(force_mode);
}
