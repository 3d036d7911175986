// The pictures of the EN 1992 and EN 1995 annex screens.
//
// "NAD/EC5FelkoNads.bmp" is the strip of the EN 1995 screen: nine pictures one below the other
// from x 0, on the key colour 255, 251, 240 between them. The screen draws each at x 16 of its
// view and lays its number fields (boxes from 7 left of and 13 above a field's point to 5 below
// it), radio buttons and a check box over it; the row and column heads below stand beside those
// places: the k_mod grid of EN 1995-1-1 Table 3.1 (load-duration classes by service classes),
// k_def of Table 3.2, the deflection limits of Table 7.2, the partial factors γ_M of Table 2.3,
// the crack factor, the third serviceability check and the torsion factor k_shape.
//
// "NAD/NAD_Func*.bmp" are the formulas of EN 1992 whose factor x a value-or-function row of the
// EN 1992 screen holds, drawn in the row's meaning cell from x 206 to 382: 41 pixels high in a
// row without a meaning text, 19 pixels under a meaning of two or three lines. They are drawn on
// the colour of the meaning cell, so that the letters' soft edges blend with it.
#include "picture_groups.h"
#include "picture_kit.h"

#include <string>
#include <vector>

namespace pictures {
namespace {

constexpr Rgb kScrollKey{255, 251, 240};
constexpr Rgb kLine{120, 130, 150};
constexpr Rgb kHead{228, 236, 246};
constexpr Rgb kNote{60, 60, 60};

// A picture of the strip, white with a frame; its origin moves to (0, top) until End. The screen
// copies the rows from a picture's source y to source y + height, both included, which for
// pictures 5 and 8 reaches into the next picture: pictures 6 and 9 leave their upper rows (skip)
// in the key colour.
void Begin(cairo_t* cr, int top, int width, int height, int skip = 0) {
  cairo_save(cr);
  cairo_translate(cr, 0, top);
  Set(cr, kWhite);
  cairo_rectangle(cr, 0, skip, width, height - skip);
  cairo_fill(cr);
  Set(cr, kLine);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, 0.5, skip + 0.5, width - 1, height - skip - 1);
  cairo_stroke(cr);
  Set(cr, kInk);
}

void End(cairo_t* cr) { cairo_restore(cr); }

void Band(cairo_t* cr, double x, double y, double w, double h) {
  Set(cr, kHead);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  Set(cr, kInk);
}

void Hline(cairo_t* cr, double x1, double x2, double y) {
  Set(cr, kLine);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, x1, y + 0.5);
  cairo_line_to(cr, x2, y + 0.5);
  cairo_stroke(cr);
  Set(cr, kInk);
}

void Vline(cairo_t* cr, double x, double y1, double y2) {
  Set(cr, kLine);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, x + 0.5, y1);
  cairo_line_to(cr, x + 0.5, y2);
  cairo_stroke(cr);
  Set(cr, kInk);
}

// The title line of a picture over a rule at row 24.
void Title(cairo_t* cr, const std::string& text, int width) {
  Markup(cr, 8, 15, text, 10, true);
  Hline(cr, 1, width - 1, 24);
}

void Note(cairo_t* cr, double x, double y, const std::string& text, int align = 0) {
  Set(cr, kNote);
  Markup(cr, x, y, text, 9, false, align);
  Set(cr, kInk);
}

