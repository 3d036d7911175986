#include "details/beulen/options_page/buckling_page.h"

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/toollib/screen_utilities.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/utilisation_symbol.h"
#include "position/plate_buckling_records/buckling_form.h"
#include "drawings/screen_style.h"
#include "position/position_record.h"
#include "platform/zuzivazevu/graphics.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kBoxGirder = 16;  // profile type of the box girder

// The entries of the load side, coloured once on the first build.
ListOption load_side_options[2];
bool load_side_options_set = false;

// Width in pixels of the first n characters of the text in the font.
int Prefix_Width(const char* text, int n, int font) {
  Pop_RFont(font);
  const int w = Text_Prefix_Width(text, n);
  Push_RFont();
  return w;
}
int Text_Width(const char* text, int font) {
  return Prefix_Width(text, static_cast<int>(std::strlen(text)), font);
}
// The x just behind the first occurrence of the mark in the text, when it starts at x.
int Behind(int x, const char* text, const char* mark, int font) {
  const char* at = std::strstr(text, mark);
  const int n = at ? static_cast<int>(at - text + std::strlen(mark)) : 0;
  return x + Prefix_Width(text, n, font);
}

// The builder of one page: the running baseline, the colours and the enable cells.
class Page {
 public:
  Page(int view, int x, int y, int row_step, int line_step, int enabled)
      : view_(view), x_(x), y_(y), row_(row_step), line_(line_step), enabled_(enabled) {
    const ScreenStyle& s = Screen_Style;
    text_colour_ = enabled ? s.black : s.grey_192;
  }

  int View() const { return view_; }
  int Enabled() const { return enabled_; }
  int Y() const { return y_; }
  int Bottom() const { return y_ + 8; }
  int Colour() const { return text_colour_; }

  // Moves the baseline down by a row or by a line.
  void Row() { y_ += row_; }
  void Line() { y_ += line_; }
  void Gap() { y_ += row_ / 2; }

  // From the options on, everything stands 20 pixels further right; the value columns stay.
  void Shift() {
    x_ += 20;
    symbol_ -= 20;
  }
  int Left() const { return x_; }
  int Choice_X() const { return x_ + 40; }
  int Symbol_X() const { return x_ + symbol_; }

  int* Cell() { return Take_Field_Enable_Cell(enabled_); }
  int* Cell(int on) { return Take_Field_Enable_Cell(enabled_ && on); }

  void Text(int x, const char* text, int font = -1, int colour = -1) {
    Add_View_Text(view_, x, y_, text, font < 0 ? Screen_Style.font_normal : font,
                  colour < 0 ? text_colour_ : colour, 0);
  }
  void Index(int x, const char* text, int colour = -1) {
    Add_View_Text(view_, x, y_ + 2, text, Screen_Style.font_index, colour < 0 ? text_colour_ : colour, 0);
  }
  // The text at x with its note 10 pixels behind it.
  void Text_With_Note(int x, const char* text, const char* note, int note_colour = -1) {
    Text(x + Text_Width(text, Screen_Style.font_normal) + 10, note, -1, note_colour);
  }

  void Radio(const char* label, int own_value, int* target) {
    Add_View_Radio_Button(view_, Choice_X(), y_, label, Screen_Style.font_normal, text_colour_, own_value,
                          target, Cell());
  }
  void Check(const char* label, int* value) {
    Add_View_Check_Box(view_, Choice_X(), y_, label, Screen_Style.font_normal, text_colour_, value, Cell());
  }

  // Symbol with its index, the number field and the unit in the value columns.
  void Value(const char* symbol, const char* index, double* value, const char* format,
             ViewNumberCallback clamp, const char* unit) {
    const int sx = Symbol_X();
    Text(sx, symbol);
    if (index) Index(sx + 8, index);
    Add_View_Number_Field(view_, sx + 25, y_, value, format, Screen_Style.font_normal, text_colour_, Cell());
    if (clamp) Set_Item_Change_Callback(view_, clamp);
    if (unit) Text(sx + 100, unit);
  }

 private:
  int view_;
  int x_;
  int y_;
  int row_;
  int line_;
  int enabled_;
  int symbol_ = 235;
  int text_colour_;
};

