// Section values of a general section through the group integration with unit laws.

#include "sectionlib/general/general_section_values.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sectionlib/general/frame_work.h"
#include "sectionlib/general/general_section.h"
#include "sectionlib/general/group_integration.h"
#include "sectionlib/general/initial_strain_state.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/stress_strain_line.h"

namespace {

// A law of one piece over all strains: sigma0 + amplitude (eps − 0) for kind 1, sigma0 for 0.
StressStrainLine Unit_Law(std::int32_t kind, double sigma0, double amplitude) {
  StressStrainLine law{};
  law.piece_count = 1;
  law.pieces[0] = LawPiece{0.0, kUnboundedStrain, 0.0, 0.0, sigma0, amplitude, 1.0, 1.0, kind};
  return law;
}

// The stress is 1 at any strain, so the normal force equals the area and the moments equal the
// first moments. The law is built on the first call and shared afterwards.
const StressStrainLine& Constant_Law() {
  static const StressStrainLine law = Unit_Law(0, 1.0, 0.0);
  return law;
}

// sigma = eps; serves for the second moments and for the initial strains.
const StressStrainLine& Linear_Law() {
  static const StressStrainLine law = Unit_Law(1, 0.0, 1.0);
  return law;
}

constexpr StrainPlane kConstantPlane = {0.0, 1.0, 0.0, 0.0};
// The strain equals y' here. With the linear law the stress is y' too, so the two moments become
// the integrals of y'² and y'z'. The constant plane above has no curvature at all.
constexpr StrainPlane kMomentPlane = {0.0, 0.0, 1.0, 0.0};

// The group's shape integrated with a law and a working plane (angle 0), resultants only.
bool Integrate_Shape(const SectionGroup* group, const StressStrainLine& law,
                     const StrainPlane& work, const InitialStrainRecord* record, double factor,
                     IntegrationResult* result) {
  // Nothing is reset here, and an area group adds up edge by edge in the same result. Callers
  // therefore pass a zeroed result for each integration.
  switch (group->kind) {
    case kPointGroup:
      Integrate_Point_Group(record, &law, work, group->members, factor, result, 1);
      return true;
    case kAreaGroup:
      for (int i = 0; i < Group_Edge_Count(group); ++i) {
        const GeneralEdge* edge = Group_Edge_At(group, i);
        if (edge != nullptr)
          Integrate_Area_Edge(record, edge->anf, &law, work, edge->end, factor, result, 1);
      }
      return true;
    case kCircleGroup:
      Integrate_Circle_Group(&law, work, group->centre, group->radius, result, factor, 1);
      return true;
    case kLineGroup:
      Integrate_Line_Group(result, group->members, factor, &law, work, 1);
      return true;
    default:
      return false;
  }
}

// A group without a line is refused, whatever the filter. Law type 0 and types above 2 fall under
// kFilterOtherLaws.
bool Accepts(std::int32_t filter, const SectionGroup* group) {
  if (group == nullptr || group->material == nullptr) return false;
  switch (Law_Type_Of(group->material)) {
    case 1: return (filter & kFilterOneSided) != 0;
    case 2:
      // For law type 2 the group's steel_factor picks which one of the two steel bits counts: a
      // group with steel_factor 1 passes only if the filter holds kFilterScaledSteel.
      return (filter & (group->factors.steel_factor != 0 ? kFilterScaledSteel
                                                         : kFilterUnscaledSteel)) != 0;
    default: return (filter & kFilterOtherLaws) != 0;
  }
}

}  // namespace