// Table 3.1 (excerpt), 368 x 130: the fields at x 78, 132, 186 of the picture, rows at 51 + 18 i.
void Modification_Factors(cairo_t* cr) {
  Begin(cr, 0, 368, 130);
  Band(cr, 1, 1, 366, 35);
  Markup(cr, 34, 15, "KLED", 10, true, 1);
  Markup(cr, 146, 15, "Nutzungsklasse", 10, true, 1);
  const char* const classes[3] = {"1", "2", "3"};
  for (int j = 0; j < 3; ++j) Markup(cr, 92 + 54 * j, 31, classes[j], 10, true, 1);
  Markup(cr, 296, 15, "Baustoff", 10, true, 1);
  Hline(cr, 1, 367, 36);
  Vline(cr, 69, 1, 129);
  Vline(cr, 226, 1, 129);
  const char* const durations[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  for (int i = 0; i < 5; ++i) Markup(cr, 6, 51 + 18 * i, durations[i], 10, false);
  const char* const products[5] = {"Vollholz (EN 14081-1)", "Brettschichtholz", "(EN 14080)",
                                   "Furnierschichtholz (LVL)", "Sperrholz (EN 636)"};
  for (int i = 0; i < 5; ++i) Note(cr, 232, 51 + 18 * i, products[i]);
  End(cr);
}

// The switch of index (b) of Table NA.1, 368 x 95: the check box at (2..14, 3..15).
void Load_Duration_Switch(cairo_t* cr) {
  Begin(cr, 142, 368, 95);
  Markup(cr, 22, 14, "Index (b) der Tabelle NA.1 anwenden", 10, true);
  Hline(cr, 1, 367, 22);
  Markup(cr, 8, 38, "Zuordnung der Einwirkungen zu den Klassen der", 10, false);
  Markup(cr, 8, 52, "Lasteinwirkungsdauer (KLED) nach Tabelle NA.1:", 10, false);
  Note(cr, 8, 70, "angekreuzt: die Einwirkungen mit Index (b) erhalten die");
  Note(cr, 8, 82, "KLED, die der Index (b) der Tabelle angibt");
  End(cr);
}

// Table 3.2 (excerpt), 368 x 60: the fields at x 76, 130, 184, line 52.
void Deformation_Factors(cairo_t* cr) {
  Begin(cr, 244, 368, 60);
  Band(cr, 1, 1, 366, 36);
  Markup(cr, 144, 15, "Nutzungsklasse", 10, true, 1);
  const char* const classes[3] = {"1", "2", "3"};
  for (int j = 0; j < 3; ++j) Markup(cr, 90 + 54 * j, 31, classes[j], 10, true, 1);
  Markup(cr, 296, 15, "Baustoff", 10, true, 1);
  Hline(cr, 1, 367, 37);
  Vline(cr, 64, 1, 59);
  Vline(cr, 226, 1, 59);
  Markup(cr, 10, 52, "k<sub>def</sub>", 11, false);
  Note(cr, 232, 52, "Vollholz, Brettschichtholz");
  End(cr);
}

// Table 7.2, 368 x 105: the denominators at x 90 and 154, rows 55, 76, 97.
void Deflection_Limits(cairo_t* cr) {
  Begin(cr, 310, 368, 105);
  Band(cr, 1, 1, 366, 38);
  Markup(cr, 8, 16, "Durch-", 10, true);
  Markup(cr, 8, 30, "biegung", 10, true);
  Markup(cr, 100, 16, "Einfeld-", 10, true, 1);
  Markup(cr, 100, 30, "träger", 10, true, 1);
  Markup(cr, 164, 16, "Krag-", 10, true, 1);
  Markup(cr, 164, 30, "träger", 10, true, 1);
  Hline(cr, 1, 367, 39);
  Vline(cr, 66, 1, 104);
  Vline(cr, 132, 1, 104);
  Vline(cr, 196, 1, 104);
  const char* const symbols[3] = {"w<sub>inst</sub>", "w<sub>fin</sub>", "w<sub>net,fin</sub>"};
  const char* const names[3] = {"Anfangsdurchbiegung", "Enddurchbiegung", "Netto-Enddurchbiegung"};
  for (int i = 0; i < 3; ++i) {
    const double y = 55 + 21 * i;
    Markup(cr, 8, y, symbols[i], 11, false);
    Markup(cr, 80, y, "l /", 10, false, 2);
    Markup(cr, 144, y, "l /", 10, false, 2);
    Note(cr, 202, y, names[i]);
  }
  End(cr);
}

// Table 2.3, first part, 368 x 123: the fields at x 185, lines 36, 58 and 112. Its last row is
// the first of the crack-factor picture, so it is drawn 122 rows high.
void Partial_Factors(cairo_t* cr) {
  Begin(cr, 418, 368, 122);
  Band(cr, 1, 1, 366, 20);
  Markup(cr, 8, 15, "Grundkombinationen", 10, true);
  Markup(cr, 199, 15, "γ<sub>M</sub>", 11, true, 1);
  Markup(cr, 298, 15, "Empfehlung", 10, true, 1);
  Hline(cr, 1, 367, 21);
  Vline(cr, 170, 1, 121);
  Vline(cr, 234, 1, 121);
  Markup(cr, 16, 36, "Vollholz", 10, false);
  Markup(cr, 16, 58, "Brettschichtholz", 10, false);
  Note(cr, 298, 36, "1,30", 1);
  Note(cr, 298, 58, "1,25", 1);
  Hline(cr, 1, 367, 70);
  Markup(cr, 8, 86, "Außergewöhnliche", 10, true);
  Markup(cr, 8, 99, "Kombinationen", 10, true);
  Markup(cr, 16, 112, "alle Baustoffe", 10, false);
  Note(cr, 298, 112, "1,00", 1);
  End(cr);
}

// The crack factor, 376 x 157: the radio buttons at (78..89, 53..64) and (78..89, 96..107), the
// two values at x 171, lines 62 and 80.
void Crack_Factor(cairo_t* cr) {
  Begin(cr, 540, 376, 157, 2);
  Title(cr, "Schub: wirksame Breite b<sub>ef</sub> = k<sub>cr</sub> · b (6.1.7(2))", 376);
  Markup(cr, 8, 44, "Rissfaktor k<sub>cr</sub> zur Ermittlung der Schubspannungen aus Querkraft", 9, false);
  Markup(cr, 8, 62, "Werte", 10, false);
  Markup(cr, 8, 74, "vorgeben:", 10, false);
  Markup(cr, 158, 62, "k<sub>cr</sub> =", 10, false, 2);
  Markup(cr, 158, 80, "k<sub>cr</sub> =", 10, false, 2);
  Note(cr, 216, 62, "Voll- und Brettschichtholz");
  Note(cr, 216, 80, "andere Holzprodukte");
  Hline(cr, 1, 375, 89);
  Markup(cr, 8, 105, "nach", 10, false);
  Markup(cr, 8, 117, "NA-DE:", 10, false);
  const char* const rules[4] = {"k<sub>cr</sub> = 2,0 / f<sub>v,k</sub>", "k<sub>cr</sub> = 0,67",
                                "k<sub>cr</sub> = 2,5 / f<sub>v,k</sub>", "k<sub>cr</sub> = 1,0"};
  const char* const kinds[4] = {"Nadelholz", "Laubholz", "Brettschichtholz", "sonst"};
  for (int i = 0; i < 4; ++i) {
    Markup(cr, 100, 105 + 14 * i, rules[i], 10, false);
    Note(cr, 216, 105 + 14 * i, kinds[i]);
  }
  End(cr);
}

// The third serviceability check, 376 x 129: the radio buttons at (124..135, 74..85) and
// (124..135, 95..106), their labels from x 144.
void Third_Check(cairo_t* cr) {
  Begin(cr, 700, 376, 129);
  Title(cr, "Nachweise der Durchbiegung (7.2)", 376);
  Markup(cr, 8, 40, "1. w<sub>inst</sub> ≤ l / …", 10, false);
  Markup(cr, 150, 40, "2. w<sub>fin</sub> ≤ l / …", 10, false);
  Markup(cr, 8, 58, "3. w<sub>net,fin</sub> = w<sub>inst</sub> + w<sub>creep</sub> − w<sub>c</sub> ≤ l / …", 10,
         false);
  Hline(cr, 1, 375, 66);
  Markup(cr, 8, 84, "Kombination für", 10, false);
  Markup(cr, 8, 97, "den 3. Nachweis:", 10, false);
  Markup(cr, 144, 84, "charakteristisch", 10, false);
  Markup(cr, 144, 105, "quasi-ständig", 10, false);
  End(cr);
}

// The partial factor of the fire situation (EN 1995-1-2, 2.3): the field at x 185, line 35. Of
// its 112 rows only the upper 100 are drawn: the screen's next block title covers the rest.
void Further_Partial_Factor(cairo_t* cr) {
  Begin(cr, 832, 376, 100);
  Band(cr, 1, 1, 374, 20);
  Markup(cr, 8, 15, "Brandschutz", 10, true);
  Markup(cr, 199, 15, "γ<sub>M,fi</sub>", 11, true, 1);
  Hline(cr, 1, 375, 21);
  Vline(cr, 170, 1, 46);
  Vline(cr, 234, 1, 46);
  Markup(cr, 16, 36, "alle Arten", 10, false);
  Hline(cr, 1, 375, 46);
  Markup(cr, 8, 62, "Bemessungswert einer Festigkeit im Brandfall (2.1):", 10, false);
  Markup(cr, 60, 80, "f<sub>d,fi</sub> = k<sub>mod,fi</sub> · f<sub>20</sub> / γ<sub>M,fi</sub>", 11, false);
  Note(cr, 8, 94, "Bemessung für den Brandfall: EN 1995-1-2, 2.3");
  End(cr);
}

// The torsion check, 376 x 109: the factor at x 274 line 80, the maximum at x 274 line 98.
void Torsion_Factor(cairo_t* cr) {
  Begin(cr, 940, 376, 109, 5);
  Title(cr, "Torsion (6.1.8):  τ<sub>tor,d</sub> ≤ k<sub>shape</sub> · f<sub>v,d</sub>", 376);
  Markup(cr, 8, 40, "Kreisquerschnitt:  k<sub>shape</sub> = 1,2", 10, false);
  Markup(cr, 8, 58, "Rechteckquerschnitt:  k<sub>shape</sub> = min(1 + a · h/b ; k<sub>max</sub>)", 10, false);
  Markup(cr, 258, 80, "Faktor a  =", 10, false, 2);
  Markup(cr, 258, 98, "Höchstwert k<sub>max</sub>  =", 10, false, 2);
  End(cr);
}

bool EN1995_Strip(const std::filesystem::path& path) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(376, 1049, kScrollKey, cr);
  Modification_Factors(cr);
  Load_Duration_Switch(cr);
  Deformation_Factors(cr);
  Deflection_Limits(cr);
  Partial_Factors(cr);
  Crack_Factor(cr);
  Third_Check(cr);
  Further_Partial_Factor(cr);
  Torsion_Factor(cr);
  return Finish(s, cr, path);
}

