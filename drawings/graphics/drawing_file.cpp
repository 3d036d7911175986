// The drawing-file writer: header tables, begin and end, and the setters of pen, filling, line
// type, font and layer.
#include "drawings/drawing_file.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "base/print/list_output.h"
#include "codepage/codepage.h"
#include "drawings/plot_graphics.h"

namespace {

// Writes a drawing as a text file: a title block, tables of colours, pens, line types, fonts,
// fillings, coordinates and layers, then the section for entities. The public begin functions lead
// to Begin, which stores file and scale in the shared Drawing_File, computes the extent of the
// turned rectangle and calls a header writer. The setters then limit their numbers to the tables,
// mostly by colour_count, and End_Drawing_File writes the end mark and closes the file.
constexpr int kTitleMax = 255;

// The pens of colour c: seven widths.
void Write_Pens_Of(std::FILE* f, int c) {
  // Pen numbers are derived from the colour: colour 2 owns pens 14 to 20. The filling tables rely
  // on this order, taking offset 6 for the 0.02 width, so the widths must not be rearranged.
  const int p = 7 * c;
  Fprintf_If_Open(f,
               " %d  0.180000 %d\n %d  0.200000 %d\n %d  0.350000 %d\n %d  0.500000 %d\n"
               " %d  0.750000 %d\n %d  1.000000 %d\n %d  0.020000 %d\n",
               p, c, p + 1, c, p + 2, c, p + 3, c, p + 4, c, p + 5, c, p + 6, c);
}

// The twelve fonts; the grey header writes fonts 0 to 9 with other spacing and names font 11
// "1.00".
void Write_Fonts(std::FILE* f, bool grey) {
  static const char* const kSizes[6] = {" 0.18", " 0.20", " 0.35", " 0.50", " 0.70", " 1.0 "};
  static const int kSecondFlag[6] = {0, 0, 1, 0, 1, 1};
  static const double kHeights[6] = {1.8, 2.0, 3.5, 5.0, 7.0, 10.0};
  std::fputs("-fonts 12\n", f);
  for (int i = 0; i < 12; ++i) {
    // Each size has two neighbouring fonts, normal on the even number and italic on the odd: font
    // 5 is size 2, " 0.35", in italic with height 3.5.
    const int size = i / 2;
    const bool italic = i % 2 == 1;
    const char* name_size = grey && i == 11 ? " 1.00" : kSizes[size];
    const char* format = grey && i <= 9 ? "  %d \xAE%s  %s  \xAF %d %d  %lf %lf %lf %lf %d\n"
                                        : " %d \xAE%s  %s  \xAF %d %d %lf %lf %lf %lf %d\n";
    Fprintf_If_Open(f, format, i, name_size, italic ? "kursiv" : "normal", 0, kSecondFlag[size],
                 kHeights[size], 0.7, 3.0, italic ? 15.0 : 0.0, 1);
  }
}

void Write_Coordinates_Layers_End(std::FILE* f, double origin_x, double origin_y) {
  // The scale is read from the shared state, so it must be set, and not be zero, before a header
  // is written. A scale of 2 gives the name 1:50.
  const double scale = Drawing_File.scale;
  std::fputs("-coordinates 1\n", f);
  // The literal is split after \xAE because the hex escape would otherwise take the following 1 as
  // another digit.
  Fprintf_If_Open(f, " 0 \xAE" "1:%.0lf\xAF %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", 100.0 / scale,
               100.0 / scale, origin_x * scale, origin_y * scale);
  // The five layers, 0 to 4, match the range that Set_Drawing_Layer allows.
  std::fputs("-layers 5\n"
             " 0 «Folie 1» 1 1 «Schnitt»\n"
             " 1 «Folie 2» 1 1 «Bewehrung»\n"
             " 2 «Folie 3» 1 1 «Vermaßung»\n"
             " 3 «Folie 4» 1 1 «Schraffur»\n"
             " 4 «Folie 5» 1 1 «Texte»\n"_cp,
             f);
  std::fputs("*EOT\n\n", f);
  // Points and entities are numbered anew in each file; without this reset the numbers would run
  // on from the previous drawing.
  Drawing_File.next_point = 1;
  Drawing_File.next_entity = 1;
}

void Write_Magic(std::FILE* f, const char* title, double width, double height) {
  char clean[kTitleMax + 1];
  // A null title becomes empty and a long one is cut to 255 characters. The cleaning works on this
  // copy, as the caller's title is const.
  std::snprintf(clean, sizeof clean, "%s", title ? title : "");
  _Plot_Clean_Text(clean);
  Fprintf_If_Open(f, "tavo-Blattor (1.0)A\n%s\n%lf %lf\n0\n\n", clean, width, height);
  std::fputs("*TABLES\n", f);
}

void Begin(std::FILE* file, double x1, double y1, double x2, double y2, double scale,
           double angle, const char* title, DrawingFileHeaderWriter header) {
  DrawingFileState& d = Drawing_File;
  d.file = file;
  d.scale = scale;
  // Without a file the scale is still stored, but no header is written and the current pen,
  // filling, line type and font keep their values.
  if (!file) return;
  const double cx[4] = {x1, x2, x2, x1};
  const double cy[4] = {y1, y1, y2, y2};
  const double c = std::cos(angle), s = std::sin(angle);
  double lo_x = 1e100, hi_x = -1e100, lo_y = 1e100, hi_y = -1e100;
  for (int i = 0; i < 4; ++i) {
    // Turns the corners by the negative angle to find the extent on the sheet. A rectangle of 4 by
    // 3 at 90 degrees gives x from 0 to 3 and y from -4 to 0, hence a sheet of 3 by 4 at scale 1.
    const double tx = cx[i] * c + cy[i] * s, ty = cy[i] * c - cx[i] * s;
    lo_x = std::min(lo_x, tx);
    hi_x = std::max(hi_x, tx);
    lo_y = std::min(lo_y, ty);
    hi_y = std::max(hi_y, ty);
  }
  // The negated minimum moves the lowest corner to the sheet's zero point; in the example the
  // origin is (0, 4). The header multiplies the origin by the scale itself, while width and height
  // arrive already scaled.
  header(file, title, -lo_x, -lo_y, (hi_x - lo_x) * scale, (hi_y - lo_y) * scale);
  std::fputs("*ENTITIES\n", file);
  std::fputs("-setcoorsys 0\n", file);
  Fprintf_If_Open(file, "-setlayer %d\n", 0);
  d.pen = d.filling = d.linetype = d.font = 0;
}

// Begin with the title formatted into at most 255 characters.
void Begin_Formatted(std::FILE* file, double x1, double y1, double x2, double y2, double scale,
                     double angle, DrawingFileHeaderWriter header, const char* title_format,
                     std::va_list args) {
  const std::string title = Format_Text_Cut_V(kTitleMax, title_format, args);
  Begin(file, x1, y1, x2, y2, scale, angle, title.c_str(), header);
}

}  // namespace

