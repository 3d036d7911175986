// Small builders of general sections for the tests of the integration and evaluation routines.
#pragma once

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "sectionlib/general/general_section.h"
#include "sectionlib/general/stress_strain_line.h"

namespace test_sections {

// A copy of a built-in line (or of `params` with the type word) added to the section.
inline StressStrainLine* Add_Line(GeneralSection* section, const char* name) {
  StressStrainLine* line = Copy_Stress_Strain_Line(Find_Material_By_Name(name));
  Add_Material_To_Section(section, line);
  return line;
}

inline StressStrainLine* Add_Line(GeneralSection* section, std::uint32_t typ,
                                  const LawParams& params) {
  StressStrainLine* line = New_Stress_Strain_Line(0, typ, "test", &params);
  Add_Material_To_Section(section, line);
  return line;
}

// Gives the line the pieces as they stand and marks the section's laws up to date, so that the
// preparation keeps them.
inline void Use_Pieces(GeneralSection* section, StressStrainLine* line,
                       std::initializer_list<LawPiece> pieces) {
  line->piece_count = 0;
  for (const LawPiece& piece : pieces) line->pieces[line->piece_count++] = piece;
  section->flags |= kSectionLawsValid;
}

inline LawPiece Constant_Piece(double stress) {
  return LawPiece{0.0, kUnboundedStrain, 0.0, 0.0, stress, 0.0, 1.0, 0.0, 0};
}

// sigma = eps over all strains.
inline LawPiece Identity_Piece() {
  return LawPiece{0.0, kUnboundedStrain, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1};
}

inline GeneralNode* Add_Node(GeneralSection* section, double y, double z) {
  GeneralNode* node = New_Section_Node(0, y, z);
  Add_Node_To_Section(section, node);
  return node;
}

// An area group over the closed polygon through the points, in their order.
inline SectionGroup* Add_Polygon(GeneralSection* section, StressStrainLine* line,
                                 const std::vector<std::pair<double, double>>& points) {
  SectionGroup* group = New_Area_Group(0, line);
  std::vector<GeneralNode*> nodes;
  for (const auto& [y, z] : points) nodes.push_back(Add_Node(section, y, z));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    GeneralEdge* edge = New_Section_Edge(0, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
    Add_Edge_To_Section(section, edge);
    Add_Group_Edge(group, edge);
  }
  Add_Group_To_Section(section, group);
  return group;
}

// The rectangle y0 <= y <= y1, z0 <= z <= z1, counterclockwise from (y1, z0).
inline SectionGroup* Add_Rectangle(GeneralSection* section, StressStrainLine* line, double y0,
                                   double z0, double y1, double z1) {
  return Add_Polygon(section, line, {{y1, z0}, {y1, z1}, {y0, z1}, {y0, z0}});
}

inline SectionGroup* Add_Bar(GeneralSection* section, StressStrainLine* line, double y, double z,
                             double area) {
  SectionGroup* group = New_Point_Group(0, line);
  Add_Group_Point(group, Add_Node(section, y, z), area);
  Add_Group_To_Section(section, group);
  return group;
}

inline SectionGroup* Add_Circle(GeneralSection* section, StressStrainLine* line, double y,
                                double z, double radius) {
  SectionGroup* group = New_Circle_Group(0, line, Add_Node(section, y, z), radius);
  Add_Group_To_Section(section, group);
  return group;
}

// A regular polygon of n corners inscribed in the circle.
inline SectionGroup* Add_Circle_Polygon(GeneralSection* section, StressStrainLine* line,
                                        double y, double z, double radius, int n) {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * std::numbers::pi * i / n;
    points.emplace_back(y + radius * std::cos(t), z + radius * std::sin(t));
  }
  return Add_Polygon(section, line, points);
}

}  // namespace test_sections