// Adds one group's share to `out` without clearing it, and does not prepare the section, which
// Calc_General_Section_Values does before its loop. The centroid entries collect first moments
// here and become coordinates only after the division by the total area.
int Group_Section_Values(GeneralSection* section, const SectionGroup* group, int level,
                         GeneralSectionValues* out) {
  if (section == nullptr || group == nullptr || out == nullptr) return 0;
  const double factor = group->factors.multiplier;
  // A zero multiplier contributes nothing and counts as success.
  if (factor == 0.0) return 1;
  double* v = out->value;
  IntegrationResult r{};
  if (!Integrate_Shape(group, Constant_Law(), kConstantPlane, nullptr, factor, &r)) return 0;
  v[kValueArea] += r.force[0];
  // force[2] carries the y moment with a negative sign, hence the subtraction. An area of 4 at y =
  // 3, z = 2 gives forces 4, 8 and -12, so the entries grow by 4, 12 and 8.
  v[kValueCentroidY] -= r.force[2];
  v[kValueCentroidZ] += r.force[1];
  if (level == 1) return 1;

  r = IntegrationResult{};
  Integrate_Shape(group, Linear_Law(), kMomentPlane, nullptr, factor, &r);
  v[kValueYY] -= r.force[2];
  v[kValueYZ] += r.force[1];
  // The frame is copied because the turn below changes the section's own.
  const SectionFrame kept = section->frame;
  Turn_Section_Frame(section, std::numbers::pi / 2);  // y' now runs along the old z'
  r = IntegrationResult{};
  Integrate_Shape(group, Linear_Law(), kMomentPlane, nullptr, factor, &r);
  v[kValueZZ] -= r.force[2];
  // The frame must be back before the level 2 return, otherwise the next group would be summed in
  // a turned frame.
  Restore_Section_Frame(section, kept);
  if (level == 2) return 1;

  if (Group_Initial_Strain_Active(&group->initial_strain) != 0) {
    InitialStrainRecord g = Initial_Strain_In_Frame(group->initial_strain, section->frame);
    const LinearStrain field = {g.e0, g.ey, g.ez, 0.0};
    StrainPlane work;
    Strain_Plane_From_Linear(&field, &work);
    // Integrate_Shape works with angle 0, so a strain gradient in another direction is handled by
    // turning the frame until y' follows it. Without curvature there is no direction to follow.
    // The record is then expressed anew from the group's stored one, not from `g`, so that shift
    // and turn are applied once.
    if (work.k != 0.0 && std::fabs(work.angle) > 1e-10) {
      Turn_Section_Frame(section, work.angle);
      g = Initial_Strain_In_Frame(group->initial_strain, section->frame);
      work.angle = 0.0;
    }
    r = IntegrationResult{};
    Integrate_Shape(group, Linear_Law(), work, &g, factor, &r);
    v[kValueInitialStrain] += r.force[3];
    Restore_Section_Frame(section, kept);
  }
  return 1;
}

int Calc_General_Section_Values(GeneralSection* section, std::int32_t filter, int level,
                                GeneralSectionValues* out) {
  if (out == nullptr) return 0;
  *out = GeneralSectionValues{};
  if (section == nullptr) return 0;
  // Only levels 1 and 2 stop early, so 1000 simply means everything.
  if (level <= 0) level = 1000;
  Prepare_General_Section(section, 0);
  int ok = 1;
  for (int i = 0; i < Section_Group_Count(section); ++i) {
    const SectionGroup* group = Section_Group_At(section, i);
    // A group that fails sets the result to 0, but the remaining groups are still summed.
    if (Accepts(filter, group) && Group_Section_Values(section, group, level, out) == 0) ok = 0;
  }
  double* v = out->value;
  const double area = v[kValueArea];
  if (area != 0.0) {
    v[kValueCentroidY] /= area;
    v[kValueCentroidZ] /= area;
  }
  if (level == 1) return ok;

  const double yc = v[kValueCentroidY];
  const double zc = v[kValueCentroidZ];
  // Parallel-axis shift to the centroid. A rectangle 2 wide in y and 3 high in z with a corner at
  // the origin has area 6, zc = 1.5 and a z² integral of 18, so iy = 18 - 13.5 = 4.5.
  const double iy = v[kValueZZ] - zc * zc * area;
  const double iz = v[kValueYY] - yc * yc * area;
  const double iyz = v[kValueYZ] - yc * zc * area;
  // With a negligible product moment the axes are already principal, and the angle stays at the 0
  // set on entry. This also keeps rounding noise from choosing a direction when both moments are
  // equal, as for a circle.
  if (std::fabs(iyz) <= (std::fabs(iy) + std::fabs(iz)) * 1e-10) {
    v[kValuePrincipal1] = iy;
    v[kValuePrincipal2] = iz;
    return ok;
  }
  double theta = std::atan2(-2.0 * iyz, iy - iz) / 2.0;
  const double r = std::sqrt((iy - iz) * (iy - iz) + 4.0 * iyz * iyz);
  double i1 = (iy + iz + r) / 2.0;
  double i2 = (iy + iz - r) / 2.0;
  // Keeps the angle within ±45°, so the first principal value belongs to the axis nearer to y and
  // need not be the larger. For iy = 2, iz = 4, iyz = 1 the angle is -67.5° with moments 4.41 and
  // 1.59; it becomes 22.5° and the moments swap to 1.59 and 4.41.
  if (theta > std::numbers::pi / 4) {
    theta -= std::numbers::pi / 2;
    std::swap(i1, i2);
  } else if (theta < -std::numbers::pi / 4) {
    theta += std::numbers::pi / 2;
    std::swap(i1, i2);
  }
  v[kValuePrincipal1] = i1;
  v[kValuePrincipal2] = i2;
  v[kValuePrincipalAngle] = theta;
  return ok;
}