// σ_cr = α_cr·σ_Ed, the symbols with their indices.
void Amplifier_Formula(Page& page, int x) {
  const char* formula = "╠    = ║    ╠"_cp;
  const int font = Screen_Style.font_normal;
  page.Text(x, formula);
  page.Index(x + Prefix_Width(formula, 1, font) + 1, "cr");
  page.Index(Behind(x, formula, "║"_cp, font) + 1, "cr");
  page.Index(x + Text_Width(formula, font) + 1, "Ed");
}

// Items 1 to 5: heading, panel length, method, location and end post.
void Panel_And_Method(Page& page, DetailsPosition* form) {
  BucklingParams& b = form->buckling;
  const ScreenStyle& s = Screen_Style;
  page.Text(page.Left(), "Beulnachweise", s.font_heading);
  page.Row();
  page.Gap();
  if (form->transverse_stiffeners) {
    page.Text(page.Left(), "Beulfeldlänge = Abstand der Quersteifen"_cp);
  } else {
    page.Text(page.Left(), "Beulfeldlänge"_cp);
    page.Value("a", nullptr, &form->transverse_spacing, "%7.1f", Clamp_Not_Negative, "cm");
  }
  page.Row();
  page.Gap();

  page.Text(page.Left(), "Nachweisverfahren:");
  page.Row();
  const char* effective = "Verfahren der wirksamen Fläche"_cp;
  page.Radio(effective, kEffectiveAreaMethod, &b.method);
  if (form->biaxial) page.Text_With_Note(page.Choice_X(), effective, "(nicht zweiachsig)", s.brown);
  page.Row();
  page.Radio("Methode der reduzierten Spannungen", kReducedStressMethod, &b.method);
  page.Row();
  page.Gap();

  page.Text(page.Left(), "Nachweisort:");
  page.Row();
  page.Radio("Nachweis im Trägerfeld"_cp, 0, &b.location);
  page.Row();
  page.Radio("Nachweis am Zwischenauflager", 1, &b.location);
  page.Row();
  page.Radio("Nachweis am freien Trägerende"_cp, 2, &b.location);
  if (b.location == 2) {
    page.Row();
    page.Value("c", nullptr, &b.end_distance, "%7.1f", Clamp_Not_Negative, "mm");
    const int px = page.Symbol_X() + 135;
    Add_View_Bitmap(page.View(), "querlast_c.bmp", px, page.Y() - 40, px + 100, page.Y() + 20, s.white);
    page.Row();
  }
  page.Row();
  page.Gap();

  page.Text(page.Left(), "Auflager:");
  page.Row();
  page.Radio("keine Auflagersteife", 0, &b.end_post);
  page.Row();
  page.Radio("starre Auflagersteife", 1, &b.end_post);
  page.Row();
  page.Radio("verformbare Auflagersteife", 2, &b.end_post);
  page.Row();
  page.Gap();
}

