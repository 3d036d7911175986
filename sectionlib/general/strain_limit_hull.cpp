// The strain-limit hull of a general section and the limiting strain planes by parameter.

#include "sectionlib/general/strain_limit_hull.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/envlib/allocation.h"
#include "sectionlib/general/frame_work.h"
#include "sectionlib/general/general_section.h"
#include "platform/zuzivazevu/terminal_text.h"
#include "sectionlib/general/section_preparation.h"
#include "sectionlib/general/stress_strain_line.h"

namespace {

// The nodes a group brings into the hull: point members, both nodes of each boundary edge or
// member edge; circles bring none. Calls visit(node) for each (repeats included); false for a
// missing member.
template <typename Visit>
bool Visit_Group_Nodes(const SectionGroup* group, Visit visit) {
  switch (group->kind) {
    case kPointGroup:
      for (int i = 0; i < Group_Point_Count(group); ++i) {
        const GroupPoint* point = Group_Point_At(group, i);
        if (point == nullptr || point->node == nullptr) return false;
        visit(point->node);
      }
      return true;
    case kAreaGroup:
      for (int i = 0; i < Group_Edge_Count(group); ++i) {
        const GeneralEdge* edge = Group_Edge_At(group, i);
        if (edge == nullptr || edge->anf == nullptr || edge->end == nullptr) return false;
        visit(edge->anf);
        visit(edge->end);
      }
      return true;
    case kLineGroup:
      for (int i = 0; i < Group_Line_Count(group); ++i) {
        const GroupLine* line = Group_Line_At(group, i);
        if (line == nullptr || line->edge == nullptr || line->edge->anf == nullptr ||
            line->edge->end == nullptr)
          return false;
        visit(line->edge->anf);
        visit(line->edge->end);
      }
      return true;
    default:
      return true;
  }
}

// Points per chain. The node reference counts bound the points of a well-formed section; the
// count of group nodes guards against sections whose groups share edges or use nodes that
// are not in the section, which the reference counts do not cover.
bool Needed_Capacity(const GeneralSection* section, std::int32_t& capacity) {
  long long refs = 1;
  for (int i = 0; i < Section_Node_Count(section); ++i) {
    const GeneralNode* node = Section_Node_At(section, i);
    if (node != nullptr && node->header.refs > 0) refs += node->header.refs;
  }
  long long visits = 1;
  for (int i = 0; i < Section_Group_Count(section); ++i) {
    const SectionGroup* group = Section_Group_At(section, i);
    if (group == nullptr || group->material == nullptr) continue;
    if (!Visit_Group_Nodes(group, [&](const GeneralNode*) { ++visits; })) return false;
  }
  const long long needed = std::max(refs, visits);
  if (needed > 0x3FFFFFFF) return false;
  capacity = static_cast<std::int32_t>(needed);
  return true;
}

std::size_t Block_Size(std::int32_t capacity) {
  const auto n = static_cast<std::size_t>(capacity);
  return sizeof(StrainLimitHull) + 2 * n * sizeof(HullPoint) + 2 * (n + 1) * sizeof(double);
}

void Point_Into_Block(StrainLimitHull* hull) {
  const auto n = static_cast<std::size_t>(hull->capacity);
  auto* points = reinterpret_cast<HullPoint*>(hull + 1);
  hull->compression = points;
  hull->tension = points + n;
  auto* slopes = reinterpret_cast<double*>(points + 2 * n);
  hull->compression_slopes = slopes;
  hull->tension_slopes = slopes + n + 1;
}

bool Ensure_Block(GeneralSection* section, std::int32_t capacity) {
  if (section->hull != nullptr && section->hull->capacity >= capacity) return true;
  void* block = KVX_REALLOC(section->hull, Block_Size(capacity));
  if (block == nullptr) {
    KVX_FREE(section->hull);
    section->hull = nullptr;
    return false;
  }
  section->hull = static_cast<StrainLimitHull*>(block);
  section->hull->capacity = capacity;
  Point_Into_Block(section->hull);
  return true;
}

bool Already_In(const HullPoint* chain, int from, int count, const GeneralNode* node,
                const SectionGroup* group) {
  for (int i = from; i < count; ++i)
    if (chain[i].node == node && chain[i].group == group) return true;
  return false;
}

// z of the cross product (b − a) × (p − a) in the (coord, value) plane.
double Turn(const HullPoint& a, const HullPoint& b, const HullPoint& p) {
  return (b.coord - a.coord) * (p.value - a.value) - (b.value - a.value) * (p.coord - a.coord);
}

bool By_Coord_Then_Value(const HullPoint& a, const HullPoint& b) {
  if (a.coord != b.coord) return a.coord < b.coord;
  return a.value < b.value;
}

// Reduces a chain sorted by coord, then value, to its upper (upper = true) or lower convex
// hull; points on a straight segment are dropped, and of points at one coord only the binding
// one stays (the largest value above, the smallest below). Gives the new count.
int Reduce_To_Hull(HullPoint* chain, int count, bool upper) {
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const HullPoint& p = chain[i];
    if (kept > 0 && chain[kept - 1].coord == p.coord) {
      if (!upper) continue;  // the first of the coord has the smallest value
      --kept;                // a later one has a value at least as large
    }
    while (kept >= 2) {
      const double turn = Turn(chain[kept - 2], chain[kept - 1], p);
      if (upper ? turn >= 0.0 : turn <= 0.0)
        --kept;
      else
        break;
    }
    chain[kept++] = p;
  }
  return kept;
}

