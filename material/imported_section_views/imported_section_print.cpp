/*
 * Writes imported sections into the print-list stream as commands, graphic records and tables. The
 * picture form first reads nodes and plate lines from the entry's text, then works out a frame and
 * a page size, and only then writes. The values form builds a section object, evaluates it, draws
 * it and frees it, and falls back to the picture form when there is no object. Rows of the text
 * are read through one shared reading position, so each block must be read to its end before the
 * next key is looked up. Stored coordinates are in cm and are multiplied by 10 where drawings and
 * mm tables need it.
 */
#include "material/imported_section_views/imported_section_print.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "codepage/codepage.h"
#include "base/print/graphic_blocks.h"
#include "material/imported_section_views/imported_section_object.h"
#include "material/imported_section_views/imported_section_views_internal.h"
#include "sections/imported_sections/section_exchange_file.h"
#include "sections/section_objects/section_drawing.h"

namespace {

// Multiplied by the printed width and height to give the size number of a picture; a 7 × 7 picture
// gives 1710 · 49 = 83790. One value is shared by all pictures written after it is set.
int g_picture_factor = 1710;

constexpr double kDegreesPerRadian = 57.29577951308232;
// The largest coordinate (mm of the section) a picture's graphic block can hold.
constexpr double kLargestPictureValue = 1.0e9;

// One row of the "LINES" block. The end points are copied in beside the node numbers: drawing
// needs the points, the table of line elements the numbers.
struct PlateLine {
  int number;
  int node_a, node_b;  // node numbers
  double thickness;
  _Point a, b;
};

// The nodes and lines of the "NODES" and "LINES" blocks; false when a block is missing, too
// large for the block's text, or a line names a node that no node carries.
bool Read_Nodes_And_Lines(const ImportedSection* entry, _NodeTable& nodes,
                          std::vector<PlateLine>& lines) {
  int n = 0, m = 0;
  // A row takes at least one character, so a count above the text length cannot be real and is
  // refused before it drives a long loop. A negative count passes and is read as no rows.
  if (!Find_Imported_Section_Key(entry, "NODES", &n) || n > entry->length) return false;
  // The rows follow the reading position left by the "NODES" lookup, so they are read before
  // "LINES" is looked up. The origin (0; 0) keeps the section's own coordinates instead of making
  // them relative to the centroid.
  nodes = _Read_Node_Rows(std::max(0, n), {0, 0});
  if (!Find_Imported_Section_Key(entry, "LINES", &m) || m > entry->length) return false;
  // Lives outside the loop, so a row that reads only in part keeps the remaining fields of the row
  // before.
  PlateLine l{};
  for (int i = 0; i < m; ++i) {
    _Read_Row(Next_Imported_Section_Line(), &l.number, &l.node_a, &l.node_b, &l.thickness);
    const int a = nodes.Index_Of(l.node_a), b = nodes.Index_Of(l.node_b);
    // Lines already collected stay in the vector on this exit; the caller must not use them after
    // false.
    if (a < 0 || b < 0) return false;
    l.a = nodes.points[static_cast<std::size_t>(a)];
    l.b = nodes.points[static_cast<std::size_t>(b)];
    lines.push_back(l);
  }
  return true;
}

// A value of the value block; 0 when missing or not finite.
double Value_Or_Zero(const ImportedSection* entry, const char* key) {
  double v = 0;
  Find_Imported_Section_Value(entry, key, &v);
  return std::isfinite(v) ? v : 0;
}

// The kind text must already be in the print code page, since only the format string is converted
// here.
void Title_Lines(std::FILE* out, const ImportedSection* entry, const char* kind_text) {
  std::fprintf(out, " Sonderquerschnitt: %s\n", Imported_Section_Name(entry));
  std::fprintf(out, " importiert aus dem Programm ╬H╬_Z7-PLAX╬r,  Typ: %s\n"_cp, kind_text);
}

// The drawn area in section units (cm), including the border around the plates.
struct Frame {
  double y_min, y_max, z_min, z_max;
};

// An axis arrow from the start toward the target, half as long as the start's nearest distance
// to the frame, with its label behind the head (section units; f the picture factor of the
// coordinates, s the drawing's scale value).
void Write_Axis_Arrow(std::FILE* out, _Point start, _Point target, const char* label,
                      const Frame& frame, double f, double s) {
  // Taking the smallest of the four distances keeps the shaft inside the frame whichever way it
  // points. From (10; 2) in a frame of y -2.85 to 22.85 and z -2.85 to 17.85 the nearest side is
  // 4.85 away, so the shaft is about 2.43 long.
  const double length = 0.5 * std::min({frame.z_max - start.z, start.z - frame.z_min,
                                        frame.y_max - start.y, start.y - frame.y_min});
  // The target gives only the direction, its distance drops out. It must differ from the start, or
  // the division by d has no result.
  const double dy = target.y - start.y, dz = target.z - start.z, d = std::hypot(dy, dz);
  const double uy = dy / d, uz = dz / d;
  const double ey = start.y + length * uy, ez = start.z + length * uz;
  std::fprintf(out, " 6 0.04\n");
  std::fprintf(out, " 1 %f %f %f %f\n", f * start.y, f * start.z, f * ey, f * ez);
  std::fprintf(out, " 6 0.01\n 20 10\n");
  // The tip lies 0.3 s beyond the shaft's end and the two base corners 0.1 s to either side of it,
  // along the perpendicular (uz; -uy). These offsets are already in drawing units and so are not
  // multiplied by f.
  std::fprintf(out, "18 3 %f %f %f %f %f %f\n", f * ey + 0.3 * s * uy, f * ez + 0.3 * s * uz,
               f * ey + 0.1 * s * uz, f * ez - 0.1 * s * uy, f * ey - 0.1 * s * uz,
               f * ez + 0.1 * s * uy);
  std::fprintf(out, " 7 5\n 23 0 0\n");
  // Dividing s by f cancels the outer factor, so the label stands 0.6 s beyond the shaft's end,
  // clear of the tip at 0.3 s.
  const double ly = f * (start.y + (length + 0.6 * s / f) * uy);
  const double lz = f * (start.z + (length + 0.6 * s / f) * uz);
  std::fprintf(out, " 9 %f %f %f %f 210 «%s»\n"_cp, ly, lz, ly, lz, label);
}

// The corners of a plate around its centre line A-B (× 10 for the page).
struct Corners {
  // The corners run round the plate, so neighbours in the array share an edge and the last joins
  // the first.
  double y[4], z[4];
};

// The offset (a; b) is the plate's direction scaled to half the thickness and applied at right
// angles. A plate from (0; 0) to (10; 0) with thickness 1 has a = 0 and b = 0.5, which gives (0;
// 5), (0; -5), (100; -5), (100; 5). The length divides, so callers leave out plates of length 0.
Corners Plate_Corners(const PlateLine& l, double length) {
  const double h = l.thickness / 2;
  const double a = h * (l.b.z - l.a.z) / length, b = h * (l.b.y - l.a.y) / length;
  return {{10 * (l.a.y - a), 10 * (l.a.y + a), 10 * (l.b.y + a), 10 * (l.b.y - a)},
          {10 * (l.a.z + b), 10 * (l.a.z - b), 10 * (l.b.z - b), 10 * (l.b.z + b)}};
}

// The format must hold exactly one conversion for a double. With absolute set the sign is dropped,
// so a stored -123.4 prints as 123.40.
void Write_Value_Line(std::FILE* out, const ImportedSection* entry, const char* key,
                      const char* format, bool absolute = false) {
  double v = 0;
  if (!Find_Imported_Section_Value(entry, key, &v)) return;
  std::fprintf(out, format, absolute ? std::fabs(v) : v);
}

// The format takes a string first and the double second, since the symbol is converted to the code
// page separately and passed as an argument.
void Write_Omega_Line(std::FILE* out, const ImportedSection* entry, const char* key,
                      const char* format) {
  double v = 0;
  if (Find_Imported_Section_Value(entry, key, &v)) std::fprintf(out, format, "ð"_cp, v);
}

}  // namespace

