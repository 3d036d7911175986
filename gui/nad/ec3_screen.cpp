// The EN 1993 screen: EN 1993-1-1 and -1-2 on the first group of the part, EN 1993-1-8, -1-5,
// -1-9 and EN 1993-6 on the second. The clause numbers follow the edition of the annex in force
// (the environment value of Eurocode 3); the blocks and rows follow the application's groups.
#include "gui/nad/annex_screens.h"
#include "gui/nad/screen_frame_internal.h"

#include "codepage/codepage.h"
#include "base/envlib/annex_versions.h"
#include "base/toollib/screen_utilities.h"
#include "base/widgets/scroll_view.h"
#include "nad/print/ec3_annex_print.h"
#include "platform/zuzivazevu/graphics.h"

#include <cstdio>

using namespace annex_screen;

namespace {

// Handed by address to the fields, radio buttons and check boxes as their enable switch, so the
// one assignment in Build_EC3_Parameter_Screen governs them together. Controls with a further
// condition get Always_Locked() in its place.
int g_enable = 0;
// Two sources write this through Take_Edition: the environment value at the first build, and the
// result of Select_EC3_Print_Groups at the start of both sections. The later write wins.
int g_edition = 0;  // 1: the clause numbers of the newer edition
// Keeps the environment from being asked again on later builds; without it each rebuild would
// reset the edition before the sections choose it.
bool g_edition_read = false;

// Fold states live at file scope, so they outlast a rebuild of the screen. Each block needs a
// variable of its own, because its address is what _Add_Block receives.
int g_fold_1_1 = 1;
int g_fold_1_2 = 0;
int g_fold_1_8 = 1;
int g_fold_1_5 = 0;
int g_fold_1_9 = 0;
int g_fold_6 = 0;

// Snapshot of the group selection, indexed by the kEC3Group constants. It is valid only after
// Select_Groups has run, which is why both section builders call that first.
bool g_group[kEC3PrintGroups];

// Any value other than 0 or 1 is ignored and the edition held so far stays. A result of -1 or 2,
// for example, leaves g_edition at 1 if it was 1 before.
void Take_Edition(int version) {
  if (version == 0 || version == 1) g_edition = version;
}

// The selection has to come before the loop, since EC3_Print_Group_Shown is asked about the groups
// just selected. The same call also delivers the edition, so clause numbers and visible groups
// change together.
void Select_Groups() {
  Take_Edition(Select_EC3_Print_Groups());
  for (int k = 0; k < kEC3PrintGroups; ++k) g_group[k] = EC3_Print_Group_Shown(k) != 0;
}

// Picks by the current edition at the moment of the call: Clause("6.1", "8.1") gives "6.1" with
// g_edition 0 and "8.1" with 1. Texts already added are not touched by a later change.
const char* Clause(const char* older, const char* newer) { return g_edition ? newer : older; }

int Black() { return Screen_Colours().black; }

// A small text followed by a letter and its small index, as in "Abminderungsfaktor χ_LT"; gives
// the x behind the index.
int Text_With_Symbol(int view, int x, int y, const char* text, char letter, const char* index) {
  // The pieces are chained by measured width, so measuring must use the same font as drawing; a
  // different font in one of the two would open gaps or overlaps.
  Add_View_Text(view, x, y, text, kFontSmall, Black(), 0);
  x += Get_Text_Pixel_Width_In_Font(text, kFontSmall);
  // The letter arrives as a single char, but drawing and measuring take a terminated string, hence
  // the two-element array.
  const char symbol[2] = {letter, '\0'};
  Add_View_Text(view, x, y, symbol, kFontSmall, Black(), 0);
  x += Get_Text_Pixel_Width_In_Font(symbol, kFontSmall) + 1;
  // The index sits 2 lower than the letter and 1 to the right of it. The returned x adds no gap
  // behind the index, so a following text must bring its own leading blank, as " ansetzen" does.
  Add_View_Text(view, x, y + 2, index, kFontSmall, Black(), 0);
  return x + Get_Text_Pixel_Width_In_Font(index, kFontSmall);
}

// A value row: frame, symbol γ (or another letter) at x 80, the field at x 136.
int Value_Row_1(int view, int y, char letter, const char* index, const char* meaning, double* value,
                const char* format = "%5.2f", int* enable = &g_enable) {
  // The row is laid first with empty clause and parameter columns; symbol and field are then set
  // into it at the same y. The returned y is the next free row, so calls can be chained.
  _Add_EC3_1_Parameter_Row(view, y, 1, "", "", meaning, kFontLabel);
  _Add_Symbol(view, 80, y, letter, index);
  _Add_Value(view, kValueX, y, value, format, enable);
  return y + kRowStep;
}

// Counterpart of Value_Row_1 on the row grid of the second group. Format and enable switch are
// fixed here, so a field with its own lock or with three decimals cannot go through it.
int Value_Row_8(int view, int y, char letter, const char* index, const char* meaning, double* value) {
  _Add_EC3_8_Parameter_Row(view, y, 1, "", "", meaning, kFontLabel);
  _Add_Symbol(view, 80, y, letter, index);
  _Add_Value(view, kValueX, y, value, "%5.2f", &g_enable);
  return y + kRowStep;
}

// The e0/L denominators of the five buckling curves.
int Imperfection_Rows(int view, int y, EC3_1Parameters* r) {
  // The older edition needs two head rows, 24 apart, where the newer one has a single clause. Both
  // branches leave y on the last head, and the caption row below is placed relative to that.
  if (g_edition == 0) {
    _Add_EC3_1_Parameter_Row(view, y, 8, "5.3.2", "", "Imperfektionen für die\nTragwerksberechnung"_cp,
                             kFontLabel);
    y += 24;
    _Add_EC3_1_Parameter_Row(view, y, 8, "(3)b)", "",
                             "eingeprägte Vorkrümmung von\nBauteilen"_cp, kFontLabel);
  } else {
    _Add_EC3_1_Parameter_Row(view, y, 8, "7.3.3", "",
                             "Äquivalente Vorkrümmung für die\nTragwerks- und Bauteilberechnung"_cp,
                             kFontLabel);
  }
  _Add_EC3_1_Parameter_Row(view, y, 0, "", " elastisch   plastisch", "", kFontSmall);
  y += 18;
  // The two blanks in "e  /L" leave room for the index 0, which is drawn separately 8 to the right
  // and 2 lower. The same x values place the fields below, so captions and columns stay aligned.
  for (const int x : {kFirstValueX, kValueX}) {
    Add_View_Text(view, x, y, "e  /L", kFontLabel, Black(), 0);
    Add_View_Text(view, x + 8, y + 2, "0", kFontSmall, Black(), 0);
  }
  y += kRowStep;
  static const char* const kCurves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b", "Knicklinie c",
                                         "Knicklinie d"};
  // k picks the curve name and the entry of both arrays, so the order a0, a, b, c, d must match
  // e0_elastic and e0_plastic in the record.
  for (int k = 0; k < 5; ++k) {
    _Add_EC3_1_Parameter_Row(view, y, 1, "", "", kCurves[k], kFontLabel);
    // The field shows the denominator behind "1/"; its font is the number field's default.
    Add_View_Number_Field(view, kFirstValueX, y, &r->e0_elastic[k], "1/%-3.0f", kFontLabel, Black(), &g_enable);
    // The record holds the denominator, not the quotient: a stored 250 reads as "1/250". The
    // format shows no decimals, so a fraction in the stored value would not be visible.
    Add_View_Number_Field(view, kValueX, y, &r->e0_plastic[k], "1/%-3.0f", kFontLabel, Black(), &g_enable);
    y += kRowStep;
  }
  return y + 6;
}

