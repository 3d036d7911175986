/*
 * Scales section outlines into a box and sends them either to the pixel graphics or, as text
 * records, to a print list. The object paths evaluate first, then fit the extents, then go through
 * the lines; the solid paths build one polygon and use the same fitting and polygon routines. The
 * library entry points look a profile up by name and choose between the two. Colours, graphic
 * style and the mapping of the last screen drawing are static state shared by all calls, and the
 * ruler transforms read that mapping.
 */
#include "sections/section_objects/section_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/ruler.h"
#include "sectionlib/profile_tables/profile_manager.h"
#include "sections/section_objects/profile_line_models.h"

namespace {

struct Rgb {
  int red, green, blue;
};

constexpr Rgb kFillDefault{129, 157, 186};
constexpr Rgb kLineDefault{0, 0, 0};
constexpr Rgb kRulerBandDefault{237, 228, 203};
constexpr Rgb kRulerTickDefault{168, 137, 57};

int Colour_Of(Rgb c) { return Nearest_RGB_Color(c.red, c.green, c.blue); }

struct ScreenSettings {
  bool initialised = false;
  int fill = 0, line = 0, ruler_band = 0, ruler_ticks = 0;
  int ruler = 1;
};

// The colours are looked up on the first call, not at program start. The setter comes through here
// as well, so a first drawing cannot overwrite colours set before it.
ScreenSettings& Screen_Settings() {
  static ScreenSettings settings;
  if (!settings.initialised) {
    settings.fill = Colour_Of(kFillDefault);
    settings.line = Colour_Of(kLineDefault);
    settings.ruler_band = Colour_Of(kRulerBandDefault);
    settings.ruler_ticks = Colour_Of(kRulerTickDefault);
    settings.initialised = true;
  }
  return settings;
}

struct GraphicStyle {
  Rgb fill{79, 133, 162};
  Rgb line{0, 0, 0};
  int pen = 2;
  int fill_index = 0;
};

GraphicStyle& Graphic_Style() {
  static GraphicStyle style;
  return style;
}

// The ruler state of the last screen drawing.
struct RulerState {
  int x0 = 0, y0 = 0;
  float y_max = 0, z_min = 0, scale = 1;
};

RulerState& Ruler() {
  static RulerState state;
  return state;
}

// The extents of a picture and the scale that fits them into a box; none when they have no
// width or no height.
struct Fit {
  double y_min, y_max, z_min, z_max;
  double scale;
};

// The smaller scale is used so that both directions fit: extents of 10 by 20 in a box of 100 by
// 100 give min(10, 5) = 5 and a picture of 50 by 100. Written as negations, the tests refuse NaN
// extents too.
bool Fit_Into(double y_min, double y_max, double z_min, double z_max, double width,
              double height, Fit& fit) {
  if (!(y_max - y_min > 0) || !(z_max - z_min > 0)) return false;
  fit = {y_min, y_max, z_min, z_max,
         std::min(width / (y_max - y_min), height / (z_max - z_min))};
  return true;
}

// The screen mapping: mirrored in y, z downward from the box's top.
int Pixel_X(const Fit& f, int x0, double y) { return static_cast<int>(x0 + f.scale * (f.y_max - y)); }
int Pixel_Y(const Fit& f, int y0, double z) { return static_cast<int>(y0 + f.scale * (z - f.z_min)); }

// The joint rule: the edge from point j to the next is left out when one of its ends lies
// exactly on a node of the line that more than one line end uses.
bool At_Joint(const SectionObject& object, const SectionObjectLine& line, double y, double z) {
  for (int node : {line.node_a, line.node_b}) {
    const SectionObjectNode& n = object.nodes[node];
    // The comparison is exact: a point merely close to the node does not count, and its edges are
    // drawn.
    if (n.use_count > 1 && n.y == y && n.z == z) return true;
  }
  return false;
}

// The outline is closed, so the last point's edge leads back to point 0.
bool Edge_Drawn(const SectionObject& object, const SectionObjectLine& line, int j) {
  const int k = (j + 1) % line.outline_count;
  return !At_Joint(object, line, line.outline_y[j], line.outline_z[j]) &&
         !At_Joint(object, line, line.outline_y[k], line.outline_z[k]);
}

void Draw_Ruler(const Fit& f, int x0, int y0) {
  // Stored before the switch is tested, so the transforms follow the last drawing even with the
  // ruler off, and before Draw_Lineal, since the functions handed over read this state.
  RulerState& r = Ruler();
  r.x0 = x0;
  r.y0 = y0;
  r.y_max = static_cast<float>(f.y_max);
  r.z_min = static_cast<float>(f.z_min);
  r.scale = static_cast<float>(f.scale);
  const ScreenSettings& s = Screen_Settings();
  if (!s.ruler) return;
  Set_Lineal_Type(15);
  Set_Lineal_Color(s.ruler_band, s.ruler_ticks, 4);
  // The viewport reaches 20 pixels beyond the picture itself, not beyond the box, which may be
  // larger in one direction.
  Set_Lineal_Viewport(17, x0 - 20, y0 - 20, Pixel_X(f, x0, f.y_min) + 20,
                      Pixel_Y(f, y0, f.z_max) + 20);
  Set_Lineal_Transform(Ruler_Model_To_Pixel_X, Ruler_Model_To_Pixel_Y, Ruler_Pixel_To_Model_Y,
                       Ruler_Pixel_To_Model_Z);
  Draw_Lineal();
}

// One filled polygon on the screen and the edges that `drawn` keeps.
template <class Drawn>
void Screen_Polygon(const Fit& f, int x0, int y0, const double* ys, const double* zs, int count,
                    Drawn drawn) {
  std::vector<int> px(static_cast<std::size_t>(count)), py(static_cast<std::size_t>(count));
  for (int j = 0; j < count; ++j) {
    px[static_cast<std::size_t>(j)] = Pixel_X(f, x0, ys[j]);
    py[static_cast<std::size_t>(j)] = Pixel_Y(f, y0, zs[j]);
  }
  const ScreenSettings& s = Screen_Settings();
  // The fill comes first so that the edges stay visible on top; both use the same truncated
  // pixels.
  pxFgc(s.fill);
  pxFill(count, px.data(), py.data());
  pxFgc(s.line);
  for (int j = 0; j < count; ++j) {
    if (!drawn(j)) continue;
    const auto a = static_cast<std::size_t>(j), b = static_cast<std::size_t>((j + 1) % count);
    pxLine(px[a], py[a], px[b], py[b]);
  }
}

// The records of one filled polygon and of the edges that `drawn` keeps, in page cm.
template <class Drawn>
void Record_Polygon(std::FILE* out, const Fit& f, double x1, double y1, const double* ys,
                    const double* zs, int count, Rgb fill, Rgb line, Drawn drawn) {
  auto x = [&](int j) { return x1 + f.scale * (f.y_max - ys[j]); };
  // Page y falls as z grows, the opposite of Pixel_Y: with y1 = 2, scale 0.5 and z_max = 20, z =
  // 20 is written as 2 and z = 10 as 7.
  auto y = [&](int j) { return y1 + f.scale * (f.z_max - zs[j]); };
  // The count closing this block must match the coordinate lines that follow. All points are
  // written, also those whose edges are left out below.
  std::fprintf(out, " 61\n 50 %d %d %d\n 59\n 20 33\n 60\n 18 %d\n", fill.red, fill.green,
               fill.blue, count);
  for (int j = 0; j < count; ++j) std::fprintf(out, " %f %f\n", x(j), y(j));
  std::fprintf(out, " 61\n 50 %d %d %d\n 60\n", line.red, line.green, line.blue);
  for (int j = 0; j < count; ++j) {
    if (!drawn(j)) continue;
    const int k = (j + 1) % count;
    std::fprintf(out, "1 %f %f", x(j), y(j));
    std::fprintf(out, " %f %f\n", x(k), y(k));
  }
}

// The solid polygon of a profile without line model, with its extents.
struct Solid {
  std::vector<double> y, z;
  double y_min, y_max, z_min, z_max;
};

// Gives false, with solid untouched, for families other than O and F. The circle's extents are set
// directly; its points at i = 0, 15, 30 and 45 reach them. Flats have a line model, so
// Draw_Library_Profile does not come to the F branch, which serves direct callers of the solid
// functions.
bool Solid_Of(const ProfileDataRecord* record, Solid& solid) {
  if (!record) return false;
  const double h = record->values[0], b = record->values[1];
  if (record->family == 'O') {
    constexpr double kStep = 3.14159265358979323846 / 30;
    for (int i = 0; i < 60; ++i) {
      solid.y.push_back(h / 2 * std::cos(i * kStep));
      solid.z.push_back(h / 2 * std::sin(i * kStep));
    }
    solid.y_min = solid.z_min = -h / 2;
    solid.y_max = solid.z_max = h / 2;
    return true;
  }
  if (record->family == 'F') {
    solid.y = {0, 0, b, b};
    solid.z = {0, h, h, 0};
    solid.y_min = solid.z_min = 0;
    solid.y_max = b;
    solid.z_max = h;
    return true;
  }
  return false;
}

// A solid is a single polygon without joints, so no edge is left out.
bool Every_Edge(int) { return true; }

}  // namespace

