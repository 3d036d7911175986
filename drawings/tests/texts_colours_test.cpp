// Text records with their alignment codes, framed and circled texts, colour records with the
// lightness shift, fills, dashes, marks and the palette.
#include <string>

#include "drawings/drawing_file.h"
#include "drawings/plot_labels.h"
#include "drawings/plot_palette.h"
#include "drawings/tests/plot_fixture.h"

namespace {

using GraphicTexts = PlotTest;
using GraphicColours = PlotTest;

TEST_F(GraphicTexts, AlignmentCodesOfThePrintListAndTheDrawingFile) {
  struct Case { int horizontal, vertical, code, file; } cases[] = {
      {0, 3, 201, 1}, {2, 1, 228, 9}, {4, 4, 210, 5}, {7, 9, 225, 5}, {0, 1, 204, 3}, {2, 3, 225, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(Plot_Alignment_Code(c.horizontal, c.vertical), c.code) << c.horizontal << c.vertical;
    EXPECT_EQ(Drawing_File_Alignment(c.horizontal, c.vertical), c.file) << c.horizontal << c.vertical;
  }
  Open_Upward_Block();
  Plot_Text_Aligned(1.0, 2.0, 0, 3, "%s %d", "Feld", 3);
  EXPECT_EQ(Written(), " 9 1.000000 2.000000 1.000000 2.000000 201 \xAE" "Feld 3\xAF\n");
}

TEST_F(GraphicTexts, FormattedTextsAreCutTo255Characters) {
  Open_Upward_Block();
  Plot_Text_Aligned(0.0, 0.0, 4, 4, "%s", std::string(300, 'x').c_str());
  const std::string written = Written();
  const std::size_t open = written.find('\xAE'), close = written.find('\xAF');
  EXPECT_EQ(close - open - 1, 255u);
}

// A number of more than 15 digits is written as the print list's texts write it, in exponent
// form, in the texts, the labels and the coordinates of the records alike.
TEST_F(GraphicTexts, NumbersBeyondFifteenDigitsAreWrittenInExponentForm) {
  Open_Upward_Block();
  Plot_Text_Aligned(0.0, 0.0, 4, 4, "%.0lf", -1e200);
  Plot_Leader_Text(0.0, 0.0, 1.0, 1.0, 0.3, "N = %.1lf kN", 1e200);
  Plot_Line(0.0, 0.0, 1e20, 1.0);
  const std::string written = Written();
  EXPECT_NE(written.find("\xAE-1e+200\xAF"), std::string::npos) << written;
  EXPECT_NE(written.find("N = 1.0e+200 kN"), std::string::npos) << written;
  EXPECT_NE(written.find("1.000000e+20"), std::string::npos) << written;
  EXPECT_EQ(testing_support::Long_Digit_Run_Line(written), "");
}

TEST_F(GraphicTexts, GuillemetsAndLineEndsInATextCannotEndTheRecord) {
  Open_Upward_Block();
  Plot_Text(0.0, 0.0, "Pos \xAE" "1\xAF\nneu");
  EXPECT_EQ(Written(), " 2 0.000000 0.000000 \xAE" "Pos <1> neu\xAF\n");
}

TEST_F(GraphicTexts, FramesAndCirclesGrowWithTheTextLength) {
  Open_Upward_Block();
  struct Case { void (*draw)(); const char* record; double extent; } cases[] = {
      {[] { Plot_Framed_Text(0.0, 0.0, 0.2, "A"); }, "24", 0.16},
      {[] { Plot_Framed_Text(0.0, 0.0, 0.2, "AB"); }, "24", 0.256},
      {[] { Plot_Circled_Number(0.0, 0.0, 0.2, 1.0, 7); }, "18", 0.456 / 2.0},
      {[] { Plot_Circled_Number(0.0, 0.0, 0.2, 1.0, 12); }, "18", 0.608 / 2.0},
  };
  for (const Case& c : cases) {
    Clear();
    c.draw();
    const std::vector<std::string> records = Records(c.record);
    ASSERT_EQ(records.size(), 1u);
    // The box's second x, or the circle's first point, lies at the half width from the centre.
    const std::vector<double> v = Numbers(records[0]);
    EXPECT_NEAR(std::string(c.record) == "24" ? v[2] : v[1], c.extent, 1e-9) << records[0];
    EXPECT_EQ(Records("10").size(), 1u);
    EXPECT_EQ(Written().substr(Written().size() - 8), " 31\n 53\n");
  }
}

TEST_F(GraphicTexts, AngledTextsCarryTheTextAngleLessTheRotation) {
  testing_support::MemoryList file;
  Plot_Begin_Block_Uniform(list.file(), 0.0, 0.0, 10.0, 10.0, 1.0, 1.0, nullptr);
  Begin_Drawing_File(file.file(), 0.0, 0.0, 10.0, 10.0, 1.0, 1.0, "%s", "Test");
  Clear();
  Plot_Set_Text_Angle(3.0);
  Plot_Text_At_Angle(0.0, 0.0, "F");
  const std::vector<std::string> angle = Records("14");
  ASSERT_EQ(angle.size(), 1u);
  EXPECT_NEAR(Numbers(angle[0])[0], 114.59, 0.005);
  const std::string entities = file.text();
  const std::size_t text = entities.find("-text / 1 2 0 2 1 5 ");
  ASSERT_NE(text, std::string::npos);
  const std::vector<double> fields = Numbers(entities.substr(text + 6, entities.find('\n', text) - text - 6));
  // "/ 1 2 0 2 1 5 x y angle 1.2 0. 0." after the slash.
  ASSERT_GE(fields.size(), 9u);
  EXPECT_NEAR(fields[8], 229.18, 0.005);
  Drawing_File.file = nullptr;
}

TEST_F(GraphicColours, TheLightnessShiftMovesGreysAndKeepsPureRed) {
  struct Case { int r, g, b; double shift; int er, eg, eb; } cases[] = {
      {165, 75, 165, 0.0, 165, 75, 165},   {165, 75, 165, 20.0, 186, 102, 186},
      {110, 110, 110, 20.0, 132, 132, 132}, {255, 255, 255, 100.0, 510, 510, 510},
      {255, 0, 0, 20.0, 255, 0, 0},        {255, 0, 0, -50.0, 255, 0, 0},
      {0, 0, 0, 50.0, 0, 0, 0}};
  Open_Upward_Block();
  for (const Case& c : cases) {
    Clear();
    Plot_Set_Lightness_Shift(c.shift);
    Plot_Colour_RGB(c.r, c.g, c.b);
    char expected[64];
    std::snprintf(expected, sizeof expected, "50 %d %d %d\n", c.er, c.eg, c.eb);
    EXPECT_EQ(Written().substr(Written().rfind("50 ")), expected) << c.r << " " << c.shift;
  }
}

TEST_F(GraphicColours, WithoutExtendedRecordsTheColourIsKeptForALaterShift) {
  Open_Upward_Block();
  Plot_Set_Extended_Records(0);
  Plot_Colour_RGB(110, 110, 110);
  Plot_Second_Colour_RGB(110, 110, 110);
  EXPECT_EQ(Written(), "");
  Plot_Set_Extended_Records(1);
  Plot_Set_Lightness_Shift(20.0);
  Plot_Set_Second_Lightness_Shift(0.0);
  EXPECT_EQ(Written(), "50 132 132 132\n51 110 110 110\n");
}

TEST_F(GraphicColours, DashesFillsAndMarks) {
  Open_Upward_Block();
  Plot_Dash_Type(3);
  Plot_Dash_Type(7);
  Plot_Fill_Colour(12);
  Plot_Marked_Fill_Colour(3, 12);
  Plot_Set_Fill_Colours(0);
  Plot_Fill_Colour(12);
  Plot_Marked_Fill_Colour(3, 12);
  EXPECT_EQ(Written(),
            " 38 4 0.28 0.05 0.04 0.05 0\n 38 0   0\n 20  12\n61\n62 3\n59\n 20  12\n60\n"
            " 20  0\n20 0\n");
  EXPECT_EQ(Pack_RGB(300, -5, 1), 255 + 65536);
  int r = 0, g = 0, b = 0;
  Unpack_RGB(0x030201, &r, &g, &b);
  EXPECT_EQ(r * 100 + g * 10 + b, 123);
}

TEST_F(GraphicColours, ThePaletteWritesOnlyItsSetEntries) {
  Init_Plot_Palette();
  Open_Upward_Block();
  Set_Plot_Colour(19);
  EXPECT_EQ(Written(), "50 165 75 165\n");
  for (int index : {25, 30, -1}) {
    Clear();
    Set_Plot_Colour(index);
    EXPECT_EQ(Written(), "") << index;
  }
  int red = 9, green = 9, blue = 9;
  EXPECT_EQ(Get_Plot_Colour(29, &red, &green, &blue), 1);
  EXPECT_EQ(red + green + blue, 0);
  EXPECT_EQ(Get_Plot_Colour(20, &red, &green, &blue), 0);
  EXPECT_EQ(red, 171);
  Clear();
  Plot_Coloured_Line(0.0, 0.0, 1.0, 0.0, 40, 2);
  EXPECT_EQ(Written(), " 30\n 52\n 4 2\n 1  0.000000 0.000000 1.000000 0.000000\n 31\n 53\n");
  Clear();
  Plot_Coloured_Line(0.0, 0.0, 1.0, 0.0, 4, -1);
  EXPECT_EQ(Written(), "");
}

}  // namespace