// γ_M0, γ_M1 and (with the γ_M2 group) γ_M2 of one design situation.
int Partial_Factor_Rows(int view, int y, double* m0, double* m1, double* m2) {
  y = Value_Row_1(view, y, kGamma, "M0", "Querschnittsversagen", m0);
  y = Value_Row_1(view, y, kGamma, "M1", "Stabilitätsversagen"_cp, m1);
  // Without this group m2 is neither shown nor touched, for the permanent and the accidental
  // situation alike, as both come through here.
  if (g_group[kEC3GroupGammaM2]) {
    y = Value_Row_1(view, y, kGamma, "M2", "Bruchversagen infolge Zug", m2);
    // y already points below the γ_M2 row, so the two extra text lines go to y - 4 and y + 7, 11
    // apart and close under the meaning they continue. The step of two rows less 4 then clears
    // them.
    if (g_group[kEC3GroupGeneralWording]) {
      _Add_EC3_1_Parameter_Row(view, y - 4, 0, "", "", "Beanspruchbarkeit von Schraube,", kFontLabel);
      _Add_EC3_1_Parameter_Row(view, y + 7, 0, "", "", "Schweißnaht, Blech auf Lochleibung"_cp, kFontLabel);
      y += 2 * kRowStep - 4;
    }
  }
  return y;
}