void Set_Section_Drawing_Colors(int fill, int line, int ruler, int ruler_band, int ruler_ticks) {
  ScreenSettings& s = Screen_Settings();
  s.fill = fill == kSectionDefaultColour ? Colour_Of(kFillDefault) : fill;
  s.line = line == kSectionDefaultColour ? Colour_Of(kLineDefault) : line;
  s.ruler = ruler;
  s.ruler_band = ruler_band == kSectionDefaultColour ? Colour_Of(kRulerBandDefault) : ruler_band;
  s.ruler_ticks =
      ruler_ticks == kSectionDefaultColour ? Colour_Of(kRulerTickDefault) : ruler_ticks;
}

void Set_Section_Graphic_Style(int fill_red, int fill_green, int fill_blue, int line_red,
                               int line_green, int line_blue, int pen, int fill_index) {
  // The values are assigned by position, so this list must keep the field order of GraphicStyle.
  Graphic_Style() = {{fill_red, fill_green, fill_blue}, {line_red, line_green, line_blue}, pen,
                     fill_index};
}

void Draw_Section_Object(SectionObject* object, int x0, int y0, int x1, int y1) {
  if (!object) return;
  // Has to precede Fit_Into, since the evaluation produces the extents and outlines; it runs anew
  // for each drawing.
  Evaluate_Section_Object(object);
  Fit f{};
  if (!Fit_Into(object->y_min, object->y_max, object->z_min, object->z_max, x1 - x0, y1 - y0, f))
    return;
  // Reached only with a usable fit; otherwise the transforms keep the mapping of the previous
  // drawing.
  Draw_Ruler(f, x0, y0);
  for (int i = 0; i < object->line_count; ++i) {
    const SectionObjectLine& line = object->lines[i];
    if (line.outline_count <= 1) continue;
    Screen_Polygon(f, x0, y0, line.outline_y, line.outline_z, line.outline_count,
                   [&](int j) { return Edge_Drawn(*object, line, j); });
  }
}

