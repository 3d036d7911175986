// The drawing file read back: its tables, its entities and the setters' limits.
#include "drawings/drawing_file.h"

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "drawings/tests/drawing_file_reader.h"
#include "drawings/tests/plot_fixture.h"

namespace {

using drawings_test::ReadBack;
using drawings_test::Read_Drawing_File;

// Writes drawing files and checks what a reader gets back: table sizes, entity and point numbers,
// mirrored ordinates, the scale's name and the limits of pen and filling. Drawn begins a plot
// block, starts the file on a memory stream, runs the given drawing, adds the end line and parses
// the text. The writer's state lives in the global Drawing_File, which the setters change and some
// tests inspect directly. The last test uses real files instead, to exercise End_Drawing_File.
class DrawingFileTest : public PlotTest {
 protected:
  // The file written by the drawing between begin and end in a block of the given corners.
  template <typename Draw>
  ReadBack Drawn(double y1, double y2, double scale, Draw draw, bool grey = false) {
    testing_support::MemoryList file;
    // Only the block takes y1 and y2; the file's corners stay 0 to 10. With y1 above y2 the block
    // runs downward.
    Plot_Begin_Block_Uniform(list.file(), 0.0, y1, 10.0, y2, 1.0, 0.0, nullptr);
    if (grey)
      Begin_Drawing_File_Grey(file.file(), 0.0, 0.0, 10.0, 10.0, scale, 0.0, "Pos %d", 1);
    else
      Begin_Drawing_File(file.file(), 0.0, 0.0, 10.0, 10.0, scale, 0.0, "Pos %d", 1);
    draw();
    // The memory stream stays with its owner: take it out of the writer before ending.
    std::fputs("*EOI\n\n", Drawing_File.file);
    // The global outlives the local memory stream and must not keep pointing to it.
    Drawing_File.file = nullptr;
    return Read_Drawing_File(file.text());
  }
};

TEST_F(DrawingFileTest, TheNormalAndTheGreyHeaderDeclareAndListTheirTables) {
  // The grey header has one pen and one line type more than the normal one, but 8 fillings instead
  // of 18.
  struct Case { bool grey; int colours, pens, linetypes, fonts, fillings, layers; } cases[] = {
      {false, 5, 42, 4, 12, 18, 5}, {true, 5, 43, 5, 12, 8, 5}};
  for (const Case& c : cases) {
    const ReadBack r = Drawn(0.0, 10.0, 1.0, [] {}, c.grey);
    const std::pair<const char*, int> tables[] = {
        {"-colors", c.colours}, {"-pens", c.pens},         {"-linetypes", c.linetypes},
        {"-fonts", c.fonts},    {"-fillings", c.fillings}, {"-layers", c.layers}};
    for (const auto& [name, count] : tables) {
      EXPECT_EQ(r.declared.at(name), count) << name << " grey " << c.grey;
      EXPECT_EQ(r.rows.at(name), count) << name << " grey " << c.grey;
    }
    EXPECT_EQ(r.title, "Pos 1");
    EXPECT_TRUE(r.ended);
  }
}

TEST_F(DrawingFileTest, LinesAndAreasNumberTheirEntitiesAndPoints) {
  const ReadBack r = Drawn(0.0, 10.0, 1.0, [] {
    Plot_Line(0.0, 0.0, 1.0, 0.0);
    Plot_Line(1.0, 0.0, 1.0, 1.0);
    const double x[] = {0.0, 2.0, 1.0}, y[] = {0.0, 0.0, 1.0};
    _Write_Triangle_Record(x, y);
  });
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].entity, 1);
  EXPECT_EQ(r.lines[0].from, 1);
  EXPECT_EQ(r.lines[0].to, 2);
  EXPECT_EQ(r.lines[1].entity, 2);
  // Both lines meet at (1, 0), yet the second starts at a new point 3: coinciding points are not
  // shared.
  EXPECT_EQ(r.lines[1].from, 3);
  EXPECT_EQ(r.lines[1].to, 4);
  ASSERT_EQ(r.areas.size(), 1u);
  const std::vector<ReadBack::Edge>& e = r.areas[0].edges;
  ASSERT_EQ(e.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Entities 1 and 2 are the lines. Each edge takes a number of its own and the area none, so
    // the edges are 3 to 5; the lines' four points put theirs at 5 to 7.
    EXPECT_EQ(e[i].entity, 3 + i);
    EXPECT_EQ(e[i].point, 5 + i);
  }
  EXPECT_EQ(e[0].next, 6);
  EXPECT_EQ(e[2].next, 5);  // back to the first point
}