// The newer edition ends after the λ_LT,0 row; the older one goes on with β, the factor f and k_c.
// The locks for f and k_c are chosen from the record while building, so a changed switch shows in
// them after the next build. The parameter editable serves only the colour of one index.
int Lateral_Torsional_Rows(int view, int y, EC3_1Parameters* r, int editable) {
  const int grey = Nearest_RGB_Color(192, 192, 192);
  if (g_edition == 0) {
    _Add_EC3_1_Parameter_Row(view, y, 1, "6.3.2.2", "", "Biegedrillknicken", kFontLabel);
    y += kRowStep + 6;
    _Add_EC3_1_Parameter_Row(view, y, 8, "(2)", "Faktor f zur Modifizierung", "Allgemeiner Fall", kFontSmall);
    // The sentence is drawn in three parts because of the symbol in its middle; the returned x
    // tells where " ansetzen" continues.
    const int behind = Text_With_Symbol(view, kParameterX, y + 11, "von ", kChi, "LT");
    Add_View_Text(view, behind, y + 11, " ansetzen", kFontSmall, Black(), 0);
    Add_View_Check_Box(view, 62, y, "", kFontLabel, Black(), &r->modify_chi_LT, &g_enable);
    y += 30;
  }
  _Add_EC3_1_Parameter_Row(view, y, 8, Clause("6.3.2.3", "8.3.2.3"), "",
                           "Biegedrillknicken gewalzter oder\ngleichartig geschweißter Querschnitte"_cp,
                           kFontLabel);
  y += 24;
  _Add_EC3_1_Parameter_Row(view, y, 0, "(1)", "", "", kFontLabel);
  y = Value_Row_1(view, y, kLambda, "LT,0",
                  g_edition == 0 ? "Schlankheitsgrad Gl. (6.57)" : "bezogener Schlankheitsgrad", &r->lambda_LT0);
  // Everything below belongs to the older edition, so rows meant for both must stand above this
  // return.
  if (g_edition != 0) return y;

  y = Value_Row_1(view, y, kBeta, "", "Korrekturfaktor Gl. (6.57)", &r->beta);
  // Given factor f: the field is open only while the switch is set.
  y += 6;
  _Add_EC3_1_Parameter_Row(view, y, 28, "(2)", "", "", kFontLabel);
  Add_View_Check_Box(view, kParameterX + 20, y, "Faktor f vorgeben", kFontSmall, Black(), &r->f_given, &g_enable);
  Text_With_Symbol(view, kMeaningX, y, "Abminderungsfaktor ", kChi, "LT");
  y += kRowStep;
  Add_View_Text(view, 80, y, "f", kFontLabel, Black(), 0);
  // With f_given set the field follows g_enable, so it still stays closed on a screen that is not
  // editable; without it the field is locked in either case.
  _Add_Value(view, kValueX, y, &r->f, "%5.3f", r->f_given ? &g_enable : Always_Locked());
  y += kRowStep + 6;

  // k_c from table 6.6 or given; both locked while f is given.
  int* source_enable = r->f_given ? Always_Locked() : &g_enable;
  _Add_EC3_1_Parameter_Row(view, y, 36, "(2)", "", "", kFontLabel);
  Text_With_Symbol(view, kMeaningX, y, "Abminderungsfaktor ", kChi, "LT");
  Add_View_Text(view, kMeaningX, y + 14, "Korrekturbeiwert k", kFontSmall, Black(), 0);
  Add_View_Text(view, kMeaningX + Get_Text_Pixel_Width_In_Font("Korrekturbeiwert k", kFontSmall), y + 16, "c",
                kFontSmall, Black(), 0);
  // Both radio buttons write the same k_c_from_table: 1 for the table, 0 for a given value. The
  // k_c field below tests for that 0.
  Add_View_Radio_Button(view, kParameterX + 20, y, "aus Tabelle 6.6", kFontSmall, Black(), 1, &r->k_c_from_table,
                        source_enable);
  Add_View_Radio_Button(view, kParameterX + 20, y + 18, "k   vorgeben", kFontSmall, Black(), 0, &r->k_c_from_table,
                        source_enable);
  // The index c is a separate text and does not grey with its radio button, so its colour repeats
  // the condition of source_enable by hand. Change the two together.
  const bool index_black = !r->f_given && editable != 0;
  Add_View_Text(view, kParameterX + 26, y + 20, "c", kFontSmall, index_black ? Black() : grey, 0);
  y += 36 + 6;
  _Add_Symbol(view, 80, y, 'k', "c");
  // Open only if f is not given and k_c is. With f_given 0 and k_c_from_table 0 it follows
  // g_enable; with k_c_from_table 1, or with f_given set, it is locked.
  _Add_Value(view, kValueX, y, &r->k_c, "%5.3f",
             !r->f_given && r->k_c_from_table == 0 ? &g_enable : Always_Locked());
  return y + kRowStep;
}

