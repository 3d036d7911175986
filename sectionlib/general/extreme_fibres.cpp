// Extreme fibres of the two material families, the plane through two fibre strains and the
// strain-limit ratios of a plane.

#include <algorithm>
#include <cmath>

#include "sectionlib/general/frame_work.h"
#include "sectionlib/general/general_section.h"
#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/stress_strain_line.h"
#include "sectionlib/general/ultimate_strain_states.h"

namespace {

constexpr std::int32_t kGroupInitialStrainSetting = 0x2000;

void Widen(double y, double& ymin, double& ymax) {
  ymin = std::min(ymin, y);
  ymax = std::max(ymax, y);
}

// The smallest and largest strain of a group for the plane (frame already turned by the
// plane's angle) and their y'. With an active group initial strain and lambda not 0 the plane
// of −lambda times that strain is added, and the group is measured in the frame of the sum.
bool Group_Strain_Range(GeneralSection* section, const StrainPlane& plane,
                        const SectionGroup* group, double& low, double& low_at, double& high,
                        double& high_at) {
  StrainPlane use = {0.0, plane.eps0, plane.k, 0.0};
  const SectionFrame kept = section->frame;
  bool turned = false;
  if ((section->settings.flags & kGroupInitialStrainSetting) != 0 && plane.lambda != 0.0 &&
      Group_Initial_Strain_Active(&group->initial_strain) != 0) {
    const InitialStrainRecord g = Initial_Strain_In_Frame(group->initial_strain, section->frame);
    const LinearStrain minus = {-plane.lambda * g.e0, -plane.lambda * g.ey, -plane.lambda * g.ez,
                                0.0};
    StrainPlane minus_plane;
    Strain_Plane_From_Linear(&minus, &minus_plane);
    StrainPlane sum;
    Add_Strain_Planes(&use, &minus_plane, &sum);
    use = sum;
    if (sum.k != 0.0 && std::fabs(sum.angle) > 1e-10) {
      Turn_Section_Frame(section, sum.angle);
      turned = true;
    }
    use.angle = 0.0;
  }
  double ymin = 0.0;
  double ymax = 0.0;
  const bool found = Group_Extent(group, &ymin, &ymax) != 0;
  if (turned) Restore_Section_Frame(section, kept);
  if (!found) return false;
  const double at_min = use.eps0 + use.k * ymin;
  const double at_max = use.eps0 + use.k * ymax;
  if (at_min <= at_max) {
    low = at_min, low_at = ymin, high = at_max, high_at = ymax;
  } else {
    low = at_max, low_at = ymax, high = at_min, high_at = ymin;
  }
  return true;
}

// 1 concrete family, 2 steel family, 0 neither.
int Family_Of(const SectionGroup* group) {
  if (group == nullptr || group->material == nullptr) return 0;
  const std::uint32_t type = Law_Type_Of(group->material);
  return type == 1 || type == 2 ? static_cast<int>(type) : 0;
}

}  // namespace

int Group_Extent(const SectionGroup* group, double* ymin, double* ymax) {
  if (group == nullptr || ymin == nullptr || ymax == nullptr) return 0;
  double low = kUnboundedStrain;
  double high = -kUnboundedStrain;
  switch (group->kind) {
    case kPointGroup:
      for (int i = 0; i < Group_Point_Count(group); ++i) {
        const GroupPoint* point = Group_Point_At(group, i);
        if (point != nullptr && point->node != nullptr) Widen(point->node->y_frame, low, high);
      }
      break;
    case kAreaGroup:
      for (int i = 0; i < Group_Edge_Count(group); ++i) {
        const GeneralEdge* edge = Group_Edge_At(group, i);
        if (edge == nullptr) continue;
        if (edge->anf != nullptr) Widen(edge->anf->y_frame, low, high);
        if (edge->end != nullptr) Widen(edge->end->y_frame, low, high);
      }
      break;
    case kCircleGroup:
      if (group->radius < 0.0 || group->centre == nullptr) return 0;
      low = group->centre->y_frame - group->radius;
      high = group->centre->y_frame + group->radius;
      break;
    case kLineGroup:
      for (int i = 0; i < Group_Line_Count(group); ++i) {
        const GroupLine* line = Group_Line_At(group, i);
        if (line == nullptr || line->edge == nullptr) continue;
        if (line->edge->anf != nullptr) Widen(line->edge->anf->y_frame, low, high);
        if (line->edge->end != nullptr) Widen(line->edge->end->y_frame, low, high);
      }
      break;
    default:
      return 0;
  }
  if (low > high) return 0;
  *ymin = low;
  *ymax = high;
  return 1;
}

int Group_Extreme_Strains(GeneralSection* section, const StrainPlane* plane,
                          const SectionGroup* group, ExtremeFibres* out) {
  if (section == nullptr || plane == nullptr || out == nullptr) return 1;
  const int family = Family_Of(group);
  if (family == 0) return 1;
  double low, low_at, high, high_at;
  if (!Group_Strain_Range(section, *plane, group, low, low_at, high, high_at)) return 1;
  const int lo = family == 1 ? 1 : 3;
  double* v = out->value;
  if (low < v[lo]) {
    v[lo] = low;
    v[lo + 4] = low_at;
  }
  if (high > v[lo + 1]) {
    v[lo + 1] = high;
    v[lo + 5] = high_at;
  }
  return 1;
}