void Fill_Slopes(const HullPoint* chain, int count, double* slopes, double first, double last) {
  slopes[0] = first;
  for (int i = 1; i < count; ++i) {
    const double dy = chain[i].coord - chain[i - 1].coord;
    slopes[i] = dy != 0.0 ? (chain[i].value - chain[i - 1].value) / dy : slopes[i - 1];
  }
  slopes[count > 0 ? count : 1] = last;
}

// Every compression point on or below the line through h with the slope, every tension point
// on or above it (within rounding).
bool Separates(const StrainLimitHull& hull, const HullPoint& h, double slope) {
  auto line_at = [&](double coord) { return h.value + slope * (coord - h.coord); };
  for (int i = 0; i < hull.compression_count; ++i) {
    const double line = line_at(hull.compression[i].coord);
    if (hull.compression[i].value > line + 1e-9 * (1.0 + std::fabs(line))) return false;
  }
  for (int i = 0; i < hull.tension_count; ++i) {
    const double line = line_at(hull.tension[i].coord);
    if (hull.tension[i].value < line - 1e-9 * (1.0 + std::fabs(line))) return false;
  }
  return true;
}

double Diagonal_Slope(const HullPoint& h, const HullPoint& o) {
  return o.coord != h.coord ? (o.value - h.value) / (o.coord - h.coord) : 1.0;
}

void Find_Diagonal(StrainLimitHull& hull) {
  for (int h = 0; h <= hull.top && h < hull.compression_count; ++h) {
    for (int o = hull.tension_count - 1; o >= hull.tension_end && o >= 0; --o) {
      const double slope = Diagonal_Slope(hull.compression[h], hull.tension[o]);
      if (Separates(hull, hull.compression[h], slope)) {
        hull.diagonal_compression = h;
        hull.diagonal_tension = o;
        hull.diagonal_slope = slope;
        return;
      }
    }
  }
  Write_Cp850_As_Utf8(stdout, "Convex_Hull: Keine Diagonale gefunden !!!\n");
  std::fflush(stdout);
  hull.diagonal_compression = hull.top;
  hull.diagonal_tension = hull.tension_end;
}

}  // namespace

