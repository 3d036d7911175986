// Draws the program's pictures (button strips, animations, flags) as BMP files into a folder of
// the environment: make_pictures FOLDER.
//
// Sizes and positions are the ones the program uses: "Buttons.bmp" holds the banner behind the
// register tabs at (0, 0) to (551, 47) and, in four rows at y = 51, 89, 127, 165 (normal, hover,
// disabled, pressed), the 37 pixels high pictures of the main window's buttons at the x
// positions of the bar; grey 192 is transparent in the button pictures, 219/213/203 in the
// banner. "Anima1.bmp" holds 18 frames of 63 x 63, "Anima2.bmp" 12 frames of 84 x 84 at x =
// 1 + 85 k (yellow transparent), "animsandclock.bmp" 12 frames of 31 x 61, "EuroFlags.bmp" one
// 26 x 19 cell a country number, top to bottom (key colour 255/251/240). The page controls
// "act_but.bmp" (a round action button) and "work_but.bmp" (a square one), 14 x 14, and
// "updown_but.bmp" (an upper and a lower arrow), 16 x 18, stand on grey 192, their key colour.
// Picture buttons of the pages hold four pictures side by side in a row (disabled, normal,
// hovered, pressed): "Glory3.bmp" rows 0, 36, 72 of 36 x 36 (cancel, help, confirm);
// "VuvGrImportButton.bmp" rows 0 (51 x 33), 36 and 76 (51 x 36) on grey 192;
// "NAD/Buttons.bmp" rows 577 (42 x 8), 587 (9 x 7) on grey 212/208/200 and 598 (40 x 41) on
// grey 192. "UComment.bmp" (62 x 66) and "VuvZ7.bmp" (56 x 17) are plain pictures.
// The dialog kit's pictures: the text-button faces "textbuttonbg.bmp", "TextButtonBg.bmp",
// "TextButtonBg_ro.bmp" (rolled over), "TextButtonBgInaktive.bmp" and
// "TextButtonBgInaktive_ro.bmp", plain faces of 400 x 19; "deskbuts.bmp" with the explorer
// button at row 250 (38 x 38) and "but_hinweise_reaktivieren.bmp" (212 x 21), four states each on
// the key colour 255, 251, 240.
// The annex screens: "NAD/Buttons.bmp" also holds the small "abbrechen" (row 435, 20 x 20) and
// "ok" (row 458, 20 x 21) buttons on 255, 251, 240; "NAD/NAD-Kbws.bmp" (520 x 1501) and the seven
// bridge pictures "NAD/NAD_bridge_*.bmp" (382 wide) are the EN 1990 tables on white, with their
// headings, column heads and row names at the rows where the screen lays its number fields.
// The EN 1995 strip and the EN 1992 formulas of the annex screens come from annex_pictures.cpp.
#include "picture_groups.h"
#include "picture_kit.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace pictures;

// The face of one main-window button: a symbol in a rounded box.
enum class Symbol { kPrint, kPlot, kBlank, kHelp, kEnd, kPreview, kSettings, kAnnex, kOn, kOff };

