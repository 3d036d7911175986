// The sketches of the register pages, on white (the pages' key colour, so that the page shows
// through), at the sizes of the rectangles the pages give them:
//   beulen.bmp 440 x 321: the plate panel with its stresses and dimensions (buckling page);
//   querlast_c.bmp, querlast_ss_o/_2o/_u.bmp 101 x 61: the transverse load of the buckling page
//       at the free end, on the top flange (one or two loads) and on the bottom flange;
//   querlast_ss_0f/_1f/_2f.bmp 91 x 91: the load bearers of the load introduction (crossing
//       girder, welded plate, support); querlast_o.bmp 91 x 91 the wheel on the rail with its
//       eccentricity and lateral load; querlast_2u.bmp 91 x 91 two wheels on the bottom flange;
//   schiene_flach/_typ_a/_typ_f.bmp 121 x 91: the rail kinds in section;
//   querlast_af/_bf/_cf.bmp (top flange) and ..1.bmp (bottom flange) 151 x 121: the location of
//       the load (in the span, at an intermediate support, at the girder's end);
//   bmp_t/Prof_ManagerS.bmp 41 x 31 the profile manager's picture and bmp_t/but_options.bmp its
//       button (24 x 22, four faces side by side: disabled, normal, hovered, pressed).
#include "picture_groups.h"
#include "picture_kit.h"

#include <cmath>
#include <string>

namespace pictures {
namespace {

// A girder in elevation between x1 and x2, top at y, height h, with flange lines.
void Girder_Side(cairo_t* cr, double x1, double x2, double y, double h) {
  Set(cr, kSteel);
  cairo_rectangle(cr, x1, y, x2 - x1, h);
  cairo_fill(cr);
  Set(cr, kInk);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, x1, y + 0.5);
  cairo_line_to(cr, x2, y + 0.5);
  cairo_move_to(cr, x1, y + 4.5);
  cairo_line_to(cr, x2, y + 4.5);
  cairo_move_to(cr, x1, y + h - 4.5);
  cairo_line_to(cr, x2, y + h - 4.5);
  cairo_move_to(cr, x1, y + h - 0.5);
  cairo_line_to(cr, x2, y + h - 0.5);
  cairo_stroke(cr);
}

void Support(cairo_t* cr, double x, double y) {
  Set(cr, kInk);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - 6, y + 9);
  cairo_line_to(cr, x + 6, y + 9);
  cairo_close_path(cr);
  cairo_stroke(cr);
}

// Load arrows over a length: n arrows between x1 and x2 ending at y (down when down, else up).
void Load(cairo_t* cr, double x1, double x2, double y, bool down, int n = 3, double length = 18) {
  Set(cr, kLoad);
  for (int i = 0; i < n; ++i) {
    const double x = n == 1 ? (x1 + x2) / 2 : x1 + (x2 - x1) * i / (n - 1);
    if (down)
      Arrow(cr, x, y - length, x, y, 1.4);
    else
      Arrow(cr, x, y + length, x, y, 1.4);
  }
  Set(cr, kInk);
}

using Draw = void (*)(cairo_t*);

bool Sketch(const std::filesystem::path& path, int w, int h, Draw draw) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(w, h, kWhite, cr);
  draw(cr);
  return Finish(s, cr, path);
}