// The meaning cell's colour, on which the formulas stand.
constexpr Rgb kMeaningCell{234, 255, 251};

// A formula of one or two lines, 177 pixels wide; a line too wide for the cell is drawn smaller.
bool Formula(const std::filesystem::path& path, int height, const std::vector<std::string>& lines) {
  cairo_t* cr;
  cairo_surface_t* s = Canvas(177, height, kMeaningCell, cr);
  Set(cr, kInk);
  const double first = lines.size() == 1 ? height / 2.0 + 4 : 15;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    double size = 10.5;
    while (size > 7 && Markup_Width(cr, lines[k], size, false) > 172) size -= 0.5;
    Markup(cr, 2, first + 16 * static_cast<double>(k), lines[k], size, false);
  }
  return Finish(s, cr, path);
}

// Each formula with its factor x as EN 1992 writes the parameter.
bool EN1992_Formulas(const std::filesystem::path& nad) {
  constexpr int kTall = 41, kLow = 19;
  struct Entry {
    const char* file;
    int height;
    std::vector<std::string> lines;
  };
  const Entry entries[] = {
      // 5.5(4): redistribution, k_2 and k_4 (x = 1,25).
      {"NAD_Func1.bmp", kTall, {"k<sub>2</sub>, k<sub>4</sub> = x · (0,6 + 0,0014 / ε<sub>cu2</sub>)"}},
      // 6.2.2(1): minimum shear resistance (x = 0,035 γ_c).
      {"NAD_Func2a.bmp", kTall,
       {"ν<sub>min</sub> = x / γ<sub>c</sub> · k<sup>3/2</sup> · f<sub>ck</sub><sup>1/2</sup>",
        "k = 1 + (200 / d)<sup>1/2</sup> ≤ 2,0"}},
      // 6.2.2(6): strength reduction for concrete cracked in shear (x = 0,6).
      {"NAD_Func2b.bmp", kLow, {"ν = x · (1 − f<sub>ck</sub> / 250)"}},
      // 11.6.1(1): the same minimum for lightweight concrete (x = 0,028 γ_c).
      {"NAD_Func2c.bmp", kTall,
       {"ν<sub>l,min</sub> = x / γ<sub>c</sub> · k<sup>3/2</sup> · f<sub>lck</sub><sup>1/2</sup>",
        "k = 1 + (200 / d)<sup>1/2</sup> ≤ 2,0"}},
      // 11.6.1(2): lightweight concrete (x = 0,5).
      {"NAD_Func2d.bmp", kLow, {"ν<sub>l</sub> = x · η<sub>1</sub> · (1 − f<sub>lck</sub> / 250)"}},
      // 9.5.2(2): minimum longitudinal reinforcement of columns (x = 0,10).
      {"NAD_Func3a.bmp", kTall,
       {"A<sub>s,min</sub> = x · N<sub>Ed</sub> / f<sub>yd</sub>", "jedoch ≥ min A<sub>s,min</sub>"}},
      // 9.6.2(1): minimum vertical reinforcement of walls (x = 0,002).
      {"NAD_Func3b.bmp", kTall, {"A<sub>s,vmin</sub> = x · A<sub>c</sub>"}},
      // EN 1992-1-2, 3.3.3(1): thermal conductivity between its lower and upper limit (x = 0 to 1).
      {"NAD_Func4.bmp", kTall,
       {"λ<sub>c</sub> = λ<sub>c,u</sub> + x · (λ<sub>c,o</sub> − λ<sub>c,u</sub>)",
        "λ<sub>c,u</sub>, λ<sub>c,o</sub>: untere, obere Grenze"}},
      // 9.2.1.1(1): minimum tension reinforcement of beams (x = 0,26).
      {"NAD_Func5.bmp", kTall,
       {"A<sub>s,min</sub> = x · f<sub>ctm</sub> / f<sub>yk</sub> · b<sub>t</sub> · d",
        "≥ 0,0013 · b<sub>t</sub> · d"}},
      // 9.2.2(5): minimum shear reinforcement ratio (x = 0,08).
      {"NAD_Func6.bmp", kLow, {"ρ<sub>w,min</sub> = x · f<sub>ck</sub><sup>1/2</sup> / f<sub>yk</sub>"}},
      // 6.2.3(3): strength reduction of the struts (x = 0,6).
      {"NAD_Func7a.bmp", kLow, {"ν<sub>1</sub> = x · (1 − f<sub>ck</sub> / 250)"}},
      // 11.6.2(1): the same for lightweight concrete (x = 0,5).
      {"NAD_Func7b.bmp", kLow, {"ν<sub>1</sub> = x · η<sub>1</sub> · (1 − f<sub>lck</sub> / 250)"}},
      // 5.8.3.1(1): slenderness limit (x = 20 · A · B · C).
      {"NAD_Func8.bmp", kTall,
       {"λ<sub>lim</sub> = x / n<sup>1/2</sup>", "n = N<sub>Ed</sub> / (A<sub>c</sub> · f<sub>cd</sub>)"}},
  };
  bool ok = true;
  for (const Entry& e : entries) ok = Formula(nad / e.file, e.height, e.lines) && ok;
  return ok;
}

}  // namespace

bool Annex_Screen_Pictures(const std::filesystem::path& dir) {
  const bool strip = EN1995_Strip(dir / "NAD" / "EC5FelkoNads.bmp");
  return EN1992_Formulas(dir / "NAD") && strip;
}

}  // namespace pictures
