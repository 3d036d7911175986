// The column heads of the load tables and the sign conventions beside them.
//
// A head band is drawn over the table from the page's x, 66 pixels high, on grey 192 (the key
// colour): the table's number fields stand 52, 134, 216 (and 298, 380, 462) pixels right of the
// band's left edge, the name 544 (six values) or 298 (three values) right of it. The columns hold
// the internal forces in the order of the rows: N, M_y, V_z (then M_z, V_y, M_x), in kN and kNm.
// The pictures beside the table show the girder with its axes and the positive internal forces.
#include "picture_groups.h"
#include "picture_kit.h"

#include <cmath>
#include <string>
#include <vector>

namespace pictures {
namespace {

constexpr Rgb kKey{192, 192, 192};

struct Column {
  const char* symbol;
  const char* unit;
};

const Column kColumns[6] = {{"N<sub>Ed</sub>", "[kN]"},   {"M<sub>y,Ed</sub>", "[kNm]"},
                            {"V<sub>z,Ed</sub>", "[kN]"}, {"M<sub>z,Ed</sub>", "[kNm]"},
                            {"V<sub>y,Ed</sub>", "[kN]"}, {"M<sub>x,Ed</sub>", "[kNm]"}};

bool Head_Band(const std::filesystem::path& path, int values, const std::string& title) {
  const int width = values == 6 ? 891 : 716;
  cairo_t* cr;
  cairo_surface_t* s = Canvas(width, 66, kKey, cr);
  Set(cr, {236, 238, 242});
  cairo_rectangle(cr, 0, 18, width, 48);
  cairo_fill(cr);
  Set(cr, {120, 130, 150});
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 0.5, 18.5, width - 1, 47);
  cairo_stroke(cr);
  Set(cr, kInk);
  Markup(cr, 4, 13, title, 11, true);
  for (int i = 0; i < values; ++i) {
    const double middle = 52 + 82 * i + 36;
    Markup(cr, middle, 39, kColumns[i].symbol, 12, true, 1);
    Markup(cr, middle, 56, kColumns[i].unit, 11, false, 1);
  }
  const double name_x = values == 6 ? 544 : 298;
  Markup(cr, name_x + 4, 39, "Bezeichnung", 12, true);
  Markup(cr, name_x + 4, 56, "(höchstens 40 Zeichen)", 10, false);
  return Finish(s, cr, path);
}

// A girder in elevation cut at its right end, with the axes x (along), z (down) and, for six
// values, y (into the page, drawn slanted) and the positive forces at the cut face.
void Sign_Sketch(cairo_t* cr, double x0, double y0, double w, bool six) {
  // The girder: flanges and web of a side view.
  const double len = w * 0.55, h = 70;
  Framed_Box(cr, x0, y0, len, h, kSteel);
  cairo_move_to(cr, x0, y0 + 8);
  cairo_line_to(cr, x0 + len, y0 + 8);
  cairo_move_to(cr, x0, y0 + h - 8);
  cairo_line_to(cr, x0 + len, y0 + h - 8);
  cairo_stroke(cr);
  const double cx = x0 + len, cy = y0 + h / 2;
  // The centroidal axis and the axes.
  Set(cr, kAxis);
  cairo_set_line_width(cr, 0.8);
  const double dash[2] = {6, 3};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, x0 - 8, cy);
  cairo_line_to(cr, cx, cy);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  const double ax = x0 + 16, ay = y0 + h + 34;
  Arrow(cr, ax, ay, ax + 40, ay, 1.2);
  Markup(cr, ax + 44, ay + 4, "x", 12, false);
  Arrow(cr, ax, ay, ax, ay + 34, 1.2);
  Markup(cr, ax + 5, ay + 34, "z", 12, false);
  if (six) {
    Arrow(cr, ax, ay, ax + 24, ay + 18, 1.2);
    Markup(cr, ax + 27, ay + 24, "y", 12, false);
  }
  // The forces at the positive face.
  Set(cr, kLoad);
  Arrow(cr, cx + 4, cy, cx + 48, cy, 1.8);
  Markup(cr, cx + 50, cy + 4, "N", 12, true);
  Arrow(cr, cx + 10, y0 + h - 24, cx + 10, y0 + h + 10, 1.8);
  Markup(cr, cx + 14, y0 + h + 14, "V<sub>z</sub>", 12, true);
  if (!six) {
    Moment_Arrow(cr, cx, cy, 26, -M_PI * 0.75, -M_PI * 0.05);
    Markup(cr, cx + 20, y0 - 6, "M<sub>y</sub>", 12, true);
  } else {
    // Moments as vectors of two heads (right-hand rule) about the axes of their index.
    Arrow(cr, cx + 6, cy + 6, cx + 30, cy + 24, 1.8);
    Markup(cr, cx + 32, cy + 34, "V<sub>y</sub>", 12, true);
    Double_Arrow(cr, cx + 4, y0 - 6, cx + 48, y0 - 6);
    Markup(cr, cx + 52, y0 - 2, "M<sub>x</sub>", 12, true);
    Double_Arrow(cr, cx - 40, cy - 14, cx - 12, cy + 8);
    Markup(cr, cx - 66, cy - 14, "M<sub>y</sub>", 12, true);
    Double_Arrow(cr, cx + 86, y0 + h - 14, cx + 86, y0 + h + 26);
    Markup(cr, cx + 92, y0 + h + 26, "M<sub>z</sub>", 12, true);
  }
  Set(cr, kInk);
}

