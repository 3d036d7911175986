// The text records of the graphics writer (2, 3, 9, 10 with the angle record 14), their
// drawing-file text entities, and the framed and circled texts.
#include <cstdarg>
#include <cstring>
#include <numbers>
#include <string>

#include "base/print/list_output.h"
#include "drawings/plot_graphics.h"

// The guillemets 0xAE and 0xAF that enclose a text in a record stand as "\xAE" and "\xAF" in the
// formats below.

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr std::size_t kFormattedMax = 255;

// The fixed alignments of the texts that keep their codes.
using text_alignment::Edge;
using text_alignment::End;
constexpr int kCentred = text_alignment::Code(End::kCentre, Edge::kMiddle);
constexpr int kCentredAbove = text_alignment::Code(End::kCentre, Edge::kBaseline);
constexpr int kCentredVertical = text_alignment::Code(End::kCentre, Edge::kMiddle, true);
constexpr int kRightMiddle = text_alignment::Code(End::kRight, Edge::kMiddle);
constexpr int kLeftMiddle = text_alignment::Code(End::kLeft, Edge::kMiddle);

// The alignment of a drawing-file text: 1 + 3 column + row.
enum FileColumn { kFileLeft = 0, kFileCentre = 1, kFileRight = 2 };
enum FileRow { kFileTop = 0, kFileMiddle = 1, kFileBottom = 2 };
constexpr int File_Alignment(FileColumn column, FileRow row) { return 1 + 3 * column + row; }
constexpr int kFileCentred = File_Alignment(kFileCentre, kFileMiddle);
constexpr int kFileCentredAbove = File_Alignment(kFileCentre, kFileBottom);
constexpr int kFileRightMiddle = File_Alignment(kFileRight, kFileMiddle);
constexpr int kFileLeftMiddle = File_Alignment(kFileLeft, kFileMiddle);
// The drawing file's alignment of the plain texts (records 2 and 3).
constexpr int kFilePlain = 7;

// The text as it may stand between guillemets: a guillemet or a line end would end it and let
// the rest read as records, so 0xAE becomes "<", 0xAF ">" and CR and LF a blank.
std::string Record_Text(const char* text) {
  std::string t = text ? text : "";
  _Plot_Clean_Text(t.data());
  return t;
}

// A text formatted as the print list's texts are (a number beyond 15 digits in exponent form),
// cut at 255 characters.
std::string Formatted(const char* format, std::va_list args) {
  return Format_Text_Cut_V(kFormattedMax, format, args);
}

enum class FileAngle { kGiven, kZero, kNinety };

// The text entity of the drawing file at a point (turned or not by the caller).
void File_Text(double x, double y, const std::string& text, int alignment, FileAngle kind,
               double degrees) {
  DrawingFileState& d = Drawing_File;
  if (!d.file) return;
  const int length = static_cast<int>(text.size()) + 1;
  const double fy = _Drawing_File_Y(y);
  switch (kind) {
    case FileAngle::kGiven:
      Fprintf_If_Open(d.file, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length, d.font,
                   alignment, x, fy, degrees);
      break;
    case FileAngle::kZero:
      Fprintf_If_Open(d.file, "-text / 1 %d %d 2 1 %d %lf %lf 0. 1.2 0. 0.\n", length, d.font,
                   alignment, x, fy);
      break;
    case FileAngle::kNinety:
      Fprintf_If_Open(d.file, "-text / 1 %d %d 2 1 %d %lf %lf 90. 1.2 0. 0.\n", length, d.font,
                   alignment, x, fy);
      break;
  }
  Fprintf_If_Open(d.file, "    \xAE%s\xAF\n", text.c_str());
}

// (rotation + text angle) in degrees: the angle of a turned text in the drawing file.
double File_Degrees() { return (Plot_State.rotation + Plot_State.text_angle) * kDegrees; }

// " 14" with (text angle - rotation) in degrees.
void Angle_Record() {
  Fprintf_If_Open(Plot_State.print_list, " 14 %lf 0\n",
                  (Plot_State.text_angle - Plot_State.rotation) * kDegrees);
}

// Record 9 or 10 at a page point given twice; movable: the text of Plot_Text_Aligned.
void Box_Record(int number, double px, double py, int code, const std::string& text,
                bool movable = false) {
  _Plot_Note_Text_Record(movable);
  Fprintf_If_Open(Plot_State.print_list, " %d %lf %lf %lf %lf %d \xAE%s\xAF\n", number, px, py, px,
                  py, code, text.c_str());
}