void Write_Drawing_File_Header(std::FILE* f, const char* title, double origin_x, double origin_y,
                               double width, double height) {
  // The colour count must be set beforehand and be at least 5, since five fixed colours are
  // written whatever its value.
  const int n = Drawing_File.colour_count;
  Write_Magic(f, title, width, height);
  Fprintf_If_Open(f, "-colors %d\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
               " 5  255 255 0\n", n);
  // Further colours are greys in steps of 20: colour 6 is 20 and colour 17 is 240, the last one
  // within 255.
  for (int c = 6; c <= n; ++c) Fprintf_If_Open(f, "%d  %d %d %d\n", c, 20 * (c - 5), 20 * (c - 5), 20 * (c - 5));
  Fprintf_If_Open(f, "-pens %d\n", 7 * (n + 1));
  for (int c = 0; c <= n; ++c) Write_Pens_Of(f, c);
  std::fputs("-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n", f);
  Write_Fonts(f, false);
  Fprintf_If_Open(f, "-fillings %d\n", 3 * (n + 1));
  // Three fillings per colour, counted from colour 0: colour 2 has fillings 6, 7 and 8, the first
  // two with pen 20 and the third with pen 14.
  for (int c = 0; c <= n; ++c) {
    Fprintf_If_Open(f, " %d -45.000000 1   0 1.000000 %d 0\n", 3 * c, 7 * c + 6);
    Fprintf_If_Open(f, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", 3 * c + 1,
                 7 * c + 6, 7 * c + 6);
    Fprintf_If_Open(f, " %d 0.000000 1   0 0.010000 %d 0\n", 3 * c + 2, 7 * c);
  }
  Write_Coordinates_Layers_End(f, origin_x, origin_y);
}