void Button_Face(cairo_t* cr, double x, double y, double w, double h, Symbol sym, int state) {
  const double off = state == 3 ? 1 : 0;
  const bool disabled = state == 2;
  Rgb box = state == 1 ? Rgb{236, 242, 252} : state == 3 ? Rgb{200, 210, 228} : Rgb{226, 230, 238};
  Rgb ink = disabled ? Rgb{150, 150, 150} : Rgb{30, 50, 90};
  cairo_save(cr);
  cairo_translate(cr, x + off, y + off);
  cairo_new_path(cr);
  const double r = 5;
  cairo_arc(cr, w - r - 1, r + 1, r, -M_PI / 2, 0);
  cairo_arc(cr, w - r - 1, h - r - 1, r, 0, M_PI / 2);
  cairo_arc(cr, r + 1, h - r - 1, r, M_PI / 2, M_PI);
  cairo_arc(cr, r + 1, r + 1, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  Set(cr, box);
  cairo_fill_preserve(cr);
  Set(cr, state == 1 ? Rgb{60, 110, 200} : Rgb{120, 130, 150});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Set(cr, ink);
  cairo_set_line_width(cr, 2);
  const double cx = w / 2, cy = h / 2;
  switch (sym) {
    case Symbol::kPrint:
      cairo_rectangle(cr, cx - 11, cy - 3, 22, 10);
      cairo_stroke(cr);
      cairo_rectangle(cr, cx - 6, cy - 11, 12, 8);
      cairo_stroke(cr);
      cairo_rectangle(cr, cx - 6, cy + 4, 12, 8);
      cairo_fill(cr);
      break;
    case Symbol::kPlot:
      cairo_move_to(cr, cx - 11, cy + 10);
      cairo_line_to(cr, cx - 4, cy - 2);
      cairo_line_to(cr, cx + 3, cy + 5);
      cairo_line_to(cr, cx + 11, cy - 9);
      cairo_stroke(cr);
      break;
    case Symbol::kHelp: {
      cairo_arc(cr, cx, cy - 4, 6, M_PI, 2.2 * M_PI);
      cairo_line_to(cr, cx, cy + 4);
      cairo_stroke(cr);
      cairo_arc(cr, cx, cy + 9, 1.6, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    }
    case Symbol::kEnd:
      cairo_rectangle(cr, cx - 8, cy - 11, 14, 22);
      cairo_stroke(cr);
      cairo_move_to(cr, cx + 2, cy);
      cairo_line_to(cr, cx + 12, cy);
      cairo_move_to(cr, cx + 8, cy - 4);
      cairo_line_to(cr, cx + 12, cy);
      cairo_line_to(cr, cx + 8, cy + 4);
      cairo_stroke(cr);
      break;
    case Symbol::kPreview:
      cairo_rectangle(cr, cx - 10, cy - 11, 15, 20);
      cairo_stroke(cr);
      cairo_arc(cr, cx + 3, cy + 2, 5, 0, 2 * M_PI);
      cairo_stroke(cr);
      cairo_move_to(cr, cx + 7, cy + 6);
      cairo_line_to(cr, cx + 11, cy + 10);
      cairo_stroke(cr);
      break;
    case Symbol::kSettings:
      cairo_rectangle(cr, cx - 9, cy - 11, 18, 22);
      cairo_stroke(cr);
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - 5, cy - 5 + 5 * i);
        cairo_line_to(cr, cx + 5, cy - 5 + 5 * i);
      }
      cairo_stroke(cr);
      break;
    case Symbol::kAnnex:
      Set(cr, disabled ? Rgb{170, 170, 170} : Rgb{0, 51, 153});
      cairo_rectangle(cr, cx - 12, cy - 8, 24, 16);
      cairo_fill(cr);
      Set(cr, disabled ? Rgb{220, 220, 220} : Rgb{255, 204, 0});
      for (int i = 0; i < 12; ++i) {
        cairo_arc(cr, cx + 5 * std::cos(i * M_PI / 6), cy + 5 * std::sin(i * M_PI / 6), 0.9, 0, 2 * M_PI);
        cairo_fill(cr);
      }
      break;
    case Symbol::kOn:
    case Symbol::kOff:
      Set(cr, disabled ? Rgb{150, 150, 150} : sym == Symbol::kOn ? Rgb{0, 140, 60} : Rgb{150, 60, 50});
      cairo_arc(cr, cx, cy, 9, -0.35 * M_PI, 1.35 * M_PI);
      cairo_stroke(cr);
      cairo_move_to(cr, cx, cy - 12);
      cairo_line_to(cr, cx, cy - 2);
      cairo_stroke(cr);
      break;
    case Symbol::kBlank:
      break;
  }
  cairo_restore(cr);
}

// The banner behind the register tabs: a quiet gradient with one label a tab. The window draws
// the banner at (6, 7), its tabs are 71 pixels wide from x = 4: the k-th tab's middle is at
// x = 33 + 71 k of the picture. A label's line end splits it into two lines.
void Banner(cairo_t* cr, const std::vector<std::string>& labels) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 552, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.84, 0.82, 0.78);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.94, 0.97);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, 0, 0, 552, 48);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Set(cr, {20, 40, 80});
  for (std::size_t k = 0; k < labels.size(); ++k) {
    const double x = 33 + 71.0 * static_cast<double>(k);
    const std::string& label = labels[k];
    const auto cut = label.find('\n');
    if (cut == std::string::npos) {
      Markup(cr, x, 28, label, 10, true, 1);
    } else {
      Markup(cr, x, 21, label.substr(0, cut), 10, true, 1);
      Markup(cr, x, 34, label.substr(cut + 1), 10, true, 1);
    }
  }
}

bool Buttons(const std::filesystem::path& path, const std::vector<std::string>& labels) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(557, 203, {192, 192, 192}, cr);
  Banner(cr, labels);
  struct Item {
    int x, w;
    Symbol sym;
  };
  const Item items[] = {{1, 42, Symbol::kPrint},    {44, 42, Symbol::kPlot},     {87, 42, Symbol::kBlank},
                        {130, 42, Symbol::kHelp},   {173, 42, Symbol::kEnd},     {216, 42, Symbol::kPreview},
                        {259, 42, Symbol::kSettings}, {302, 42, Symbol::kAnnex}, {345, 45, Symbol::kOn},
                        {391, 45, Symbol::kOff}};
  const int rows[4] = {51, 89, 127, 165};
  for (int state = 0; state < 4; ++state)
    for (const Item& it : items) Button_Face(cr, it.x, rows[state], it.w, 37, it.sym, state);
  return Finish(s, cr, path);
}

