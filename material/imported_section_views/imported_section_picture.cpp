#include "material/imported_section_views/imported_section_picture.h"

#include <climits>
#include <cmath>
#include <vector>

#include "base/toollib/pixel_coordinates.h"
#include "material/imported_section_views/imported_section_views_internal.h"
#include "sections/imported_sections/section_exchange_file.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

// Section coordinates to screen pixels; false for a coordinate that is not a number.
struct Mapping {
  double scale;
  int cx, cy;
  bool X(double y, int* x) const { return Checked_Pixel(y * scale + cx, x); }
  bool Y(double z, int* y) const { return Checked_Pixel(z * scale + cy, y); }
};

// Plates of "y z y z t" rows: each a quadrilateral around its centre line.
void Draw_Plates(int count, const Mapping& m) {
  const int fill = Nearest_Color_Index(128, 192, 192), edge = Nearest_Color_Index(64, 96, 128);
  for (int i = 0; i < count; ++i) {
    double ys = 0, zs = 0, ye = 0, ze = 0, t = 0;
    if (_Read_Row(Next_Imported_Section_Line(), &ys, &zs, &ye, &ze, &t) < 5) return;
    const double length = std::hypot(ye - ys, ze - zs);
    if (length == 0) continue;
    const double a = t / 2 * (ze - zs) / length, b = t / 2 * (ye - ys) / length;
    int xs[4], zs4[4];
    if (!m.X(ys - a, &xs[0]) || !m.X(ys + a, &xs[1]) || !m.X(ye + a, &xs[2]) ||
        !m.X(ye - a, &xs[3]) || !m.Y(zs + b, &zs4[0]) || !m.Y(zs - b, &zs4[1]) ||
        !m.Y(ze - b, &zs4[2]) || !m.Y(ze + b, &zs4[3]))
      continue;  // a plate with a value that is not a number is left out
    pxFgc(fill);
    pxFill(4, xs, zs4);
    pxFgc(edge);
    for (int k = 0; k < 4; ++k) pxLine(xs[k], zs4[k], xs[(k + 1) % 4], zs4[(k + 1) % 4]);
  }
}

// The outline polygon and the holes: a point count, then its points "y z".
void Draw_Polygons(int holes, const Mapping& m, int background) {
  const int outline = Nearest_Color_Index(200, 200, 170);
  for (int k = 0; k <= holes; ++k) {
    int count = 0;
    if (_Read_Row(Next_Imported_Section_Line(), &count) < 1) return;
    std::vector<int> xs, ys;
    for (int i = 0; i < count; ++i) {
      double y = 0, z = 0;
      const char* line = Next_Imported_Section_Line();
      if (!line) break;
      _Read_Row(line, &y, &z);
      int px = 0, py = 0;
      if (!m.X(y, &px) || !m.Y(z, &py)) continue;  // a point that is not a number is left out
      xs.push_back(px);
      ys.push_back(py);
    }
    if (xs.empty()) continue;
    const int n = static_cast<int>(xs.size());
    pxFgc(k == 0 ? outline : background);
    pxFill(n, xs.data(), ys.data());
    pxFgc(BLACK_CI);
    pxLine(xs.back(), ys.back(), xs.front(), ys.front());
    for (int i = 0; i + 1 < n; ++i) pxLine(xs[i], ys[i], xs[i + 1], ys[i + 1]);
  }
}

}  // namespace

void Draw_Imported_Section_Picture(const ImportedSection* entry, int x1, int y1, int x2, int y2,
                                   int margin, int kind_filter) {
  const int background = Nearest_Color_Index(255, 251, 240);
  pxFgc(background);
  pxRect(x1, y1, x2, y2);
  if (!entry || !entry->data) return;
  if (kind_filter != kImportedAnyKind && kind_filter != entry->kind) return;
  int count = INT_MIN;
  if (!Find_Imported_Section_Key(entry, "PICTURE", &count) || count == INT_MIN) return;
  const int w = x2 - x1 - 2 * margin, h = y2 - y1 - 2 * margin;
  const Mapping m{static_cast<double>(w < h ? w : h), x1 + margin + w / 2, y1 + margin + h / 2};
  int vx1, vy1, vx2, vy2;
  pxQVwp(&vx1, &vy1, &vx2, &vy2);
  pxView(x1, y1, x2, y2);
  if (entry->kind == kImportedThinWalled && count > 0)
    Draw_Plates(count, m);
  else if (entry->kind == kImportedThickWalled && count >= 0)
    Draw_Polygons(count, m, background);
  pxView(vx1, vy1, vx2, vy2);
}
