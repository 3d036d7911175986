// Groups of the general section model: point groups, areas, circles and line groups.

#include "base/envlib/allocation.h"
#include "base/envlib/pointer_array.h"
#include "sectionlib/general/general_section.h"
#include "sectionlib/general/initial_strain_state.h"

namespace {

// Builds, edits and frees the groups that tie geometry to a stress-strain line. The constructors
// share New_Group, and the kind set there decides what the member array holds: own records for
// points and lines, the edges themselves for areas, and no array for circles. Functions that reach
// into a group's array or radius therefore check the kind first. A group takes a reference on its
// material and on the nodes and edges it uses, and Free_Section_Group gives back exactly these.
constexpr GroupFactors kDefaultFactors = {0, 1.0};

SectionGroup* New_Group(std::int32_t id, std::int32_t kind, StressStrainLine* material) {
  if (material == nullptr) return nullptr;
  auto* group = static_cast<SectionGroup*>(KVX_CALLOC(1, sizeof(SectionGroup)));
  if (group == nullptr) return nullptr;
  // Circles keep a null member array, being described by centre and radius alone.
  if (kind != kCircleGroup) {
    group->members = PtrArr_New(0);
    if (group->members == nullptr) {
      KVX_FREE(group);
      return nullptr;
    }
  }
  Obj_Init(&group->header, &kGroupObjectType, id, 0);
  group->kind = kind;
  group->material = material;
  // The reference is taken only after every allocation has succeeded, so the failure paths above
  // have nothing to release.
  Obj_Add_Ref(&material->header);
  // The zeroed memory would leave a multiplier of 0, which cancels the group's share in
  // Integrate_Section; the default is 1 with the steel switch off.
  group->factors = kDefaultFactors;
  return group;
}

// Appends a member; false (nothing stored) when the array cannot take it.
bool Append_Member(SectionGroup* group, void* member) {
  // The count is the first free index. Reading the slot back is how a failed store is noticed.
  const int index = PtrArr_Count(group->members);
  PtrArr_Set(group->members, index, member);
  return PtrArr_Get(group->members, index) == member;
}

int Member_Count(const SectionGroup* group, std::int32_t kind) {
  // The kind test also keeps circles, which have no array, away from PtrArr_Count.
  if (group == nullptr || group->kind != kind) return 0;
  return PtrArr_Count(group->members);
}

void* Member_At(const SectionGroup* group, std::int32_t kind, int index) {
  if (group == nullptr || group->kind != kind) return nullptr;
  return PtrArr_Get(group->members, index);
}

}  // namespace

SectionGroup* New_Point_Group(std::int32_t id, StressStrainLine* material) {
  return New_Group(id, kPointGroup, material);
}

SectionGroup* New_Area_Group(std::int32_t id, StressStrainLine* material) {
  return New_Group(id, kAreaGroup, material);
}

SectionGroup* New_Line_Group(std::int32_t id, StressStrainLine* material) {
  return New_Group(id, kLineGroup, material);
}

SectionGroup* New_Circle_Group(std::int32_t id, StressStrainLine* material, GeneralNode* centre,
                               double radius) {
  // Checked before New_Group, so a missing centre leaves no half-built group holding a reference
  // on the material.
  if (centre == nullptr) return nullptr;
  SectionGroup* group = New_Group(id, kCircleGroup, material);
  if (group == nullptr) return nullptr;
  group->centre = centre;
  Obj_Add_Ref(&centre->header);
  group->radius = radius;
  return group;
}

GroupPoint* Add_Group_Point(SectionGroup* group, GeneralNode* node, double area) {
  if (group == nullptr || group->kind != kPointGroup || node == nullptr) return nullptr;
  auto* member = static_cast<GroupPoint*>(KVX_CALLOC(1, sizeof(GroupPoint)));
  if (member == nullptr) return nullptr;
  member->node = node;
  member->area = area;
  // The node's reference follows a successful append, so on failure freeing the record is enough.
  // Adding the same node twice is allowed and makes two records with one reference each.
  if (!Append_Member(group, member)) {
    KVX_FREE(member);
    return nullptr;
  }
  Obj_Add_Ref(&node->header);
  return member;
}

int Add_Group_Edge(SectionGroup* group, GeneralEdge* edge) {
  if (group == nullptr || group->kind != kAreaGroup || edge == nullptr) return 0;
  // The edge itself is stored, without a record around it, so Free_Section_Group releases it but
  // does not free a member for it.
  if (!Append_Member(group, edge)) return 0;
  Obj_Add_Ref(&edge->header);
  return 1;
}