int Convex_Hull(GeneralSection* section) {
  if (section == nullptr) return 0;
  Update_Node_Frame(section);
  std::int32_t capacity = 0;
  if (!Needed_Capacity(section, capacity)) return 0;
  if (!Ensure_Block(section, capacity)) return 0;
  StrainLimitHull& hull = *section->hull;
  hull.angle = section->frame.angle;
  hull.compression_count = 0;
  hull.tension_count = 0;
  hull.start_slope = 0.0;
  hull.diagonal_slope = 0.0;
  hull.end_slope = 0.0;
  hull.top = hull.diagonal_compression = hull.diagonal_tension = hull.tension_end = -1;

  bool have_peak = false;
  double peak = -kUnboundedStrain;                // the largest one-sided epsD above its limit
  double largest_limit = -kUnboundedStrain;       // the largest one-sided compression limit
  double ymin = kUnboundedStrain;
  double ymax = -kUnboundedStrain;
  bool one_sided_points = false;
  for (int g = 0; g < Section_Group_Count(section); ++g) {
    SectionGroup* group = Section_Group_At(section, g);
    if (group == nullptr || group->material == nullptr) continue;
    const StressStrainLine* line = group->material;
    const bool one_sided = Is_One_Sided_Law(line);
    const double compression_limit = -std::fabs(line->params.epsu);
    const double tension_limit = std::fabs(line->params.epsu);
    if (one_sided) {
      if (line->params.epsD > compression_limit) {
        have_peak = true;
        peak = std::max(peak, line->params.epsD);
      }
      largest_limit = std::max(largest_limit, compression_limit);
    }
    const int first_of_group = hull.compression_count;
    const bool complete = Visit_Group_Nodes(group, [&](GeneralNode* node) {
      if (Already_In(hull.compression, first_of_group, hull.compression_count, node, group))
        return;
      hull.compression[hull.compression_count++] = {node->y_frame, compression_limit, node, group};
      if (one_sided) {
        one_sided_points = true;
        ymin = std::min(ymin, node->y_frame);
        ymax = std::max(ymax, node->y_frame);
      } else {
        hull.tension[hull.tension_count++] = {node->y_frame, tension_limit, node, group};
      }
    });
    if (!complete) return 0;
  }
  if (have_peak && one_sided_points && largest_limit < 0.0 && largest_limit < peak) {
    const double coord = ymin + (ymax - ymin) * (largest_limit - peak) / largest_limit;
    hull.compression[hull.compression_count++] = {coord, peak, nullptr, nullptr};
  }

  std::sort(hull.compression, hull.compression + hull.compression_count, By_Coord_Then_Value);
  std::sort(hull.tension, hull.tension + hull.tension_count, By_Coord_Then_Value);
  hull.compression_count = Reduce_To_Hull(hull.compression, hull.compression_count, true);
  hull.tension_count = Reduce_To_Hull(hull.tension, hull.tension_count, false);
  Fill_Slopes(hull.compression, hull.compression_count, hull.compression_slopes,
              kUnboundedStrain, -kUnboundedStrain);
  Fill_Slopes(hull.tension, hull.tension_count, hull.tension_slopes, -kUnboundedStrain,
              kUnboundedStrain);

  for (int i = 0; i < hull.compression_count; ++i)
    if (hull.top < 0 || hull.compression[i].value > hull.compression[hull.top].value) hull.top = i;
  for (int i = hull.tension_count - 1; i >= 0; --i)
    if (hull.tension_end < 0 || hull.tension[i].value > hull.tension[hull.tension_end].value)
      hull.tension_end = i;
  if (hull.top >= 0 && hull.tension_end >= 0 &&
      hull.compression[hull.top].value > hull.tension[hull.tension_end].value) {
    Write_Cp850_As_Utf8(stdout, "Convex_Hull: Druck > Zug !!!\n");
    std::fflush(stdout);
  }
  Find_Diagonal(hull);
  section->flags |= kSectionHullValid;
  return 1;
}

int Update_Strain_Limit_Hull(GeneralSection* section) {
  if (section == nullptr) return 0;
  if ((section->flags & kSectionHullValid) != 0 && section->hull != nullptr &&
      section->hull->angle == section->frame.angle)
    return 1;
  return Convex_Hull(section);
}

namespace {

// The point of chain[first..last] at which the slope k leaves the chain: for the compression
// chain (slopes falling) the first whose outgoing slope is at or below k, for the tension
// chain (slopes rising) the first whose outgoing slope is at or above k; the last point when
// none is (k steeper than the range allows).
int Supporting_Point(const double* slopes, int first, int last, double k, bool compression) {
  for (int i = first; i < last; ++i)
    if (compression ? slopes[i + 1] <= k : slopes[i + 1] >= k) return i;
  return last;
}

}  // namespace

int Limit_Strain_Plane(GeneralSection* section, const LimitPlaneRequest* request,
                       StrainPlane* out) {
  if (section == nullptr || request == nullptr || out == nullptr) return 0;
  const LimitPlaneRequest r = *request;
  const SectionFrame kept = section->frame;
  if (r.angle != 0.0) section->frame.angle += r.angle;
  Prepare_General_Section(section, 0);
  int result = 0;
  if (Update_Strain_Limit_Hull(section) != 0 && section->hull != nullptr) {
    const StrainLimitHull& hull = *section->hull;
    double k = 0.0;
    const HullPoint* chain = nullptr;
    int first = 0;
    int last = -1;
    bool compression = true;
    if (r.parameter <= 16.0) {
      k = hull.start_slope + std::max(r.parameter, 0.0) / 16.0 *
                                 (hull.diagonal_slope - hull.start_slope);
      chain = hull.compression;
      first = hull.diagonal_compression;
      last = hull.top;
    } else {
      k = hull.diagonal_slope + (std::min(r.parameter, 33.0) - 16.0) / 17.0 *
                                    (hull.end_slope - hull.diagonal_slope);
      chain = hull.tension;
      first = hull.diagonal_tension;
      last = hull.tension_end;
      compression = false;
    }
    double eps0 = 0.0;
    if (first >= 0 && first <= last) {
      const double* slopes = compression ? hull.compression_slopes : hull.tension_slopes;
      const HullPoint& p = chain[Supporting_Point(slopes, first, last, k, compression)];
      eps0 = p.value - k * p.coord;
    }
    *out = StrainPlane{r.angle, eps0, k, 0.0};
    result = 1;
  }
  Restore_Section_Frame(section, kept);
  return result;
}