// y is the running position shared by the blocks and is passed on to _Add_Block by pointer. The
// block bodies take a row and return the next free one. They capture by reference, so they must
// not be kept beyond this call.
void _Build_EC3_1_Section(int view, int* y, EC3_1Parameters* r, int editable) {
  Select_Groups();
  _Add_Block(view, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &g_fold_1_1, [&](int row) {
    if (g_group[kEC3GroupImperfections]) row = Imperfection_Rows(view, row, r);
    // The heading is common to the partial factors and lateral torsional buckling, so either group
    // brings it, and it appears once when both are shown.
    if (g_group[kEC3GroupPartialFactors] || g_group[kEC3GroupLateralTorsional]) {
      _Add_EC3_1_Parameter_Row(view, row, 1, Clause("6.1", "8.1"), "", "Allgemeines", kFontLabel);
      row += kRowStep + 6;
    }
    if (g_group[kEC3GroupPartialFactors]) {
      // With the general wording the row does not name the design situation; otherwise it does,
      // which sets it apart from the accidental rows below.
      _Add_EC3_1_Parameter_Row(view, row, 8, "(1)",
                               g_group[kEC3GroupGeneralWording] ? "" : "ständige und vorüber-\ngehende Situation"_cp,
                               "Teilsicherheitsbeiwerte für\nBaustahl"_cp, kFontSmall);
      row = Partial_Factor_Rows(view, row + 24, &r->gamma_M0, &r->gamma_M1, &r->gamma_M2);
      if (g_group[kEC3GroupAccidental]) {
        _Add_EC3_1_Parameter_Row(view, row + 4, 0, "", "außergewöhnliche\nSituation"_cp, "", kFontSmall);
        row = Partial_Factor_Rows(view, row + 28, &r->gamma_M0_accidental, &r->gamma_M1_accidental,
                                  &r->gamma_M2_accidental);
      }
      row += 6;
    }
    if (g_group[kEC3GroupLateralTorsional]) row = Lateral_Torsional_Rows(view, row, r, editable);
    return row;
  });
  // Leaves the function when the fire group is off. A block added after this one would vanish with
  // it, so new blocks belong above this line or need the test turned round.
  if (!g_group[kEC3GroupFire]) return;
  _Add_Block(view, y, "EN 1993-1-2 (Eurocode 3, Brandfall)", &g_fold_1_2, [&](int row) {
    _Add_EC3_1_Parameter_Row(view, row, 1, "2.3", "", "Mechanisches Verhalten", kFontLabel);
    row += kRowStep + 6;
    _Add_EC3_1_Parameter_Row(view, row, 0, "(1)", "", "", kFontLabel);
    return Value_Row_1(view, row, kGamma, "M,fi", "Materialsicherheit (Brandfall)", &r->gamma_M_fi);
  });
}