TEST_F(DrawingFileTest, AFreshHeaderStartsTheNumbersAtOne) {
  const ReadBack r = Drawn(0.0, 10.0, 1.0, [] {
    const double x[] = {0.0, 2.0, 1.0}, y[] = {0.0, 0.0, 1.0};
    _Write_Triangle_Record(x, y);
  });
  ASSERT_EQ(r.areas.size(), 1u);
  const std::vector<ReadBack::Edge>& e = r.areas[0].edges;
  ASSERT_EQ(e.size(), 3u);
  // The header restarts both counters, for entities and for points, and the closing edge refers to
  // the restarted point number 1.
  EXPECT_EQ(e[0].entity, 1);
  EXPECT_EQ(e[0].point, 1);
  EXPECT_EQ(e[1].point, 2);
  EXPECT_EQ(e[2].point, 3);
  EXPECT_EQ(e[2].next, 1);
}

TEST_F(DrawingFileTest, ADownwardBlockMirrorsEveryYOfTheFile) {
  const ReadBack r = Drawn(10.0, 0.0, 1.0, [] {
    Plot_Line(1.0, 2.0, 3.0, 4.0);
    Plot_Filled_Box(1.0, 1.0, 2.0, 3.0);
  });
  ASSERT_EQ(r.lines.size(), 1u);
  // In this block a file ordinate is 10 - y: the line's 2 and 4 become 8 and 6, the box's 1 and 3
  // become 9 and 7.
  EXPECT_DOUBLE_EQ(r.lines[0].y1, 8.0);
  EXPECT_DOUBLE_EQ(r.lines[0].y2, 6.0);
  ASSERT_EQ(r.areas.size(), 1u);
  EXPECT_DOUBLE_EQ(r.areas[0].edges[0].y, 9.0);
  EXPECT_DOUBLE_EQ(r.areas[0].edges[1].y, 7.0);
}

TEST_F(DrawingFileTest, TheScaleNamesTheCoordinateSystem) {
  const ReadBack r = Drawn(0.0, 10.0, 2.0, [] {});
  // Scale 2.0 appears twice in the row, as the name 1:50 between guillemets and as the plain
  // number 50. The compared prefix is 13 bytes long.
  EXPECT_EQ(r.coordinates.substr(0, 13), " 0 \xAE" "1:50\xAF 50 ");
}

TEST_F(DrawingFileTest, PensAndFillingsAreLimitedAndANegativeFillingStopsAreas) {
  // The upper limits are the last indices of the normal header's 42 pens and 18 fillings, so 18 is
  // a valid pen but is cut to 17 as a filling. Below zero a pen becomes 0, whereas a filling
  // becomes -1, which means none.
  struct Case { int given, pen, filling; } cases[] = {{-3, 0, -1}, {99, 41, 17}, {18, 18, 17}, {5, 5, 5}};
  for (const Case& c : cases) {
    Set_Drawing_Pen(c.given);
    Set_Drawing_Filling(c.given);
    EXPECT_EQ(Drawing_File.pen, c.pen) << c.given;
    EXPECT_EQ(Drawing_File.filling, c.filling) << c.given;
  }
  const ReadBack r = Drawn(0.0, 10.0, 1.0, [] {
    Set_Drawing_Pen(99);
    // This filling becomes -1, so the circle and the box below leave no area, while the line is
    // still written, with pen 41.
    Set_Drawing_Filling(-3);
    Plot_Filled_Circle(1.0, 1.0, 1.0);
    Plot_Filled_Box(0.0, 0.0, 1.0, 1.0);
    Plot_Line(0.0, 0.0, 1.0, 1.0);
  });
  EXPECT_TRUE(r.areas.empty());
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0].pen, 41);
}

TEST_F(DrawingFileTest, TheEndClosesTheFileAndReportsAFailedWrite) {
  testing_support::TempDir dir;
  std::FILE* file = std::fopen(dir.file("pos.spf").c_str(), "w");
  ASSERT_NE(file, nullptr);
  Begin_Drawing_File(file, 0.0, 0.0, 1.0, 1.0, 1.0, 0.0, "%s", "Titel \xAE" "A\xAF");
  EXPECT_EQ(End_Drawing_File(), 0);
  EXPECT_EQ(Drawing_File.file, nullptr);
  // Ending again with no file open is harmless and reports success.
  EXPECT_EQ(End_Drawing_File(), 0);
  std::string bytes;
  ASSERT_TRUE(testing_support::Read_Whole_File(dir.file("pos.spf"), bytes));
  // Guillemets in the title are written as angle brackets.
  EXPECT_EQ(bytes.substr(0, 30), "tavo-Blattor (1.0)A\nTitel <A>\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 6), "*EOI\n\n");

  // This device opens normally but refuses the data written to it. Since stdio buffers, the
  // failure may surface only when the file is flushed or closed, so the result of the end call has
  // to carry it.
  std::FILE* full = std::fopen("/dev/full", "w");
  if (!full) GTEST_SKIP() << "no /dev/full";
  Begin_Drawing_File(full, 0.0, 0.0, 1.0, 1.0, 1.0, 0.0, "%s", "voll");
  EXPECT_EQ(End_Drawing_File(), 1);
}

}  // namespace