// An angled text of record 10: the point turned, the angle record before it.
void Angled_Box_Text(double x, double y, const std::string& text, int code, int file_alignment) {
  double tx = 0.0, ty = 0.0;
  _Plot_Turn(x, y, &tx, &ty);
  Angle_Record();
  Box_Record(10, tx * Plot_State.x_scale, ty * Plot_State.y_scale, code, text);
  File_Text(tx, ty, text, file_alignment, FileAngle::kGiven, File_Degrees());
}

// A text of record 9 at the unturned point with a fixed drawing-file angle.
void Fixed_Box_Text(double x, double y, const char* text, int code, int file_alignment,
                    FileAngle angle) {
  const std::string t = Record_Text(text);
  Box_Record(9, x * Plot_State.x_scale, y * Plot_State.y_scale, code, t);
  File_Text(x, y, t, file_alignment, angle, 0.0);
}

// The frame of a text: a filled box of fill colour 0 and its outline, then the text at the angle.
void Framed_Core(double x, double y, double height, double scale, const std::string& text) {
  Plot_Save_State();
  const double n = static_cast<double>(text.size());
  const double e = 0.8 * height / scale;
  const double f = text.size() <= 1 ? e * n : e * 0.8 * n;
  Plot_Fill_Colour(0);
  Plot_Filled_Box(x - f, y - e, x + f, y + e);
  Plot_Line(x - f, y - e, x - f, y + e);
  Plot_Line(x - f, y + e, x + f, y + e);
  Plot_Line(x + f, y + e, x + f, y - e);
  Plot_Line(x + f, y - e, x - f, y - e);
  Angled_Box_Text(x, y, text, kCentred, kFileCentred);
  Plot_Restore_State();
}

void Circled_Core(double x, double y, double height, double scale, const std::string& text) {
  Plot_Save_State();
  Plot_Dash_Type(0);
  Plot_Fill_Colour(0);
  Fprintf_If_Open(Plot_State.print_list, " 4 %d\n", 2);
  const double n = static_cast<double>(text.size());
  double diameter = 1.52 * n * height / scale;
  if (text.size() <= 1) diameter *= 1.5;
  Plot_Filled_Circle(x, y, diameter);
  Plot_Arc(x, y, diameter, 0.0, 360.0);
  Angled_Box_Text(x, y, text, kCentred, kFileCentred);
  Plot_Restore_State();
}

}  // namespace

void _Plot_Clean_Text(char* text) {
  for (char* c = text; c && *c; ++c) {
    if (*c == '\xAE') *c = '<';
    else if (*c == '\xAF') *c = '>';
    else if (*c == '\r' || *c == '\n') *c = ' ';
  }
}

// A horizontal code other than left and centre counts as right, a vertical one other than bottom
// and middle as top.
text_alignment::End Plot_Text_End(int horizontal) {
  return horizontal == kPlotTextLeft     ? End::kLeft
         : horizontal == kPlotTextCentre ? End::kCentre
                                         : End::kRight;
}

text_alignment::Edge Plot_Text_Edge(int vertical) {
  return vertical == kPlotTextBottom   ? Edge::kBaseline
         : vertical == kPlotTextMiddle ? Edge::kMiddle
                                       : Edge::kTop;
}

int Plot_Alignment_Code(int horizontal, int vertical) {
  return text_alignment::Code(Plot_Text_End(horizontal), Plot_Text_Edge(vertical));
}

int Drawing_File_Alignment(int horizontal, int vertical) {
  const bool column = horizontal == kPlotTextLeft || horizontal == kPlotTextCentre ||
                      horizontal == kPlotTextRight;
  const bool row =
      vertical == kPlotTextTop || vertical == kPlotTextMiddle || vertical == kPlotTextBottom;
  if (!column || !row) return kFileCentred;
  return File_Alignment(horizontal == kPlotTextLeft     ? kFileLeft
                        : horizontal == kPlotTextCentre ? kFileCentre
                                                        : kFileRight,
                        vertical == kPlotTextTop      ? kFileTop
                        : vertical == kPlotTextMiddle ? kFileMiddle
                                                      : kFileBottom);
}