int Extreme_Fibres(GeneralSection* section, const StrainPlane* plane, ExtremeFibres* out) {
  if (section == nullptr || plane == nullptr || out == nullptr) return 0;
  const StrainPlane p = *plane;
  double* v = out->value;
  *out = ExtremeFibres{};
  v[0] = p.angle;
  v[1] = v[3] = kUnboundedStrain;
  v[2] = v[4] = -kUnboundedStrain;
  const SectionFrame kept = section->frame;
  if (p.angle != 0.0) section->frame.angle += p.angle;
  Prepare_General_Section(section, 0);
  for (int i = 0; i < Section_Group_Count(section); ++i)
    Group_Extreme_Strains(section, &p, Section_Group_At(section, i), out);
  const bool concrete = v[1] <= v[2];
  const bool steel = v[3] <= v[4];
  if (!concrete && !steel) {
    v[1] = v[2] = v[3] = v[4] = 0.0;
  } else if (!concrete) {
    v[1] = v[3], v[2] = v[4], v[5] = v[7], v[6] = v[8];
  } else if (!steel) {
    v[3] = v[1], v[4] = v[2], v[7] = v[5], v[8] = v[6];
  }
  if (p.angle != 0.0) Restore_Section_Frame(section, kept);
  return 1;
}

int Get_Extreme_Fibres(GeneralSection* section, const StrainPlane* plane, ExtremeFibres* out) {
  return Extreme_Fibres(section, plane, out);
}

int Strain_Plane_From_Fibre_Strains(GeneralSection* section, const FibreStrains* fibres,
                                    std::int32_t switches, StrainPlane* out) {
  if (section == nullptr || fibres == nullptr || out == nullptr) return 0;
  const FibreStrains f = *fibres;
  const StrainPlane uniform = {f.angle, 1.0, 0.0, 0.0};
  const StrainPlane slope = {f.angle, 0.0, 1.0, 0.0};
  ExtremeFibres u;
  ExtremeFibres v;
  if (Extreme_Fibres(section, &uniform, &u) == 0 || Extreme_Fibres(section, &slope, &v) == 0)
    return 0;
  const int a = (switches & kFibreAFromSteel) != 0 ? 3 : 1;
  const int b = (switches & kFibreBFromConcrete) != 0 ? 2 : 4;
  const double ua = u.value[a], ub = u.value[b];
  const double va = v.value[a + 4], vb = v.value[b + 4];
  const double d = ua * vb - ub * va;
  if (d == 0.0) {
    *out = StrainPlane{f.angle, 0.0, 0.0, 0.0};
    return 0;
  }
  *out = StrainPlane{f.angle, (f.e1 * vb - f.e2 * va) / d, (ua * f.e2 - ub * f.e1) / d, 0.0};
  return 1;
}

int Calc_Strain_Limit_Ratios(GeneralSection* section, const StrainPlane* plane,
                             StrainLimitRatios* out) {
  if (section == nullptr || plane == nullptr || out == nullptr) return 0;
  const StrainPlane p = *plane;
  ExtremeFibres whole;
  if (Extreme_Fibres(section, &p, &whole) == 0) return 0;
  const double largest_concrete = whole.value[2];
  *out = StrainLimitRatios{};
  const SectionFrame kept = section->frame;
  section->frame.angle += p.angle;
  Prepare_General_Section(section, 0);
  const double eps_cu = section->strain_limits[kOneSidedCompressionLimit];
  const double eps_c2 = section->strain_limits[kOneSidedPeakStrain];
  const double eps_sc = section->strain_limits[kTwoSidedCompressionLimit];
  const double eps_su = section->strain_limits[kTwoSidedTensionLimit];
  double smallest = 0.0;
  double largest = 0.0;
  auto record = [&](double r) {
    if (r > 0.0 && r > largest) largest = r;
    if (r < 0.0 && r < smallest) smallest = r;
  };
  for (int i = 0; i < Section_Group_Count(section); ++i) {
    const SectionGroup* group = Section_Group_At(section, i);
    const int family = Family_Of(group);
    if (family == 0) continue;
    double low, low_at, high, high_at;
    if (!Group_Strain_Range(section, p, group, low, low_at, high, high_at)) continue;
    if (family == 2) {
      if (eps_su > 0.0) record(low / eps_su), record(high / eps_su);
      if (eps_sc < 0.0) record(low / eps_sc), record(high / eps_sc);
    } else if (eps_c2 < 0.0 && largest_concrete <= 0.0 && high <= 0.0) {
      // All compressed: the limit runs from eps_c2 under uniform compression to eps_cu at the
      // edge when the other side reaches zero.
      const double a = largest_concrete * (eps_cu - eps_c2) / eps_c2;
      double r = 0.0;
      if (a < 0.0) {
        const double d = eps_cu * eps_cu - 4.0 * a * low;
        if (d < 0.0) {
          r = low / eps_c2;
        } else {
          r = (std::sqrt(d) + eps_cu) / (2.0 * a);
          if (low > eps_c2 * r)
            r = low / eps_c2;
          else if (eps_cu * r > low)
            r = low / eps_cu;
        }
      } else {
        r = low / eps_cu;
      }
      if (r > largest) largest = r;
    } else {
      if (eps_c2 > 0.0) record(low / eps_c2), record(high / eps_c2);
      if (eps_cu < 0.0) record(low / eps_cu), record(high / eps_cu);
    }
    out->value[2] = largest;
  }
  out->value[0] = smallest;
  out->value[1] = largest;
  Restore_Section_Frame(section, kept);
  return 1;
}