// Averages the initial-strain planes of the accepted groups, weighted by area times multiplier.
// The linear law turns strain into stress, so the summed resultants divided by the total area
// describe the mean plane.
int Mean_Initial_Strain_Plane(GeneralSection* section, std::int32_t filter, StrainPlane* out) {
  if (out == nullptr) return 0;
  *out = StrainPlane{0.0, 0.0, 0.0, 0.0};
  if (section == nullptr) return 0;
  Prepare_General_Section(section, 0);
  double area = 0.0;
  double sum_n = 0.0, sum_my = 0.0, sum_mz = 0.0;
  for (int i = 0; i < Section_Group_Count(section); ++i) {
    const SectionGroup* group = Section_Group_At(section, i);
    if (!Accepts(filter, group) || group->factors.multiplier == 0.0) continue;
    const double factor = group->factors.multiplier;
    IntegrationResult r{};
    if (!Integrate_Shape(group, Constant_Law(), kConstantPlane, nullptr, factor, &r)) continue;
    area += r.force[0];
    // The line's initial-strain plane along the y' axis, as stored.
    const StrainPlane& initial = group->material->initial_plane;
    const StrainPlane work = {0.0, initial.eps0, initial.k, 0.0};
    r = IntegrationResult{};
    Integrate_Shape(group, Linear_Law(), work, nullptr, factor, &r);
    sum_n += r.force[0];
    sum_my += r.force[1];
    sum_mz += r.force[2];
  }
  // Without a positive total area there is nothing to divide by; the zero plane set on entry
  // stands and the call still succeeds.
  if (area <= 0.0) return 1;
  // Areas 2 and 6 with uniform strains 1 and 3 give (2 + 18) / 8 = 2.5.
  out->eps0 = sum_n / area;
  const double a = sum_my / area;
  const double b = -sum_mz / area;
  const double k2 = a * a + b * b;
  out->k = std::sqrt(k2);
  if (k2 > 0.0) {
    // The angle is brought into the range from 0 to 2π: a = -1, b = 0 gives -90° and is stored as
    // 270°. When k is 0 the angle remains 0.
    double angle = std::atan2(a, b);
    if (angle < 0.0) angle += 2 * std::numbers::pi;
    out->angle = angle;
  }
  return 1;
}

// Writes smallest y, largest y, smallest z, largest z. Only nodes count, so an arc or circle
// reaching beyond its nodes does not widen the result.
int Section_Node_Extents(GeneralSection* section, double out[4], int in_frame) {
  if (section == nullptr || out == nullptr) return 0;
  if (in_frame != 0) Update_Node_Frame(section);
  bool any = false;
  double e[4] = {0.0, 0.0, 0.0, 0.0};
  for (int i = 0; i < Section_Node_Count(section); ++i) {
    const GeneralNode* node = Section_Node_At(section, i);
    if (node == nullptr) continue;
    const double y = in_frame != 0 ? node->y_frame : node->y;
    const double z = in_frame != 0 ? node->z_frame : node->z;
    // The first node found seeds all four limits. Starting from the zeros instead would give a
    // smallest y of 0 for nodes at 5 and 8.
    if (!any) {
      e[0] = e[1] = y;
      e[2] = e[3] = z;
      any = true;
      continue;
    }
    e[0] = std::min(e[0], y);
    e[1] = std::max(e[1], y);
    e[2] = std::min(e[2], z);
    e[3] = std::max(e[3], z);
  }
  // Without nodes `out` keeps what the caller had in it, although the result is still 1.
  if (any)
    for (int i = 0; i < 4; ++i) out[i] = e[i];
  return 1;
}
