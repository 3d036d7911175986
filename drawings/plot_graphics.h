// The graphics writer of the print list on top of base/print/print_graphics.h: the state calls of a
// block, the primitives (lines, polygons, areas, circles, arcs, slots, bands, arrows), the texts
// and the colour, fill and dash records.
//
// All lengths and coordinates are model units of the current block unless a name says page;
// angles are radians unless a name says degrees. Each primitive widens the drawn extent, writes
// its records and, while the drawing file is open (drawings/drawing_file.h), its entity there.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/print/print_graphics.h"
#include "platform/zizuviverav/text_alignment.h"

// --- State of a block ---

// " 30" (and " 52" with extended records on); keeps the rotation, the text angle and, while a
// drawing file is open, its pen, filling, line type and font in the one save slot.
void Plot_Save_State();
// " 31" (and " 53"); takes the saved values back.
void Plot_Restore_State();
// The angle is multiplied by the orientation sign and brought to 2 pi or below.
void Plot_Set_Text_Angle(double radians);
double Plot_Get_Text_Angle();
// The text angle of texts along a line of the direction: the direction times the block's y sign
// (+1 upward, -1 downward), reduced by whole turns into (0, 2 pi] when above 2 pi.
void Plot_Set_Text_Angle_Along(double direction);
void Plot_Redirect(std::FILE* print_list);
void Plot_Restore_Target();
void Plot_Set_Extended_Records(int on);
int Plot_Get_Extended_Records();
void Plot_Set_Fill_Colours(int on);
void Plot_Reset_Extent();
// Each pointer may be null.
void Plot_Get_Extent(double* min_x, double* min_y, double* max_x, double* max_y);
void Plot_Page_To_Model_Length(double cm, double* x_length, double* y_length);
// The point turned by the rotation and scaled; either pointer may be null.
void Plot_Model_To_Page(double x, double y, double* page_x, double* page_y);
// Index of the first scale 1:denominator at which the needed size fits the available one, or -1
// after a message.
int Plot_Choose_Scale(double available_width, double available_height, double needed_width,
                      double needed_height, int count, const double* denominators);

// --- Primitives ---

// Record 1 of the segment moved by (dx, dy); no drawing-file entity.
void _Plot_Line_Offset(double x1, double y1, double x2, double y2, double dx, double dy);
// Lines between neighbours; a positive count also closes the figure, a negative one (its absolute
// value the number of points) leaves it open.
void Plot_Polyline(int count, const double* x, const double* y);
void Plot_Centred_Rectangle(double x, double y, double width, double height);
void Plot_Filled_Box(double x1, double y1, double x2, double y2);
void Plot_Centred_Filled_Box(double x, double y, double width, double height);
void Plot_Filled_Box_With_Hole(double x1, double y1, double x2, double y2, double hole_x1,
                               double hole_y1, double hole_x2, double hole_y2);
void _Write_Polygon_Record(int count, const double* x, const double* y);
void _Write_Triangle_Record(const double* x, const double* y);
void _Write_Quad_Record(const double* x, const double* y);
// The polygon record while fill colours are on, else nothing.
void Plot_Filled_Polygon(int count, const double* x, const double* y);
void Plot_Filled_Circle(double x, double y, double diameter);
// Circular on the page when the two scales differ.
void Plot_Filled_Page_Circle(double x, double y, double diameter);
void Plot_Filled_Ring(double x, double y, double outer_diameter, double inner_diameter);
void Plot_Filled_Sector(double x, double y, double diameter, double start_degrees,
                        double sweep_degrees);
void Plot_Arc(double x, double y, double diameter, double start_degrees, double sweep_degrees);
void Plot_Arc_Offset(double x, double y, double diameter, double start_degrees,
                     double sweep_degrees);
// A slot of width w and height h centred at (x, y): the shorter ends are semicircles.
void Plot_Slot(double x, double y, double width, double height);
void Plot_Filled_Slot(double x, double y, double width, double height);
// The band of the given width along the segment; outline flag: its four edges too.
void Plot_Band(double x1, double y1, double x2, double y2, double width, int outline);
void Plot_Open_Arrow(double tip_x, double tip_y, double tail_x, double tail_y, double head_length,
                     double head_width);