// The button strip with the banner of each application in the application's folder (its
// registers: 160 cross-section, buckling, loads; 162 cross-section, crane runway, notch points,
// loads; 163 cross-section, load introduction, the loads of the ultimate and of the
// serviceability state); the strip of the folder itself has a banner without labels.
bool All_Buttons(const std::filesystem::path& dir) {
  bool ok = Buttons(dir / "Buttons.bmp", {});
  ok = Buttons(dir / "160" / "Buttons.bmp", {"Querschnitt", "Beulen", "Belastung"}) && ok;
  ok = Buttons(dir / "162" / "Buttons.bmp", {"Querschnitt", "Kranbahn", "Kerbfälle", "Belastung"}) && ok;
  ok = Buttons(dir / "163" / "Buttons.bmp", {"Querschnitt", "Last-\neinleitung", "Lasten\nGZT", "Lasten\nGZG"}) &&
       ok;
  return ok;
}

// A turning wheel of spokes; frame f of n.
void Spinner(cairo_t* cr, double cx, double cy, double r, int f, int n, Rgb ink) {
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * M_PI * i / 12 + 2 * M_PI * f / n;
    const double fade = 0.25 + 0.75 * i / 11.0;
    cairo_set_source_rgb(cr, (255 - (255 - ink.r) * fade) / 255, (255 - (255 - ink.g) * fade) / 255,
                         (255 - (255 - ink.b) * fade) / 255);
    cairo_set_line_width(cr, r / 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx + 0.45 * r * std::cos(a), cy + 0.45 * r * std::sin(a));
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_stroke(cr);
  }
}

bool Animations(const std::filesystem::path& dir) {
  bool ok = true;
  cairo_t* cr;
  cairo_surface_t* s = Canvas(63 * 18, 63, {212, 208, 200}, cr);
  for (int f = 0; f < 18; ++f) Spinner(cr, 63 * f + 31, 31, 26, f, 18, {30, 60, 140});
  cairo_destroy(cr);
  ok = Write_Bmp(s, dir / "Anima1.bmp") && ok;
  cairo_surface_destroy(s);

  s = Canvas(1 + 12 * 85, 86, {255, 255, 0}, cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // no yellow seam around the keyed picture
  for (int f = 0; f < 12; ++f) Spinner(cr, 1 + 85 * f + 42, 43, 34, f, 12, {40, 90, 40});
  cairo_destroy(cr);
  ok = Write_Bmp(s, dir / "Anima2.bmp") && ok;
  cairo_surface_destroy(s);

  // An hourglass whose sand runs down over twelve frames.
  s = Canvas(31 * 12, 61, {192, 192, 192}, cr);
  for (int f = 0; f < 12; ++f) {
    const double x = 31 * f;
    cairo_set_source_rgb(cr, 0.35, 0.25, 0.15);
    cairo_rectangle(cr, x + 3, 2, 25, 4);
    cairo_rectangle(cr, x + 3, 55, 25, 4);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x + 6, 6);
    cairo_line_to(cr, x + 25, 6);
    cairo_line_to(cr, x + 16.5, 30);
    cairo_line_to(cr, x + 25, 55);
    cairo_line_to(cr, x + 6, 55);
    cairo_line_to(cr, x + 14.5, 30);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.9, 0.95, 1.0);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.4);
    cairo_stroke(cr);
    const double t = f / 11.0;
    cairo_set_source_rgb(cr, 0.85, 0.65, 0.2);
    const double top = 8 + 20 * t;  // upper sand sinks
    cairo_move_to(cr, x + 6 + 8 * (top - 6) / 24, top);
    cairo_line_to(cr, x + 25 - 8 * (top - 6) / 24, top);
    cairo_line_to(cr, x + 15.5, 29);
    cairo_close_path(cr);
    cairo_fill(cr);
    const double heap = 53 - 20 * t;  // lower sand rises
    cairo_move_to(cr, x + 7, 54);
    cairo_line_to(cr, x + 24, 54);
    cairo_line_to(cr, x + 15.5, heap);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  ok = Write_Bmp(s, dir / "animsandclock.bmp") && ok;
  cairo_surface_destroy(s);
  return ok;
}

// One 26 x 19 cell per country number: a neutral flag of three stripes in colours of its own;
// 17 (local definitions) white with a frame, 18 (Germany) black, red and gold, 19 (the standard
// values) the blue of Europe with a ring of stars.
bool Flags(const std::filesystem::path& dir) {
  cairo_t* cr;
  const int n = 20;
  cairo_surface_t* s = Canvas(26, 19 * n, {255, 251, 240}, cr);
  for (int k = 0; k < n; ++k) {
    const double y = 19 * k;
    Rgb stripes[3];
    if (k == 18) {
      stripes[0] = {0, 0, 0};
      stripes[1] = {221, 0, 0};
      stripes[2] = {255, 206, 0};
    } else {
      for (int i = 0; i < 3; ++i)
        stripes[i] = {static_cast<double>((k * 67 + i * 90) % 200 + 40), static_cast<double>((k * 41 + i * 50) % 200 + 40),
                      static_cast<double>((k * 97 + i * 30) % 200 + 40)};
    }
    if (k == 19) {
      Set(cr, {0, 51, 153});
      cairo_rectangle(cr, 1, y + 2, 24, 15);
      cairo_fill(cr);
      Set(cr, {255, 204, 0});
      for (int i = 0; i < 12; ++i) {
        cairo_arc(cr, 13 + 5 * std::cos(i * M_PI / 6), y + 9.5 + 5 * std::sin(i * M_PI / 6), 0.8, 0, 2 * M_PI);
        cairo_fill(cr);
      }
    } else if (k == 17) {
      Set(cr, {255, 255, 255});
      cairo_rectangle(cr, 1, y + 2, 24, 15);
      cairo_fill(cr);
    } else {
      for (int i = 0; i < 3; ++i) {
        Set(cr, stripes[i]);
        cairo_rectangle(cr, 1, y + 2 + 5 * i, 24, 5);
        cairo_fill(cr);
      }
    }
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, 0.5, y + 1.5, 25, 16);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
  std::filesystem::create_directories(dir / "NAD");
  const bool ok = Write_Bmp(s, dir / "EuroFlags.bmp") && Write_Bmp(s, dir / "NAD" / "EuroFlags.bmp");
  cairo_surface_destroy(s);
  return ok;
}

