#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sectionlib/thin_walled/section_model.h"

namespace {

struct Node {
  int id;
  double y, z;
};
struct Line {
  int id, a, b;
  double rise = 0;
};

struct Counts {
  int parts = 0;
  int cells = 0;
  int outer_sides = 0;
  std::string output;
};

// Builds the model, runs the winged-edge pass and counts parts, cells and outer sides.
Counts Build_And_Link(const std::vector<Node>& nodes, const std::vector<Line>& lines) {
  Reset_Section_Model();
  for (const Node& n : nodes) Add_Section_Node(n.id, n.y, n.z);
  for (const Line& l : lines) {
    LineParams p;
    p.value[0] = p.value[1] = 0.5;
    p.value[2] = l.rise;
    Add_Section_Line(l.id, 0, l.a, l.b, &p);
  }
  testing::internal::CaptureStdout();
  Winged_Edge_Structure();
  Counts counts;
  counts.output = testing::internal::GetCapturedStdout();
  for (const SectionLine* line = First_Section_Line(); line; line = line->next) {
    if (line->part_line == line) ++counts.parts;
    for (const SectionLine* start : {line->left_outline, line->right_outline}) {
      EXPECT_NE(start, nullptr) << "line " << line->id;
    }
    // A cell is counted once, at the side where its outline started.
    if (line->left_outline == line && (line->left_flags & kSideTagLeft) &&
        (line->left_flags & kSideClosedCell))
      ++counts.cells;
    if (line->right_outline == line && (line->right_flags & kSideTagRight) &&
        (line->right_flags & kSideClosedCell))
      ++counts.cells;
    for (std::int32_t flags : {line->left_flags, line->right_flags}) {
      // Every side is either in a cell or on an outer boundary.
      const std::int32_t marks = flags & (kSideClosedCell | kSideOuterBoundary);
      EXPECT_TRUE(marks == kSideClosedCell || marks == kSideOuterBoundary) << "line " << line->id;
      if (flags & kSideOuterBoundary) ++counts.outer_sides;
    }
  }
  return counts;
}

const SectionLine* Line_By_Id(int id) { return Find_Model_Line(id); }

TEST(WingedEdges, SingleLineIsOneOuterOutline) {
  const Counts c = Build_And_Link({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2}});
  const SectionLine* line = First_Section_Line();
  EXPECT_EQ(line->next_at_a, nullptr);
  EXPECT_EQ(line->prev_at_b, nullptr);
  EXPECT_EQ(line->part_line, line);
  EXPECT_EQ(line->left_outline, line);
  EXPECT_EQ(line->right_outline, line);
  EXPECT_NE(line->left_flags & kSideOuterBoundary, 0);
  EXPECT_NE(line->right_flags & kSideOuterBoundary, 0);
  EXPECT_EQ(c.cells, 0);
  EXPECT_EQ(c.output, "");
  EXPECT_EQ(Section_Degraded(), 0);
}

TEST(WingedEdges, CounterClockwiseSquareHasOneCellInside) {
  const Counts c = Build_And_Link({{1, 0, 0}, {2, 4, 0}, {3, 4, 4}, {4, 0, 4}},
                       {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 1}});
  EXPECT_EQ(c.parts, 1);
  EXPECT_EQ(c.cells, 1);
  EXPECT_EQ(c.outer_sides, 4);
  EXPECT_EQ(c.output, "");
  // The cell is traced from the first line's left side, the inner face of the square.
  const SectionLine* first = Line_By_Id(1);
  EXPECT_NE(first->left_flags & kSideClosedCell, 0);
  EXPECT_NE(first->right_flags & kSideOuterBoundary, 0);
  for (int id = 2; id <= 4; ++id) {
    EXPECT_EQ(Line_By_Id(id)->left_outline, first);
    EXPECT_NE(Line_By_Id(id)->left_flags & kSideClosedCell, 0);
  }
  // Around node 2 the line leaving along +z follows the one leaving along -y.
  EXPECT_EQ(first->next_at_b, Line_By_Id(2));
  EXPECT_EQ(Line_By_Id(2)->prev_at_a, first);
}