// The outer polygon with polygonal holes (their points one after the other, hole_counts points
// each) and circular holes given by their areas.
void Plot_Filled_Section(int count, const double* x, const double* y, int hole_count,
                         const int* hole_counts, const double* hole_x, const double* hole_y,
                         int circle_count, const double* circle_x, const double* circle_y,
                         const double* circle_areas);
// A heading and a graphic block with the 65 fill colours of the viewer.
void Plot_Fill_Colour_Samples(std::FILE* print_list);
// The samples in a temporary print list shown by the viewer; 0 when it cannot be written, else
// the viewer's result.
int Show_Fill_Colour_Samples();

// --- Texts ---
// Texts stand between the guillemets 0xAE and 0xAF; in them a guillemet becomes "<" or ">" and a
// line end a blank, because such a byte would end the text. Alignment codes: horizontal 0 left,
// 4 centre, 2 right; vertical 3 top, 4 middle, 1 bottom.
// The horizontal codes: the text's point at its left end, its centre, its right end.
inline constexpr int kPlotTextLeft = 0;
inline constexpr int kPlotTextCentre = 4;
inline constexpr int kPlotTextRight = 2;
// The vertical codes: the text hangs from its point, is centred on it, stands on it.
inline constexpr int kPlotTextTop = 3;
inline constexpr int kPlotTextMiddle = 4;
inline constexpr int kPlotTextBottom = 1;

// In place: 0xAE becomes "<", 0xAF ">", CR and LF a blank.
void _Plot_Clean_Text(char* text);

// Labels clear of each other and of the drawing.
//
// The tries of a label at its point, in order: its own alignment, the other side of the point
// across the text, along it, both (of a centred text either side); then the same alignments
// moved up and down the page by one, two, three and four steps (a step: half the label's height
// and the gap between labels), in the same order at each. Of its tries a label takes the first
// that covers the least: nothing, else only drawn lines, else fills, else fills darker than
// middle grey (on which a text is hard to read), else a place beyond a plate from its point (a
// label moved through a plate seems to name what lies on its other side), else other labels,
// last a place outside its drawing. Two labels closer than the gap count as covering each other.
// The print-list sketch and the screen sketch both place their labels by this rule, each with
// the boxes of its texts as it draws them.
struct PlotLabelBox {
  double x1, y1, x2, y2;  // x1 < x2, y1 < y2
};
struct PlotLabelTry {
  int horizontal, vertical;  // alignment codes as Plot_Text_Aligned takes them
  int steps;                 // steps down the page (negative: up)
};
enum class PlotLabelCover { kNothing, kLines, kFills, kDarkFills, kBeyondFill, kLabels, kOutside };
std::vector<PlotLabelTry> Plot_Label_Tries(int horizontal, int vertical);
// The index of the first try of the least cover (0 for none), the covers given per try.
std::size_t Plot_Least_Covering_Try(const std::vector<PlotLabelCover>& covers);
bool Plot_Labels_Touch(const PlotLabelBox& a, const PlotLabelBox& b, double gap);

// The labels of a block placed by the rule above. The block is drawn once, into memory; the
// print-list viewer reads it back as it draws it; this gives the drawn lines and fills, the texts
// that keep their places (every text not written by Plot_Text_Aligned), the block's extent, and
// the box of the glyphs of each text of Plot_Text_Aligned as drawn (ascenders and descenders, at
// the text height and style in force). Each text of Plot_Text_Aligned then takes its place by the
// rule, clear of all of the drawing and of the labels placed before it, and its record and its
// drawing-file entity are written again there; its point and alignment change, its text does not.
// Without a plan texts keep their places.
class PlotLabelPlan {
 public:
  PlotLabelPlan();
  ~PlotLabelPlan();
  PlotLabelPlan(const PlotLabelPlan&) = delete;
  PlotLabelPlan& operator=(const PlotLabelPlan&) = delete;
  // Draws the block: `block` writes the whole block, its head to its end record, into the stream
  // it is given (and its entities into the drawing file while one is open); the block goes with
  // its labels placed into the print list and the open drawing file. When no memory stream could
  // be opened for it, it is drawn straight into them and its texts keep their places.
  void Draw(std::FILE* print_list, const std::function<void(std::FILE*)>& block);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};