// Items 6 to 9: the source of the buckling factors.
void Factor_Source(Page& page, DetailsPosition* form) {
  BucklingParams& b = form->buckling;
  const ScreenStyle& s = Screen_Style;
  const int font = s.font_normal;
  page.Text(page.Left(), "Sonstiges:");
  page.Row();
  page.Radio("Beulwerte nach EC 3-1-5 ermitteln", kFactorsByCode, &b.factor_source);
  const int stiffeners =
      form->stiffener_groups[0].count + form->stiffener_groups[1].count + form->stiffener_groups[2].count;
  if (b.factor_source == kFactorsByCode && form->longitudinal_stiffeners && stiffeners > 0) {
    page.Row();
    const char* label = "Gesamtfeld als äquivalente orthotrope Platte (wenn n   ‗ 3)"_cp;
    page.Check(label, &b.orthotropic);
    page.Index(Behind(page.Choice_X(), label, "(wenn n", font) + 1, "st");
  }
  page.Row();

  // The tool's picture fills the gap of the text, wider than its blanks: the words after the gap
  // follow the picture.
  const std::string tool = "Beulwerte mit      Werkzeug berechnen";
  const std::size_t gap_at = tool.find("mit ") + 4, rest_at = tool.find("Werkzeug");
  page.Radio(tool.substr(0, gap_at).c_str(), kFactorsByEigenvalueTool, &b.factor_source);
  const int gap = Behind(page.Choice_X(), tool.c_str(), "mit ", font);
  if (page.Enabled())
    Add_View_Bitmap(page.View(), "VuvZ7.bmp", gap, page.Y() - 13, gap + 55, page.Y() + 3, s.white);
  else
    page.Text(gap, "Z7-");
  page.Text(gap + 55 + Text_Width(" ", font), tool.c_str() + rest_at);
  if (b.factor_source == kFactorsByEigenvalueTool) {
    if (b.method == kEffectiveAreaMethod) {
      page.Row();
      const char* combined = "unter kombinierter Beanspruchung (╠        Í)"_cp;
      page.Check(combined, &b.combined_loading);
      page.Text(Behind(page.Choice_X(), combined, "(╠ "_cp, font) + 4, b.combined_loading ? "und" : "oder");
    }
    page.Row();
    const char* suppress = "lokales Beulen unterdrücken (nur Gesamtfeld, wenn Í = ╠   = 0)"_cp;
    page.Check(suppress, &b.suppress_local_buckling);
    page.Index(Behind(page.Choice_X(), suppress, "= ╠"_cp, font) + 1, "z");
    // The tool is offered with the reduced stress method only.
    if (b.method != kReducedStressMethod) b.factor_source = kFactorsByCode;
  }
  page.Row();

  page.Radio("Beulwert global vorgeben (nur Gesamtfeld)", kFactorsGiven, &b.factor_source);
  if (b.factor_source == kFactorsGiven) {
    page.Row();
    page.Text(page.Choice_X(), "Vergrößerungsfaktor"_cp);
    Amplifier_Formula(page, page.Symbol_X());
    page.Line();
    page.Text(page.Choice_X(), "zum Erreichen der elastischen Verzweigungslast");
    static const char* const kBoxRows[3] = {"Trägersteg:"_cp, "Flansch oben:", "Flansch unten:"};
    const int rows = form->girder.type == kBoxGirder ? 3 : 1;
    for (int i = 0; i < rows; ++i) {
      page.Row();
      if (rows == 3) page.Text(page.Choice_X(), kBoxRows[i]);
      page.Value("║"_cp, "cr", &b.alpha_cr[i], "%7.3f", nullptr, nullptr);
    }
  }
  page.Row();
  page.Gap();
}

// Items 10 and 11: shear lag and effective values.
void Shear_Lag_And_Effective_Values(Page& page, DetailsPosition* form) {
  BucklingParams& b = form->buckling;
  const ScreenStyle& s = Screen_Style;
  const char* shear_lag = "Schubverzerrung berücksichtigen"_cp;
  page.Check(shear_lag, &b.shear_lag);
  if (form->biaxial) page.Text_With_Note(page.Choice_X(), shear_lag, "(nicht zweiachsig)", s.brown);
  if (b.shear_lag) {
    page.Row();
    page.Text(page.Choice_X(), "mittragende Trägerlänge"_cp);
    page.Value("L", "e", &b.shear_lag_length, "%7.1f", Clamp_Not_Negative, "cm");
    page.Line();
    page.Text(page.Choice_X(), "Abstand der Momentennullpunkte");
  }
  page.Row();
  page.Gap();

  if (b.method != kEffectiveAreaMethod) return;
  const int font = s.font_normal;
  // Each index "eff" stands in the gap behind its letter, the gap wide enough that the word
  // after it keeps a blank's width clear of the index.
  const int eff = Get_Text_Pixel_Width_In_Font("eff", s.font_index);
  std::string label = "A    aus Druck, W    aus Biegung";
  label = Open_Blank_Gap(label.c_str(), 1, Prefix_Width(label.c_str(), 1, font) + 1 + eff + 4, font);
  const std::size_t w = label.find('W');
  label = Open_Blank_Gap(label.c_str(), w + 1, Prefix_Width(label.c_str(), static_cast<int>(w) + 1, font) + 1 + eff + 4,
                         font);
  const char* separate = label.c_str();
  page.Radio(separate, 1, &b.separate_effective_values);
  page.Index(page.Choice_X() + Prefix_Width(separate, 1, font) + 1, "eff");
  page.Index(Behind(page.Choice_X(), separate, "W", font) + 1, "eff");
  page.Text_With_Note(page.Choice_X(), separate, "nach EC 3-1-5, 4.3 (3) und (4)");
  page.Row();
  page.Radio("resultierende Verteilung der Längsspannungen"_cp, 0, &b.separate_effective_values);
  if (b.separate_effective_values == 0) {
    page.Row();
    page.Check("keine Iteration", &b.no_iteration);
    page.Text_With_Note(page.Choice_X(), "keine Iteration", "Spannungsumlagerung vernachlässigen"_cp);
  }
  page.Row();
  page.Check("Stabilitätsnachweis"_cp, &b.stability_check);
  page.Text_With_Note(page.Choice_X(), "Stabilitätsnachweis"_cp, "nach EC 3-1-1, 6.3");
  page.Row();
  page.Gap();
}