// The small buttons that the register pages put beside their actions.
bool Page_Controls(const std::filesystem::path& dir) {
  const Rgb key{192, 192, 192}, face{40, 110, 190}, ink{255, 255, 255}, edge{20, 50, 100};
  bool ok = true;
  cairo_t* cr;
  cairo_surface_t* s = Canvas(14, 14, key, cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);  // no blend with the key colour
  Set(cr, face);
  cairo_arc(cr, 7, 7, 6.5, 0, 2 * M_PI);
  cairo_fill(cr);
  Set(cr, ink);
  cairo_move_to(cr, 5, 3.5);
  cairo_line_to(cr, 10.5, 7);
  cairo_line_to(cr, 5, 10.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_destroy(cr);
  ok = Write_Bmp(s, dir / "act_but.bmp") && ok;
  cairo_surface_destroy(s);

  s = Canvas(14, 14, key, cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  Set(cr, edge);
  cairo_rectangle(cr, 0, 0, 14, 14);
  cairo_fill(cr);
  Set(cr, {60, 150, 80});
  cairo_rectangle(cr, 1, 1, 12, 12);
  cairo_fill(cr);
  Set(cr, ink);
  cairo_rectangle(cr, 3, 6, 8, 2);
  cairo_rectangle(cr, 6, 3, 2, 8);
  cairo_fill(cr);
  cairo_destroy(cr);
  ok = Write_Bmp(s, dir / "work_but.bmp") && ok;
  cairo_surface_destroy(s);

  s = Canvas(16, 18, key, cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (int half = 0; half < 2; ++half) {
    const double top = half == 0 ? 0 : 9;
    Set(cr, edge);
    cairo_rectangle(cr, 0, top, 16, 9);
    cairo_fill(cr);
    Set(cr, face);
    cairo_rectangle(cr, 1, top + 1, 14, 7);
    cairo_fill(cr);
    Set(cr, ink);
    if (half == 0) {
      cairo_move_to(cr, 8, top + 2);
      cairo_line_to(cr, 12, top + 7);
      cairo_line_to(cr, 4, top + 7);
    } else {
      cairo_move_to(cr, 4, top + 2);
      cairo_line_to(cr, 12, top + 2);
      cairo_line_to(cr, 8, top + 7);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  ok = Write_Bmp(s, dir / "updown_but.bmp") && ok;
  cairo_surface_destroy(s);
  return ok;
}


// One picture button face with a symbol, in the state 0 disabled, 1 normal, 2 hovered, 3 pressed.
enum class Mark { kCross, kQuestion, kTick, kImport, kText, kClear, kFlag, kArrow, kPencil };

void Small_Face(cairo_t* cr, double x, double y, double w, double h, Mark mark, int state) {
  const double off = state == 3 ? 1 : 0;
  cairo_save(cr);
  cairo_translate(cr, x + off, y + off);
  const Rgb box = state == 2 ? Rgb{236, 242, 252} : state == 3 ? Rgb{200, 210, 228} : Rgb{226, 230, 238};
  const Rgb ink = state == 0 ? Rgb{150, 150, 150} : Rgb{30, 50, 90};
  cairo_rectangle(cr, 1, 1, w - 3, h - 3);
  Set(cr, box);
  cairo_fill_preserve(cr);
  Set(cr, state == 2 ? Rgb{60, 110, 200} : Rgb{120, 130, 150});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Set(cr, ink);
  cairo_set_line_width(cr, std::max(1.0, std::min(w, h) / 14));
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
  switch (mark) {
    case Mark::kCross:
      cairo_move_to(cr, cx - r * 0.6, cy - r * 0.6);
      cairo_line_to(cr, cx + r * 0.6, cy + r * 0.6);
      cairo_move_to(cr, cx + r * 0.6, cy - r * 0.6);
      cairo_line_to(cr, cx - r * 0.6, cy + r * 0.6);
      cairo_stroke(cr);
      break;
    case Mark::kQuestion:
      cairo_arc(cr, cx, cy - r * 0.3, r * 0.4, M_PI, 2.2 * M_PI);
      cairo_line_to(cr, cx, cy + r * 0.3);
      cairo_stroke(cr);
      cairo_arc(cr, cx, cy + r * 0.65, r * 0.1, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    case Mark::kTick:
      cairo_move_to(cr, cx - r * 0.6, cy);
      cairo_line_to(cr, cx - r * 0.1, cy + r * 0.5);
      cairo_line_to(cr, cx + r * 0.7, cy - r * 0.6);
      cairo_stroke(cr);
      break;
    case Mark::kImport:
      cairo_move_to(cr, cx - r, cy);
      cairo_line_to(cr, cx + r * 0.4, cy);
      cairo_move_to(cr, cx, cy - r * 0.4);
      cairo_line_to(cr, cx + r * 0.4, cy);
      cairo_line_to(cr, cx, cy + r * 0.4);
      cairo_stroke(cr);
      cairo_rectangle(cr, cx + r * 0.5, cy - r * 0.7, r * 0.5, r * 1.4);
      cairo_stroke(cr);
      break;
    case Mark::kText:
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx - r * 0.7, cy + i * r * 0.4);
        cairo_line_to(cr, cx + r * 0.7, cy + i * r * 0.4);
      }
      cairo_stroke(cr);
      break;
    case Mark::kClear:
      cairo_rectangle(cr, cx - r * 0.5, cy - r * 0.5, r, r * 1.1);
      cairo_stroke(cr);
      cairo_move_to(cr, cx - r * 0.7, cy - r * 0.6);
      cairo_line_to(cr, cx + r * 0.7, cy - r * 0.6);
      cairo_stroke(cr);
      break;
    case Mark::kFlag:
      Set(cr, state == 0 ? Rgb{170, 170, 170} : Rgb{0, 51, 153});
      cairo_rectangle(cr, cx - r * 0.8, cy - r * 0.5, r * 1.6, r);
      cairo_fill(cr);
      break;
    case Mark::kArrow:
      cairo_move_to(cr, cx - r * 0.6, cy - r * 0.3);
      cairo_line_to(cr, cx, cy + r * 0.4);
      cairo_line_to(cr, cx + r * 0.6, cy - r * 0.3);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case Mark::kPencil:
      cairo_move_to(cr, cx - r * 0.6, cy + r * 0.6);
      cairo_line_to(cr, cx + r * 0.6, cy - r * 0.6);
      cairo_stroke(cr);
      break;
  }
  cairo_restore(cr);
}

void Button_Row(cairo_t* cr, double y, double w, double h, Mark mark) {
  for (int state = 0; state < 4; ++state) Small_Face(cr, state * w, y, w, h, mark, state);
}

bool Page_Pictures(const std::filesystem::path& dir) {
  bool ok = true;
  cairo_t* cr;
  cairo_surface_t* s = Canvas(4 * 36, 108, {192, 192, 192}, cr);
  Button_Row(cr, 0, 36, 36, Mark::kCross);
  Button_Row(cr, 36, 36, 36, Mark::kQuestion);
  Button_Row(cr, 72, 36, 36, Mark::kTick);
  cairo_destroy(cr);
  ok = Write_Bmp(s, dir / "Glory3.bmp") && ok;
  cairo_surface_destroy(s);

  s = Canvas(4 * 51, 112, {192, 192, 192}, cr);
  Button_Row(cr, 0, 51, 33, Mark::kImport);
  Button_Row(cr, 36, 51, 36, Mark::kClear);
  Button_Row(cr, 76, 51, 36, Mark::kText);
  cairo_destroy(cr);
  ok = Write_Bmp(s, dir / "VuvGrImportButton.bmp") && ok;
  cairo_surface_destroy(s);

  s = Canvas(4 * 42, 639, {192, 192, 192}, cr);
  Set(cr, {212, 208, 200});
  cairo_rectangle(cr, 0, 577, 4 * 42, 20);
  cairo_fill(cr);
  for (int state = 0; state < 4; ++state) {
    // "Auswahl" strip: a quiet bar; the edit button: a small pencil.
    Set(cr, state == 0 ? Rgb{180, 180, 180} : Rgb{120, 140, 180});
    cairo_rectangle(cr, state * 42 + 1, 579, 40, 4);
    cairo_fill(cr);
    Set(cr, state == 0 ? Rgb{150, 150, 150} : state == 2 ? Rgb{60, 110, 200} : Rgb{30, 50, 90});
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, state * 9 + 1.5, 593);
    cairo_line_to(cr, state * 9 + 7.5, 588);
    cairo_stroke(cr);
  }
  Button_Row(cr, 598, 40, 41, Mark::kFlag);
  // The options sheet's buttons of the annex screens, on the background of scroll views.
  Set(cr, {255, 251, 240});
  cairo_rectangle(cr, 0, 435, 4 * 42, 44);
  cairo_fill(cr);
  Button_Row(cr, 435, 20, 20, Mark::kCross);
  Button_Row(cr, 458, 20, 21, Mark::kTick);
  cairo_destroy(cr);
  std::filesystem::create_directories(dir / "NAD");
  ok = Write_Bmp(s, dir / "NAD" / "Buttons.bmp") && ok;
  cairo_surface_destroy(s);

  // The comment picture: a sheet of paper with lines and a pencil.
  s = Canvas(62, 66, {255, 251, 240}, cr);
  Set(cr, {255, 255, 255});
  cairo_rectangle(cr, 10, 6, 38, 52);
  cairo_fill_preserve(cr);
  Set(cr, {90, 100, 120});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 15, 15 + 7 * i);
    cairo_line_to(cr, 43, 15 + 7 * i);
  }
  cairo_stroke(cr);
  Set(cr, {200, 140, 30});
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 34, 50);
  cairo_line_to(cr, 56, 24);
  cairo_stroke(cr);
  cairo_destroy(cr);
  ok = Write_Bmp(s, dir / "UComment.bmp") && ok;
  cairo_surface_destroy(s);

  // The sibling program's mark in the import line.
  s = Canvas(56, 17, {235, 240, 248}, cr);
  Set(cr, {0, 70, 160});
  cairo_rectangle(cr, 0.5, 0.5, 55, 16);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // "Z7" in strokes (no font: the generator needs none).
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 17, 4);
  cairo_line_to(cr, 25, 4);
  cairo_line_to(cr, 17, 13);
  cairo_line_to(cr, 25, 13);
  cairo_move_to(cr, 30, 4);
  cairo_line_to(cr, 38, 4);
  cairo_line_to(cr, 33, 13);
  cairo_stroke(cr);
  cairo_destroy(cr);
  ok = Write_Bmp(s, dir / "VuvZ7.bmp") && ok;
  cairo_surface_destroy(s);
  return ok;
}