bool Sign_Picture(const std::filesystem::path& path, int width, int height, bool six, const char* note) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(width, height, kKey, cr);
  // The lower part only: the upper part leaves the table rows free.
  const double top = height - 200;
  Set(cr, {250, 250, 246});
  cairo_rectangle(cr, 0, top, width, 200);
  cairo_fill(cr);
  Set(cr, {120, 130, 150});
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 0.5, top + 0.5, width - 1, 199);
  cairo_stroke(cr);
  Set(cr, kInk);
  Markup(cr, 8, top + 16, "Vorzeichen der Schnittgrößen", 11, true);
  Sign_Sketch(cr, 14, top + 34, width - 28, six);
  Markup(cr, 8, top + 194, note, 10, false);
  return Finish(s, cr, path);
}

}  // namespace

bool Load_Table_Pictures(const std::filesystem::path& dir) {
  bool ok = Head_Band(dir / "EC3_detailslasten.bmp", 3, "Bemessungswerte der Schnittgrößen (GZT)");
  ok = Head_Band(dir / "EC3_beullasten2.bmp", 6, "Bemessungswerte der Schnittgrößen (GZT), zweiachsig") && ok;
  ok = Head_Band(dir / "EC3_ermuedlasten.bmp", 6, "Schnittgrößen der Ermüdungsbelastung (GZE)") && ok;
  ok = Head_Band(dir / "EC3_lasteinlasten.bmp", 6, "Bemessungswerte der Schnittgrößen") && ok;
  ok = Sign_Picture(dir / "EC3_detailslasten_pic.bmp", 241, 211, false, "am positiven Schnittufer") && ok;
  ok = Sign_Picture(dir / "EC3_beullasten2_pic.bmp", 371, 371, true, "positives Schnittufer; Momente als Vektoren (Rechtsschraube)") &&
       ok;
  ok = Sign_Picture(dir / "EC3_ermuedlasten_pic.bmp", 371, 371, true, "positives Schnittufer; Momente als Vektoren (Rechtsschraube)") &&
       ok;
  ok = Sign_Picture(dir / "EC3_lasteinlasten_pic.bmp", 371, 371, true, "positives Schnittufer; Momente als Vektoren (Rechtsschraube)") &&
       ok;
  return ok;
}

}  // namespace pictures
