// Fastener and bar symbols and leader texts.
#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <string>

#include "base/print/list_output.h"
#include "drawings/drawing_file.h"
#include "drawings/plot_graphics.h"
#include "drawings/plot_labels.h"

namespace {

std::FILE* List() { return Plot_State.print_list; }

void Line_Width(double cm) { Fprintf_If_Open(List(), " 6 %lf\n", cm); }
void Solid() { Fprintf_If_Open(List(), " 38 %d %s %d\n", 0, " ", 0); }

// The drawing-file attributes of a filled shape and its fill colour record.
void Filled_Shape(int fill_colour, int file_filling) {
  if (Drawing_File.file) {
    Set_Drawing_Linetype(0);
    Set_Drawing_Pen(1);
    Set_Drawing_Filling(file_filling);
  }
  Plot_Fill_Colour(fill_colour);
}

void Box(double x1, double x2, double y1, double y2, int fill_colour, int file_filling) {
  Filled_Shape(fill_colour, file_filling);
  const double x[4] = {x1, x2, x2, x1};
  const double y[4] = {y1, y1, y2, y2};
  if (Plot_State.fill_colours) _Write_Quad_Record(x, y);
}

void Hexagon(double b, double c, double a) {
  const double x[6] = {b + 0.433 * a, b, b - 0.433 * a, b - 0.433 * a, b, b + 0.433 * a};
  const double y[6] = {c - a / 4.0, c - a / 2.0, c - a / 4.0, c + a / 4.0, c + a / 2.0, c + a / 4.0};
  if (Plot_State.fill_colours) _Write_Polygon_Record(6, x, y);
}

// The bolt in side view: type 1 to the right of the point, type 0 its mirror image.
void Side_View(int type, double a, double b, double c) {
  const bool down = Plot_State.y_downward != 0;
  const double side = type == 1 ? 1.0 : -1.0;
  const double plate = b + side * 4.0, body = plate + side * a / 2.0;
  auto box = [&](double from, double to, double y1, double y2, int fill, int filling) {
    Box(std::min(from, to), std::max(from, to), y1, y2, fill, filling);
  };
  box(b, plate, c - a / 2.0 - 4.0, c + a / 2.0 + 4.0, 1, 4);
  box(plate, body, c - a / 2.0, c - a / 4.0, down ? 1 : 19, down ? 4 : 1);
  box(plate, body, c - a / 4.0, c + a / 4.0, 11, 3);
  box(plate, body, c + a / 4.0, c + a / 2.0, down ? 19 : 1, down ? 1 : 4);
  if (type == 1) box(body, body + 5.0, c - 0.34 * a, c + 0.34 * a, 20, 3);
  Line_Width(0.015);
  Fprintf_If_Open(List(), " 38 %d %s %d\n", 4, "0.28 0.05 0.04 0.05", 0);
  if (Drawing_File.file) Set_Drawing_Linetype(2);
  if (type == 1)
    Plot_Line(plate - a, c, body + a, c);
  else
    Plot_Line(body - a, c, plate + a, c);
}

// The label formatted as the print list's texts are (a number beyond 15 digits in exponent form)
// and cut at 254 characters, trailing blanks dropped.
std::string Label(const char* format, std::va_list args) {
  std::string text = Format_Text_Cut_V(254, format, args);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

struct Leader {
  double end_x;   // the underline's end
  bool to_end;    // the leader runs to the end (it is nearer)
  double text_y;  // the text's bottom edge
  double unit;    // one text height in model units
  double sign;    // +1 with y upward on the page, -1 downward
};

// Steps 2 to 5 of both leader texts: the records up to the underline.
Leader Draw_Leader(double x1, double y1, double x2, double y2, double h, double end_factor,
                   bool note) {
  Plot_Save_State();
  Fprintf_If_Open(List(), " 4 %d\n", 1);
  Solid();
  if (note) Fprintf_If_Open(List(), " 13 %lf\n", h);
  Leader l{};
  l.unit = h / Plot_State.y_scale;
  l.sign = Plot_State.y_downward ? -1.0 : 1.0;
  l.end_x = x2 + end_factor * l.unit;
  if (Drawing_File.file) {
    Set_Drawing_Linetype(0);
    Set_Drawing_Pen(0);
    Set_Drawing_Filling(5);
    Set_Drawing_Font(4);
  }
  const double to_end = (l.end_x - x1) * (l.end_x - x1) + (y2 - y1) * (y2 - y1);
  const double to_start = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  l.to_end = to_end < to_start;
  Plot_Line(x1, y1, l.to_end ? l.end_x : x2, y2);
  Plot_Line(x2, y2, l.end_x, y2);
  l.text_y = y2 + l.sign * 0.2 * l.unit;
  return l;
}

}  // namespace

void Plot_Fastener_Symbol(int, int type, double a, double b, double c, double d) {
  Plot_Save_State();
  Line_Width(0.02);
  switch (type) {
    case 0:
    case 1:
      Side_View(type, a, b, c);
      break;
    case 2:
    case 3:
      Filled_Shape(43, 3);
      Hexagon(b, c, a);
      if (type == 3) {
        Filled_Shape(1, 4);
        Hexagon(b, c, a / 2.0);
      }
      Line_Width(0.015);
      Solid();
      Plot_Line(b - 0.8 * a, c, b + 0.8 * a, c);
      Plot_Line(b, c - 0.8 * a, b, c + 0.8 * a);
      break;
    case 4:
    case 5:
      Line_Width(0.035);
      Solid();
      Plot_Line(b - a / 2.0, c, b + d + a / 2.0, c);
      Plot_Line(b - a / 4.0, c - a / 4.0, b - a / 4.0, c + a / 4.0);
      Plot_Line(b + d + a / 4.0, c - a / 4.0, b + d + a / 4.0, c + a / 4.0);
      Plot_Line(b + d + a / 4.0, c + a / 4.0, b + d + a / 2.0, c + a / 2.0);
      Plot_Line(b + d + a / 2.0, c + a / 2.0, b + d + 0.62 * a, c + 0.38 * a);
      break;
    case 6:
    case 7:
      Line_Width(0.035);
      Solid();
      Plot_Line(b, c - 0.6 * a, b, c + 0.6 * a);
      Plot_Line(b - 0.6 * a, c, b + 0.6 * a, c);
      Filled_Shape(64, 0);
      if (Plot_State.fill_colours) Plot_Filled_Circle(b, c, 0.2 * a);
      Plot_Line(b, c, b + 0.426 * a, c + 0.426 * a);
      Plot_Line(b + 0.426 * a, c + 0.426 * a, b + 0.546 * a, c + 0.246 * a);
      break;
    default:
      break;
  }
  Plot_Restore_State();
}

void Plot_Leader_Text(double x1, double y1, double x2, double y2, double h, const char* format,
                      ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = Label(format, args);
  va_end(args);
  const double n = static_cast<double>(text.size());
  const Leader l = Draw_Leader(x1, y1, x2, y2, h, n + 1.0, false);
  if (l.to_end)
    Plot_Text_At_Angle_Aligned(l.end_x - 0.6 * l.unit, l.text_y, 2, 1, "%s", text.c_str());
  else
    Plot_Text_At_Angle_Aligned(x2 + 0.6 * l.unit, l.text_y, 0, 1, "%s", text.c_str());
  Plot_Restore_State();
}

void Plot_Leader_Note(double x1, double y1, double x2, double y2, int no_marker, double h,
                      const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = Label(format, args);
  va_end(args);
  const double n = static_cast<double>(text.size());
  const Leader l = Draw_Leader(x1, y1, x2, y2, h, 0.82 * (n + 2.0), true);
  Plot_Text_At_Angle_Aligned(x2 + 0.1 * l.unit, l.text_y, 0, 1, "%s", text.c_str());
  Plot_Fill_Colour(1);
  if (!no_marker) {
    const double tx[3] = {x2 + 0.96 * n * l.unit, x2 + 0.96 * n * l.unit + l.unit,
                          x2 + 0.96 * n * l.unit};
    const double ty[3] = {l.text_y, l.text_y, l.text_y + l.sign * l.unit};
    if (Drawing_File.file) Set_Drawing_Filling(0);
    if (Plot_State.fill_colours) _Write_Triangle_Record(tx, ty);
    Fprintf_If_Open(List(), " 4 %d\n", 2);
    Plot_Line(tx[0], ty[0], tx[1], ty[1]);
    Plot_Line(tx[1], ty[1], tx[2], ty[2]);
    Plot_Line(tx[0], ty[0], tx[2], ty[2]);
  }
  Plot_Restore_State();
}