void Panel(cairo_t* cr) {
  Set(cr, kInk);
  Markup(cr, 10, 16, "Beulfeld: Steg zwischen den Quersteifen", 12, true);
  const double x1 = 90, x2 = 330, y1 = 70, y2 = 220;
  Set(cr, {232, 238, 246});
  cairo_rectangle(cr, x1, y1, x2 - x1, y2 - y1);
  cairo_fill(cr);
  Set(cr, kInk);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, x1 - 20, y1);
  cairo_line_to(cr, x2 + 20, y1);
  cairo_move_to(cr, x1 - 20, y2);
  cairo_line_to(cr, x2 + 20, y2);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x1, y2);
  cairo_move_to(cr, x2, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
  Markup(cr, x2 + 24, y1 + 4, "Obergurt", 10, false);
  Markup(cr, x2 + 24, y2 + 4, "Untergurt", 10, false);
  // Longitudinal stresses at the left edge: σ at the top, ψ·σ at the bottom (tension).
  Set(cr, kLoad);
  const double top = 50, bottom = -20;
  for (int i = 0; i <= 6; ++i) {
    const double y = y1 + (y2 - y1) * i / 6;
    const double v = top + (bottom - top) * i / 6;
    if (std::fabs(v) > 3) Arrow(cr, x1 - 4 - (v > 0 ? v : 0), y, x1 - 4 - (v > 0 ? 0 : -v), y, 1.2);
  }
  Markup(cr, x1 - 64, y1 - 6, "σ<sub>x,Ed</sub>", 12, true);
  Markup(cr, x1 - 64, y2 + 16, "ψ·σ<sub>x,Ed</sub>", 12, true);
  // Shear along the panel's edges.
  Arrow(cr, x1 + 40, y1 + 10, x2 - 40, y1 + 10, 1.2);
  Arrow(cr, x2 - 40, y2 - 10, x1 + 40, y2 - 10, 1.2);
  Markup(cr, (x1 + x2) / 2, y1 + 26, "τ<sub>Ed</sub>", 12, true, 1);
  // The transverse load on the top flange over s_s.
  Load(cr, 190, 230, y1 - 2, true, 3, 26);
  Set(cr, kLoad);
  Markup(cr, 236, y1 - 14, "F<sub>z,Ed</sub>", 12, true);
  Set(cr, kInk);
  Dimension(cr, 190, 230, y1 - 36, "s<sub>s</sub>");
  // Dimensions.
  Dimension(cr, x1, x2, y2 + 34, "a");
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, x2 + 60, y1);
  cairo_line_to(cr, x2 + 60, y2);
  cairo_stroke(cr);
  Markup(cr, x2 + 64, (y1 + y2) / 2 + 4, "h<sub>w</sub>", 12, false);
  Markup(cr, x1 + 8, (y1 + y2) / 2 + 30, "Stegdicke t<sub>w</sub>", 10, false);
  Markup(cr, 10, 290, "Druckspannungen positiv; ψ = σ<sub>unten</sub> / σ<sub>oben</sub>", 10, false);
  Markup(cr, 10, 308, "Längssteifen liegen im Beulfeld parallel zu den Gurten.", 10, false);
}

// The buckling page's transverse loads, 101 x 61.
void Free_End(cairo_t* cr) {
  Girder_Side(cr, 10, 96, 22, 24);
  Support(cr, 20, 46);
  Load(cr, 48, 48, 22, true, 1);
  Dimension(cr, 10, 48, 56, "c");
  Markup(cr, 52, 12, "F", 10, true);
}
void Top_Load(cairo_t* cr) {
  Girder_Side(cr, 4, 96, 26, 24);
  Load(cr, 40, 60, 26, true, 3);
  Dimension(cr, 40, 60, 60, "s<sub>s</sub>");
}
void Two_Top_Loads(cairo_t* cr) {
  Girder_Side(cr, 4, 96, 26, 24);
  Load(cr, 20, 30, 26, true, 2);
  Load(cr, 70, 80, 26, true, 2);
  Dimension(cr, 25, 75, 60, "a<sub>R</sub>");
}
void Bottom_Load(cairo_t* cr) {
  Girder_Side(cr, 4, 96, 6, 24);
  Load(cr, 40, 60, 30, false, 3);
  Dimension(cr, 40, 60, 58, "s<sub>s</sub>");
}

// An I section in a 91 x 91 picture with its top flange at y = 30.
void Section(cairo_t* cr, double top = 34) { I_Section(cr, 45, top + 27, 54, 50, 6, 4); }

