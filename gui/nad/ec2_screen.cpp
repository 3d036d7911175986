// The EN 1992 screen: EN 1992-1-1 (buildings), EN 1992-1-2 (fire) and EN 1992-2 (bridges) of the
// concrete part of an annex. Many parameters are given either as a constant or as the factor x
// of a formula of the standard, which a picture beside the row shows; a pair of radio buttons
// chooses between the two. With the German variant some rows are replaced by "s. NA-DE".
#include "gui/nad/annex_screens.h"
#include "gui/nad/screen_frame_internal.h"

#include "codepage/codepage.h"
#include "base/toollib/screen_utilities.h"
#include "base/widgets/scroll_view.h"
#include "nad/print/ec2_parameter_print.h"
#include "platform/zuzivazevu/graphics.h"

using namespace annex_screen;

namespace {

// Most value fields and radio buttons receive the address of this one flag, so a single assignment
// in Build_EC2_Parameter_Screen decides whether the screen can be edited. The exceptions are
// handed Always_Locked() instead: the safety factor of the fire part, the mode buttons of the
// torsion rows and, with a variant set, the two factors for high-strength concrete.
int g_enable = 0;
// The three fold flags belong to the check boxes of the three blocks. They live at file level and
// no build resets them, so what the user folded stays that way when the screen is built again. At
// first the fire block has 0 and the other two have 1.
int g_fold_1_1 = 1;
int g_fold_1_2 = 0;
int g_fold_2 = 1;
// Which rows are shown, filled from the print selection at the start of each build and only read
// afterwards. The index is the row number of EC2_Print_Row_Shown, not a position on the screen:
// one flag can switch several places, as 10 does for the shear rows of both buildings and bridges,
// and 27 and 31 switch whole blocks.
bool g_row[33];

constexpr int kRow = 18;     // a value line
// The row functions share one convention: they take the y of their first line and return the y
// where the next row starts. A framed row ends with its height plus kGap plus 5, that is 13 pixels
// of spacing, and hand-written advances must use the same sum to keep the frames evenly apart.
constexpr int kGap = 8;      // between two framed rows

int Black() { return Screen_Colours().black; }

// A framed row with one or more lines of meaning; gives the y of the next row.
int Row(int view, int y, const char* clause, const char* meaning, int lines = 1, const char* parameter = "") {
  // The frame height follows from the number of text lines, 11 pixels for each line after the
  // first: one line gives 6, two give 17, three give 28. The count is not taken from the text, so
  // lines must match the line breaks in meaning.
  const int h = lines <= 1 ? 6 : 11 * (lines - 1) + 6;
  _Add_EC2_Parameter_Row(view, y, h, clause, parameter, meaning, kFontLabel);
  // With the heights above, the next row starts 19, 30 or 41 pixels further down for one, two or
  // three lines.
  return y + h + kGap + 5;
}

// A value line inside a framed row: the symbol at x 80 and the field.
int Value(int view, int y, const char* symbol, const char* index, double* value, const char* format = "%5.2f",
          int x = kValueX, int* enable = &g_enable) {
  _Add_Symbol_Text(view, 80, y, symbol, index);
  _Add_Value(view, x, y, value, format, enable);
  // No frame is drawn here, so the caller has to add one first. The result is the next value line,
  // 18 pixels down, and not the next framed row.
  return y + kRow;
}

// A clause with its own value row: clause row, then the paragraph with symbol and field.
int Clause_Value(int view, int y, const char* paragraph, const char* symbol, const char* index,
                 const char* meaning, int lines, double* value, const char* format = "%5.2f") {
  // The height is the same formula as in Row, written out here and again in the return value. The
  // two must stay equal, or the next row would overlap this frame or leave a hole.
  _Add_EC2_Parameter_Row(view, y, lines <= 1 ? 6 : 11 * (lines - 1) + 6, paragraph, "", meaning, kFontLabel);
  // The returned y is dropped on purpose: the frame, and not the value line, decides where the
  // next row starts.
  Value(view, y, symbol, index, value, format);
  return y + (lines <= 1 ? 6 : 11 * (lines - 1) + 6) + kGap + 5;
}

// The code page supplies the Greek letters as single characters, while the text functions take
// strings, hence these terminated arrays. They have static lifetime, so a Choice can hold a plain
// pointer to them.
const char kGammaText[] = {kGamma, '\0'};
const char kNuText[] = {kNu, '\0'};
const char kAlphaText[] = {kAlpha, '\0'};
const char kBetaText[] = {kBeta, '\0'};
const char kLambdaText[] = {kLambda, '\0'};
const char kRhoText[] = {kRho, '\0'};
const char kMuText[] = {kMu, '\0'};

// How a value-or-function row shows itself.
struct Choice {
  // A Choice only borrows its pointers. Texts built in a local array, such as the eta strings in
  // Shear_Rows, must live until Value_Or_Function has returned.
  const char* symbol;
  const char* index;
  int* mode;            // 1 constant, 2 factor x of the formula
  // One number serves both modes: in mode 1 it is the constant itself, in mode 2 the factor x of
  // the formula. Switching the mode converts nothing, the same stored number is merely shown on
  // the other line and in the other format.
  double* value;
  const char* constant_format;
  const char* x_format;
  const char* picture;  // the formula, in the meaning column; none
  const char* meaning;
  // This also places the picture, which starts below this many text lines. With 0 it takes the
  // full height of the row, as the rows with an empty meaning do.
  int meaning_lines;
  // It governs the two buttons only; the number field of the row stays under g_enable. That is how
  // a row can have a locked mode and still an editable value.
  int* enable;          // of the radio buttons
  bool national_note;   // the German variant: "(Fkt. wird ignoriert)" and "s. NA-DE" in mode 2
  // The x of the number field in either mode. Rows with a text behind the field move it left to
  // 121, which puts that text at 167.
  int value_x;
  const char* behind;   // a text behind the constant's field ("/γ_c", "η_1"), or none
  bool limit_text;      // mode 1 reads "=  Grenzwert" without a field
};

// The common case: buttons under g_enable, one format for both modes, the field at kValueX, and no
// national note or text behind. Callers that need something else change the returned copy before
// they pass it to Value_Or_Function.
Choice Simple(const char* symbol, const char* index, int* mode, double* value, const char* meaning, int lines,
              const char* picture, const char* format = "%5.2f") {
  return Choice{symbol, index, mode, value, format, format, picture, meaning, lines, &g_enable, false, kValueX,
                nullptr, false};
}

// The text "/γ_c" or "η_1" behind a field.
void Behind(int view, int x, int y, const char* what) {
  if (!what) return;
  // The first character selects the form. A slash stands for the divisor and draws "/" followed by
  // γ with index c, while any other text is taken as a symbol and gets the index 1, so eta becomes
  // η_1.
  if (what[0] == '/') {
    Add_View_Text(view, x, y, "/", kFontLabel, Black(), 0);
    _Add_Symbol_Text(view, x + 6, y, kGammaText, "c");
  } else {
    _Add_Symbol_Text(view, x, y, what, "1");
  }
}

// Draws a two-line row whose upper line belongs to the constant and whose lower line belongs to
// the formula. The content is chosen from the mode at the moment of building, so the other form
// appears only when the screen is built again after a change of mode.
int Value_Or_Function(int view, int y, const char* paragraph, const Choice& c) {
  // Two lines are the minimum because the two radio buttons need the height even without any
  // meaning text. Up to two lines give a height of 40, three lines give 51.
  const int lines = c.meaning_lines > 2 ? c.meaning_lines : 2;
  const int h = 11 * (lines - 1) + 29;
  _Add_EC2_Parameter_Row(view, y, h, paragraph, "", c.meaning, kFontLabel);
  // Both buttons point to the same mode variable and carry the values 1 and 2, which makes them
  // exclusive. Their labels are blanks; the visible text beside them is drawn separately below,
  // since it depends on the mode.
  Add_View_Radio_Button(view, 55, y, "    ", kFontLabel, Black(), 1, c.mode, c.enable);
  Add_View_Radio_Button(view, 55, y + kRow, "    ", kFontLabel, Black(), 2, c.mode, c.enable);
  _Add_Symbol_Text(view, 67, y, c.symbol, c.index);
  const int lower = y + kRow;
  // Only 2 selects the formula. Any other number in the record, 0 included, is drawn as the
  // constant.
  if (*c.mode == 2) {
    if (c.national_note) {
      // With the national note the row offers no number field in this mode: the symbol is repeated
      // on the lower line with a reference to the national annex.
      Add_View_Text(view, 82, y, "(Fkt. wird ignoriert)", kFontSmall, Black(), 0);
      _Add_Symbol_Text(view, 67, lower, c.symbol, c.index);
      Add_View_Text(view, 136, lower, "s. NA-DE", kFontLabel, Black(), 0);
    } else {
      // A wide symbol leaves room for the short form only.
      const bool wide = Get_Text_Pixel_Width_In_Font(c.symbol, kFontLabel) +
                            Get_Text_Pixel_Width_In_Font(c.index, kFontSmall) > 18;
      // The symbol starts at x 67. Up to 18 pixels of symbol and index end before the long text at
      // 87; a wider one such as A with "s,min" pushes the text to 99, where the shorter wording is
      // used.
      Add_View_Text(view, wide ? 99 : 87, y, wide ? "= Funkt. von x" : "= Funktion von x", kFontLabel, Black(), 0);
      Add_View_Text(view, 67, lower, "   mit x =", kFontLabel, Black(), 0);
      _Add_Value(view, c.value_x, lower, c.value, c.x_format, &g_enable);
    }
  } else {
    // Here the constant is a limit fixed elsewhere, so nothing can be typed in. The stored number
    // then comes into play only in mode 2, as x.
    if (c.limit_text) {
      Add_View_Text(view, 87, y, "=  Grenzwert", kFontLabel, Black(), 0);
    } else {
      _Add_Value(view, c.value_x, y, c.value, c.constant_format, &g_enable);
      // The text behind belongs to the constant and is left out in mode 2. With value_x 121 it
      // lands at 167, the position Shear_Resistance also uses for its own "/γ_c".
      Behind(view, c.value_x + 46, y, c.behind);
    }
    // The x on the lower line hints at the value that mode 2 would ask for. With the national note
    // that mode has no x, so the hint is dropped.
    if (!c.national_note) Add_View_Text(view, 67, lower, "   x    ", kFontLabel, Black(), 0);
    Add_View_Text(view, 82, lower + 11, "(Funktion wird ignoriert)", kFontSmall, Black(), 0);
  }
  // The raw line count is used here and not the one raised to two. Two lines put the picture at
  // y+20 to y+38, three at y+31 to y+49, both 18 pixels high; no lines give y-2 to y+38, so the
  // formula fills the row.
  if (c.picture) Add_View_Bitmap(view, c.picture, 206, y + 11 * (c.meaning_lines) - 2, 382, y + h - 2, WHITE_CI);
  return y + h + kGap + 5;
}

// The partial factors of the design situations: γ_c at x 76, γ_s at x 136.
int Situation_Rows(int view, int y, double* gamma_c, double* gamma_s, bool further) {
  // The order of the names is the index order of the gamma_c and gamma_s arrays; changing one
  // without the other would label the factors wrongly.
  static const char* const kNames[kEC2Situations] = {"ständig und vorübergehend"_cp, "Ermüdung"_cp, "Erdbeben",
                                                     "außergewöhnlich"_cp};
  // Without further only the first situation, persistent and transient, is listed. The step of 19
  // pixels equals that of a one-line Row, so the frames keep their usual spacing; one row moves y
  // on by 27 in all, four rows by 84.
  for (int k = 0; k < (further ? kEC2Situations : 1); ++k) {
    _Add_EC2_Parameter_Row(view, y, 6, "", "", kNames[k], kFontLabel);
    _Add_Value(view, kFirstValueX, y, &gamma_c[k], "%5.2f", &g_enable);
    _Add_Value(view, kValueX, y, &gamma_s[k], "%5.2f", &g_enable);
    y += kRow + 1;
  }
  return y + kGap;
}

// Heads over the two value columns and a grey line under them.
int Two_Heads(int view, int y, const char* first, const char* first_index, const char* second,
              const char* second_index) {
  _Add_Symbol_Text(view, 97, y, first, first_index);
  _Add_Symbol_Text(view, 156, y, second, second_index);
  Add_View_Line(view, 67, y + 5, 186, y + 5, Screen_Colours().grey);
  // The grey line lies 5 pixels below the heads, so this result is already clear of it. Callers
  // add 4 more before the first framed row.
  return y + kRow;
}

int Partial_Factors(int view, int y, EC2Parameters* r) {
  y = Row(view, y, "2.4.2.4", "Teilsicherheitsbeiwerte für\nBeton und Betonstahl"_cp, 2);
  _Add_EC2_Parameter_Row(view, y, 17, "(1)", "", "im Grenzzustand der Tragfähigkeit\nBemessungssituation:"_cp,
                         kFontLabel);
  // The heads go 4 pixels below the top of the frame just drawn and the first situation row starts
  // at y+26, below the 17-pixel frame.
  y = Two_Heads(view, y + 4, kGammaText, "c", kGammaText, "s") + 4;
  y = Situation_Rows(view, y, r->gamma_c, r->gamma_s, g_row[1]);
  _Add_EC2_Parameter_Row(view, y, 17, "(2)", "", "im Grenzzustand der\nGebrauchstauglichkeit"_cp, kFontLabel);
  // The frame of paragraph (2) has two text lines and no heads of its own. Its two fields stand 22
  // pixels lower, in the same columns as the factors above, so γ_c and γ_s still apply to them.
  y += 22;
  _Add_Value(view, kFirstValueX, y, &r->gamma_c_ser, "%5.2f", &g_enable);
  _Add_Value(view, kValueX, y, &r->gamma_s_ser, "%5.2f", &g_enable);
  return y + kRow + kGap;
}

int Strength_Factors(int view, int y, const char* clause, double* cc, double* ct, const char* cc_paragraph,
                     const char* ct_paragraph, const char* cc_index, const char* ct_index, const char* kind,
                     bool show_cc, bool show_ct) {
  // The heading is drawn even if both show flags are false. Callers with optional rows therefore
  // test that at least one of them is set before calling.
  y = Row(view, y, clause, "Bemessungswerte der Betondruck-\nund Betonzugfestigkeit", 2);
  const std::string compression = std::string("Abminderungsbeiwert für die\nBetondruckfestigkeit"_cp) + kind;
  const std::string tension = std::string("Abminderungsbeiwert für die\nBetonzugfestigkeit"_cp) + kind;
  // A kind that is not empty brings exactly one line break with it, as in " bei\nLeichtbeton",
  // which turns the two-line meanings into three-line ones. A kind with more breaks would need a
  // larger count here.
  const int lines = *kind ? 3 : 2;
  if (show_cc) y = Clause_Value(view, y, cc_paragraph, kAlphaText, cc_index, compression.c_str(), lines, cc);
  if (show_ct) y = Clause_Value(view, y, ct_paragraph, kAlphaText, ct_index, tension.c_str(), lines, ct);
  return y;
}

int Cover_Rows(int view, int y, EC2Parameters* r, int editable) {
  y = Row(view, y, "4.4.1.2", "Mindestbetondeckung");
  // One line for the column heads plus one for each exposure class, and 6 pixels as in a one-line
  // frame.
  const int h = kRow * (kEC2ExposureClasses + 1) + 6;
  _Add_EC2_Parameter_Row(view, y, h, "(5)", "",
                         "Mindestbetondeckung in Abhängig-\nkeit von der Expositionsklasse [cm]"_cp, kFontLabel);
  if (!editable) {
    Add_View_Text(view, kMeaningX, y + 17, "für die Anforderungsklasse S4"_cp, kFontSmall, Black(), 0);
    Add_View_Text(view, kMeaningX, y + 28, "(vgl. Tabelle 4.4N)", kFontSmall, Black(), 0);
  }
  Add_View_Text(view, 59, y, "Exp.", kFontSmall, Black(), 0);
  _Add_Symbol_Text(view, 100, y, "c", "min,dur");
  // The Greek letters are character constants of the code page and cannot stand inside a literal,
  // so index and symbol are put together character by character.
  const char dur_gamma[] = {'d', 'u', 'r', ',', kGamma, '\0'};
  const char delta_c[] = {kDelta, 'c', '\0'};
  _Add_Symbol_Text(view, 154, y, delta_c, dur_gamma);
  // The lines run on their own counter. y must keep pointing to the top of the frame, because the
  // advance after the loop adds the whole frame height to it.
  int row = y + kRow;
  for (int k = 0; k < kEC2ExposureClasses; ++k, row += kRow) {
    Add_View_Text(view, 59, row, r->exposure_names[k], kFontSmall, Black(), 0);
    _Add_Value(view, 94, row, &r->c_min_dur[k], "%5.2f", &g_enable);
    _Add_Value(view, 150, row, &r->delta_c_dur_gamma[k], "%5.2f", &g_enable);
  }
  y += h + kGap + 5;
  // Only a heading: the values of paragraph (6) are the right-hand column of the table above, one
  // for each exposure class.
  y = Row(view, y, "(6)", "Mindestbetondeckung: additives\nSicherheitselement [cm]", 2);
  const char dur_st[] = "dur,st";
  y = Clause_Value(view, y, "(7)", delta_c, dur_st, "Mindestbetondeckung: Verwendung\nvon rostfreiem Stahl [cm]", 2,
                   &r->delta_c_dur_st);
  y = Clause_Value(view, y, "(8)", delta_c, "dur,add", "Mindestbetondeckung: Beton mit\nzusätzlichem Schutz [cm]"_cp,
                   2, &r->delta_c_dur_add);
  y = Row(view, y, "4.4.1.3", "Vorhaltemaß"_cp);
  return Clause_Value(view, y, "(1)P", delta_c, "dev", "Vorhaltemaß für die\nBetondeckung [cm]"_cp, 2, &r->delta_c_dev);
}

// "(2)" the lower and upper limit of the strut inclination cot θ, at x 142.
int Strut_Limits(int view, int y, double* lower, double* upper) {
  // The frame is 42 pixels high and holds the two limits at y+12 and y+30, below the line of
  // meaning. The next row starts at y+55. The limits are not compared with each other here.
  _Add_EC2_Parameter_Row(view, y, 2 * kRow + 6, "(2)", "", "Grenzen für die Druckstrebenneigung"_cp, kFontLabel);
  const char min_cot[] = {'m', 'i', 'n', ' ', 'c', 'o', 't', ' ', kTheta, '\0'};
  const char max_cot[] = {'m', 'a', 'x', ' ', 'c', 'o', 't', ' ', kTheta, '\0'};
  Add_View_Text(view, kMeaningX, y + 12, "untere Grenze", kFontSmall, Black(), 0);
  Add_View_Text(view, kMeaningX, y + 12 + kRow, "obere Grenze", kFontSmall, Black(), 0);
  Add_View_Text(view, 67, y + 12, min_cot, kFontLabel, Black(), 0);
  _Add_Value(view, 142, y + 12, lower, "%5.2f", &g_enable);
  Add_View_Text(view, 67, y + 12 + kRow, max_cot, kFontLabel, Black(), 0);
  _Add_Value(view, 142, y + 12 + kRow, upper, "%5.2f", &g_enable);
  return y + 2 * kRow + 6 + kGap + 5;
}

// "(1)" C_Rd,c followed by /γ_c, the minimum ν_min as a constant or the factor of its formula
// (also divided by γ_c), and k_1: the resistance without shear reinforcement.
struct ShearResistance {
  // The struct gathers what differs between normal and lightweight concrete and between buildings
  // and bridges, so that one function draws all of them. It holds pointers into the record,
  // through which the fields edit the values directly.
  const char* paragraph;
  const char* meaning;
  const char* c_index;
  double* c;
  const char* nu_index;
  int* mode;
  double* nu_min;
  const char* picture;
  const char* k_index;
  double* k;
};

int Shear_Resistance(int view, int y, const ShearResistance& s) {
  _Add_EC2_Parameter_Row(view, y, 17, s.paragraph, "", s.meaning, kFontLabel);
  _Add_Symbol_Text(view, 80, y, "C", s.c_index);
  _Add_Value(view, 121, y, s.c, "%5.2f", &g_enable);
  Behind(view, 167, y, "/");
  y += 17 + kGap + 5;
  // The meaning is empty with 0 lines, which lets the formula picture fill the height of the row.
  // The constant is shown with three decimals, while x gets four through the format set next.
  Choice nu_min = Simple(kNuText, s.nu_index, s.mode, s.nu_min, "", 0, s.picture, "%5.3f");
  nu_min.x_format = "%6.4f";
  nu_min.value_x = 121;
  nu_min.behind = "/";
  y = Value_Or_Function(view, y, "", nu_min);
  return Clause_Value(view, y, "", "k", s.k_index, "", 1, s.k);
}

// The shear group of EN 1992-1-1 (6.2.2 to 6.2.5, the lightweight and plain concrete rows).
int Shear_Rows(int view, int y, EC2Parameters* r) {
  // The rows for normal, lightweight and plain concrete are interleaved by clause, so the flags 14
  // and 30 are each tested twice. The row for ν of 6.2.2(6) has no test of its own and appears
  // whenever this group is drawn.
  y = Row(view, y, "6.2.2", "Querkraftbemesung, Bauteile ohne\nerforderliche Querkraftbewehrung", 2);
  if (g_row[30])
    y = Shear_Resistance(view, y, {"(1)", "Beiwerte zur Ermittlung des\nQuerkraftwiderstandes", "Rd,c", &r->C_Rd_c, "min",
                                   &r->sel_v_min, &r->v_min, "NAD\\NAD_Func2a.bmp", "1", &r->k1_shear});
  y = Value_Or_Function(view, y, "(6)",
                        Simple(kNuText, "", &r->sel_nu, &r->nu_shear, "Festigkeitsabminderungsbeiwert\nfür Querkraft"_cp, 2,
                               "NAD\\NAD_Func2b.bmp", "%5.3f"));
  if (g_row[11]) {
    // Torsion shares the shear row's mode: its buttons only show it.
    Choice torsion = Simple(kNuText, "", &r->sel_nu, &r->nu_torsion, "Festigkeitsabminderungsbeiwert\nfür Torsion"_cp,
                            2, "NAD\\NAD_Func2b.bmp", "%5.3f");
    // If these buttons were enabled, a click in the torsion row would also switch the shear row,
    // since both use sel_nu. Only the mode is shared: nu_torsion is a value of its own and its
    // field remains editable.
    torsion.enable = Always_Locked();
    y = Value_Or_Function(view, y, "6.3.2(4)", torsion);
  }
  if (g_row[14]) {
    y = Row(view, y, "11.6.1", "Querkraftbemesung, Bauteile ohne\nerforderliche Querkraftbewehrung", 2);
    y = Shear_Resistance(view, y, {"(1)", "Beiwerte zur Ermittlung des Quer-\nkraftwiderstandes bei Leichtbeton", "lRd,c",
                                   &r->C_lRd_c, "l,min", &r->sel_v_l_min, &r->v_l_min, "NAD\\NAD_Func2c.bmp", "l1",
                                   &r->k_l1});
    // Behind adds the index 1 itself, so the text holds the bare letter.
    const char eta[] = {kEta, '\0'};
    Choice nu_l = Simple(kNuText, "l", &r->sel_nu_l, &r->nu_l_shear, "Festigkeitsabminderungsbeiwert\nbei Leichtbeton für Querkraft"_cp,
                         2, "NAD\\NAD_Func2d.bmp", "%5.3f");
    nu_l.value_x = 121;
    nu_l.behind = eta;
    y = Value_Or_Function(view, y, "(2)", nu_l);
  }
  if (g_row[12]) {
    Choice torsion = Simple(kNuText, "l", &r->sel_nu_l, &r->nu_l_torsion,
                            "Festigkeitsabminderungsbeiwert\nbei Leichtbeton für Torsion"_cp, 2, "NAD\\NAD_Func2d.bmp",
                            "%5.3f");
    // As with normal concrete, the mode is that of the shear row, here sel_nu_l, and can only be
    // changed there.
    torsion.enable = Always_Locked();
    y = Value_Or_Function(view, y, "", torsion);
  }
  if (g_row[13]) {
    y = Row(view, y, "12.6.3", "Querkraftbemesung, Bauteile aus\nunbewehrtem Beton", 2);
    _Add_EC2_Parameter_Row(view, y, 17, "(2)", "", "Beiwert für die Bemessungs-\nspannung"_cp, kFontLabel);
    _Add_Symbol_Text(view, 80, y, "k", "p");
    // A variant other than 0 replaces the field by the reference to the national annex; k_p stays
    // in the record but cannot be edited here.
    if (r->variant)
      Add_View_Text(view, 121, y, "s. NA-DE", kFontLabel, Black(), 0);
    else
      _Add_Value(view, 121, y, &r->k_p, "%5.2f", &g_enable);
    y += 17 + kGap + 5;
  }
  // In the buildings part, flag 30 guards rows that Bridges draws again from its own bridge
  // fields: the strength factors of 3.1.6, the shear resistance, the struts, the fatigue factor
  // k_1 and the column minimum. Bridges draws its copies without asking for this flag.
  if (g_row[30]) {
    y = Row(view, y, "6.2.3", "Querkraftbemesung, Bauteile mit\nerforderlicher Querkraftbewehrung", 2);
    y = Strut_Limits(view, y, &r->cot_theta_min, &r->cot_theta_max);
    y = Row(view, y, "(3)", "Beiwerte zur Ermittlung der maximalen\nQuerkrafttragfähigkeit"_cp, 2);
    y = Clause_Value(view, y, "", kAlphaText, "cw", "Beiwert zur Berücksichtigung des\nSpannungszustands im Druckgurt"_cp,
                     2, &r->alpha_cw);
    y = Value_Or_Function(view, y, "",
                          Simple(kNuText, "1", &r->sel_nu_1, &r->nu_1,
                                 "Festigkeitsabminderungsbeiwert für\nunter Querkraft gerissenem Beton"_cp, 2,
                                 "NAD\\NAD_Func7a.bmp", "%5.3f"));
  }
  if (g_row[14]) {
    y = Row(view, y, "11.6.2", "Querkraftbemesung, Bauteile mit\nerforderlicher Querkraftbewehrung", 2);
    const char eta[] = {kEta, '\0'};
    Choice nu_1l = Simple(kNuText, "1", &r->sel_nu_1l, &r->nu_1l,
                          "Festigkeitsabminderungsbeiwert für\nunter Querkraft geriss. Leichtbeton"_cp, 2,
                          "NAD\\NAD_Func7b.bmp", "%5.3f");
    nu_1l.value_x = 121;
    nu_1l.behind = eta;
    y = Value_Or_Function(view, y, "(1)", nu_1l);
  }
  if (g_row[15]) {
    y = Row(view, y, "6.2.4", "Schubkräfte zwischen Balkensteg\nund Gurten (Plattenbalken, Doppel-T)"_cp, 2);
    const char cot[] = {'c', 'o', 't', ' ', kTheta, '\0'};
    y = Clause_Value(view, y, "(4)", cot, "fz", "Druckstrebenneigung für Zuggurte"_cp, 1, &r->cot_theta_f_tension);
    y = Clause_Value(view, y, "", cot, "fd", "Druckstrebenneigung für Druckgurte"_cp, 1, &r->cot_theta_f_compression);
    y = Clause_Value(view, y, "(6)", "k", "", "Beiwert für die aufnehmbare Zug-\nspannung ohne Anschlussbewehrung"_cp, 2,
                     &r->k_flange);
  }
  if (g_row[16]) {
    y = Row(view, y, "6.2.5", "Schubkraftübertragung in Fugen"_cp);
    const std::string meaning = std::string("Rauhigkeitsbeiwerte c, ") + kMu + " und " + kNu +
                                "\nin Abhängigkeit von der\nOberflächenkategorie"_cp;
    // One line for the heads c, μ and ν and one for each roughness category. The three value
    // arrays and the names share the index k.
    const int h = kRow * (kEC2Roughnesses + 1) + 6;
    _Add_EC2_Parameter_Row(view, y, h, "(1)", "", meaning.c_str(), kFontLabel);
    Add_View_Text(view, 72, y, "c", kFontLabel, Black(), 0);
    Add_View_Text(view, 120, y, kMuText, kFontLabel, Black(), 0);
    Add_View_Text(view, 168, y, kNuText, kFontLabel, Black(), 0);
    Add_View_Line(view, 58, y + 5, 196, y + 5, Screen_Colours().grey);
    int row = y + kRow;
    for (int k = 0; k < kEC2Roughnesses; ++k, row += kRow) {
      Add_View_Text(view, kMeaningX, row, r->roughness_names[k], kFontSmall, Black(), 0);
      _Add_Value(view, 62, row, &r->roughness_c[k], "%4.2f", &g_enable);
      _Add_Value(view, 110, row, &r->roughness_mu[k], "%4.2f", &g_enable);
      _Add_Value(view, 158, row, &r->roughness_nu[k], "%4.2f", &g_enable);
    }
    y += h + kGap + 5;
  }
  return y;
}

// A value-or-function row whose German variant replaces the formula by the annex's own rule.
Choice National(const char* symbol, const char* index, int* mode, double* value, const char* meaning, int lines,
                const char* picture, const char* format, int variant) {
  // With variant 0 the result is the same as from Simple. Otherwise the constant stays editable in
  // mode 1, and mode 2 shows the reference to the national annex in place of x.
  Choice c = Simple(symbol, index, mode, value, meaning, lines, picture, format);
  c.national_note = variant != 0;
  return c;
}

// "6.8.7" the factor k_1 of the fatigue strength of concrete.
int Fatigue_Strength(int view, int y, const char* paragraph, double* k1) {
  // The paragraph is passed in because buildings number it (1) and bridges (101); the rest of the
  // row is common to both.
  y = Row(view, y, "6.8.7", "Nachweis gegen Ermüdung des\nBetons unter Druck- oder\nQuerkraftbeanspruchung"_cp, 3);
  return Clause_Value(view, y, paragraph, "k", "1", "Beiwert zur Ermittlung der\nBemessungsfestigkeit des Betons", 2, k1);
}

// "9.5.2" the minimum reinforcement of columns: A_s,min and the factor of min A_s,min x A_c.
int Column_Minimum(int view, int y, int* mode, double* value, double* factor) {
  y = Row(view, y, "9.5.2", "Mindestbewehrung für Stützen [cm²]"_cp);
  // The constant keeps two decimals, while the factor x of the formula gets three through the next
  // line.
  Choice minimum = Simple("A", "s,min", mode, value, "", 0, "NAD\\NAD_Func3a.bmp");
  minimum.x_format = "%5.3f";
  y = Value_Or_Function(view, y, "(2)", minimum);
  // An empty frame that carries a second condition: read from left to right it says min A_s,min,
  // the factor, then A_c. This factor does not depend on the mode chosen above and is always
  // shown.
  _Add_EC2_Parameter_Row(view, y, 6, "", "", "", kFontLabel);
  _Add_Symbol_Text(view, 67, y, "   min A", "s,min");
  _Add_Value(view, kValueX, y, factor, "%5.3f", &g_enable);
  _Add_Symbol_Text(view, 182, y, "A", "c");
  return y + 6 + kGap + 5;
}

// Goes through the clauses of the standard mostly in ascending order and passes y from row to row,
// so a hidden row leaves no gap. The fields are bound straight to the record; nothing is copied
// back afterwards.
int Buildings(int view, int y, EC2Parameters* r, int editable) {
  if (g_row[0]) y = Partial_Factors(view, y, r);
  if (g_row[30] && (g_row[2] || g_row[3]))
    y = Strength_Factors(view, y, "3.1.6", &r->alpha_cc, &r->alpha_ct, "(1)P", "(2)P", "cc", "ct", "", g_row[2],
                         g_row[3]);
  if (g_row[4])
    y = Strength_Factors(view, y, "11.3.5", &r->alpha_lcc, &r->alpha_lct, "(1)", "(2)", "lcc", "lct", " bei\nLeichtbeton",
                         true, true);
  if (g_row[5])
    y = Strength_Factors(view, y, "12.3.1", &r->alpha_cc_pl, &r->alpha_ct_pl, "(1)", "", "cc,pl", "ct,pl",
                         " bei\nunbewehrtem Beton", true, true);
  if (g_row[6]) y = Cover_Rows(view, y, r, editable);
  if (g_row[32]) {
    y = Row(view, y, "5.2", "Imperfektionen");
    _Add_EC2_Parameter_Row(view, y, 6, "(5)", "", "Grundwert der Schiefstellung", kFontLabel);
    _Add_Symbol_Text(view, 80, y, std::string(1, kTheta).c_str(), "0");
    // The record stores only the denominator. A stored 200 reads as 1/200, and the format without
    // decimals fits whole numbers.
    Add_View_Text(view, 128, y, "1/", kFontLabel, Black(), 0);
    _Add_Value(view, 141, y, &r->theta_0_denominator, "%5.0f", &g_enable);
    y += 6 + kGap + 5;
  }
  if (g_row[7]) {
    y = Row(view, y, "5.5", "Linear-elastische Berechnung mit\nbegrenzter Umlagerung", 2);
    // The array counts from 0 and the symbols from 1, so k_1 is k[0] and k_6 is k[5]. The four
    // plain constants come first; k_2 and k_4 follow because each has a choice between constant
    // and formula with its own mode.
    double* k = r->k_redistribution;
    y = Clause_Value(view, y, "(4)", "k", "1", "Linear-elastische Berechnung mit\nbegrenzter Umlagerung: Beiwerte", 2,
                     &k[0]);
    y = Clause_Value(view, y, "", "k", "3", "zur Ermittlung des erlaubten\nUmlagerungsverhältnisses"_cp, 2, &k[2]);
    y = Clause_Value(view, y, "", "k", "5", "", 1, &k[4]);
    y = Clause_Value(view, y, "", "k", "6", "", 1, &k[5]);
    y = Value_Or_Function(view, y, "", Simple("k", "2", &r->sel_k2, &k[1], "", 0, "NAD\\NAD_Func1.bmp"));
    y = Value_Or_Function(view, y, "", Simple("k", "4", &r->sel_k4, &k[3], "", 0, "NAD\\NAD_Func1.bmp"));
  }
  if (g_row[8]) {
    y = Row(view, y, "5.8.3.1", "Grenzwerte der Schlankheit für\nEinzeldruckglieder"_cp, 2);
    // With a variant the whole choice disappears, buttons included, unlike the rows made by
    // National, which still offer the constant.
    if (r->variant) {
      _Add_EC2_Parameter_Row(view, y, 6, "(1)", "", "", kFontLabel);
      _Add_Symbol_Text(view, 80, y, kLambdaText, "lim");
      Add_View_Text(view, kValueX, y, "s. NA-DE", kFontLabel, Black(), 0);
      y += 6 + kGap + 5;
    } else {
      y = Value_Or_Function(view, y, "(1)", Simple(kLambdaText, "lim", &r->sel_lambda_lim, &r->lambda_lim, "", 0,
                                                   "NAD\\NAD_Func8.bmp"));
    }
  }
  if (g_row[9]) {
    y = Row(view, y, "5.8.6", "Allgemeines Verfahren zur Ermittlung\nder Knicksicherheit (Th.II.O. im Zust.2)", 2);
    y = Clause_Value(view, y, "(3)", kGammaText, "cE", "Sicherheitsbeiwert für den E-Modul\nzur Berechnung von Formänderungen"_cp,
                     2, &r->gamma_cE);
  }
  if (g_row[10]) y = Shear_Rows(view, y, r);
  if (g_row[17]) {
    y = Row(view, y, "6.8.4", "Nachweis gegen Ermüdung für\nBeton- und Spannstahl"_cp, 2);
    y = Clause_Value(view, y, "(1)", kGammaText, "F,fat", "Sicherheitsbeiwert für die\nEinwirkungen"_cp, 2,
                     &r->gamma_F_fat);
    if (g_row[30]) y = Fatigue_Strength(view, y, "(1)", &r->k1_fatigue);
  }
  if (g_row[18]) {
    y = Row(view, y, "7.3.4", "Berechnung der Rissbreite");
    y = Clause_Value(view, y, "(3)", "k", "3", "Beiwerte zur Ermittlung des maximalen\nRissabstands bei abgeschlossenem\nRissbild",
                     3, &r->k3_crack);
    y = Clause_Value(view, y, "", "k", "4", "", 1, &r->k4_crack, "%5.3f");
  }
  if (g_row[19]) {
    y = Row(view, y, "7.4.2", "Begrenzung der Verformungen\nohne direkte Berechnung", 2);
    // Five lines of 18 pixels plus 28 give 118. The first system stands at y+30, below the heading
    // text, and the last at y+102, still inside the frame. A sixth system would need both this 5
    // and the loop bound changed.
    const int h = kRow * 5 + 28;
    _Add_EC2_Parameter_Row(view, y, h, "(2)", "", "Biegeschlankheit:\nBeiwert zur Berücksichtigung des\nstatischen Systems"_cp,
                           kFontLabel);
    if (!editable) Add_View_Text(view, kMeaningX, y + 28, "(vgl. Tabelle 7.4N)", kFontSmall, Black(), 0);
    const char* const kSystems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"_cp};
    int row = y + 30;
    for (int k = 0; k < 5; ++k, row += kRow) {
      Add_View_Text(view, 67, row, kSystems[k], kFontSmall, Black(), 0);
      Add_View_Text(view, 128, row, "K", kFontLabel, Black(), 0);
      _Add_Value(view, 141, row, &r->K_system[k], "%5.2f", &g_enable);
    }
    y += h + kGap + 5;
  }
  if (g_row[20]) {
    y = Row(view, y, "8.2", "Stababstände von Betonstählen"_cp);
    y = Clause_Value(view, y, "(2)", "k", "1", "Beiwert für den lichten Abstand zw.\nparellelen Einzelstählen od. Stahllagen"_cp,
                     2, &r->k1_bar_spacing);
  }
  if (g_row[21]) {
    y = Row(view, y, "9.2.1.1", "Mindestbewehrung für Balken [cm²]"_cp);
    y = Value_Or_Function(view, y, "(1)", National("A", "s,min", &r->sel_as_min_beams, &r->as_min_beams, "", 0,
                                                   "NAD\\NAD_Func5.bmp", "%5.2f", r->variant));
  }
  if (g_row[22]) {
    y = Row(view, y, "9.2.1.2", "Mindeststützmomente\nan gelenkigen Endauflagern"_cp, 2);
    y = Clause_Value(view, y, "(1)", kBetaText, "1", "Anteil des größten Feldmoments\nam Stützmoment"_cp, 2, &r->beta_1,
                     "%5.3f");
  }
  if (g_row[23]) {
    y = Row(view, y, "9.2.1.4", "Verankerung der unteren\nBewehrung an Endauflagern", 2);
    y = Clause_Value(view, y, "(1)", kBetaText, "2", "Mindestanteil der Feldbewehrung\nan der unteren Bewehrung", 2,
                     &r->beta_2, "%5.3f");
  }
  if (g_row[24]) {
    y = Row(view, y, "9.2.2", "Querkraftbewehrung");
    y = Value_Or_Function(view, y, "(5)", National(kRhoText, "w,min", &r->sel_rho_w_min, &r->rho_w_min,
                                                   "Mindestbewehrungsgrad der\nQuerkraftbewehrung", 2,
                                                   "NAD\\NAD_Func6.bmp", "%5.3f", r->variant));
  }
  // Both flags are needed: 25 for the row itself and 30 for the buildings copy of it. Bridges asks
  // for 25 alone.
  if (g_row[25] && g_row[30])
    y = Column_Minimum(view, y, &r->sel_as_min_columns, &r->as_min_columns, &r->as_min_lower_columns);
  if (g_row[26]) {
    y = Row(view, y, "9.6.2", "Vertikale Mindestbewehrung\nfür Wände [cm²]"_cp, 2);
    y = Value_Or_Function(view, y, "(1)", National("A", "s,vmin", &r->sel_as_vmin_walls, &r->as_vmin_walls, "", 0,
                                                   "NAD\\NAD_Func3b.bmp", "%5.2f", r->variant));
  }
  return y;
}

int Fire(int view, int y, EC2Parameters* r) {
  y = Row(view, y, "2.3", "Bemessungswerte der\nMaterialeigenschaften", 2);
  // Shown, never edited.
  _Add_EC2_Parameter_Row(view, y, 6, "(2)", "", "Materialsicherheitsbeiwert", kFontLabel);
  _Add_Symbol_Text(view, 55, y, kGammaText, "M,fi");
  _Add_Value(view, kValueX, y, &r->gamma_M_fi, "%5.2f", Always_Locked());
  y += 6 + kGap + 5;
  y = Row(view, y, "3.2.3", "Betonstahl");
  _Add_EC2_Parameter_Row(view, y, 6, "(5)", "Klasse", "Betonstahl-Klasse", kFontLabel);
  // The button values are the codes stored in the record: 0 for class N and 1 for class X. They
  // start at 0, unlike the mode buttons of a Choice.
  Add_View_Radio_Button(view, 132, y, "N", kFontLabel, Black(), 0, &r->steel_class, &g_enable);
  Add_View_Radio_Button(view, 182, y, "X", kFontLabel, Black(), 1, &r->steel_class, &g_enable);
  y += 6 + kGap + 5;
  y = Row(view, y, "3.3.3", "thermische Leitfähigkeit des Betons"_cp);
  // The record's thermal_conductivity serves as the mode here: 1 reads as the limit value without
  // a field, 2 shows the interpolation value as x.
  Choice lambda_c = Simple(kLambdaText, "c", &r->thermal_conductivity, &r->lambda_c_interpolation, "", 0,
                           "NAD\\NAD_Func4.bmp", "%5.3f");
  lambda_c.limit_text = true;
  y = Value_Or_Function(view, y, "(1)", lambda_c);
  y = Row(view, y, "6.1", "Hochfester Beton");
  _Add_EC2_Parameter_Row(view, y, 6, "(5)", "Klasse", "Beton-Klasse für hochfesten Beton"_cp, kFontLabel);
  for (int k = 1; k <= 3; ++k) {
    // The label is the digit of the class itself, which works for single digits only. The buttons
    // stand at x 127, 157 and 187 and store 1, 2 and 3.
    const char label[2] = {static_cast<char>('0' + k), '\0'};
    Add_View_Radio_Button(view, 97 + 30 * k, y, label, kFontLabel, Black(), k, &r->high_strength_class, &g_enable);
  }
  y += 6 + kGap + 5;
  // With a variant both factors below are locked, because the build then sets them to 1.0 and an
  // entry would not last beyond the next build.
  int* fixed = r->variant ? Always_Locked() : &g_enable;
  if (g_row[28]) {
    y = Row(view, y, "6.4.2.1", "Stützen und Wände"_cp);
    _Add_EC2_Parameter_Row(view, y, 17, "(3)", "", "Beiwert für die Querschnittsreduktion\nbei hochfestem Beton"_cp,
                           kFontLabel);
    // Value moves on by 18 and the added 12 makes 30, the same step as for any other frame of
    // height 17.
    y = Value(view, y, "k", "", &r->k_high_strength, "%5.3f", kValueX, fixed) + 4 + kGap;
  }
  if (g_row[29]) {
    y = Row(view, y, "6.4.2.2", "Balken und Platten");
    _Add_EC2_Parameter_Row(view, y, 17, "(2)", "", "Beiwert für die Momententragfähigkeit\nbei hochfestem Beton"_cp,
                           kFontLabel);
    y = Value(view, y, "k", "m", &r->k_m_high_strength, "%5.3f", kValueX, fixed) + 4 + kGap;
  }
  return y;
}

// Works like Buildings but edits the bridge fields of the record, so a change here leaves the
// buildings values alone. The helpers are shared and differ only in paragraph numbers and
// pointers.
int Bridges(int view, int y, EC2Parameters* r) {
  if (g_row[0]) {
    y = Row(view, y, "2.4.2.4", "Teilsicherheitsbeiwerte für\nBeton und Betonstahl nach Tab. 2.1DE"_cp, 2);
    _Add_EC2_Parameter_Row(view, y, 17, "(1)", "", "im Grenzzustand der Tragfähigkeit\nBemessungssituation:"_cp,
                           kFontLabel);
    y = Two_Heads(view, y + 4, kGammaText, "c", kGammaText, "s") + 4;
    y = Situation_Rows(view, y, r->bridge_gamma_c, r->bridge_gamma_s, g_row[1]);
    y = Row(view, y, "5.10.9", "Streuung der Vorspannkraft\nim Grenzz. d. Gebrauchstauglichkeit", 2);
    _Add_EC2_Parameter_Row(view, y, 6, "(1)P", "", "und der Ermüdung"_cp, kFontLabel);
    y = Two_Heads(view, y, "r", "sup", "r", "inf") + 4;
    struct Bond {
      const char* name;
      double *sup, *inf;
    };
    // Each entry ties a kind of bond to its upper and lower factor, in the order of the heads
    // r_sup and r_inf drawn above.
    const Bond bonds[2] = {{"sofortiger oder ohne Verbund", &r->r_sup_pretensioned, &r->r_inf_pretensioned},
                           {"Nachträglicher Verbund"_cp, &r->r_sup_posttensioned, &r->r_inf_posttensioned}};
    // Flag 1 also decides how many design situations are listed above, so the short form shows one
    // row in either table.
    for (int k = 0; k < (g_row[1] ? 2 : 1); ++k) {
      _Add_EC2_Parameter_Row(view, y, 6, "", "", bonds[k].name, kFontLabel);
      _Add_Value(view, kFirstValueX, y, bonds[k].sup, "%5.2f", &g_enable);
      _Add_Value(view, kValueX, y, bonds[k].inf, "%5.2f", &g_enable);
      y += kRow + 1;
    }
    y += kGap;
  }
  if (g_row[2] || g_row[3])
    y = Strength_Factors(view, y, "3.1.6", &r->bridge_alpha_cc, &r->bridge_alpha_ct, "(101)P", "(102)P", "cc", "ct", "",
                         g_row[2], g_row[3]);
  if (g_row[10]) {
    y = Row(view, y, "6.2.2", "Querkraftbemesung, Bauteile ohne\nerforderliche Querkraftbewehrung", 2);
    y = Shear_Resistance(view, y, {"(101)", "Beiwerte zur Ermittlung des\nQuerkraftwiderstandes", "Rd,c", &r->bridge_C_Rd_c,
                                   "min", &r->bridge_sel_v_min, &r->bridge_v_min, "NAD\\NAD_Func2a.bmp", "1",
                                   &r->bridge_k1_shear});
    y = Row(view, y, "6.2.3", "Querkraftbemesung, Bauteile mit\nerforderlicher Querkraftbewehrung", 2);
    y = Strut_Limits(view, y, &r->bridge_cot_theta_min, &r->bridge_cot_theta_max);
    y = Row(view, y, "(103)", "Beiwerte zur Ermittlung der maximalen\nQuerkrafttragfähigkeit"_cp, 2);
    y = Clause_Value(view, y, "", kAlphaText, "cw", "", 1, &r->bridge_alpha_cw);
    // There is no formula picture for this row. The frame keeps its height of 40 all the same,
    // since the two buttons need it.
    y = Value_Or_Function(view, y, "",
                          Simple(kNuText, "1", &r->bridge_sel_nu_1, &r->bridge_nu_1,
                                 "Festigkeitsabminderungsbeiwert für\nunter Querkraft gerissenem Beton"_cp, 2, nullptr,
                                 "%5.3f"));
  }
  if (g_row[17]) y = Fatigue_Strength(view, y, "(101)", &r->bridge_k1_fatigue);
  // The stress limits have no flag of their own: they appear together with the compression
  // strength factor of 3.1.6, which uses flag 2 as well.
  if (g_row[2]) {
    y = Row(view, y, "7.2", "Begrenzung der Spannungen");
    double* k = r->bridge_stress_limits;
    y = Clause_Value(view, y, "(102)", "k", "1", "Faktor für zulässige\nBetondruckspannung"_cp, 2, &k[0]);
    y = Clause_Value(view, y, "(3)", "k", "2", "Faktor fü Betondruckspannung\n(lineares Kriechen)"_cp, 2, &k[1]);
    y = Clause_Value(view, y, "(5)", "k", "3", "Faktor fü Stahlspannung"_cp, 1, &k[2]);
    y = Clause_Value(view, y, "(5)", "k", "4", "Faktor fü Stahlspannung\n(infolge indirekter Einwirkung)"_cp, 2, &k[3]);
    y = Clause_Value(view, y, "(5)", "k", "5", "Faktor fü Spannstahlspannung"_cp, 1, &k[4]);
  }
  if (g_row[25])
    y = Column_Minimum(view, y, &r->bridge_sel_as_min_columns, &r->bridge_as_min_columns,
                       &r->bridge_as_min_lower_columns);
  return y;
}

}  // namespace

