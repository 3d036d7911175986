// The general section model: nodes, edges (straight or circular arcs), stress-strain lines and
// groups (points, areas, circles and lines, each with one stress-strain line) of a section.
//
// Units: coordinates, radii and rises cm, areas cm², strains mm/m, stresses kN/m², angles rad.
//
// Ownership: a section owns everything in its four arrays and frees it in
// Free_General_Section; a group owns its point and line member records. Every pointer from one
// object to another holds a reference (Obj_Add_Ref); references are counted, never used to free.
// Every operation tests its pointers and gives 0 or null for a missing argument.
#pragma once

#include <cstdint>

#include "sectionlib/general/object_header.h"
#include "sectionlib/general/strain_plane.h"
#include "sectionlib/general/stress_strain_line.h"

struct PtrArray;
struct StrainLimitHull;  // built by the strain-limit hull; one block owned by the section

struct GeneralNode {
  ObjectHeader header;  // key "N"
  double y, z;              // position set by the caller
  double y_frame, z_frame;  // position in the section's current frame
};

struct GeneralEdge {
  ObjectHeader header;  // key "E"
  std::int32_t type;    // 1 circular arc (stich not 0), 0 straight
  GeneralNode* anf;     // start node (reference held)
  GeneralNode* end;     // end node (reference held)
  double stich;         // rise of the arc, positive to the left of anf -> end
};

struct GroupFactors {
  std::int32_t steel_factor;  // the caller's material factor applies (law type 2 lines only)
  double multiplier;
};

// Initial strain e0 + ey y + ez z of a group; active when bit 16 of flags is set.
struct InitialStrainRecord {
  double e0, ey, ez;
  std::int32_t flags;
  std::int32_t spare;
};
inline constexpr std::int32_t kInitialStrainActiveBit = 0x10000;

struct GroupPoint {
  GeneralNode* node;  // reference held
  double area;
};

struct GroupLine {
  GeneralEdge* edge;  // reference held
  double thickness;
};

enum SectionGroupKind : std::int32_t {
  kPointGroup = 0,
  kAreaGroup = 1,
  kCircleGroup = 2,
  kLineGroup = 3,
};

struct SectionGroup {
  ObjectHeader header;  // key "G"
  std::int32_t kind;    // SectionGroupKind
  StressStrainLine* material;  // reference held
  // Kinds 0, 1, 3: GroupPoint*, GeneralEdge* (boundary, not owned) or GroupLine* items.
  PtrArray* members;
  GeneralNode* centre;  // kind 2 (reference held)
  double radius;        // kind 2
  GroupFactors factors;
  InitialStrainRecord initial_strain;
};

// Flags of a section.
inline constexpr std::int32_t kSectionFrameValid = 1 << 0;
inline constexpr std::int32_t kSectionLimitsValid = 1 << 1;
inline constexpr std::int32_t kSectionLawsValid = 1 << 2;
inline constexpr std::int32_t kSectionHullValid = 1 << 11;
inline constexpr std::int32_t kSectionStatic = 1 << 12;  // Free_General_Section leaves it alone
inline constexpr std::int32_t kSectionMark = 1 << 15;
inline constexpr std::int32_t kSectionInitialStrainsExamined = 1 << 16;
inline constexpr std::int32_t kSectionHasInitialStrains = 1 << 17;

struct GeneralSection {
  ObjectHeader header;  // key "Q"
  std::int32_t top_number;  // largest element number used; one sequence for all kinds
  PtrArray* nodes;
  PtrArray* edges;
  PtrArray* materials;
  PtrArray* groups;
  SectionFrame frame;
  SectionFrame saved_frame;  // the frame of the nodes' frame coordinates
  double strain_limits[4];
  LawSettings settings;
  std::int32_t flags;
  std::int32_t user_length;
  StrainLimitHull* hull;
  // The caller's block of user_length bytes follows the record in the same allocation.
};

// Nodes and edges.
GeneralNode* New_Section_Node(std::int32_t id, double y, double z);
int Set_Node_Position(GeneralNode* node, double y, double z);
void Free_Section_Node(GeneralNode* node);
GeneralEdge* New_Section_Edge(std::int32_t id, GeneralNode* anf, GeneralNode* end, double stich);
int Set_Edge_Rise(GeneralEdge* edge, double stich);
int Set_Edge_Start_Node(GeneralEdge* edge, GeneralNode* node);
void Free_Section_Edge(GeneralEdge* edge);

// Groups.
SectionGroup* New_Point_Group(std::int32_t id, StressStrainLine* material);
SectionGroup* New_Area_Group(std::int32_t id, StressStrainLine* material);
SectionGroup* New_Line_Group(std::int32_t id, StressStrainLine* material);
SectionGroup* New_Circle_Group(std::int32_t id, StressStrainLine* material, GeneralNode* centre,
                               double radius);