// A plain face: a soft vertical gradient between two colours with a thin lower edge.
bool Text_Button_Face(const std::filesystem::path& path, Rgb top, Rgb bottom) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(400, 19, top, cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 19);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r / 255, top.g / 255, top.b / 255);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r / 255, bottom.g / 255, bottom.b / 255);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  cairo_destroy(cr);
  const bool ok = Write_Bmp(s, path);
  cairo_surface_destroy(s);
  return ok;
}

bool Kit_Pictures(const std::filesystem::path& dir) {
  bool ok = Text_Button_Face(dir / "textbuttonbg.bmp", {250, 250, 250}, {226, 228, 232});
  ok = Text_Button_Face(dir / "TextButtonBg.bmp", {250, 250, 250}, {226, 228, 232}) && ok;
  ok = Text_Button_Face(dir / "TextButtonBg_ro.bmp", {255, 246, 214}, {250, 214, 140}) && ok;
  ok = Text_Button_Face(dir / "TextButtonBgInaktive.bmp", {238, 238, 238}, {222, 222, 222}) && ok;
  ok = Text_Button_Face(dir / "TextButtonBgInaktive_ro.bmp", {230, 230, 230}, {210, 210, 210}) && ok;

  cairo_t* cr;
  cairo_surface_t* s = Canvas(4 * 38, 288, {255, 251, 240}, cr);
  Button_Row(cr, 250, 38, 38, Mark::kText);
  cairo_destroy(cr);
  ok = Write_Bmp(s, dir / "deskbuts.bmp") && ok;
  cairo_surface_destroy(s);

  s = Canvas(4 * 212, 21, {255, 251, 240}, cr);
  Button_Row(cr, 0, 212, 21, Mark::kTick);
  cairo_destroy(cr);
  ok = Write_Bmp(s, dir / "but_hinweise_reaktivieren.bmp") && ok;
  cairo_surface_destroy(s);
  return ok;
}


