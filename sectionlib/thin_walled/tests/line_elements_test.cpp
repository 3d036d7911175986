/*
 * Checks how a computed section model is turned into line elements, together with the chord walks,
 * point mappings and extremes scan that work on its plates. The model is global: a test fills it,
 * runs the computation and then looks lines up by id, so a lookup has to follow the computation.
 * The walks hand their chords to plain callbacks that keep their state behind a void pointer and
 * return 1 to go on. Element lists own heap memory, which the tests release again.
 */
#include "sectionlib/thin_walled/line_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/envlib/allocation.h"
#include "sectionlib/thin_walled/section_computation.h"
#include "sectionlib/thin_walled/tests/model_builder.h"

namespace {

using namespace model_builder;

class LineElementsTest : public ::testing::Test {
 protected:
  // The global model outlives a test, so it is emptied here, even when a failed ASSERT has left
  // the test body early.
  void TearDown() override { Reset_Section_Model(); }
};

int Count_Chord(double, double, double, double, double, double, void* user) {
  ++*static_cast<int*>(user);
  return 1;
}

// Adds each chord as an outline edge (Green's theorem gives the enclosed area).
struct AreaSum {
  OutlineMoments moments;
  int started = 0;
};
// The area is a signed sum over directed edges, so the walk has to run round the outline in one
// sense; counter-clockwise gives the positive areas expected below.
int Add_Chord(double y1, double z1, double y2, double z2, double, double, void* user) {
  auto* a = static_cast<AreaSum*>(user);
  Add_Outline_Edge(&a->moments, &a->started, y1, z1, y2, z2);
  return 1;
}

TEST_F(LineElementsTest, ChordWalksAndPlatePoints) {
  OutlinePiece piece;
  piece.flags = kOutlinePieceValid | kOutlinePieceArc;
  piece.segments = 4;
  piece.y2 = 1;
  piece.rise = 0.2;
  int chords = 0;
  // A count of -1 takes the piece's own four segments, while 0 further down gives a single chord.
  EXPECT_EQ(Walk_Outline_Piece_Chords(&piece, -1, Count_Chord, &chords), 1);
  EXPECT_EQ(chords, 4);  // its own count, not doubled
  chords = 0;
  Walk_Outline_Piece_Chords(&piece, 0, Count_Chord, &chords);
  EXPECT_EQ(chords, 1);
  EXPECT_EQ(Walk_Outline_Piece_Chords(nullptr, 1, Count_Chord, &chords), 0);

  // One plate 10 x 2 along y: its outline cut at the middle encloses half of it.
  Model plate{{{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 2}}};
  ASSERT_EQ(Compute(plate, kModelFlagMultiPart), kSectionOk);
  const SectionLine* line = Find_Model_Line(1);
  AreaSum whole, half;
  Walk_Cut_Outline_Chords(line, 1, Add_Chord, &whole);
  // A cut at 0 leaves the strip from y = 0 to 5, which is 2 thick: area 5 * 2 = 10, centroid at y
  // = 2.5.
  Walk_Cut_Outline_Chords(line, 0, Add_Chord, &half);
  EXPECT_NEAR(whole.moments.area, 20, 1e-9);
  EXPECT_NEAR(half.moments.area, 10, 1e-9);
  EXPECT_NEAR(half.moments.y / half.moments.area, 2.5, 1e-9);

  double y = 0, z = 0;
  // s = 0.5 lies at 5 + 0.5 * 5 = 7.5 along the plate. d counts in half thicknesses from the
  // centre line, here 1, so d = -0.5 gives z = -0.5.
  Plate_Point(line, 0.5, 0, &y, &z);
  EXPECT_NEAR(y, 7.5, 1e-12);
  EXPECT_NEAR(z, 0, 1e-12);
  Plate_Point(line, 0.5, 1, &y, &z);
  EXPECT_NEAR(z, 1, 1e-9);
  Plate_Point(line, 0.5, -0.5, &y, &z);
  EXPECT_NEAR(z, -0.5, 1e-9);
  double s = 0, d = 0;
  EXPECT_EQ(Line_Parameters_Of_Point(line, 7.5, -0.5, &s, &d), line);
  EXPECT_NEAR(s, 0.5, 1e-12);
  EXPECT_NEAR(d, -0.5, 1e-12);

  std::int32_t code = 9;
  double c = 0;
  EXPECT_EQ(Get_Line_Run_Values(7, &code, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                &c, nullptr),
            0);
  EXPECT_EQ(code, 9);
  EXPECT_EQ(Get_Line_Run_Values(1, &code, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                &c, nullptr),
            1);
  EXPECT_EQ(code, 0);
  EXPECT_NEAR(c, 10, 1e-9);
}

TEST_F(LineElementsTest, ElementListOfAnISection) {
  ASSERT_EQ(Compute(I_Section(20, 1, 30, 0.6), kModelFlagMultiPart), kSectionOk);
  LineElementList list;
  ASSERT_EQ(Build_Line_Element_List(&list, 0), 1);
  // The builder splits both flanges at the web, which makes 2 + 1 + 2 lines.
  EXPECT_EQ(list.count, 5);
  // The unit flows have the resultants (1, 0) and (0, 1); the areas sum to the section's.
  EXPECT_NEAR(list.flow_sums[0], 1, 1e-5);
  EXPECT_NEAR(list.flow_sums[1], 0, 1e-5);
  EXPECT_NEAR(list.flow_sums[2], 0, 1e-5);
  EXPECT_NEAR(list.flow_sums[3], 1, 1e-5);
  EXPECT_NEAR(list.area_sum, Value(kArea), 1e-9);
  double share = 0;
  for (int i = 0; i < list.count; ++i) share += list.elements[i].torsion_share;
  EXPECT_NEAR(share, 1, 1e-9);
  // The web: its outline centroid on the axis, thickness A/L.
  const LineElement* web = nullptr;
  Sort_Line_Elements(&list);
  web = &list.elements[2];
  EXPECT_EQ(web->line_id, 3);
  EXPECT_NEAR(web->y, 0, 1e-9);
  EXPECT_NEAR(web->inv_area[0], 1 / web->area, 1e-15);

  // A full list stops the walk.
  LineElementArray full{list.elements, list.capacity, list.capacity};
  EXPECT_EQ(Append_Line_Element(Find_Model_Line(1), 1, &full), 0);
  Free_Line_Element_List(&list);
  EXPECT_EQ(list.elements, nullptr);

  // A normal force at the centroid gives 1/A at every outline point.
  double low[3], high[3];
  ASSERT_EQ(Section_Extremes_Scan(1, 0, 0, 0, low, high), 1);
  EXPECT_NEAR(low[0], 1 / Value(kArea), 1e-12);
  EXPECT_NEAR(high[0], 1 / Value(kArea), 1e-12);
  // Entries 1 and 2 hold the y and z ranges: y goes down to -20 / 2 = -10, and z up to 30 / 2 +
  // 0.5 = 15.5, the outer flange face.
  EXPECT_NEAR(low[1], -10, 1e-9);
  EXPECT_NEAR(high[2], 15.5, 1e-9);
}

// Sets the model up by hand because the builder's Compute() has no way to pass a rise.
TEST_F(LineElementsTest, ArcElementHasItsSegments) {
  Reset_Section_Model();
  Section_Model_Head().flags = kModelFlagMultiPart;
  Add_Section_Node(1, 0, 0);
  Add_Section_Node(2, 20, 0);
  LineParams p;
  p.value[0] = p.value[1] = 1;
  p.value[2] = 10;  // a half circle
  Add_Section_Line(1, 0, 1, 2, &p);
  testing::internal::CaptureStdout();
  ASSERT_EQ(Compute_Section(), kSectionOk);
  testing::internal::GetCapturedStdout();
  const SectionLine* line = Find_Model_Line(1);
  ASSERT_GE(line->geometry.segments, 2);
  LineElement e;
  ASSERT_EQ(Make_Line_Element(line, &e), 1);
  ASSERT_EQ(e.segment_count, line->geometry.segments);
  double area = 0;
  for (int i = 0; i < e.segment_count; ++i) area += e.segments[i].area;
  EXPECT_NEAR(area, e.area, 1e-9 * e.area);
  // A rise of 10 on a chord of 20 makes the radius 10, so the centre line is 10π long.
  EXPECT_NEAR(e.length, 10 * std::numbers::pi, 1e-9);
  LineElementList list;
  ASSERT_EQ(Build_Line_Element_List(&list, 4), 1);
  EXPECT_EQ(list.capacity, 4);
  EXPECT_NEAR(list.area_sum, e.area, 1e-9 * e.area);
  Free_Line_Element_List(&list);
  // A single element's segments are a separate allocation that the caller releases; freeing the
  // list does not cover them.
  KVX_FREE(e.segments);
}

}  // namespace