void Show_Section_Object(SectionObject* object, int x0, int y0, int x1, int y1) {
  if (object) Draw_Section_Object(object, x0, y0, x1, y1);
}

void Write_Section_Object_Graphic(std::FILE* print_list, SectionObject* object, double x1,
                                  double y1, double x2, double y2) {
  if (!print_list || !object) return;
  Evaluate_Section_Object(object);
  Fit f{};
  if (!Fit_Into(object->y_min, object->y_max, object->z_min, object->z_max, x2 - x1, y2 - y1, f))
    return;
  const GraphicStyle& style = Graphic_Style();
  // Pen and fill index are written once ahead of the polygons, while the colours are repeated with
  // each one.
  std::fprintf(print_list, "  4 %d\n 20 %d\n", style.pen, style.fill_index);
  for (int i = 0; i < object->line_count; ++i) {
    const SectionObjectLine& line = object->lines[i];
    if (line.outline_count < 2) continue;
    Record_Polygon(print_list, f, x1, y1, line.outline_y, line.outline_z, line.outline_count,
                   style.fill, style.line, [&](int j) { return Edge_Drawn(*object, line, j); });
  }
}

void Draw_Solid_Profile(const ProfileDataRecord* record, int x0, int y0, int x1, int y1) {
  Solid s;
  Fit f{};
  // The order of the tests matters: Solid_Of fills in the extents that Fit_Into reads.
  if (!Solid_Of(record, s) || !Fit_Into(s.y_min, s.y_max, s.z_min, s.z_max, x1 - x0, y1 - y0, f))
    return;
  Draw_Ruler(f, x0, y0);
  Screen_Polygon(f, x0, y0, s.y.data(), s.z.data(), static_cast<int>(s.y.size()), Every_Edge);
}