int Set_Picture_Size_Factor(int factor) { return g_picture_factor = factor; }

// Every check that can give up comes before the first write, so an unusable entry leaves no
// half-written block in the stream.
void Print_Thin_Walled_Section(std::FILE* out, const ImportedSection* entry, int flags) {
  if (!out || !entry) return;
  _NodeTable nodes;
  std::vector<PlateLine> lines;
  if (!Read_Nodes_And_Lines(entry, nodes, lines) || nodes.points.empty()) return;
  // Starting from the first node relies on the check for an empty table above. Nodes that no line
  // uses count towards the extent too.
  Frame nodes_extent{nodes.points[0].y, nodes.points[0].y, nodes.points[0].z, nodes.points[0].z};
  for (const _Point& p : nodes.points) {
    nodes_extent.y_min = std::min(nodes_extent.y_min, p.y);
    nodes_extent.y_max = std::max(nodes_extent.y_max, p.y);
    nodes_extent.z_min = std::min(nodes_extent.z_min, p.z);
    nodes_extent.z_max = std::max(nodes_extent.z_max, p.z);
  }
  double t_max = 0;
  for (const PlateLine& l : lines) t_max = std::max(t_max, l.thickness);
  // Half the greatest thickness is allowed on each side, as plates reach beyond their nodes.
  const double W = nodes_extent.y_max + t_max - nodes_extent.y_min;
  const double H = nodes_extent.z_max + t_max - nodes_extent.z_min;
  // The border d solves (W + d)(H + d) = 1.5 · W · H, so the frame has one and a half times the
  // area of the extent. For W = H = 10 it is √150 - 10 = 2.247, and 12.247² = 150.
  const double d = std::sqrt((W + H) * (W + H) * 0.25 + W * H * 0.5) - (W + H) * 0.5;
  const double w = W + d, h = H + d;
  // A frame without extent has no drawing size.
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
  // These are twice the centre; the halving follows with the frame. Nodes from 0 to 20 with w =
  // 25.7 give a frame from -2.85 to 22.85.
  const double cy = nodes_extent.y_min + nodes_extent.y_max;
  const double cz = nodes_extent.z_min + nodes_extent.z_max;
  const Frame frame{(cy - w) / 2, (cy + w) / 2, (cz - h) / 2, (cz + h) / 2};
  // A frame beyond what a graphic block holds has no picture either.
  if (10 * std::max({std::fabs(frame.y_min), std::fabs(frame.y_max), std::fabs(frame.z_min),
                     std::fabs(frame.z_max)}) > kLargestPictureValue)
    return;
  double width = 0, height = 0, margin = 0;
  // Fits the frame into 7 × 9 without distortion; the limit is 7 / 9. A wide frame takes the full
  // width, a tall one the full height, and the margin is the width plus 1.5 in both cases.
  if (w / h > 0.7777777777777778) {
    width = 7;
    height = 7 * h / w;
    margin = 8.5;
  } else {
    height = 9;
    width = 9 * w / h;
    margin = width + 1.5;
  }
  // Drawing units per unit of printed width. Offsets given as multiples of s keep the same size on
  // the page however large the section is.
  const double s = 10 * w / width;

  std::fprintf(out, "#SETFLAGS\n %d\n\n#SETYPOS\n%d 1\n#SHOWGRAFIC\n", 4295, 768);
  const bool titled = (flags & kPrintNoTitle) == 0;
  if (titled) {
    std::fprintf(out, "1 0 1\n");
    Title_Lines(out, entry, "dünnwandig"_cp);
  } else {
    std::fprintf(out, "0 0 0\n");
  }
  // The fraction is cut off, so a very flat picture can come out as a small number, which matters
  // for the check on 3 below.
  const int size_number = static_cast<int>(g_picture_factor * width * height);
  std::fprintf(out, "0 0 0\n%d\n", size_number);
  // The larger value comes first on both axes, the reverse of the extent written in the values
  // form.
  std::fprintf(out, "%f %f %f %f\n", frame.y_max * 10, frame.y_min * 10, frame.z_max * 10,
               frame.z_min * 10);
  // A head of mode 3 carries an extra value after its extent: a picture whose size number comes
  // out as 3 (a flat one) gets the head's default one, so that the plates are not read as it.
  if (size_number == 3) std::fprintf(out, "%.6g\n", kDefaultGraphicHead.extra);

  // The areas of all plates are written before any edge, so no plate's area comes after the lines
  // and numbers of another.
  std::fprintf(out, "20 11\n");
  for (const PlateLine& l : lines) {
    const double length = std::hypot(l.b.y - l.a.y, l.b.z - l.a.z);
    // A plate between coinciding points has no direction to offset its corners from. It is left
    // out of the drawing but still gets its row in the table.
    if (length == 0) continue;
    const Corners c = Plate_Corners(l, length);
    std::fprintf(out, "18 4\n%.2f %.2f  %.2f %.2f  %.2f %.2f  %.2f %.2f\n", c.y[0], c.z[0], c.y[1],
                 c.z[1], c.y[2], c.z[2], c.y[3], c.z[3]);
  }
  std::fprintf(out, " 7 3\n 20 0\n 21 1\n 23 1 0\n");
  for (const PlateLine& l : lines) {
    const double length = std::hypot(l.b.y - l.a.y, l.b.z - l.a.z);
    if (length == 0) continue;
    const Corners c = Plate_Corners(l, length);
    std::fprintf(out, " 6 0.01\n");
    for (int k = 0; k < 4; ++k)
      std::fprintf(out, " 1 %f %f %f %f\n", c.y[k], c.z[k], c.y[(k + 1) % 4], c.z[(k + 1) % 4]);
    std::fprintf(out, " 6 0.03\n");
    std::fprintf(out, " 1 %f %f %f %f\n", 10 * l.a.y, 10 * l.a.z, 10 * l.b.y, 10 * l.b.z);
    std::fprintf(out, " 4 1\n");
    // Five times the sum is ten times the midpoint: (0; 0) and (10; 0) give (50; 0).
    const double my = 5 * (l.a.y + l.b.y), mz = 5 * (l.a.z + l.b.z);
    std::fprintf(out, " 9 %f %f %f %f 210 «%d »\n"_cp, my, mz, my, mz, l.number);
  }
  std::fprintf(out, " 7 2\n");
  for (std::size_t i = 0; i < nodes.points.size(); ++i) {
    const _Point& p = nodes.points[i];
    std::fprintf(out, " 34 %f %f Global_Node_Mask\n", 10 * p.y, 10 * p.z);
    const double ly = 10 * p.y - 0.2 * s, lz = 10 * p.z - 0.1 * s;
    std::fprintf(out, " 9 %f %f %f %f 210 « %d  »\n"_cp, ly, lz, ly, lz, nodes.numbers[i]);
  }
  _Point centroid{0, 0};
  // Axes and centroid mark appear only when both values are present and within the limit. A value
  // that is not a number fails the comparison, so it never reaches the drawing records.
  if (Find_Imported_Section_Value(entry, ".EY_", &centroid.y) &&
      Find_Imported_Section_Value(entry, ".EZ_", &centroid.z) &&
      10 * std::fabs(centroid.y) <= kLargestPictureValue &&
      10 * std::fabs(centroid.z) <= kLargestPictureValue) {
    // The 1000 only sets the direction along one axis; the arrow's length comes from the frame.
    Write_Axis_Arrow(out, centroid, {centroid.y + 1000, centroid.z}, "m", frame, 10, s);
    Write_Axis_Arrow(out, centroid, {centroid.y, centroid.z + 1000}, "n", frame, 10, s);
    std::fprintf(out, " 34 %f %f Global_Node_Mask\n", 10 * centroid.y, 10 * centroid.z);
    const double ly = 10 * centroid.y - 0.3 * s, lz = 10 * centroid.z - 0.1 * s;
    std::fprintf(out, " 9 %f %f %f %f 210 «S»\n"_cp, ly, lz, ly, lz);
  }
  // The tables take the margin worked out with the picture size, so they start beyond its width.
  std::fprintf(out, "-1\n\n#SETMARGINS\n%d %f 0\n#SETYPOS\n%d 1\n", 257, margin, 1024);
  if (titled) std::fprintf(out, "#SETYPOS\n%d 1.0\n", 256);

  std::fputs("#SHOWTABLE\n 0 1 0\n ╬H╬_Punktkoordinaten╬r\n 1 1 -1 -1 1\n 5.4\n"_cp, out);
  std::fprintf(out, "   Nr.      y       z\n    -      mm      mm\n");
  for (std::size_t i = 0; i < nodes.points.size(); ++i)
    std::fprintf(out, " ╬b%4d╬r %8.1f%8.1f\n"_cp, nodes.numbers[i], 10 * nodes.points[i].y,
                 10 * nodes.points[i].z);
  std::fprintf(out, "#END_OF_TEXT\n");
  std::fputs("#SHOWTABLE\n 0 1 0\n ╬H╬_Linienelemente╬r\n 1 1 -1 -1 1\n 5.4\n"_cp, out);
  std::fprintf(out, "   Nr.  PktA PktE Dicke\n    -     -    -    mm\n");
  for (const PlateLine& l : lines)
    std::fprintf(out, " ╬b%4d╬r %5d%5d %6.1f\n"_cp, l.number, l.node_a, l.node_b,
                 10 * l.thickness);
  // Sets the margin back to 0 for what is printed next.
  std::fprintf(out, "#END_OF_TEXT\n#SETMARGINS\n%d 0 0\n#SETYPOS\n%d 0\n", 257, 4);
}