GroupPoint* Add_Group_Point(SectionGroup* group, GeneralNode* node, double area);  // kind 0
int Add_Group_Edge(SectionGroup* group, GeneralEdge* edge);                         // kind 1
GroupLine* Add_Group_Line(SectionGroup* group, GeneralEdge* edge, double thickness);  // kind 3
// Counts are 0 and members null for a group of another kind.
int Group_Point_Count(const SectionGroup* group);
GroupPoint* Group_Point_At(const SectionGroup* group, int index);
int Group_Edge_Count(const SectionGroup* group);
GeneralEdge* Group_Edge_At(const SectionGroup* group, int index);
int Group_Line_Count(const SectionGroup* group);
GroupLine* Group_Line_At(const SectionGroup* group, int index);
int Set_Group_Point_Area(GroupPoint* member, double area);
int Set_Group_Radius(SectionGroup* group, double radius);  // kind 2 only
// The default factors are {0, 1.0}.
GroupFactors Get_Group_Factors(const SectionGroup* group);
GroupFactors Swap_Group_Factors(SectionGroup* group, const GroupFactors* factors);
// A copy of the parameters of the group's line: those of "B35" for a null group, all zero for
// a group without a line. The exchange then stores `params` in the line (when both are given)
// without marking the law pieces out of date.
LawParams Get_Group_Law_Params(const SectionGroup* group);
LawParams Exchange_Group_Law_Params(SectionGroup* group, const LawParams* params);
// Stores the record when it is active (Group_Initial_Strain_Active), otherwise zeroes it.
int Set_Group_Initial_Strain(SectionGroup* group, const InitialStrainRecord* record);
void Free_Section_Group(SectionGroup* group);

// Sections.
GeneralSection* New_General_Section(std::int32_t id, std::int32_t user_length);
void Free_General_Section(GeneralSection* section);
void* Section_User_Block(GeneralSection* section);
int Set_Section_Mark(GeneralSection* section, int on);
int Invalidate_General_Section(GeneralSection* section, std::int32_t bits);

// The access family of a section. Add numbers the object (an unnumbered object takes
// top_number + 1, a larger number raises top_number) and appends it without taking a
// reference; remove gives the object at the index without freeing it; index gives -1 when the
// object is absent; the finders give the first object with that id or number.
int Add_Node_To_Section(GeneralSection* section, GeneralNode* node);
GeneralNode* Remove_Section_Node(GeneralSection* section, int index);
int Section_Node_Count(const GeneralSection* section);
int Section_Node_Index(const GeneralSection* section, const GeneralNode* node);
GeneralNode* Section_Node_At(const GeneralSection* section, int index);
GeneralNode* Find_Section_Node_By_Id(const GeneralSection* section, std::int32_t id);
GeneralNode* Find_Section_Node_By_Number(const GeneralSection* section, std::int32_t number);

int Add_Edge_To_Section(GeneralSection* section, GeneralEdge* edge);
GeneralEdge* Remove_Section_Edge(GeneralSection* section, int index);
int Section_Edge_Count(const GeneralSection* section);
int Section_Edge_Index(const GeneralSection* section, const GeneralEdge* edge);
GeneralEdge* Section_Edge_At(const GeneralSection* section, int index);
GeneralEdge* Find_Section_Edge_By_Id(const GeneralSection* section, std::int32_t id);
GeneralEdge* Find_Section_Edge_By_Number(const GeneralSection* section, std::int32_t number);

int Add_Material_To_Section(GeneralSection* section, StressStrainLine* line);
StressStrainLine* Remove_Section_Material(GeneralSection* section, int index);
int Section_Material_Count(const GeneralSection* section);
int Section_Material_Index(const GeneralSection* section, const StressStrainLine* line);
StressStrainLine* Section_Material_At(const GeneralSection* section, int index);
StressStrainLine* Find_Section_Material_By_Id(const GeneralSection* section, std::int32_t id);
StressStrainLine* Find_Section_Material_By_Number(const GeneralSection* section,
                                                  std::int32_t number);

int Add_Group_To_Section(GeneralSection* section, SectionGroup* group);
SectionGroup* Remove_Section_Group(GeneralSection* section, int index);
int Section_Group_Count(const GeneralSection* section);
int Section_Group_Index(const GeneralSection* section, const SectionGroup* group);
SectionGroup* Section_Group_At(const GeneralSection* section, int index);
SectionGroup* Find_Section_Group_By_Id(const GeneralSection* section, std::int32_t id);
SectionGroup* Find_Section_Group_By_Number(const GeneralSection* section, std::int32_t number);