// γ_Mf of one detail kind: low consequence at x 67, high at x 136.
int Fatigue_Row(int view, int row, const char* meaning, double* low, double* high) {
  _Add_EC3_8_Parameter_Row(view, row, 1, "", "", meaning, kFontLabel);
  _Add_Value(view, kParameterX, row, low, "%5.2f", &g_enable);
  _Add_Value(view, kValueX, row, high, "%5.2f", &g_enable);
  return row + kRowStep;
}

// Selects the groups itself and so does not depend on the first section having run. It does depend
// on y, which must already stand below the blocks of that section.
void _Build_EC3_8_Section(int view, int* y, EC3_8Parameters* r) {
  Select_Groups();
  // The connection block needs three groups at once; the partial factors alone do not bring it.
  if (g_group[kEC3GroupPartialFactors] && g_group[kEC3GroupGeneralWording] && g_group[kEC3GroupConnections]) {
    _Add_Block(view, y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)"_cp, &g_fold_1_8, [&](int row) {
      if (g_edition == 0) {
        _Add_EC3_8_Parameter_Row(view, row, 1, "2.2", "", "Allgemeine Anforderungen", kFontLabel);
        row += kRowStep + 6;
        _Add_EC3_8_Parameter_Row(view, row, 8, "(2)", "", "Teilsicherheitsbeiwerte für\nAnschlüsse"_cp,
                                 kFontLabel);
      } else {
        _Add_EC3_8_Parameter_Row(view, row, 8, "4.3.2", "", "Teilsicherheitsbeiwerte für\nAnschlüsse"_cp,
                                 kFontLabel);
      }
      row += 24;
      // Meanings in the order of the table of the connection factors.
      static const char kMeanings[6][41] = {"Gleitfestigkeit (Kat.C, GZT)", "Injektionsschrauben",
                                            "Hohlprofile in Fachwerken", "Bolzen (GZG)",
                                            "Vorspannung hochfester Schrauben", "Gleitfestigkeit (Kat.B, GZG)"};
      char m6[16];
      // Yields "M6,ser", 7 bytes with the terminator, well within the 16 of the buffer.
      std::snprintf(m6, sizeof m6, "M%d,ser", 6);
      // The rows do not follow the order of kMeanings: the indices run 0, 5, 1, 3, 4, 2. When a
      // text is moved in the table, these numbers must move with it. The last row, Mu, has no
      // entry there and carries its text itself.
      row = Value_Row_8(view, row, kGamma, "M3", kMeanings[0], &r->gamma_M3);
      row = Value_Row_8(view, row, kGamma, "M3,ser", kMeanings[5], &r->gamma_M3_ser);
      row = Value_Row_8(view, row, kGamma, "M4", kMeanings[1], &r->gamma_M4);
      row = Value_Row_8(view, row, kGamma, m6, kMeanings[3], &r->gamma_M6_ser);
      row = Value_Row_8(view, row, kGamma, "M7", kMeanings[4], &r->gamma_M7);
      row = Value_Row_8(view, row, kGamma, "M5", kMeanings[2], &r->gamma_M5);
      return Value_Row_8(view, row, kGamma, "Mu", "Verankerung", &r->gamma_Mu);
    });
  }
  if (g_group[kEC3GroupPlateBuckling]) {
    _Add_Block(view, y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &g_fold_1_5, [&](int row) {
      _Add_EC3_8_Parameter_Row(view, row, 1, Clause("3.3", "5.1"), "", "Schubverzerrungen", kFontLabel);
      row += kRowStep + 6;
      _Add_EC3_8_Parameter_Row(view, row, 30, "(1)", "Anmerk.", "Anmerkungen", kFontLabel);
      // The stored value is the number of the note itself, 2 or 3, not a yes or no.
      Add_View_Radio_Button(view, 142, row, "2", kFontLabel, Black(), 2, &r->shear_lag_note, &g_enable);
      Add_View_Radio_Button(view, 182, row, "3", kFontLabel, Black(), 3, &r->shear_lag_note, &g_enable);
      row += 30 + 12;
      _Add_EC3_8_Parameter_Row(view, row, 1, Clause("5.1", "7.1"), "", "Schubbeulen", kFontLabel);
      row += kRowStep + 6;
      _Add_EC3_8_Parameter_Row(view, row, 0, "(2)", "", "", kFontLabel);
      return Value_Row_8(view, row, kEta, "", "Beiwert", &r->eta);
    });
  }
  if (g_group[kEC3GroupFatigue]) {
    _Add_Block(view, y, "EN 1993-1-9 (Eurocode 3, Ermüdung)"_cp, &g_fold_1_9, [&](int row) {
      _Add_EC3_8_Parameter_Row(view, row, 1, "3", "", "Bemessungskonzepte", kFontLabel);
      row += kRowStep + 6;
      _Add_EC3_8_Parameter_Row(view, row, 25, "(7)", "", "Teilsicherheitsbeiwerte für\ndie Ermüdungsfestigkeit"_cp,
                               kFontLabel);
      Add_View_Text(view, kParameterX, row + 14, "     Schadensfolgen       ", kFontSmall, Black(), 0);
      Add_View_Text(view, kParameterX, row + 25, "  niedrig             hoch", kFontSmall, Black(), 0);
      // Steps 43 down from the head, past the two caption lines at 14 and 25, to the first value
      // row.
      row += 25 + 18;
      // γ_Mf stands in the clause column between the two rows.
      _Add_Symbol(view, 20, row + 9, kGamma, "Mf");
      // Arguments are low before high, matching the captions "niedrig" and "hoch". The four
      // factors have the same type, so a swap would compile and show the wrong value.
      row = Fatigue_Row(view, row, "Schadenstoleranz", &r->gamma_Mf_low_tolerant, &r->gamma_Mf_high_tolerant);
      return Fatigue_Row(view, row, "Versagen ohne Vorankündigung"_cp, &r->gamma_Mf_low_safe_life,
                         &r->gamma_Mf_high_safe_life);
    });
  }
  if (g_group[kEC3GroupCraneRunways]) {
    _Add_Block(view, y, "EN 1993-6 (Eurocode 3, Kranbahnen)", &g_fold_6, [&](int row) {
      _Add_EC3_8_Parameter_Row(view, row, 1, "7.5", "", "Elastisches Verhalten", kFontLabel);
      row += kRowStep + 6;
      _Add_EC3_8_Parameter_Row(view, row, 0, "(1)", "", "", kFontLabel);
      return Value_Row_8(view, row, kGamma, "M,ser", "Materialsicherheit (GZG)", &r->gamma_M_ser);
    });
  }
}

}  // namespace

// Rebuilds the whole view from the record. The edition must be known before the sections pick
// clause numbers, and the first section must run before the second because y carries on from one
// to the other. With a null record the view is cleared and laid out empty. The result is 0 in both
// cases.
int Build_EC3_Parameter_Screen(int view, EC3Parameters* record, int editable) {
  if (!g_edition_read) {
    Take_Edition(Get_NAD_Env_Version(3));
    g_edition_read = true;
  }
  // Any nonzero editable becomes 1. This has to precede the sections, as they hand out the address
  // of g_enable.
  g_enable = editable != 0 ? 1 : 0;
  Clear_Scroll_View(view);
  if (record) {
    int y = 20;
    _Build_EC3_1_Section(view, &y, &record->part1, editable);
    _Build_EC3_8_Section(view, &y, &record->part8);
  }
  Layout_Scroll_View(view);
  return 0;
}