void Crossing(cairo_t* cr) {
  Section(cr);
  // The load-bearing girder across: its bottom flange and web in elevation.
  Framed_Box(cr, 8, 22, 75, 12, kSteel);
  Markup(cr, 45, 14, "Lastträger", 9, false, 1);
  Dimension(cr, 20, 70, 80, "s<sub>s</sub>");
}
void Plate(cairo_t* cr) {
  Section(cr);
  Framed_Box(cr, 25, 26, 40, 8, Rgb{170, 180, 196});
  Load(cr, 33, 57, 26, true, 3, 16);
  Markup(cr, 68, 30, "t<sub>p</sub>", 10, false);
  Markup(cr, 2, 30, "a<sub>w</sub>", 10, false);
}
void Bearing(cairo_t* cr) {
  Section(cr, 20);
  Framed_Box(cr, 28, 75, 34, 10, Rgb{170, 180, 196});
  Markup(cr, 66, 85, "b<sub>eff</sub>", 10, false);
  Load(cr, 45, 45, 20, true, 1, 14);
}
void Wheel(cairo_t* cr) {
  Section(cr);
  Framed_Box(cr, 39, 24, 12, 10, Rgb{170, 180, 196});
  Set(cr, kLoad);
  Arrow(cr, 53, 2, 53, 23, 1.4);
  Markup(cr, 57, 12, "F<sub>z</sub>", 10, true);
  Arrow(cr, 28, 27, 38, 27, 1.4);
  Markup(cr, 14, 31, "H", 10, true);
  // The eccentricity of the wheel load from the web's axis.
  Set(cr, kInk);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, 45, 46);
  cairo_line_to(cr, 53, 46);
  cairo_move_to(cr, 53, 20);
  cairo_line_to(cr, 53, 50);
  cairo_stroke(cr);
  Markup(cr, 56, 54, "e<sub>y</sub>", 10, false);
}
void Two_Wheels(cairo_t* cr) {
  Girder_Side(cr, 4, 87, 14, 40);
  Set(cr, {120, 130, 150});
  for (double x : {25.0, 65.0}) {
    cairo_arc(cr, x, 60, 6, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  Set(cr, kLoad);
  Arrow(cr, 25, 80, 25, 66, 1.4);
  Arrow(cr, 65, 80, 65, 66, 1.4);
  Set(cr, kInk);
  Dimension(cr, 25, 65, 88, "a<sub>R</sub>");
}

// Rails in section on the girder's top flange, 121 x 91.
void Flange(cairo_t* cr) {
  Framed_Box(cr, 10, 70, 100, 9, kSteel);
  cairo_move_to(cr, 57, 79);
  cairo_line_to(cr, 57, 91);
  cairo_move_to(cr, 63, 79);
  cairo_line_to(cr, 63, 91);
  cairo_stroke(cr);
}
void Rail_Fill(cairo_t* cr) {
  Set(cr, {150, 160, 176});
  cairo_fill_preserve(cr);
  Set(cr, kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}
void Flat_Rail(cairo_t* cr) {
  Flange(cr);
  cairo_rectangle(cr, 45, 46, 30, 24);
  Rail_Fill(cr);
  Dimension(cr, 45, 75, 30, "b");
  Markup(cr, 4, 12, "Flachstahl", 9, false);
}
// A rail of head width hb, foot width fb, height h standing on the flange.
void Profile_Rail(cairo_t* cr, double hb, double fb, double h, const char* name) {
  Flange(cr);
  const double c = 60, foot = 70, head = foot - h;
  cairo_move_to(cr, c - fb / 2, foot);
  cairo_line_to(cr, c + fb / 2, foot);
  cairo_line_to(cr, c + fb / 2, foot - 5);
  cairo_line_to(cr, c + 4, foot - 10);
  cairo_line_to(cr, c + 4, head + 10);
  cairo_line_to(cr, c + hb / 2, head + 8);
  cairo_line_to(cr, c + hb / 2, head);
  cairo_line_to(cr, c - hb / 2, head);
  cairo_line_to(cr, c - hb / 2, head + 8);
  cairo_line_to(cr, c - 4, head + 10);
  cairo_line_to(cr, c - 4, foot - 10);
  cairo_line_to(cr, c - fb / 2, foot - 5);
  cairo_close_path(cr);
  Rail_Fill(cr);
  Dimension(cr, c - hb / 2, c + hb / 2, head - 6, "b<sub>k</sub>");
  Markup(cr, c + fb / 2 + 4, foot - 2, "b<sub>f</sub>", 10, false);
  Markup(cr, 4, 12, name, 9, false);
}
void A_Rail(cairo_t* cr) { Profile_Rail(cr, 22, 60, 40, "Form A"); }
void F_Rail(cairo_t* cr) { Profile_Rail(cr, 30, 44, 34, "Form F"); }

// Where the load stands along the girder, 151 x 121; top or bottom flange.
void Location(cairo_t* cr, int where, bool bottom) {
  Set(cr, kInk);
  static const char* const kNames[3] = {"im Trägerfeld", "am Zwischenauflager", "am Trägerende"};
  Markup(cr, 75, 42, kNames[where], 10, true, 1);
  const double left = where == 2 ? 20 : 6, right = 145, top = 60, h = 22;
  Girder_Side(cr, left, right, top, h);
  if (where == 0) {
    Support(cr, 12, top + h);
    Support(cr, 139, top + h);
  } else if (where == 1) {
    Support(cr, 75, top + h);
    Support(cr, 12, top + h);
    Support(cr, 139, top + h);
  } else {
    Support(cr, 30, top + h);
    Set(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, left, top - 4);
    cairo_line_to(cr, left, top + h + 4);
    cairo_stroke(cr);
  }
  const double x = where == 2 ? 55 : 75;
  if (bottom)
    Load(cr, x - 8, x + 8, top + h, false, 2);
  else
    Load(cr, x - 8, x + 8, top, true, 2, 14);  // below the heading
  if (where == 2) Dimension(cr, left, x, 117, "x<sub>e</sub>, c");
  // At the girder's end the text ends at the picture's right edge, clear of the load.
  const char* load = bottom ? "Last am Untergurt" : "Last am Obergurt";
  if (where == 2)
    Markup(cr, 149, 103, load, 9, false, 2);
  else
    Markup(cr, 75, 103, load, 9, false, 1);
}
void Location_0(cairo_t* cr) { Location(cr, 0, false); }
void Location_1(cairo_t* cr) { Location(cr, 1, false); }
void Location_2(cairo_t* cr) { Location(cr, 2, false); }
void Location_0_Bottom(cairo_t* cr) { Location(cr, 0, true); }
void Location_1_Bottom(cairo_t* cr) { Location(cr, 1, true); }
void Location_2_Bottom(cairo_t* cr) { Location(cr, 2, true); }

// The profile manager: a stack of sections with a list beside it.
void Manager(cairo_t* cr) {
  Set(cr, {236, 240, 246});
  cairo_rectangle(cr, 0, 0, 41, 31);
  cairo_fill(cr);
  I_Section(cr, 12, 15, 22, 16, 3, 2);
  Set(cr, {60, 80, 120});
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 24, 7.5 + 5 * i);
    cairo_line_to(cr, 38, 7.5 + 5 * i);
  }
  cairo_stroke(cr);
  Set(cr, {120, 130, 150});
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 0.5, 0.5, 40, 30);
  cairo_stroke(cr);
}