void Plot_Text(double x, double y, const char* text) {
  const std::string t = Record_Text(text);
  _Plot_Note_Text_Record(false);
  Fprintf_If_Open(Plot_State.print_list, " 2 %lf %lf \xAE%s\xAF\n", x * Plot_State.x_scale,
                  y * Plot_State.y_scale, t.c_str());
  File_Text(x, y, t, kFilePlain, FileAngle::kZero, 0.0);
}

void Plot_Text_Rotated(double x, double y, const char* text) {
  const std::string t = Record_Text(text);
  double tx = 0.0, ty = 0.0;
  _Plot_Turn(x, y, &tx, &ty);
  Angle_Record();
  _Plot_Note_Text_Record(false);
  Fprintf_If_Open(Plot_State.print_list, " 3 %lf %lf \xAE%s\xAF\n", tx * Plot_State.x_scale,
                  ty * Plot_State.y_scale, t.c_str());
  File_Text(tx, ty, t, kFilePlain, FileAngle::kGiven, File_Degrees());
}

void Plot_Text_At_Angle(double x, double y, const char* text) {
  Angled_Box_Text(x, y, Record_Text(text), kCentred, kFileCentred);
}

void Plot_Text_At_Angle_Aligned(double x, double y, int horizontal, int vertical,
                                const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = Formatted(format, args);
  va_end(args);
  Angled_Box_Text(x, y, Record_Text(text.c_str()), Plot_Alignment_Code(horizontal, vertical),
                  Drawing_File_Alignment(horizontal, vertical));
}

void Plot_Text_Aligned(double x, double y, int horizontal, int vertical, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = Record_Text(Formatted(format, args).c_str());
  va_end(args);
  _Plot_Write_Label(y, horizontal, vertical, text, [x, text](double at_y, int h, int v) {
    Box_Record(9, x * Plot_State.x_scale, at_y * Plot_State.y_scale, Plot_Alignment_Code(h, v),
               text, true);
    File_Text(x, at_y, text, Drawing_File_Alignment(h, v), FileAngle::kGiven, File_Degrees());
  });
}

void Plot_Text_Centred(double x, double y, const char* text) {
  Fixed_Box_Text(x, y, text, kCentred, kFileCentred, FileAngle::kZero);
}
void Plot_Text_Centred_Above(double x, double y, const char* text) {
  Fixed_Box_Text(x, y, text, kCentredAbove, kFileCentredAbove, FileAngle::kZero);
}
void Plot_Text_Centred_Vertical(double x, double y, const char* text) {
  Fixed_Box_Text(x, y, text, kCentredVertical, kFileCentred, FileAngle::kNinety);
}
void Plot_Text_Right_Middle(double x, double y, const char* text) {
  Fixed_Box_Text(x, y, text, kRightMiddle, kFileRightMiddle, FileAngle::kZero);
}
void Plot_Text_Left_Middle(double x, double y, const char* text) {
  Fixed_Box_Text(x, y, text, kLeftMiddle, kFileLeftMiddle, FileAngle::kZero);
}

void Plot_Framed_Text(double x, double y, double height, const char* text) {
  Fprintf_If_Open(Plot_State.print_list, " 13 %lf\n", height);
  Framed_Core(x, y, height, Plot_State.y_scale, Record_Text(text));
}

void Plot_Framed_Text_Scaled(double x, double y, double height, double scale, const char* text) {
  Fprintf_If_Open(Plot_State.print_list, " 4 %d\n", 2);
  Framed_Core(x, y, height, scale, Record_Text(text));
}

void Plot_Framed_Text_Printf(double x, double y, double height, double scale, const char* format,
                             ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = Formatted(format, args);
  va_end(args);
  Plot_Framed_Text_Scaled(x, y, height, scale, text.c_str());
}

void Plot_Framed_Number(double x, double y, double height, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  Plot_Framed_Text(x, y, height, text);
}

void Plot_Circled_Text(double x, double y, double height, double scale, const char* text) {
  Circled_Core(x, y, height, scale, Record_Text(text));
}

void Plot_Circled_Text_Printf(double x, double y, double height, double scale,
                              const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  const std::string text = Formatted(format, args);
  va_end(args);
  Plot_Circled_Text(x, y, height, scale, text.c_str());
}

void Plot_Circled_Number(double x, double y, double height, double scale, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", number);
  Plot_Circled_Text(x, y, height, scale, text);
}
