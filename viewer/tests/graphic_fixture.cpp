#include "viewer/tests/graphic_fixture.h"

#include <cstring>

#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"

namespace viewer_test {

void Write_Every_Record_Block(std::FILE* list) {
  Plot_State = PlotState{};
  GraphicCaptions captions{};
  std::strcpy(captions.lines[0], "Ansicht von oben");
  std::strcpy(captions.lines[4], "Schnitt A-A");
  Plot_Begin_Block_Uniform(list, 0.0, 0.0, 10.0, 5.0, 1.0, 0.0, &captions);
  Plot_Line(0.0, 0.0, 10.0, 5.0);
  Plot_Text(1.0, 1.0, "Text mit Leerzeichen");
  Plot_Set_Text_Angle(0.5);
  Plot_Text_Rotated(2.0, 2.0, "gedreht");
  Plot_Text_Aligned(1.0, 4.0, 0, 3, "%s", "links oben");
  Plot_Framed_Text_Scaled(5.0, 2.0, 0.3, 1.0, "A");  // 4, 30, 52, 20, 24, lines, 14, 10, 31, 53
  Plot_Filled_Circle(8.0, 1.0, 1.0);
  Plot_Dash_Type(3);
  Plot_Colour_RGB(200, 10, 10);
  Plot_Second_Colour_RGB(0, 0, 200);
  Plot_Marked_Fill_Colour(3, 12);
  Plot_Framed_Text(6.0, 4.0, 0.25, "B");  // 13
  std::fputs(" 6 0.025\n 7 3\n 8 6\n 16 0.5\n 21 1\n 23 1 0\n", list);
  std::fputs(" 27 0 5.0 %FONT%\\DURCHM.OCM\n 34 1.000000 1.000000 Global_Node_Mask\n", list);
  std::fputs("75 0 2 1 \xAE" "bild.bmp\xAF\n", list);
  std::fputs(" -1\n", list);
}

void Write_Drawing_Block(std::FILE* list) {
  Plot_State = PlotState{};
  Plot_Begin_Block_Uniform(list, 0.0, 0.0, 10.0, 6.0, 1.0, 0.0, nullptr);
  Plot_Colour_RGB(255, 0, 0);
  Plot_Fill_Colour(5);
  Plot_Filled_Box(0.5, 0.5, 3.5, 3.5);
  Plot_Fill_Colour(0);
  Plot_Filled_Box(1.5, 1.5, 2.5, 2.5);
  Plot_Colour_RGB(0, 0, 255);
  Plot_Fill_Colour(5);
  Plot_Filled_Ring(6.0, 2.0, 3.0, 1.5);
  Plot_Colour_RGB(0, 0, 0);
  Plot_Filled_Box(8.0, 0.5, 9.5, 3.5);
  Plot_Set_Lightness_Shift(100.0);
  Plot_Colour_RGB(255, 255, 255);
  Plot_Filled_Box(8.5, 1.5, 9.0, 2.5);
  Plot_Set_Lightness_Shift(0.0);
  Plot_Colour_RGB(0, 0, 0);
  std::fputs(" 4 1\n", list);
  Plot_Line(0.5, 4.5, 4.5, 4.5);
  std::fputs(" 4 2\n", list);
  Plot_Line(0.5, 5.2, 4.5, 5.2);
  Plot_Dash_Type(1);
  Plot_Line(5.0, 4.5, 9.5, 4.5);
  Plot_Dash_Type(0);
  std::fputs(" 13 0.4\n", list);
  Plot_Text_Aligned(5.0, 5.8, 0, 3, "%s", "LINKSOBEN");
  Plot_Text_Centred_Vertical(9.7, 3.0, "SENKRECHT");
  std::fputs(" -1\n", list);
}

void Write_Dimension_Block(std::FILE* list) {
  Plot_State = PlotState{};
  Plot_Begin_Block_Uniform(list, 0.0, 400.0, 600.0, 0.0, 0.025, 0.0, nullptr);
  Plot_Set_Dimension_Style(0);
  Plot_Dimension(50.0, 50.0, 300.0, 50.0, 0.1, 0);
  Plot_Dimension(300.0, 50.0, 312.0, 50.0, 0.1, 0);
  Plot_Dimension(50.0, 100.0, 50.0, 350.0, 0.1, 0);
  Plot_Set_Dimension_Style(8);
  Plot_Dimension_Units(100.0, 150.0, 350.0, 150.0, 0.1, 10.0, 0);
  Plot_Dimension_Metric(100.0, 220.0, 352.5, 220.0, 0.1);
  Plot_Set_Dimension_Style(3);
  Plot_Dimension(100.0, 290.0, 250.0, 380.0, 0.1, 0);
  Plot_Set_Dimension_Style(8);
  Plot_Axis_Cross(450.0, 300.0, "y", "z\xCE\\Ed", 1.5, 0.0);
  Plot_Axis_Cross(450.0, 100.0, "u", "v", 1.5, 0.5);
  std::fputs(" -1\n", list);
}

}  // namespace viewer_test