bool Manager_Button(const std::filesystem::path& path) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(4 * 24, 22, {212, 208, 200}, cr);
  for (int state = 0; state < 4; ++state) {
    const double x = 24 * state + (state == 3 ? 1 : 0), y = state == 3 ? 1 : 0;
    Set(cr, state == 2 ? Rgb{236, 242, 252} : state == 3 ? Rgb{200, 210, 228} : Rgb{226, 230, 238});
    cairo_rectangle(cr, x + 1, y + 1, 21, 19);
    cairo_fill_preserve(cr);
    Set(cr, state == 2 ? Rgb{60, 110, 200} : Rgb{90, 100, 120});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // An arrow into the manager's list.
    Set(cr, state == 0 ? Rgb{150, 150, 150} : Rgb{30, 50, 90});
    Arrow(cr, x + 4, y + 11, x + 18, y + 11, 2);
  }
  return Finish(s, cr, path);
}

}  // namespace

bool Page_Sketches(const std::filesystem::path& dir) {
  struct Entry {
    const char* name;
    int w, h;
    Draw draw;
  };
  const Entry entries[] = {{"beulen.bmp", 440, 321, Panel},
                           {"querlast_c.bmp", 101, 61, Free_End},
                           {"querlast_ss_o.bmp", 101, 61, Top_Load},
                           {"querlast_ss_2o.bmp", 101, 61, Two_Top_Loads},
                           {"querlast_ss_u.bmp", 101, 61, Bottom_Load},
                           {"querlast_ss_0f.bmp", 91, 91, Crossing},
                           {"querlast_ss_1f.bmp", 91, 91, Plate},
                           {"querlast_ss_2f.bmp", 91, 91, Bearing},
                           {"querlast_o.bmp", 91, 91, Wheel},
                           {"querlast_2u.bmp", 91, 91, Two_Wheels},
                           {"schiene_flach.bmp", 121, 91, Flat_Rail},
                           {"schiene_typ_a.bmp", 121, 91, A_Rail},
                           {"schiene_typ_f.bmp", 121, 91, F_Rail},
                           {"querlast_af.bmp", 151, 121, Location_0},
                           {"querlast_bf.bmp", 151, 121, Location_1},
                           {"querlast_cf.bmp", 151, 121, Location_2},
                           {"querlast_af1.bmp", 151, 121, Location_0_Bottom},
                           {"querlast_bf1.bmp", 151, 121, Location_1_Bottom},
                           {"querlast_cf1.bmp", 151, 121, Location_2_Bottom},
                           {"bmp_t/Prof_ManagerS.bmp", 41, 31, Manager}};
  bool ok = true;
  for (const Entry& e : entries) ok = Sketch(dir / e.name, e.w, e.h, e.draw) && ok;
  return Manager_Button(dir / "bmp_t" / "but_options.bmp") && ok;
}

}  // namespace pictures
