// A reinforced-concrete section on the general section model: a concrete outline and bars.

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/rc_section_services.h"
#include "sectionlib/general/stress_strain_line.h"

namespace {

// Adds a copy of the law (or of the built-in law of that name) to the section.
StressStrainLine* Add_Law_Copy(GeneralSection* section, const StressStrainLine* law,
                               const char* builtin) {
  // The section gets its own copy, so neither the caller's law nor the built-in one is tied to the
  // section's life.
  const StressStrainLine* source = law != nullptr ? law : Find_Material_By_Name(builtin);
  if (source == nullptr) return nullptr;
  StressStrainLine* copy = Copy_Stress_Strain_Line(source);
  if (copy == nullptr) return nullptr;
  if (Add_Material_To_Section(section, copy) == 0) {
    // Until the add succeeds the copy belongs to this function; afterwards it goes with the
    // section. The helpers for nodes, edges and groups follow the same rule.
    Free_Stress_Strain_Line(copy);
    return nullptr;
  }
  return copy;
}

GeneralNode* Add_Node(GeneralSection* section, std::int32_t id, double y, double z) {
  GeneralNode* node = New_Section_Node(id, y, z);
  if (node == nullptr) return nullptr;
  if (Add_Node_To_Section(section, node) == 0) {
    Free_Section_Node(node);
    return nullptr;
  }
  return node;
}

GeneralEdge* Add_Outline_Edge(GeneralSection* section, SectionGroup* group, std::int32_t id,
                              GeneralNode* from, GeneralNode* to) {
  GeneralEdge* edge = New_Section_Edge(id, from, to, 0.0);
  if (edge == nullptr) return nullptr;
  if (Add_Edge_To_Section(section, edge) == 0) {
    Free_Section_Edge(edge);
    return nullptr;
  }
  // The section already holds the edge here, so it must not be freed when the group refuses it;
  // freeing the whole section clears it up.
  return Add_Group_Edge(group, edge) != 0 ? edge : nullptr;
}

// Accepts the result of a New_ call directly: a null group passes through, so the caller has one
// test for a failed creation and a failed add.
SectionGroup* Add_Group(GeneralSection* section, SectionGroup* group) {
  if (group == nullptr) return nullptr;
  if (Add_Group_To_Section(section, group) == 0) {
    Free_Section_Group(group);
    return nullptr;
  }
  return group;
}

// Expects at least three corners, which Build_RC_Section ensures. Each turn of the loop adds a
// corner and the edge leading to it, and the last edge closes the ring: four corners give the
// edges 1-2, 2-3, 3-4 and 4-1.
bool Build_Outline(GeneralSection* section, StressStrainLine* concrete, int n, const double* y,
                   const double* z) {
  SectionGroup* area = Add_Group(section, New_Area_Group(1, concrete));
  if (area == nullptr) return false;
  GeneralNode* first = Add_Node(section, 1, y[0], z[0]);
  GeneralNode* previous = first;
  if (first == nullptr) return false;
  for (int i = 1; i < n; ++i) {
    GeneralNode* node = Add_Node(section, i + 1, y[i], z[i]);
    if (node == nullptr || Add_Outline_Edge(section, area, i, previous, node) == nullptr)
      return false;
    previous = node;
  }
  // Ends at the first node itself, not at a second node in the same place, so the outline is
  // closed by pointer.
  return Add_Outline_Edge(section, area, n, previous, first) != nullptr;
}

// Each bar becomes a point group of its own. Group ids start at 2, because 1 is the outline's;
// node ids start at 1 again, so nodes are linked by pointer and not by id.
bool Build_Bars(GeneralSection* section, StressStrainLine* steel, int m, const double* y,
                const double* z, const double* area) {
  for (int i = 0; i < m; ++i) {
    GeneralNode* node = Add_Node(section, i + 1, y[i], z[i]);
    if (node == nullptr) return false;
    SectionGroup* bar = Add_Group(section, New_Point_Group(i + 2, steel));
    if (bar == nullptr || Add_Group_Point(bar, node, area[i]) == nullptr) return false;
  }
  return true;
}

}  // namespace

GeneralSection* Build_RC_Section(std::int32_t id, int n, const double* outline_y,
                                 const double* outline_z, int m, const double* bar_y,
                                 const double* bar_z, const double* bar_area,
                                 const StressStrainLine* concrete_law,
                                 const StressStrainLine* steel_law) {
  // Fewer than three corners mean no outline and no bars is allowed too; a null law is accepted
  // only for a part that is not built. A caller can so begin with the bars alone and add a circle
  // group later.
  if (n > 2 && (outline_y == nullptr || outline_z == nullptr || concrete_law == nullptr))
    return nullptr;
  if (m > 0 && (bar_y == nullptr || bar_z == nullptr || bar_area == nullptr || steel_law == nullptr))
    return nullptr;
  GeneralSection* section = New_General_Section(id, 0);
  if (section == nullptr) return nullptr;
  // Both laws are added even if their part is not built, concrete first. Material 0 is therefore
  // the concrete, and callers fetch it by that index.
  StressStrainLine* concrete = Add_Law_Copy(section, concrete_law, "B25");
  StressStrainLine* steel = concrete != nullptr ? Add_Law_Copy(section, steel_law, "BSt 500 SA")
                                                : nullptr;
  bool ok = steel != nullptr;
  if (ok && n > 2) ok = Build_Outline(section, concrete, n, outline_y, outline_z);
  if (ok && m > 0) ok = Build_Bars(section, steel, m, bar_y, bar_z, bar_area);
  // The single place of clean-up: whatever the helpers had added goes with the section, so they
  // can simply return on failure.
  if (!ok) {
    Free_General_Section(section);
    return nullptr;
  }
  return section;
}