// Item 12: the transverse load.
void Transverse_Load(Page& page, DetailsPosition* form) {
  BucklingParams& b = form->buckling;
  TransverseLoads& t = form->transverse_loads;
  const ScreenStyle& s = Screen_Style;
  page.Check("Querbelastung", &b.transverse_load);
  page.Text_With_Note(page.Choice_X(), "Querbelastung", "für Querlastbeulen"_cp);
  if (b.transverse_load) {
    if (form->girder.type == kBoxGirder) page.Text(page.Symbol_X(), "(nicht Hohlkasten)", -1, s.brown);
    page.Row();
    const int picture_top = page.Y() - 16;
    Add_View_Option_List(page.View(), page.Choice_X(), page.Y(), load_side_options, s.font_normal, 16, 2,
                         &t.bottom_flange, page.Cell());
    page.Value("F", "z,Ed", &t.F_z_Ed, "%7.2f", Clamp_To_Absolute, "kN");
    page.Row();
    page.Text(page.Choice_X(), "starre Lasteinleitungslänge"_cp);
    page.Value("s", "s", &t.s_s, "%7.1f", Clamp_Not_Negative, "mm");
    const char* picture = t.bottom_flange          ? "querlast_ss_u.bmp"
                          : t.a_R > 0.001          ? "querlast_ss_2o.bmp"
                                                   : "querlast_ss_o.bmp";
    const int px = page.Symbol_X() + 135;
    Add_View_Bitmap(page.View(), picture, px, picture_top, px + 100, picture_top + 60, s.white);
    page.Line();
    page.Text(page.Choice_X(),
              t.bottom_flange ? "auf Außenkante des Untergurts"_cp : "auf Außenkante des Obergurts"_cp);
    const bool given = form->buckling_object && b.method == kReducedStressMethod && b.given_stresses;
    if (!t.bottom_flange && !given) {
      page.Row();
      page.Text(page.Choice_X(), "Abstand zweier Einzellasten");
      page.Value("a", "R", &t.a_R, "%7.1f", Clamp_Not_Negative, "cm");
      page.Line();
      page.Text(page.Choice_X(), "=0: nur eine Einzellast maßgebend"_cp);
    }
  }
  page.Row();
  page.Gap();
}

// Item 14: the given stress states of a single plate.
void Given_Stresses(Page& page, DetailsPosition* form) {
  BucklingParams& b = form->buckling;
  const ScreenStyle& s = Screen_Style;
  page.Check("Berechnung von Spannungskombinationen", &b.given_stresses);
  if (!b.given_stresses) return;
  page.Line();
  page.Text(page.Choice_X(), "Schnittgrößen werden ignoriert, Druckspannungen positiv"_cp);
  const int x = page.Choice_X();
  const bool transverse = b.transverse_load != 0;
  const int columns = transverse ? 4 : 3;
  const int cx[4] = {x + 40, x + 130, x + 230, x + 330};
  page.Row();
  page.Text(cx[0], "Normalspannungen oben, unten");
  page.Text(cx[2], "Schubspannung");
  if (transverse) page.Text(cx[3], "Querlastspannung");
  page.Line();
  static const char* const kSymbols[4] = {"╠"_cp, "╠"_cp, "Í"_cp, "╠"_cp};
  static const char* const kIndices[4] = {"Ed,o", "Ed,u", "Ed", "Ed,z"};
  for (int c = 0; c < columns; ++c) {
    page.Text(cx[c], kSymbols[c]);
    page.Index(cx[c] + 8, kIndices[c]);
    page.Text(cx[c] + 30, "N/mm²"_cp);
  }
  for (int i = 0; i < kGivenStressStates; ++i) {
    page.Row();
    Add_View_Check_Box(page.View(), x, page.Y(), "  ", s.font_normal, page.Colour(), &Given_Stress_Rows.on[i],
                       page.Cell());
    const int on = Given_Stress_Rows.on[i];
    const int colour = page.Enabled() && on ? s.black : s.grey_192;
    double* values[4] = {&b.sigma_top[i], &b.sigma_bottom[i], &b.tau[i], &b.sigma_z[i]};
    const ViewNumberCallback clamps[4] = {nullptr, nullptr, Clamp_Not_Negative, Clamp_To_Absolute};
    for (int c = 0; c < columns; ++c) {
      Add_View_Number_Field(page.View(), cx[c], page.Y(), values[c], "%7.1f", s.font_normal, colour,
                            page.Cell(on));
      if (clamps[c]) Set_Item_Change_Callback(page.View(), clamps[c]);
    }
  }
}