void Write_Solid_Profile_Graphic(std::FILE* print_list, const ProfileDataRecord* record,
                                 double x1, double y1, double x2, double y2) {
  Solid s;
  Fit f{};
  if (!print_list || !Solid_Of(record, s) ||
      !Fit_Into(s.y_min, s.y_max, s.z_min, s.z_max, x2 - x1, y2 - y1, f))
    return;
  std::fprintf(print_list, " 4 2\n");
  Record_Polygon(print_list, f, x1, y1, s.y.data(), s.z.data(), static_cast<int>(s.y.size()),
                 {79, 133, 162}, {0, 0, 0}, Every_Edge);
}

void Draw_Library_Profile(const char* name, int x0, int y0, int x1, int y1) {
  const ProfileDataRecord* record = name ? Find_Cached_Profile(name) : nullptr;
  if (!record) return;
  // The model lives only for this call and is freed after drawing; the record comes from the cache
  // and is not freed here.
  if (SectionObject* model = Profile_Line_Model(record)) {
    Draw_Section_Object(model, x0, y0, x1, y1);
    Free_Section_Object(model);
  } else if (record->family == 'O') {
    Draw_Solid_Profile(record, x0, y0, x1, y1);
  }
}

void Write_Library_Profile_Graphic(std::FILE* print_list, const char* name, double x1, double y1,
                                   double x2, double y2) {
  if (!print_list) return;
  const ProfileDataRecord* record = name ? Find_Cached_Profile(name) : nullptr;
  if (!record) return;
  if (SectionObject* model = Profile_Line_Model(record)) {
    Write_Section_Object_Graphic(print_list, model, x1, y1, x2, y2);
    Free_Section_Object(model);
  } else if (record->family == 'O') {
    Write_Solid_Profile_Graphic(print_list, record, x1, y1, x2, y2);
  }
}

int Ruler_Model_To_Pixel_X(double y) {
  const RulerState& r = Ruler();
  return static_cast<int>((r.y_max - y) * r.scale + r.x0);
}

int Ruler_Model_To_Pixel_Y(double z) {
  const RulerState& r = Ruler();
  return static_cast<int>((z - r.z_min) * r.scale + r.y0);
}

// Undoes a truncated mapping, so a round trip can shift by part of a pixel: with y_max = 10, scale
// 5 and x0 = 20, y = 4.1 gives 49.5, cut to 49, and 49 leads back to 4.2.
double Ruler_Pixel_To_Model_Y(int x) {
  const RulerState& r = Ruler();
  return r.y_max - (x - r.x0) / r.scale;
}

// The offset is added here, unlike in y, because pixel rows grow with z.
double Ruler_Pixel_To_Model_Z(int y) {
  const RulerState& r = Ruler();
  return (y - r.y0) / r.scale + r.z_min;
}