GroupLine* Add_Group_Line(SectionGroup* group, GeneralEdge* edge, double thickness) {
  if (group == nullptr || group->kind != kLineGroup || edge == nullptr) return nullptr;
  auto* member = static_cast<GroupLine*>(KVX_CALLOC(1, sizeof(GroupLine)));
  if (member == nullptr) return nullptr;
  member->edge = edge;
  member->thickness = thickness;
  // The thickness belongs to this record and not to the edge, so one edge can serve several line
  // groups with different thicknesses.
  if (!Append_Member(group, member)) {
    KVX_FREE(member);
    return nullptr;
  }
  Obj_Add_Ref(&edge->header);
  return member;
}

int Group_Point_Count(const SectionGroup* group) { return Member_Count(group, kPointGroup); }

GroupPoint* Group_Point_At(const SectionGroup* group, int index) {
  return static_cast<GroupPoint*>(Member_At(group, kPointGroup, index));
}

int Group_Edge_Count(const SectionGroup* group) { return Member_Count(group, kAreaGroup); }

GeneralEdge* Group_Edge_At(const SectionGroup* group, int index) {
  return static_cast<GeneralEdge*>(Member_At(group, kAreaGroup, index));
}

int Group_Line_Count(const SectionGroup* group) { return Member_Count(group, kLineGroup); }

GroupLine* Group_Line_At(const SectionGroup* group, int index) {
  return static_cast<GroupLine*>(Member_At(group, kLineGroup, index));
}

int Set_Group_Point_Area(GroupPoint* member, double area) {
  // The record belongs to its group and is valid only until Free_Section_Group frees it.
  if (member == nullptr) return 0;
  member->area = area;
  return 1;
}

int Set_Group_Radius(SectionGroup* group, double radius) {
  if (group == nullptr || group->kind != kCircleGroup) return 0;
  group->radius = radius;
  return 1;
}

GroupFactors Get_Group_Factors(const SectionGroup* group) {
  return group != nullptr ? group->factors : kDefaultFactors;
}

GroupFactors Swap_Group_Factors(SectionGroup* group, const GroupFactors* factors) {
  // A missing argument changes nothing and gives the defaults, which look the same as real factors
  // of 0 and 1. Otherwise passing the returned factors in a second call restores the earlier
  // state.
  if (group == nullptr || factors == nullptr) return kDefaultFactors;
  const GroupFactors old = group->factors;
  group->factors = *factors;
  return old;
}

LawParams Get_Group_Law_Params(const SectionGroup* group) {
  // A null group gets the parameters of the material named B35, while a group without a line gets
  // an empty set.
  if (group == nullptr) return Find_Material_By_Name("B35")->params;
  if (group->material == nullptr) return LawParams{};
  return group->material->params;
}

LawParams Exchange_Group_Law_Params(SectionGroup* group, const LawParams* params) {
  // The parameters live in the line, so an exchange is seen by every group that shares it. No
  // validity bit is cleared here: strain limits already computed from the old epsu and epsD stay
  // until the section is prepared afresh.
  const LawParams old = Get_Group_Law_Params(group);
  if (params != nullptr && group != nullptr && group->material != nullptr)
    group->material->params = *params;
  return old;
}

int Set_Group_Initial_Strain(SectionGroup* group, const InitialStrainRecord* record) {
  if (group == nullptr) return 0;
  // An inactive record is stored as an empty one, so no leftover values stay in the group; the
  // result is 1 in both cases.
  if (Group_Initial_Strain_Active(record) != 0)
    group->initial_strain = *record;
  else
    group->initial_strain = InitialStrainRecord{};
  return 1;
}

void Free_Section_Group(SectionGroup* group) {
  if (group == nullptr) return;
  const int count = group->members != nullptr ? PtrArr_Count(group->members) : 0;
  for (int i = 0; i < count; ++i) {
    void* member = PtrArr_Get(group->members, i);
    if (member == nullptr) continue;
    switch (group->kind) {
      case kPointGroup: {
        auto* point = static_cast<GroupPoint*>(member);
        // The node must be released before its record is freed, since the record holds the only
        // pointer used to reach it.
        if (point->node != nullptr) Obj_Release(&point->node->header);
        KVX_FREE(point);
        break;
      }
      case kLineGroup: {
        auto* line = static_cast<GroupLine*>(member);
        if (line->edge != nullptr) Obj_Release(&line->edge->header);
        KVX_FREE(line);
        break;
      }
      case kAreaGroup:
        Obj_Release(&static_cast<GeneralEdge*>(member)->header);
        break;
      default:
        break;
    }
  }
  // Null except for circles, because the group's memory starts zeroed.
  if (group->centre != nullptr) Obj_Release(&group->centre->header);
  if (group->members != nullptr) PtrArr_Delete(group->members);
  if (group->material != nullptr) Obj_Release(&group->material->header);
  KVX_FREE(group);
}
