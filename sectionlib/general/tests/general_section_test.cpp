/*
 * Builds small sections by hand and checks the bookkeeping of nodes, edges, groups, laws and the
 * section that takes them over. Much of it reads `header.refs`: an edge counts on its two nodes, a
 * group on its law and its members, and freeing the holder gives those counts back without freeing
 * what was held. Objects added to a section go with Free_General_Section; the others are freed by
 * hand, holders first. The initial-strain mode is state outside the section, so the test that
 * changes it puts it back.
 */
#include "sectionlib/general/general_section.h"

#include <gtest/gtest.h>

#include <cstring>

#include "sectionlib/general/initial_strain_state.h"

namespace {

// The built-in line is shared, so a test changes a copy, which it must free itself or hand to a
// section.
StressStrainLine* New_Concrete(std::int32_t id) {
  StressStrainLine* line = Copy_Stress_Strain_Line(Find_Material_By_Name("C30/37"));
  line->header.id = id;
  return line;
}

TEST(GeneralSection, NumberingFollowsTheTopNumber) {
  GeneralSection* section = New_General_Section(1, 0);
  GeneralNode* a = New_Section_Node(10, 0, 0);
  GeneralNode* b = New_Section_Node(11, 1, 0);
  GeneralNode* c = New_Section_Node(12, 2, 0);
  section->top_number = 3;
  // A number above the top raises the top: 7 > 3, so the top becomes 7. Node b is given no number
  // here and gets 7 + 1 = 8, which is then the new top.
  a->header.number = 7;
  ASSERT_EQ(Add_Node_To_Section(section, a), 1);
  EXPECT_EQ(section->top_number, 7);
  ASSERT_EQ(Add_Node_To_Section(section, b), 1);
  EXPECT_EQ(b->header.number, 8);
  c->header.number = 5;  // below the top: kept, the top stays
  ASSERT_EQ(Add_Node_To_Section(section, c), 1);
  EXPECT_EQ(section->top_number, 8);

  EXPECT_EQ(Section_Node_Count(section), 3);
  EXPECT_EQ(Section_Node_Index(section, b), 1);
  EXPECT_EQ(Find_Section_Node_By_Id(section, 12), c);
  EXPECT_EQ(Find_Section_Node_By_Number(section, 8), b);
  EXPECT_EQ(Find_Section_Node_By_Number(section, 9), nullptr);
  GeneralNode* stranger = New_Section_Node(99, 0, 0);
  // A node that was never added gives -1, since 0 is a valid index.
  EXPECT_EQ(Section_Node_Index(section, stranger), -1);
  // Removal hands the node back alive, so a is freed separately below, and b moves down to index
  // 0.
  EXPECT_EQ(Remove_Section_Node(section, 0), a);
  EXPECT_EQ(Section_Node_At(section, 0), b);
  EXPECT_EQ(Remove_Section_Node(section, 5), nullptr);
  EXPECT_EQ(Add_Node_To_Section(nullptr, a), 0);
  EXPECT_EQ(Add_Node_To_Section(section, nullptr), 0);
  Free_Section_Node(stranger);
  Free_Section_Node(a);
  Free_General_Section(section);
}

TEST(GeneralSection, EdgesHoldTheirNodes) {
  GeneralNode* a = New_Section_Node(1, 0, 0);
  GeneralNode* b = New_Section_Node(2, 1, 0);
  GeneralNode* c = New_Section_Node(3, 1, 1);
  // The refused edge takes no reference: after the next call a counts 1, not 2.
  EXPECT_EQ(New_Section_Edge(1, a, nullptr, 0), nullptr);
  GeneralEdge* edge = New_Section_Edge(1, a, b, 0.0);
  EXPECT_EQ(edge->type, 0);
  EXPECT_EQ(a->header.refs, 1);
  // The type follows the rise at each call: a rise of either sign makes it 1, and going back to
  // 0.0 makes it 0 again.
  for (const auto& [rise, type] : {std::pair{0.5, 1}, {-0.5, 1}, {0.0, 0}}) {
    ASSERT_EQ(Set_Edge_Rise(edge, rise), 1);
    EXPECT_EQ(edge->type, type);
    EXPECT_EQ(edge->stich, rise);
  }
  // Changing the start node moves the reference with it: a drops from 1 to 0 and c rises from 0 to
  // 1.
  ASSERT_EQ(Set_Edge_Start_Node(edge, c), 1);
  EXPECT_EQ(a->header.refs, 0);
  EXPECT_EQ(c->header.refs, 1);
  // Setting the node that is already there must leave its count at 1, neither counted twice nor
  // lost.
  ASSERT_EQ(Set_Edge_Start_Node(edge, c), 1);
  EXPECT_EQ(c->header.refs, 1);
  Free_Section_Edge(edge);
  EXPECT_EQ(b->header.refs, 0);
  EXPECT_EQ(c->header.refs, 0);
  for (GeneralNode* n : {a, b, c}) Free_Section_Node(n);
}

TEST(GeneralSection, GroupsTakeOnlyTheirOwnMembers) {
  StressStrainLine* concrete = New_Concrete(1);
  GeneralNode* a = New_Section_Node(1, 0, 0);
  GeneralNode* b = New_Section_Node(2, 1, 0);
  GeneralEdge* edge = New_Section_Edge(1, a, b, 0.0);
  // Groups refused for a missing law or centre leave no count on the law; the sum checked below
  // has room for just the four groups that were made.
  EXPECT_EQ(New_Point_Group(1, nullptr), nullptr);
  EXPECT_EQ(New_Circle_Group(1, concrete, nullptr, 1.0), nullptr);
  SectionGroup* points = New_Point_Group(1, concrete);
  SectionGroup* area = New_Area_Group(2, concrete);
  SectionGroup* lines = New_Line_Group(3, concrete);
  SectionGroup* circle = New_Circle_Group(4, concrete, a, 2.0);
  EXPECT_EQ(concrete->header.refs, 1 + 4);  // the copy keeps the built-in count of 1

  ASSERT_NE(Add_Group_Point(points, b, 3.14), nullptr);
  ASSERT_EQ(Add_Group_Edge(area, edge), 1);
  ASSERT_NE(Add_Group_Line(lines, edge, 0.2), nullptr);
  // A call on the wrong kind of group has to fail without taking a reference, or the counts on b
  // and the edge further down would be too high.
  for (SectionGroup* other : {area, lines, circle}) EXPECT_EQ(Add_Group_Point(other, b, 1), nullptr);
  for (SectionGroup* other : {points, lines, circle}) EXPECT_EQ(Add_Group_Edge(other, edge), 0);
  for (SectionGroup* other : {points, area, circle})
    EXPECT_EQ(Add_Group_Line(other, edge, 1), nullptr);
  EXPECT_EQ(Group_Point_Count(points), 1);
  EXPECT_EQ(Group_Edge_Count(points), 0);
  EXPECT_EQ(Group_Line_Count(area), 0);
  EXPECT_EQ(Group_Point_Count(circle), 0);
  EXPECT_EQ(Group_Edge_At(area, 0), edge);
  EXPECT_EQ(Group_Line_At(lines, 0)->thickness, 0.2);
  EXPECT_EQ(Group_Point_At(area, 0), nullptr);
  // One reference comes from the area group and one from the entry in the line group.
  EXPECT_EQ(edge->header.refs, 2);
  EXPECT_EQ(Set_Group_Radius(circle, 3.0), 1);
  EXPECT_EQ(Set_Group_Radius(area, 3.0), 0);

  // The groups go first, then the edge, then its nodes, so each count can still be read on a live
  // object. Node a was held by the edge and as the circle's centre, and is left with 1.
  for (SectionGroup* g : {points, area, lines, circle}) Free_Section_Group(g);
  EXPECT_EQ(edge->header.refs, 0);
  EXPECT_EQ(b->header.refs, 1);  // the edge's end
  EXPECT_EQ(a->header.refs, 1);
  EXPECT_EQ(concrete->header.refs, 1);
  Free_Section_Edge(edge);
  Free_Section_Node(a);
  Free_Section_Node(b);
  Free_Stress_Strain_Line(concrete);
}

TEST(GeneralSection, FactorsParamsAndInitialStrains) {
  StressStrainLine* concrete = New_Concrete(1);
  SectionGroup* group = New_Area_Group(1, concrete);
  EXPECT_EQ(Get_Group_Factors(group).multiplier, 1.0);
  const GroupFactors factors = {1, 0.85};
  // The swap returns the factors that were stored before, here the defaults, and stores the new
  // ones.
  EXPECT_EQ(Swap_Group_Factors(group, &factors).steel_factor, 0);
  EXPECT_EQ(Get_Group_Factors(group).multiplier, 0.85);
  EXPECT_EQ(Swap_Group_Factors(group, nullptr).multiplier, 1.0);  // nothing stored
  EXPECT_EQ(Get_Group_Factors(group).multiplier, 0.85);

  EXPECT_EQ(Get_Group_Law_Params(nullptr).betaD, 23000);  // "B35"
  LawParams changed = Get_Group_Law_Params(group);
  changed.betaD = 1.0;
  // The parameters belong to the law and not to the group, so the exchange changes the line
  // itself, and with it what another group using that line would get.
  EXPECT_EQ(Exchange_Group_Law_Params(group, &changed).betaD, 30000);
  EXPECT_EQ(concrete->params.betaD, 1.0);

  const InitialStrainRecord record = {0.1, 0.0, 0.2, kInitialStrainActiveBit, 0};
  const std::int32_t mode = Get_Initial_Strain_Mode();
  // With the mode off the call still succeeds, but zeros are stored in place of the record's 0.1.
  Set_Initial_Strain_Mode(0);
  ASSERT_EQ(Set_Group_Initial_Strain(group, &record), 1);
  EXPECT_EQ(group->initial_strain.e0, 0.0);  // not active without the mode
  Set_Initial_Strain_Mode(kInitialStrainModeOn);
  ASSERT_EQ(Set_Group_Initial_Strain(group, &record), 1);
  EXPECT_EQ(group->initial_strain.ez, 0.2);
  ASSERT_EQ(Set_Group_Initial_Strain(group, nullptr), 1);
  EXPECT_EQ(group->initial_strain.ez, 0.0);
  Set_Initial_Strain_Mode(mode);
  EXPECT_EQ(Set_Group_Initial_Strain(nullptr, &record), 0);

  Free_Section_Group(group);
  Free_Stress_Strain_Line(concrete);
}

TEST(GeneralSection, FlagsAndUserBlock) {
  GeneralSection* section = New_General_Section(5, 24);
  ASSERT_NE(section, nullptr);
  auto* block = static_cast<unsigned char*>(Section_User_Block(section));
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(block[i], 0);
  // Fills the block to its last byte, so that a block shorter than the 24 bytes asked for shows up
  // under the sanitizer.
  std::memset(block, 0x5A, 24);
  section->flags = kSectionFrameValid | kSectionLawsValid | kSectionHullValid | 1 << 17;
  // With -1 the frame and law bits are cleared, while the hull bit and bit 17 must survive.
  ASSERT_EQ(Invalidate_General_Section(section, -1), 1);
  EXPECT_EQ(section->flags, kSectionHullValid | 1 << 17);
  // The return value is the mark held before the call: first 0, then the 1 just set. Setting the
  // mark also clears the hull bit.
  EXPECT_EQ(Set_Section_Mark(section, 1), 0);
  EXPECT_EQ(section->flags & kSectionHullValid, 0);
  EXPECT_EQ(Set_Section_Mark(section, 0), 1);
  Free_General_Section(section);

  GeneralSection* empty = New_General_Section(6, 0);
  EXPECT_EQ(Section_User_Block(empty), nullptr);
  Free_General_Section(empty);
  EXPECT_EQ(New_General_Section(7, -1), nullptr);
}

// A section with every kind of object, where a later line uses an earlier one as its second
// line: freeing it must touch no freed object (the sanitizer build checks).
TEST(GeneralSection, FreeReleasesInASafeOrder) {
  GeneralSection* section = New_General_Section(1, 0);
  GeneralNode* a = New_Section_Node(1, 0, 0);
  GeneralNode* b = New_Section_Node(2, 1, 0);
  Add_Node_To_Section(section, a);
  Add_Node_To_Section(section, b);
  GeneralEdge* edge = New_Section_Edge(1, a, b, 0.0);
  Add_Edge_To_Section(section, edge);
  StressStrainLine* first = New_Concrete(1);
  StressStrainLine* second = New_Concrete(2);
  Add_Material_To_Section(section, first);
  Add_Material_To_Section(section, second);
  // The two lines now name each other, so whichever is freed first is still named by the other
  // unless the links are dropped beforehand.
  Set_Second_Material(second, first, 1.0);
  Set_Second_Material(first, second, 1.0);
  SectionGroup* group = New_Area_Group(1, second);
  Add_Group_Edge(group, edge);
  Add_Group_To_Section(section, group);
  Free_General_Section(section);

  // A static section is left alone.
  GeneralSection* fixed = New_General_Section(2, 0);
  GeneralNode* kept = New_Section_Node(1, 0, 0);
  Add_Node_To_Section(fixed, kept);
  fixed->flags |= kSectionStatic;
  Free_General_Section(fixed);
  EXPECT_EQ(Section_Node_At(fixed, 0), kept);
  // The static flag has to be cleared by hand, or the second call would again leave the section
  // and its node in memory.
  fixed->flags = 0;
  Free_General_Section(fixed);
}

}  // namespace
