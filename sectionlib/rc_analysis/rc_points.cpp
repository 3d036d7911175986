// The visits of the points of a reinforced-concrete section.

#include <cmath>
#include <numbers>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/law_evaluation.h"
#include "sectionlib/rc_analysis/rc_steps.h"

namespace {

// Also the number of places a circle group takes in the point arrays.
constexpr int kCirclePoints = 32;

// Calls visit(group, y, z) for every point of every group in order; 0 as _Store_Point_States.
template <class Visit>
int Visit_Section_Points(GeneralSection* section, Visit visit) {
  // The visit is called while the groups are still being checked, so a 0 can come after some
  // points have already been handled. A null entry, a group without points or an unknown kind ends
  // the walk.
  const int groups = Section_Group_Count(section);
  for (int g = 0; g < groups; ++g) {
    const SectionGroup* group = Section_Group_At(section, g);
    if (group == nullptr) return 0;
    switch (group->kind) {
      case kAreaGroup: {
        const int count = Group_Edge_Count(group);
        if (count == 0) return 0;
        for (int i = 0; i < count; ++i) {
          const GeneralEdge* edge = Group_Edge_At(group, i);
          if (edge == nullptr || edge->anf == nullptr) return 0;
          // The start of each edge is enough for a closed outline, where the end of one edge is
          // the start of the next.
          visit(group, edge->anf->y, edge->anf->z);
        }
        break;
      }
      case kPointGroup: {
        const int count = Group_Point_Count(group);
        if (count == 0) return 0;
        for (int i = 0; i < count; ++i) {
          const GroupPoint* point = Group_Point_At(group, i);
          if (point == nullptr || point->node == nullptr) return 0;
          visit(group, point->node->y, point->node->z);
        }
        break;
      }
      case kCircleGroup: {
        if (group->centre == nullptr) return 0;
        // The 32-gon of the circle's area; a negative radius runs the other way round.
        const double alpha = 2.0 * std::numbers::pi / kCirclePoints;
        // A 32-gon of corner radius r has the area 16 r² sin(alpha); setting this equal to π R²
        // gives the root. The factor is about 1.0032, so a radius of 20 becomes 20.06 and the
        // corners lie just outside the circle.
        const double radius = std::fabs(group->radius) * std::sqrt(alpha / std::sin(alpha));
        const double sense = group->radius < 0.0 ? -1.0 : 1.0;
        for (int j = 0; j < kCirclePoints; ++j)
          visit(group, group->centre->y + radius * std::cos(sense * j * alpha),
                group->centre->z + radius * std::sin(sense * j * alpha));
        break;
      }
      case kLineGroup: {
        const int count = Group_Line_Count(group);
        if (count == 0) return 0;
        for (int i = 0; i < count; ++i) {
          const GroupLine* line = Group_Line_At(group, i);
          if (line == nullptr || line->edge == nullptr || line->edge->anf == nullptr ||
              line->edge->end == nullptr)
            return 0;
          // Lines need not join up, so both ends are visited; a node shared by two lines comes
          // twice.
          visit(group, line->edge->anf->y, line->edge->anf->z);
          visit(group, line->edge->end->y, line->edge->end->z);
        }
        break;
      }
      default:
        return 0;
    }
  }
  return 1;
}

}  // namespace

// The index runs on across the groups, so a state is found only by the visiting order: with an
// outline of four corners and two bars the corners take 0 to 3 and the bars 4 and 5.
int _Store_Point_States(GeneralSection* section, const StrainPlane& plane,
                        SectionAnalysisResult* result) {
  int index = 0;
  return Visit_Section_Points(section, [&](const SectionGroup* group, double y, double z) {
    // Points beyond the arrays are dropped without making the call fail.
    if (index >= kAnalysisPoints) return;
    double strain = 0.0, stress = 0.0;
    Strain_At_Point(section, &plane, y, z, &strain);
    Material_Stress(group->material, strain, &stress);
    result->strain[index] = strain;
    result->stress[index] = stress;
    ++index;
  });
}

// Seeks the least strain among the points of area and circle groups and the greatest among those
// of the other kinds, negative strain being compression.
int _Find_Extreme_Points(GeneralSection* section, const StrainPlane& plane,
                         SectionAnalysisResult* result) {
  double min_strain = 1e10, max_strain = -1e10;
  double compression[2] = {1e10, 1e10}, tension[2] = {1e10, 1e10};
  const int ok = Visit_Section_Points(section, [&](const SectionGroup* group, double y, double z) {
    double strain = 0.0;
    Strain_At_Point(section, &plane, y, z, &strain);
    if (group->kind == kAreaGroup || group->kind == kCircleGroup) {
      // The strict comparison keeps the first point visited among equal strains, as along an edge
      // parallel to the neutral axis.
      if (strain < min_strain) {
        min_strain = strain;
        compression[0] = y;
        compression[1] = z;
      }
    } else if (strain > max_strain) {
      max_strain = strain;
      tension[0] = y;
      tension[1] = z;
    }
  });
  if (ok == 0) return 0;
  double* slot = result->slot;
  // Strains of -2 and 3 store both points. If the greatest bar strain is negative, or there are no
  // bars and it is still -1e10, only the compression point is stored; if the concrete is wholly in
  // tension, only the tension point. In the remaining cases, such as a greatest strain of 0, the
  // slots stay as they were, which the caller detects by its preset values.
  if (min_strain < 0.0 && max_strain > 0.0) {
    slot[13] = compression[0];
    slot[14] = compression[1];
    slot[15] = tension[0];
    slot[16] = tension[1];
  } else if (max_strain < 0.0) {
    slot[13] = compression[0];
    slot[14] = compression[1];
    slot[15] = slot[16] = 0.0;
  } else if (min_strain > 0.0) {
    slot[13] = slot[14] = 0.0;
    slot[15] = tension[0];
    slot[16] = tension[1];
  }
  return 1;
}
