// The shared frame of the connection document's drawings.
#include "connection_document/drawing_block.h"

#include "codepage/codepage.h"
#include "base/envlib/console_output.h"
#include "base/toollib/numeric_tools.h"
#include "drawings/plot_dimensions.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_palette.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

// Colour indices for Set_Plot_Colour. Every helper here that switches the colour sets black again
// before it returns, so callers can rely on black.
constexpr int kBlack = 0;
constexpr int kGreen = 10;

}  // namespace

// Model lengths are millimetres and page lengths centimetres: at 1:10 the factor is 0.01, so 200
// mm become 2 cm on the page. The room counts only when no scale is given; a given n must not be
// 0, since it divides.
double _Connection_Drawing_Scale(bool given, double n, double width, double height,
                                 double room_x, double room_y) {
  if (given) return 0.1 / n;
  return Choose_Drawing_Scale(width, height, room_x, room_y, 1);
}

// Plot_Save_State here pairs with Plot_Restore_State in _End_Connection_Block, so each begin needs
// its end.
void _Begin_Connection_Block(std::FILE* list, double x1, double y1, double x2, double y2,
                             double s) {
  Plot_Begin_Block(list, x1, y1, x2, y2, s, s, 0.0, nullptr);
  Plot_Set_Extended_Records(1);
  Plot_Save_State();
  Fprintf_If_Open(list, " 8 %d\n", 6);
  _Plot_Text_Style(9);
  _Plot_Pen(1);
  _Plot_Solid_Lines();
  Plot_Set_Dimension_Style(8);
  Plot_Set_Extended_Records(1);
}

void _Plot_Scale_Note(double n, double x, double y) {
  Set_Plot_Colour(kGreen);
  Plot_Text_Aligned(x, y, 0, 3, "Maßstab 1:%.1lf"_cp, n);
  Set_Plot_Colour(kBlack);
}

void _End_Connection_Block(std::FILE* list) {
  Plot_Restore_State();
  Fprintf_If_Open(list, " -1\n");
  QLT_setYPositionCM(list, 1, -0.5);
}

// This and the other raw record helpers write to Plot_State.print_list, not to a list passed in,
// so call them inside an open block.
void _Plot_Pen(int pen) { Fprintf_If_Open(Plot_State.print_list, " 4 %d\n", pen); }

void _Plot_Text_Style(int style) { Fprintf_If_Open(Plot_State.print_list, " 7 %d\n", style); }

void _Plot_Solid_Lines() { Fprintf_If_Open(Plot_State.print_list, " 38 %d %s %d\n", 0, " ", 0); }

void _Plot_Dashed_Lines() {
  Fprintf_If_Open(Plot_State.print_list, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
}

void _Plot_Filled_Rectangle(double x1, double y1, double x2, double y2, int fill_index,
                            int colour) {
  _Plot_Filled_Rectangle_Edges(x1, y1, x2, y2, fill_index, colour, true, true, true, true);
}

// The fill comes first, so the edges are drawn on top of it. Leaving out an edge lets two
// adjoining areas join without a line between them.
void _Plot_Filled_Rectangle_Edges(double x1, double y1, double x2, double y2, int fill_index,
                                  int colour, bool edge_x1, bool edge_x2, bool edge_y1,
                                  bool edge_y2) {
  Plot_Fill_Colour(fill_index);
  Set_Plot_Colour(colour);
  Plot_Filled_Box(x1, y1, x2, y2);
  Set_Plot_Colour(kBlack);
  if (edge_x1) Plot_Line(x1, y1, x1, y2);
  if (edge_y2) Plot_Line(x1, y2, x2, y2);
  if (edge_x2) Plot_Line(x2, y2, x2, y1);
  if (edge_y1) Plot_Line(x2, y1, x1, y1);
}

void _Plot_Filled_Outlined_Polygon(int count, const double* x, const double* y, int fill_index,
                                   int colour) {
  Plot_Fill_Colour(fill_index);
  Set_Plot_Colour(colour);
  Plot_Filled_Polygon(count, x, y);
  Set_Plot_Colour(kBlack);
  Plot_Polyline(count, x, y);
}