// Rebuilds the whole screen from the record: it fixes the row flags and the edit flag, empties the
// view, adds the blocks and lays the view out. The flags must be set first, because the row
// functions read them while drawing. With a variant set, each build also writes 1.0 to the two
// high-strength factors of the record, whether or not the screen is editable.
int Build_EC2_Parameter_Screen(int view, EC2Parameters* record, int editable) {
  Select_EC2_Print_Rows();
  // The bound must equal the size of g_row; the highest flag in use is 32.
  for (int k = 0; k < 33; ++k) g_row[k] = EC2_Print_Row_Shown(k) != 0;
  g_enable = editable != 0 ? 1 : 0;
  Clear_Scroll_View(view);
  // Without a record only the cleared view is laid out, which leaves an empty screen.
  if (record) {
    // All blocks get the address of the same t, so they have to be added in the order in which
    // they stand on the screen.
    int t = 20;
    _Add_Block(view, &t, "EN 1992-1-1 (Eurocode 2, Hochbau)", &g_fold_1_1,
               [&](int row) { return Buildings(view, row, record, editable); });
    if (g_row[27])
      _Add_Block(view, &t, "EN 1992-1-2 (Eurocode 2, Brandfall)", &g_fold_1_2,
                 [&](int row) { return Fire(view, row, record); });
    if (g_row[31])
      _Add_Block(view, &t, "EN 1992-2 (Eurocode 2, Betonbrücken)"_cp, &g_fold_2,
                 [&](int row) { return Bridges(view, row, record); });
    // The German variant fixes the factors of high-strength concrete.
    if (record->variant) record->k_high_strength = record->k_m_high_strength = 1.0;
  }
  // Comes after the last block and also runs for a null record, so the view is laid out for what
  // it really contains.
  Layout_Scroll_View(view);
  return 0;
}