// The section object belongs to this function and is freed on every path once it exists. The
// fallback runs before anything is written and passes the flags on, so the title choice still
// holds.
void Print_Thin_Walled_Section_Values(std::FILE* out, const ImportedSection* entry, int flags) {
  if (!out || !entry) return;
  SectionObject* object = Imported_Section_Object(entry);
  if (!object) {
    Print_Thin_Walled_Section(out, entry, flags);
    return;
  }
  // Evaluation comes before the extents are read and the graphic is written, since both use the
  // object.
  Evaluate_Section_Object(object);
  const double b = object->y_max - object->y_min, h = object->z_max - object->z_min;
  // An object without extent has no graphic size.
  if (!(b > 0) || !(h > 0)) {
    Free_Section_Object(object);
    return;
  }
  double width = 0, height = 0;
  // Fits the object into 6 × 4.5 with its proportions kept: b = 30 and h = 15 give 6 × 3.
  if (b / h > 1.3333333333333333) {
    width = 6;
    height = 6 * h / b;
  } else {
    width = 4.5 * b / h;
    height = 4.5;
  }
  // The limits come from the value block, while b and h come from the evaluated object, so the
  // printed width need not equal the difference of the printed limits.
  const double y_min = Value_Or_Zero(entry, ".YMN"), y_max = Value_Or_Zero(entry, ".YMX");
  const double z_min = Value_Or_Zero(entry, ".ZMN"), z_max = Value_Or_Zero(entry, ".ZMX");
  const double e_y = Value_Or_Zero(entry, ".EY_"), e_z = Value_Or_Zero(entry, ".EZ_");
  const double y_m = Value_Or_Zero(entry, ".YM_"), z_m = Value_Or_Zero(entry, ".ZM_");
  // The stored angle is in radians: 0.5 prints as 28.65 °.
  const double alpha = Value_Or_Zero(entry, ".ALF") * kDegreesPerRadian;

  std::fprintf(out, "#SHOWTABLE\n");
  if (flags & kPrintNoTitle) {
    std::fprintf(out, "0 0 0\n");
  } else {
    std::fprintf(out, "1 0 1\n");
    Title_Lines(out, entry, "dünnwandig"_cp);
  }
  std::fprintf(out, " 0 0 -1 -1 0\n");
  // Both branches print the same quantities; 12.34 cm becomes 123.4 mm, so no digit is lost.
  if (flags & kPrintMillimetres) {
    std::fprintf(out, " Querschnittsabmessungen:  y╬\\min╬r = %.1f mm, y╬\\max╬r = %.1f mm, "
                      "z╬\\min╬r = %.1f mm, z╬\\max╬r = %.1f mm\n"_cp,
                 10 * y_min, 10 * y_max, 10 * z_min, 10 * z_max);
    std::fprintf(out, " Querschnittsbreite/höhe:  b = %.1f mm, h = %.1f mm\n"_cp, 10 * b, 10 * h);
    std::fprintf(out, " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.1f mm, e╬\\z╬r = %.1f mm, "
                      "║ = %.2f °\n"_cp,
                 10 * e_y, 10 * e_z, alpha);
    // The shear centre is printed relative to the centroid, hence the differences.
    if (flags & kPrintShearCentre)
      std::fprintf(out, " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.1f mm, "
                        "z╬\\SM╬r = %.1f mm\n"_cp,
                   10 * (y_m - e_y), 10 * (z_m - e_z));
  } else {
    std::fprintf(out, " Querschnittsabmessungen:  y╬\\min╬r = %.2f cm, y╬\\max╬r = %.2f cm, "
                      "z╬\\min╬r = %.2f cm, z╬\\max╬r = %.2f cm\n"_cp,
                 y_min, y_max, z_min, z_max);
    std::fprintf(out, " Querschnittsbreite/höhe:  b = %.2f cm, h = %.2f cm\n"_cp, b, h);
    std::fprintf(out, " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.2f cm, e╬\\z╬r = %.2f cm, "
                      "║ = %.2f °\n"_cp,
                 e_y, e_z, alpha);
    if (flags & kPrintShearCentre)
      std::fprintf(out, " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.2f cm, "
                        "z╬\\SM╬r = %.2f cm\n"_cp,
                   y_m - e_y, z_m - e_z);
  }
  std::fprintf(out, "#END_OF_TEXT\n");
  // The place that holds the size number in the picture form holds -1 here.
  std::fprintf(out, "#SETFLAGS\n %d\n\n#SETYPOS\n%d 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n%d\n", 4231,
               768, -1);
  // The extent equals the printed size, so the object is drawn in page units, not in section
  // units.
  std::fprintf(out, "%f %f %f %f\n", 0.0, width, 0.0, height);
  Write_Section_Object_Graphic(out, object, 0, 0, width, height);
  std::fprintf(out, "%d\n", -1);
  // The lines that follow read only the entry, so the object can go here.
  Free_Section_Object(object);
  std::fprintf(out, "#SETMARGINS\n%d %f 0\n#SETYPOS\n%d 1\n#SETYPOS\n%d -0.25\n", 257, 8.5, 1024,
               256);
  std::fprintf(out, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n");
  Write_Value_Line(out, entry, ".A__", " Querschnittsfläche         A   = %12.2f cm╬/2╬r\n"_cp);
  Write_Value_Line(out, entry, ".I11", " Biegeträgheitsmoment       I╬\\┴╬r  = %12.2f cm╬/4╬r\n"_cp);
  Write_Value_Line(out, entry, ".I22", " Biegeträgheitsmoment       I╬\\Ë╬r  = %12.2f cm╬/4╬r\n"_cp);
  // The four section moduli are printed without their sign.
  Write_Value_Line(out, entry, ".W1+", " Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n"_cp, true);
  Write_Value_Line(out, entry, ".W1-", " Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n"_cp, true);
  Write_Value_Line(out, entry, ".W2+", " Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n"_cp, true);
  Write_Value_Line(out, entry, ".W2-", " Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n"_cp, true);
  Write_Value_Line(out, entry, ".IT_", " Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n"_cp);
  if (flags & kPrintShearCentre) {
    Write_Omega_Line(out, entry, ".CM_", " Wölbträgheitsmoment        I╬\\%s╬r  = %12.2f cm╬/6╬r\n"_cp);
    Write_Value_Line(out, entry, ".iM_", " Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n"_cp);
    Write_Value_Line(out, entry, ".r1_", " Querschnittsstrecke        r╬\\┴╬r  = %12.2f cm\n"_cp);
    Write_Value_Line(out, entry, ".r2_", " Querschnittsstrecke        r╬\\Ë╬r  = %12.2f cm\n"_cp);
    Write_Omega_Line(out, entry, ".rom", " Querschnittsstrecke        r╬\\%s╬r  = %12.2f\n"_cp);
  }
  std::fprintf(out, "#END_OF_TEXT\n#SETMARGINS\n%d 0 0\n#SETYPOS\n%d 0\n", 257, 4);
}

// Takes no flags: the title lines are always written, and there is no drawing.
void Print_Thick_Walled_Section(std::FILE* out, const ImportedSection* entry) {
  if (!out || !entry) return;
  std::fprintf(out, "#SHOWTABLE\n1 0 1\n");
  Title_Lines(out, entry, "dickwandig (ohne Abbildung)");
  std::fprintf(out, " 1 0 -1 -1 0\n Kennwerte\n");
  Write_Value_Line(out, entry, ".A__", "     Querschnittsfläche         A   = %12.2f cm╬/2╬r\n"_cp);
  Write_Value_Line(out, entry, ".ALF", "     Hauptachsenwinkel          ║   = %12.2f °\n"_cp);
  Write_Value_Line(out, entry, ".I11", "     Trägheitsmoment            I╬\\┴╬r  = %12.2f cm╬/4╬r\n"_cp);
  Write_Value_Line(out, entry, ".I22", "     Trägheitsmoment            I╬\\Ë╬r  = %12.2f cm╬/4╬r\n"_cp);
  Write_Value_Line(out, entry, ".W1+", "     Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n"_cp, true);
  Write_Value_Line(out, entry, ".W1-", "     Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n"_cp, true);
  Write_Value_Line(out, entry, ".W2+", "     Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n"_cp, true);
  Write_Value_Line(out, entry, ".W2-", "     Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n"_cp, true);
  std::fprintf(out, "#END_OF_TEXT\n");
}

void Print_Imported_Section(std::FILE* out, const ImportedSection* entry) {
  Print_Thin_Walled_Section(out, entry, 0);
}

void Print_Imported_Section_As(std::FILE* out, const ImportedSection* entry, int flags) {
  if (flags & kPrintSectionValues)
    Print_Thin_Walled_Section_Values(out, entry, flags);
  else
    Print_Thin_Walled_Section(out, entry, flags);
}

void Print_Marked_Imported_Sections(std::FILE* out, int flags) {
  // Entries are numbered from 1, and the first null ends the loop.
  for (int i = 1; ImportedSection* e = Imported_Section_At(i); ++i) {
    if (!e->print_mark) continue;
    // The flags reach only thin-walled entries.
    if (e->kind == kImportedThinWalled)
      Print_Imported_Section_As(out, e, flags);
    else
      Print_Thick_Walled_Section(out, e);
  }
}

void Print_Marked_Imported_Sections_Plain(std::FILE* out) {
  for (int i = 1; ImportedSection* e = Imported_Section_At(i); ++i) {
    if (!e->print_mark) continue;
    if (e->kind == kImportedThinWalled)
      Print_Thin_Walled_Section(out, e, 0);
    else
      Print_Thick_Walled_Section(out, e);
  }
}