// The text writers' part: every text record written notes whether its text may move; a text of
// Plot_Text_Aligned is written by `write` at its model y with its alignment codes, and again at
// its place while a block is drawn for its labels.
void _Plot_Note_Text_Record(bool movable);
void _Plot_Write_Label(double y, int horizontal, int vertical, const std::string& text,
                       const std::function<void(double, int, int)>& write);

void Plot_Text(double x, double y, const char* text);
void Plot_Text_Rotated(double x, double y, const char* text);
void Plot_Text_At_Angle(double x, double y, const char* text);
void Plot_Text_At_Angle_Aligned(double x, double y, int horizontal, int vertical,
                                const char* format, ...) __attribute__((format(printf, 5, 6)));
void Plot_Text_Aligned(double x, double y, int horizontal, int vertical, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
void Plot_Text_Centred(double x, double y, const char* text);
void Plot_Text_Centred_Above(double x, double y, const char* text);
void Plot_Text_Centred_Vertical(double x, double y, const char* text);
void Plot_Text_Right_Middle(double x, double y, const char* text);
void Plot_Text_Left_Middle(double x, double y, const char* text);
// Heights are page cm; scale is the y scale by which a page length becomes a model length.
void Plot_Framed_Text(double x, double y, double height, const char* text);
void Plot_Framed_Text_Scaled(double x, double y, double height, double scale, const char* text);
void Plot_Framed_Text_Printf(double x, double y, double height, double scale, const char* format,
                             ...) __attribute__((format(printf, 5, 6)));
void Plot_Framed_Number(double x, double y, double height, int number);
void Plot_Circled_Text(double x, double y, double height, double scale, const char* text);
void Plot_Circled_Text_Printf(double x, double y, double height, double scale,
                              const char* format, ...) __attribute__((format(printf, 5, 6)));
void Plot_Circled_Number(double x, double y, double height, double scale, int number);
// The end and the edge of a text at its point for the alignment codes, and the code of records 9
// and 10 made of them (200 + horizontal part + vertical part).
text_alignment::End Plot_Text_End(int horizontal);
text_alignment::Edge Plot_Text_Edge(int vertical);
int Plot_Alignment_Code(int horizontal, int vertical);
// 1 + 3 column + row of the drawing file (columns left, centre, right; rows top, middle,
// bottom), 5 for other combinations.
int Drawing_File_Alignment(int horizontal, int vertical);

// --- Colours, fills, dashes ---

// "50 r g b" of the colour shifted by the first kind's lightness shift (extended records on).
void Plot_Colour_RGB(int red, int green, int blue);
void Plot_Colour_Packed(int packed);
void Plot_Set_Lightness_Shift(double percent);
// The same for the second kind, record 51.
void Plot_Second_Colour_RGB(int red, int green, int blue);
void Plot_Second_Colour_Packed(int packed);
void Plot_Set_Second_Lightness_Shift(double percent);
// " 20  index" while fill colours are on, else " 20  0".
void Plot_Fill_Colour(int index);
// Dash patterns 1 to 4; any other type is solid.
void Plot_Dash_Type(int type);
void Plot_Marked_Fill_Colour(int mark_number, int fill_index);
void Plot_Mark_61();
void Plot_Mark_59();
void Plot_Mark_60();
// red + 256 green + 65536 blue, each clamped to 0..255.
int Pack_RGB(int red, int green, int blue);
void Unpack_RGB(int packed, int* red, int* green, int* blue);
// The colour shifted by the factor q of the hexcone lightness (results not limited to 0..255).
void Shift_Lightness(int red, int green, int blue, double q, int* out_red, int* out_green,
                     int* out_blue);
// The screen colour nearest to the colour lightened or darkened by the percentage.
int Lighten_Screen_Colour(int packed, double percent);
int Darken_Screen_Colour(int packed, double percent);