// ----- the EN 1990 tables of the annex screens -------------------------------------------

struct TableRow {
  int y;             // base line of the row, in the picture
  std::string name;  // a line end splits it into two small lines
  std::string category;
  std::vector<std::pair<double, std::string>> marks;  // texts in value columns
};

struct Table {
  std::string title;
  std::vector<std::pair<double, std::string>> heads;
  std::vector<TableRow> rows;
};

// A table: title and column heads above the first row, a line under every row, a frame.
void Draw_Table(cairo_t* cr, double width, const Table& t) {
  const double first = t.rows.front().y, last = t.rows.back().y;
  Set(cr, {0, 0, 0});
  Markup(cr, 10, first - 44, t.title, 12, true);
  for (const auto& [x, text] : t.heads) Markup(cr, x, first - 22, text, 11, true);
  cairo_set_line_width(cr, 1);
  Set(cr, {60, 60, 60});
  cairo_rectangle(cr, 4.5, first - 62.5, width - 9, last - first + 72);
  cairo_stroke(cr);
  cairo_move_to(cr, 4.5, first - 14.5);
  cairo_line_to(cr, width - 4.5, first - 14.5);
  cairo_stroke(cr);
  Set(cr, {200, 200, 200});
  for (const TableRow& r : t.rows) {
    cairo_move_to(cr, 5, r.y + 7.5);
    cairo_line_to(cr, width - 5, r.y + 7.5);
    cairo_stroke(cr);
  }
  Set(cr, {0, 0, 0});
  for (const TableRow& r : t.rows) {
    const auto cut = r.name.find('\n');
    if (cut == std::string::npos) {
      Markup(cr, 10, r.y, r.name, 10, false);
    } else {
      Markup(cr, 10, r.y - 5, r.name.substr(0, cut), 9, false);
      Markup(cr, 10, r.y + 5, r.name.substr(cut + 1), 9, false);
    }
    if (!r.category.empty()) Markup(cr, 185, r.y, r.category, 10, false);
    for (const auto& [x, text] : r.marks) Markup(cr, x, r.y, text, 10, false);
  }
}