void Write_Drawing_File_Header_Grey(std::FILE* f, const char* title, double origin_x,
                                    double origin_y, double width, double height) {
  // This stays in force after the header, so the setters limit pens and fillings by five colours,
  // and a later standard header lists five unless the count is set again.
  Drawing_File.colour_count = 5;
  const int n = 5;
  Write_Magic(f, title, width, height);
  std::fputs("-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
             " 5  230 230 230\n", f);
  // One pen more than seven per colour: numbers 0 to 41 follow the colours and 42 is the extra
  // 0.0001 pen.
  Fprintf_If_Open(f, "-pens %d\n", 7 * (n + 1) + 1);
  for (int c = 0; c <= n; ++c) Write_Pens_Of(f, c);
  Fprintf_If_Open(f, " %d  0.0001 %d\n\n", 7 * (n + 1), 5);
  std::fputs("-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n"
             "4 1 0 0.1 20.0\n", f);
  Write_Fonts(f, true);
  Fprintf_If_Open(f, "-fillings %d\n", n + 3);
  // Here a filling has the number of its colour, unlike the three per colour in the standard
  // header.
  for (int c = 0; c <= n; ++c) Fprintf_If_Open(f, " %d 00.0 1 0 0.20000 %d 0\n", c, 7 * c + 2);
  Fprintf_If_Open(f, " %d 0.000000 1   0 1.000000 1 0\n", n + 1);
  Fprintf_If_Open(f, " %d 0.000000 1   0 10000.000000 1 4\n", n + 2);
  Write_Coordinates_Layers_End(f, origin_x, origin_y);
}

// The given header writer runs only when there is a file, after the scale is stored. The point and
// entity numbers restart only in the two headers above, so one that calls neither must reset them
// itself.
void Begin_Drawing_File_With_Header(std::FILE* file, double x1, double y1, double x2, double y2,
                                    double scale, double angle, const char* title,
                                    DrawingFileHeaderWriter header) {
  Begin(file, x1, y1, x2, y2, scale, angle, title, header);
}

void Begin_Drawing_File(std::FILE* file, double x1, double y1, double x2, double y2, double scale,
                        double angle, const char* title_format, ...) {
  std::va_list args;
  va_start(args, title_format);
  Begin_Formatted(file, x1, y1, x2, y2, scale, angle, Write_Drawing_File_Header, title_format, args);
  va_end(args);
}

void Begin_Drawing_File_Grey(std::FILE* file, double x1, double y1, double x2, double y2,
                             double scale, double angle, const char* title_format, ...) {
  std::va_list args;
  va_start(args, title_format);
  Begin_Formatted(file, x1, y1, x2, y2, scale, angle, Write_Drawing_File_Header_Grey, title_format,
                  args);
  va_end(args);
}

void Set_Drawing_Pen(int pen) {
  // With five colours the highest pen is 41. The number is only stored here; nothing is written to
  // the file.
  Drawing_File.pen = std::clamp(pen, 0, 7 * (Drawing_File.colour_count + 1) - 1);
}

void Set_Drawing_Filling(int filling) {
  // Any negative number becomes -1 and is kept apart from filling 0; with five colours the upper
  // limit is 17.
  Drawing_File.filling =
      filling < 0 ? -1 : std::min(filling, 3 * (Drawing_File.colour_count + 1) - 1);
}

void Set_Drawing_Linetype(int type) { Drawing_File.linetype = std::clamp(type, 0, 3); }

void Set_Drawing_Font(int font) { Drawing_File.font = std::clamp(font, 0, 11); }

void Set_Drawing_Layer(int layer) {
  // Unlike pen or font, the layer is written at once and not remembered, so a call without a file
  // has no effect.
  if (Drawing_File.file) Fprintf_If_Open(Drawing_File.file, "-setlayer %d\n", std::clamp(layer, 0, 4));
}

// Returns 1 when writing or closing failed, and 0 on success or when no file is set. A paused
// drawing file must be resumed first, or it is not closed here.
int End_Drawing_File() {
  DrawingFileState& d = Drawing_File;
  if (!d.file) return 0;
  std::fputs("*EOI\n\n", d.file);
  // The error mark has to be read before fclose, after which the stream may not be used; fclose
  // can fail as well, when it writes out the buffer.
  const bool write_failed = std::ferror(d.file) != 0;
  const bool close_failed = std::fclose(d.file) != 0;
  d.file = nullptr;
  return write_failed || close_failed ? 1 : 0;
}
