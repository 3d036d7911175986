// Every composite drawing in a sample print list with the drawing file open: the pages rendered
// against stored pictures, the drawing file read back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>

#include "codepage/codepage.h"
#include "base/print/print_paragraphs.h"
#include "drawings/drawing_file.h"
#include "drawings/plot_arrows.h"
#include "drawings/plot_charts.h"
#include "drawings/plot_distribution.h"
#include "drawings/plot_force_diagram.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_hatching.h"
#include "drawings/plot_labels.h"
#include "drawings/plot_loads.h"
#include "drawings/plot_palette.h"
#include "drawings/plot_symbols.h"
#include "drawings/tests/drawing_file_reader.h"
#include "drawings/tests/page_pictures.h"
#include "testing/golden.h"
#include "viewer/print_list_viewer.h"

namespace {

constexpr double kPi = std::numbers::pi;

void Heading(std::FILE* list, const char* text) {
  Qlt_Printf(list, "%s\n", text);
  Qlt_End_Paragraph(list);
}

// Arrows, loads and symbols in a block of 16 x 12 cm at scale 1 with y upward.
void Symbols_Block(std::FILE* list) {
  Heading(list, "Pfeile, Lasten und Symbole");
  Plot_Begin_Block_Uniform(list, 0.0, 0.0, 16.0, 12.0, 1.0, 0.0, nullptr);
  Set_Plot_Colour(0);
  for (int kind = 0; kind < 3; ++kind) Plot_Arrow(1.0 + kind, 11.0, kPi / 2.0, 1.5, 0.4, 0.3, kind);
  Plot_Arrow_Labelled(5.0, 10.0, 0.0, 1.5, 0.4, 0.3, 2, 0.3, "F");
  Plot_Arrow_Between(7.0, 11.0, 9.0, 9.5, 0.4, 0.3, 1);
  Plot_Curved_Arrow(11.0, 10.0, 1.0, 0.0, 1.5 * kPi, 0.4, 0.3, 2, 0.3, "M");
  Plot_Direction_Arrow(13.5, 9.5, 1.5, kPi / 4.0, "x");
  Plot_Dimension_Arrows(1.0, 8.0, 6.0, 8.0, "", "12");
  Plot_Dimension_Arrows(7.0, 8.0, 12.0, 8.0, "oben", "unten");
  Plot_Force_Arrow_Vertical(1.5, 5.5, 1.5, "Q");
  Plot_Force_Arrow_Horizontal(2.5, 5.0, 1.5, "H");
  Plot_Line_Load(5.0, 5.0, 9.0, 5.0, 1.0, 0.25, "q");
  Plot_Trapezoid_Load(10.0, 5.0, 15.0, 5.0, 0.5, 1.5, 0.25, "p");
  Plot_Member_Load_Vertical(1.0, 1.0, 4.0, 1.0, 1.0, 0.5);
  Plot_Member_Load_Horizontal(5.0, 0.5, 5.0, 3.0, 0.8, 0.8);
  Plot_Member_Load_Normal(6.5, 0.5, 8.5, 2.5, 0.6, 0.6);
  Plot_Member_Load_Tangential(9.0, 1.0, 12.0, 1.0, 1.0, 1.0);
  Plot_Level_Mark(13.0, 2.5, 2.0, "+3.50", "OK", 64, 1.0);
  Plot_Water_Level(13.0, 1.0, "GW", 1.0);
  Plot_Support(10.0, 3.0, 0.0, 43, 1, 1, 2.0);
  Plot_Fixed_Ground(12.0, 3.5, 0.0, 2.0);
  Plot_Axis(1.0, 3.5, 4.0, 3.5, 0.2, "A", "A");
  Plot_Bold_Text(1.0, 2.5, "FETT");
  Set_Plot_Colour(2);
  Plot_Hatched_Band(14.5, 6.5, 15.5, 6.5, 0.4, 1);
  std::fputs(" -1\n", list);
}

// Labels, fastener symbols and the force diagram in a block of 16 x 8 cm.
void Labels_Block(std::FILE* list) {
  Heading(list, "Beschriftungen, Verbindungsmittel und Schnittgrößen"_cp);
  Plot_Begin_Block_Uniform(list, 0.0, 0.0, 16.0, 8.0, 1.0, 0.0, nullptr);
  Set_Plot_Colour(0);
  Plot_Reinforcement_Layer(0.5, 6.0, 7.0, 6.0, 0.1, 2, 4, 15.0, 13.4, 0.05, 2.0, 3);
  Plot_Leader_Text(1.0, 1.0, 2.0, 2.0, 0.3, "%s a=%d", "Schweißnaht"_cp, 5);
  Plot_Leader_Note(9.0, 1.0, 10.0, 2.0, 0, 0.3, "Hinweis %d%%", 5);
  Set_Plot_Colour(15);  // the viewer fills in the current colour
  ForceDiagram d;
  Init_Force_Diagram(&d, 5);
  d.x1 = 1.0;
  d.y1 = 4.0;
  d.x2 = 15.0;
  d.y2 = 4.0;
  d.factor = 0.1;
  const double positions[5] = {0, 3.5, 7, 10.5, 14}, values[5] = {0, 12, 5, -8, 0};
  for (int i = 0; i < 5; ++i) {
    d.positions[i] = positions[i];
    d.values[i] = values[i];
  }
  d.decimals = 1;
  Plot_Force_Diagram(&d);
  Free_Force_Diagram(&d);
  std::fputs(" -1\n", list);
  // The fastener symbols are sized in mm: a block of 16 x 3 cm at 1:10.
  Plot_Begin_Block_Uniform(list, 0.0, 0.0, 160.0, 30.0, 0.1, 0.0, nullptr);
  Set_Plot_Colour(5);
  for (int type = 0; type < 8; ++type)
    Plot_Fastener_Symbol(0, type, 12.0, 12.0 + 19.0 * type, 15.0, 10.0);
  std::fputs(" -1\n", list);
}

// A distribution in its frame, a chart with a curve and a curve block.
void Diagram_Blocks(std::FILE* list) {
  Heading(list, "Verteilungen und Diagramme");
  Plot_Begin_Block_Uniform(list, 0.0, 0.0, 8.0, 6.0, 1.0, 0.0, nullptr);
  Set_Plot_Colour(5);
  const double heights[4] = {0, 1, 2, 3};
  double values[4] = {-40, -10, 20, 60};
  Plot_Distribution(0.5, 0.5, 7.5, 5.5, heights, values, 4, "N/mm²"_cp, "Spannungen", 0.3);
  std::fputs(" -1\n", list);
  ChartFrame frame;
  Init_Chart_Frame(&frame);
  frame.width = 8.0;
  frame.height = 5.0;
  frame.x_step = 25.0;
  frame.y_step = 25.0;
  frame.grid = 1;
  std::snprintf(frame.x_title, sizeof frame.x_title, "%s", "x");
  std::snprintf(frame.y_title, sizeof frame.y_title, "%s", "y");
  if (Plot_Chart_Frame(list, &frame) == 0) {
    const double cx[5] = {0, 25, 50, 75, 100}, cy[5] = {0, 40, 60, 70, 75};
    std::fputs(" 38 0   0\n", list);
    Plot_Polyline(-5, cx, cy);
    Plot_Chart_End();
  }
  const double bx[4] = {-1, 0, 2, 4}, by[4] = {1, 3, 2, -1};
  Plot_Curve_Block(list, 4, bx, by, 1, 0, 6.0, 3.0);
}

TEST(CompositePages, EveryCompositeRendersAndItsDrawingFileReadsBack) {
  Plot_State = PlotState{};
  Drawing_File = DrawingFileState{};
  Init_Plot_Palette();
  testing_support::TempDir dir;
  std::FILE* list = std::fopen(dir.file("composites.QLT").c_str(), "wb");
  std::FILE* file = std::fopen(dir.file("composites.SPF").c_str(), "wb");
  ASSERT_NE(list, nullptr);
  ASSERT_NE(file, nullptr);
  Begin_Drawing_File(file, 0.0, 0.0, 16.0, 12.0, 1.0, 0.0, "%s", "Beispiel");
  Symbols_Block(list);
  Labels_Block(list);
  Diagram_Blocks(list);
  ASSERT_EQ(End_Drawing_File(), 0);
  ASSERT_EQ(std::fclose(list), 0);
  Plot_State = PlotState{};

  std::string bytes;
  ASSERT_TRUE(testing_support::Read_Whole_File(dir.file("composites.SPF"), bytes));
  const drawings_test::ReadBack back = drawings_test::Read_Drawing_File(bytes);
  EXPECT_EQ(back.title, "Beispiel");
  EXPECT_TRUE(back.ended);
  EXPECT_GT(back.lines.size(), 100u);
  EXPECT_FALSE(back.areas.empty());

  std::string error;
  ASSERT_TRUE(print_list_view::Print_List_To_Pdf(dir.file("composites.QLT"),
                                                 dir.file("composites.pdf"), "ID", &error))
      << error;
  const std::string render = "pdftoppm -png -r 50 '" + dir.file("composites.pdf") + "' '" +
                             dir.file("page") + "'";
  ASSERT_EQ(std::system(render.c_str()), 0);
  int pages = 0;
  for (int page = 1; std::filesystem::exists(dir.file("page-" + std::to_string(page) + ".png"));
       ++page) {
    const std::string stored = testing_support::Test_Data_Path(
        "tests/golden/composites_" + std::to_string(page) + ".png");
    const double share = drawings_test::Page_Difference(dir.file("page-" + std::to_string(page) + ".png"), stored);
    EXPECT_GE(share, 0.0) << "page " << page << ": reference picture missing (UPDATE_GOLDEN=1)";
    EXPECT_LT(share, 0.01) << "page " << page;
    ++pages;
  }
  EXPECT_GE(pages, 1);
}

}  // namespace