// The result text of the largest utilisation and its colour.
const char* Max_Utilisation_Text(double u, int* colour) {
  static char buffer[48];
  const ScreenStyle& s = Screen_Style;
  if (u > 999.9 || u < 0.01) {
    *colour = s.grey_130;
    return "XXXXXX";
  }
  if (u > 1) {
    std::snprintf(buffer, sizeof buffer, "%.3lf  > 1  nicht ok !!", u);
    *colour = s.red;
  } else {
    std::snprintf(buffer, sizeof buffer, "%.3lf  \xF3 1  ok", u);
    *colour = s.green;
  }
  return buffer;
}

// Items 15 and 16: the picture in the right half and below it the largest utilisation; gives
// their bottom.
int Picture_And_Result(DetailsPosition* form, int view, int x, int top, int width, int enabled) {
  const ScreenStyle& s = Screen_Style;
  const int rx = x + width / 2;
  const int picture_right = std::max(rx + 40, x + width - 20);
  Add_View_Bitmap(view, "beulen.bmp", rx + 20, top, picture_right, top + 320, s.white);
  int bottom = top + 320;
  const double u = form->buckling.max_utilisation;
  if (enabled && form->automatic_recalculation && Results_Current_Flag && u > 0.01) {
    int ry = top + 340;
    Add_View_Line(view, rx + 20, ry, picture_right, ry, s.grey_130);
    ry += 25;
    Add_View_Text(view, rx + 20, ry, "Maximale Ausnutzung", s.font_heading, s.black, 0);
    ry += 25;
    Add_Utilisation_Symbol(view, rx + 20, rx + 28, ry, "U     =", "max", s.font_normal, s.font_index, s.black);
    int colour = 0;
    const char* shown = Max_Utilisation_Text(u, &colour);
    Add_View_Text(view, rx + 80, ry, shown, s.font_normal, colour, 0);
    bottom = ry + 8;
  }
  return bottom;
}

}  // namespace

void Build_Buckling_Page(DetailsPosition* form, int view, int x, int* y, int row_step, int line_step,
                         int width, int enabled) {
  if (!form || !y) return;
  const ScreenStyle& s = Screen_Style;
  if (!load_side_options_set) {
    const int colour = enabled ? s.black : s.grey_192;
    load_side_options[0] = {colour, "Einzellast oben "};
    load_side_options[1] = {colour, "Einzellast unten"};
    load_side_options_set = true;
  }
  const int top = *y;
  Page page(view, x, top + 14, row_step, line_step, enabled);
  Panel_And_Method(page, form);
  page.Shift();
  Factor_Source(page, form);
  Shear_Lag_And_Effective_Values(page, form);
  Transverse_Load(page, form);
  BucklingParams& b = form->buckling;
  page.Check("Voraussetzungen nicht überprüfen"_cp, &b.no_precondition_check);
  page.Row();
  page.Check("Nachweis nur für Querschnittsklasse 4 (Plattenbeulen)"_cp, &b.class4_only);
  if (form->buckling_object && b.method == kReducedStressMethod) {
    page.Row();
    page.Gap();
    Given_Stresses(page, form);
  }
  const int lowest = page.Bottom();
  const int right_bottom = Picture_And_Result(form, view, x, top, width, enabled);
  if (form->buckling_kind) Add_View_Line(view, x + width / 2, top, x + width / 2, lowest, s.grey_130);
  page.Cell();
  *y = std::max(lowest, right_bottom);
}