bool Table_Picture(const std::filesystem::path& path, int width, int height, const std::vector<Table>& tables) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(width, height, {255, 255, 255}, cr);
  for (const Table& t : tables) Draw_Table(cr, width, t);
  cairo_destroy(cr);
  const bool ok = Write_Bmp(s, path);
  cairo_surface_destroy(s);
  return ok;
}

const std::vector<std::pair<double, std::string>> kFactorHeads = {{262, "γ<sub>F,sup</sub>"},
                                                                  {321, "γ<sub>F,inf</sub>"}};
const std::vector<std::pair<double, std::string>> kPsiHeads3 = {
    {231, "ψ<sub>0</sub>"}, {281, "ψ<sub>1</sub>"}, {331, "ψ<sub>2</sub>"}};

// Rows 22 pixels apart from y with the names; an empty name leaves its row empty.
std::vector<TableRow> Rows(int y, const std::vector<std::string>& names) {
  std::vector<TableRow> rows;
  for (std::size_t k = 0; k < names.size(); ++k) rows.push_back({y + 22 * static_cast<int>(k), names[k], "", {}});
  return rows;
}

bool Annex_Tables(const std::filesystem::path& dir) {
  const std::vector<std::string> kinds = {"ständige Lasten", "veränderliche Lasten",
                                          "Flüssigkeitsdruck/Maschinenlasten", "Zwang", "Vorspannung",
                                          "außergewöhnliche Einwirkungen", "Erdbeben"};
  auto first = [&](int n) { return std::vector<std::string>(kinds.begin(), kinds.begin() + n); };
  // The buildings picture stands at y 30 of the screen: screen rows less 30.
  std::vector<Table> buildings;
  buildings.push_back({"Ständige und vorübergehende Bemessungssituation", kFactorHeads, Rows(94, first(5))});
  buildings.push_back({"Außergewöhnliche Bemessungssituation", kFactorHeads, Rows(339, first(6))});
  auto quake = first(6);
  quake[5] = "";
  quake.push_back(kinds[6]);
  buildings.push_back({"Bemessungssituation Erdbeben", kFactorHeads, Rows(583, quake)});
  buildings.push_back({"Gebrauchstauglichkeit und Ermüdung", kFactorHeads, Rows(831, first(5))});
  Table psi{"Kombinationsbeiwerte ψ",
            {{185, "Kat."}, {231, "ψ<sub>0</sub>"}, {281, "ψ<sub>1</sub>"}, {331, "ψ<sub>2</sub>"},
             {381, "ψ<sub>2,E</sub>"}},
            {}};
  const char* const categories[12][2] = {
      {"Wohn-, Büroräume", "A, B"}, {"Versammlungs-, Verkaufsräume", "C, D"}, {"Lagerräume", "E"},
      {"Fahrzeuge bis 30 kN", "F"}, {"Fahrzeuge bis 160 kN", "G"}, {"Dächer", "H"},
      {"Schnee/Eis bis 1000 m ü.NN", ""}, {"Schnee/Eis über 1000 m ü.NN", ""}, {"Wind", ""},
      {"Temperatur", ""}, {"Baugrundsetzungen", ""}, {"sonstige Einwirkungen", ""}};
  for (int i = 0; i < 12; ++i) {
    const int gap = i < 3 ? 0 : i < 6 ? 1 : 2;
    psi.rows.push_back({1083 + 22 * (i + gap), categories[i][0], categories[i][1], {}});
  }
  buildings.push_back(psi);
  bool ok = Table_Picture(dir / "NAD" / "NAD-Kbws.bmp", 520, 1501, buildings);

  // The bridge tables: kinds 0 to 10, the execution row left empty, then "Temperatur".
  std::vector<std::string> bridge = {"ständige Lasten", "Vorspannung linear", "Vorspannung nichtlinear",
                                     "Vorspannung lokal", "Setzung linear", "Setzung nichtlinear",
                                     "Straßenverkehr", "Fußgängerverkehr",
                                     "Schienenverkehr Lastgruppe 11 bis 31",
                                     "Schienenverkehr Lastgr. 16, 17, SW/2", "veränderliche Lasten", "",
                                     "Temperatur"};
  auto with_last = bridge;
  with_last.push_back("");
  ok = Table_Picture(dir / "NAD" / "NAD_bridge_str_b.bmp", 382, 376,
                     {{"Brücken: ständige und vorübergehende Situation", kFactorHeads, Rows(94, bridge)}}) && ok;
  ok = Table_Picture(dir / "NAD" / "NAD_bridge_ausser.bmp", 382, 401,
                     {{"Brücken: außergewöhnliche Situation", kFactorHeads, Rows(94, with_last)}}) && ok;
  ok = Table_Picture(dir / "NAD" / "NAD_bridge_erdbeben.bmp", 382, 401,
                     {{"Brücken: Bemessungssituation Erdbeben", kFactorHeads, Rows(94, with_last)}}) && ok;
  ok = Table_Picture(dir / "NAD" / "NAD_bridge_gebrauch.bmp", 382, 376,
                     {{"Brücken: Gebrauchstauglichkeit", kFactorHeads, Rows(94, bridge)}}) && ok;
  ok = Table_Picture(dir / "NAD" / "NAD_bridge_str_psi.bmp", 382, 401,
                     {{"Straßenbrücken: Kombinationsbeiwerte", kPsiHeads3,
                       Rows(75, {"gr1a Doppelachse", "gr1a Gleichmäßig verteilte Last",
                                 "gr1a Geh- und Radwegbelastung", "gr1b (Einzelachse)", "gr2 (Horizontalkräfte",
                                 "gr3 (Gehwegbelastung)", "gr4 (LM4 - Menschengedränge)",
                                 "gr5 (LM5 - Spezialfahrzeuge)", "Wind ständige Bemessungssituation",
                                 "Temperatur", "Baugrundsetzungen", "Temperaturlasten",
                                 "Schneelasten (Bauzeit)", "Lasten aus Bauausführung"})}}) && ok;
  ok = Table_Picture(dir / "NAD" / "NAD_bridge_fuss_psi.bmp", 382, 242,
                     {{"Fußgängerbrücken: Kombinationsbeiwerte", kPsiHeads3,
                       Rows(75, {"gr1", "Q<sub>fwk</sub>", "gr2", "F<sub>wk</sub>", "T<sub>k</sub>",
                                 "Q<sub>Sn,k</sub>", "Q<sub>c</sub>"})}}) && ok;
  // Railway bridges, the picture at 2210 below the bridges' title.
  Table rail{"Eisenbahnbrücken: Kombinationsbeiwerte", kPsiHeads3, {}};
  rail.rows.push_back({75, "LM 71", "", {{281, "a"}}});
  rail.rows.push_back({97, "SW/0", "", {{281, "a"}}});
  for (const TableRow& r : Rows(119, {"SW/2", "Unbeladener Zug", "HSLM", "Seitenstoß", "Lasten auf Dienstwege",
                                      "Betriebslastenzug"}))
    rail.rows.push_back(r);
  rail.rows.push_back({251, "Horizontaler Erddruck infolge\nÜberschreitung der Verkehrslasten", "", {}});
  for (const TableRow& r :
       Rows(291, {"Aerodynamische Einwirkungen", "gr11", "gr12", "gr13", "gr14", "gr15", "gr16", "gr17", "gr21",
                  "gr22", "gr23", "gr24", "gr26", "gr27", "gr31", "Aerodynamische Einwirkungen",
                  "Allgemeine Lasten aus\nInstandhaltung für Dienstgehwege", "F<sub>wk</sub>", "F<sub>W</sub>**",
                  "T<sub>k</sub>", "Q<sub>Sn,k</sub> (Bauausführung)", "Q<sub>c</sub>"}))
    rail.rows.push_back(r);
  for (const TableRow& r : Rows(805, {"Faktor a: 1 Gleis belastet", "2 Gleise belastet",
                                      "3 und mehr Gleise belastet"}))
    rail.rows.push_back(r);
  ok = Table_Picture(dir / "NAD" / "NAD_bridge_bahn_psi.bmp", 382, 865, {rail}) && ok;
  return ok;
}

}  // namespace

// The text layout and font libraries keep their caches until the end of the run, which the leak
// checker of the sanitizer build would take for leaks of the generator.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libpango\nleak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libharfbuzz.so\n";
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures FOLDER\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!All_Buttons(dir) || !Animations(dir) || !Flags(dir) || !Page_Controls(dir) || !Page_Pictures(dir) ||
      !Kit_Pictures(dir) || !Annex_Tables(dir) ||
      !pictures::Load_Table_Pictures(dir) || !pictures::Print_Symbols(dir) ||
      !pictures::Page_Sketches(dir) || !pictures::Annex_Screen_Pictures(dir)) {
    std::fprintf(stderr, "make_pictures: cannot write into %s\n", argv[1]);
    return 1;
  }
  for (const std::string& cut : pictures::Cut_Texts())
    std::fprintf(stderr, "make_pictures: a text reaches beyond its picture: %s\n", cut.c_str());
  return pictures::Cut_Texts().empty() ? 0 : 1;
}
