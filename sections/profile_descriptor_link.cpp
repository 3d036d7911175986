// The link of a profile to the section reader: the module's one section descriptor filled from
// the profile, the material's own values registered as user steel grades, and the extreme
// stresses of the profile through the reader.
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "base/envlib/text_helpers.h"
#include "base/envlib/text_stream.h"
#include "sectionlib/steel_grades/steel_grade_table.h"
#include "sections/profile_library.h"
#include "sections/section_descriptor.h"
#include "sections/section_reader/section_reader.h"
#include "sections/steel_grades.h"

namespace {

SectionDescriptor descriptor;
bool descriptor_ready = false;
bool user_grade_made[2] = {false, false};  // user grade 100 (kind 1) and 101 (kind 0)

// The material's own steel values as a user grade of the reader.
void Register_Own_Values(const MaterialRecord& m) {
  if (m.kind != kMaterialSteelByIndex && m.kind != kMaterialSteelByTable) return;
  if (!m.own_values && m.grade != kSteelGradeCount) return;
  const bool by_index = m.kind == kMaterialSteelByIndex;
  const int number = by_index ? 101 : 100;
  const int table = by_index ? 1 : 0;
  const std::int32_t id = kUserSteelGradeBit | number;
  bool& made = user_grade_made[by_index ? 1 : 0];
  SteelGradeRecord record = made ? *Steel_Grade_Record((table << 16) | id)
                                 : *Default_Steel_Grade_Record(table);
  if (!made) {
    record.name = "frei";
    record.t_lim = 40.0;
    record.t_max = 80.0;
  }
  record.id = id;
  record.f_y1 = record.f_y2 = m.f_y;
  record.f_u = m.f_u;
  record.beta_w = m.beta_w;
  record.E = m.E;
  record.G = m.G;
  record.nu = m.nu;
  record.alpha_T = m.alpha_T * 0.00001;
  if (Set_User_Steel_Grade(&record)) made = true;
}

// The generic shape of a parametric profile (cm), its descriptor kind; -1 for type 0 or a type
// without one.
int Parametric_Shape(const ProfileRecord& p, int mode, ShapeDims* s) {
  double* g = s->g;
  for (double& v : s->g) v = 0.0;
  const double h = 0.1 * p.h, t_w = 0.1 * p.t_w, b_fo = 0.1 * p.b_fo, t_fo = 0.1 * p.t_fo;
  const double b_fu = 0.1 * p.b_fu, t_fu = 0.1 * p.t_fu;
  auto in_order = [g](std::initializer_list<double> values) {
    int i = 0;
    for (double v : values) g[i++] = v;
  };
  switch (p.type) {
    case kFlatBar:
      // G1 the height, G3 the thickness: what the flat bar's dimensions are taken from.
      g[0] = h;
      g[2] = t_w;
      return mode == 2 || mode == 3 ? kDescriptorRectangularHollow : kDescriptorFlatBar;
    case kRoundBar:
      g[2] = h;  // the diameter
      return kDescriptorRoundBar;
    case kAngle:
      in_order({h, b_fo, t_w, t_fo});
      return kDescriptorAngle;
    case kCProfile:
    case kUProfile:
      in_order({h, b_fo, t_w, t_fo});
      return kDescriptorChannel;
    case kRectangularHollow:
      in_order({h, b_fo, t_w, t_fo});
      return kDescriptorRectangularHollow;
    case kTube:
      // the diameter in the first two values, the wall where the tube's dimensions take it
      g[0] = g[1] = h;
      g[3] = t_w;
      return kDescriptorTube;
    case kTProfile:
    case kHalfIProfile:
      in_order({h, b_fo, t_w, t_fo});
      return kDescriptorTee;
    case kZProfile:
      in_order({h, (t_w + b_fo) / 2, t_w, t_fo});
      return kDescriptorZ;
    case kBoxGirder:
      in_order({h, b_fo, b_fu, t_w, t_fo, t_fu, 0.1 * p.b_uo});
      return 9;
    case kTrapezoid:
      in_order({b_fo, h, t_fo, t_w});
      return kDescriptorChannel;
    default:
      break;
  }
  if (!Is_Profile_Group(4, p.type)) return -1;
  if (std::fabs(p.b_fo - p.b_fu) < 0.01 && std::fabs(p.t_fo - p.t_fu) < 0.01) {
    in_order({h, b_fo, t_w, t_fo});
    return kDescriptorI;
  }
  // Flanges of their own: G5, G10 the top width and thickness, G6, G9 the bottom ones.
  g[0] = h;
  g[2] = t_w;
  g[4] = b_fu;
  g[5] = b_fo;
  g[8] = t_fu;
  g[9] = t_fo;
  return 12;
}

}  // namespace

SectionDescriptor* Descriptor_Profile_Values(ProfileRecord* profile, int mode) {
  if (!profile) return nullptr;
  const ProfileRecord& p = *profile;
  Register_Own_Values(p.material);
  if (!descriptor_ready) {
    Init_Section_Descriptor(&descriptor);
    Set_Section_Value_Sources(0x1E01E);
    descriptor_ready = true;
  } else {
    Invalidate_Section_Cache();
  }
  const std::int32_t grade = Material_Grade_Table_Id(&p.material);
  if (p.source == kProfileLibrary) {
    char name[kProfileNameSize];
    Copy_String_Limited(name, p.name, sizeof name);
    Trim_Blanks(name);
    if (!Set_Descriptor_Rolled(&descriptor, grade, 100, name)) return nullptr;
  } else if (p.source == kProfileParametric) {
    ShapeDims shape;
    const int kind = Parametric_Shape(p, mode, &shape);
    if (kind < 0) return nullptr;
    if (!Set_Descriptor_Parametric(&descriptor, grade, 100, kind, 0, &shape, &shape))
      return nullptr;
  }
  return Descriptor_Section_Values(&descriptor, 0.5, nullptr, 2) ? &descriptor : nullptr;
}

int Profile_Stresses_Via_Descriptor(ProfileRecord* profile, const double forces[8], double* sigma,
                                    double* tau, double* sigma_v, int* point) {
  if (!forces) return 0;
  bool any = false;
  for (int i = 0; i < 8; ++i) any = any || std::fabs(forces[i]) >= 0.001;
  if (!any) return 0;
  if (!Descriptor_Profile_Values(profile, 0)) return 1;
  // kN stay, kNm become kNcm, kNm² become kNcm².
  Calc_Section_Point_Stresses(forces[0], forces[1], forces[2], 100 * forces[3], 100 * forces[4],
                              100 * forces[5], 100 * forces[6], 1e4 * forces[7]);
  const SectionPointStresses& r = Section_Point_Stresses();
  if (sigma) *sigma = 10 * r.extreme[0];
  if (tau) *tau = 10 * r.extreme[1];
  if (sigma_v) *sigma_v = 10 * r.extreme[2];
  if (point) *point = r.extreme_point[2];
  return 0;
}