TEST(WingedEdges, ClockwiseSquareFindsItsCellOnTheRight) {
  const Counts c = Build_And_Link({{1, 0, 0}, {2, 0, 4}, {3, 4, 4}, {4, 4, 0}},
                       {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 1}});
  EXPECT_EQ(c.cells, 1);
  EXPECT_NE(Line_By_Id(1)->right_flags & kSideClosedCell, 0);
  EXPECT_NE(Line_By_Id(3)->right_flags & kSideClosedCell, 0);
  EXPECT_EQ(c.output, "");
}

TEST(WingedEdges, TwoSeparatePlatesAreTwoParts) {
  const Counts c = Build_And_Link({{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}, {5, 20, 5}},
                       {{1, 1, 2}, {2, 3, 4}, {3, 4, 5}});
  EXPECT_EQ(c.parts, 2);
  EXPECT_EQ(Line_By_Id(1)->part_line, Line_By_Id(1));
  EXPECT_EQ(Line_By_Id(2)->part_line, Line_By_Id(2));
  EXPECT_EQ(Line_By_Id(3)->part_line, Line_By_Id(2));
  EXPECT_EQ(c.cells, 0);
  EXPECT_EQ(c.output, "");
}

TEST(WingedEdges, FiveLineISectionHasNoCell) {
  // Flange halves on both sides of the web at both flanges.
  const Counts c =
      Build_And_Link({{1, -5, 10}, {2, 0, 10}, {3, 5, 10}, {4, -5, 0}, {5, 0, 0}, {6, 5, 0}},
          {{1, 1, 2}, {2, 2, 3}, {3, 2, 5}, {4, 4, 5}, {5, 5, 6}});
  EXPECT_EQ(c.parts, 1);
  EXPECT_EQ(c.cells, 0);
  EXPECT_EQ(c.outer_sides, 10);
  EXPECT_EQ(c.output, "");
  // One outline around everything, started on the first line's left side.
  for (int id = 1; id <= 5; ++id) {
    EXPECT_EQ(Line_By_Id(id)->left_outline, Line_By_Id(1));
    EXPECT_EQ(Line_By_Id(id)->right_outline, Line_By_Id(1));
  }
}

TEST(WingedEdges, TwoCellBoxWithArcs) {
  // A box of two cells, its right wall a bulging arc; lines listed out of walking order.
  const Counts c = Build_And_Link({{1, 0, 0}, {2, 5, 0}, {3, 10, 0}, {4, 10, 6}, {5, 5, 6}, {6, 0, 6}},
                       {{1, 2, 5}, {2, 1, 2}, {3, 4, 5}, {4, 2, 3}, {5, 6, 1}, {6, 3, 4, 2.0},
                        {7, 5, 6}});
  EXPECT_EQ(c.parts, 1);
  EXPECT_EQ(c.cells, 2);
  EXPECT_EQ(c.outer_sides, 6);
  EXPECT_EQ(c.output, "");
}

TEST(WingedEdges, IsolatedNodeFailsTheEulerCheckAndDegrades) {
  const Counts c = Build_And_Link({{1, 0, 0}, {2, 10, 0}, {3, 50, 50}}, {{1, 1, 2}});
  EXPECT_EQ(c.output,
            "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 3 + 0 - 1 - 1 = 1 "
            "!= 0\n");
  EXPECT_EQ(Section_Degraded(), 1);
  EXPECT_EQ(Section_Status(), kSectionOk);
}

TEST(WingedEdges, EqualAnglesKeepTheListOrder) {
  // Two lines over the same nodes: the first in the list comes first around both nodes.
  Build_And_Link({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2}, {2, 1, 2}});
  const SectionLine* one = Line_By_Id(1);
  const SectionLine* two = Line_By_Id(2);
  EXPECT_EQ(one->next_at_a, two);
  EXPECT_EQ(two->next_at_a, one);
  EXPECT_EQ(one->next_at_b, two);
}

TEST(WingedEdges, MoreThanAHundredLinesAtANodeExceedTheLimit) {
  std::vector<Node> nodes = {{0, 0, 0}};
  std::vector<Line> lines;
  for (int i = 1; i <= 101; ++i) {
    nodes.push_back({i, 10.0 * i, 1.0 * i});
    lines.push_back({i, 0, i});
  }
  Build_And_Link(nodes, lines);
  EXPECT_EQ(Section_Status(), kSectionLimitExceeded);
  EXPECT_EQ(Section_Degraded(), 1);
  Reset_Section_Model();
}

}  // namespace
