// The EN 1995 screen: eight blocks that lay number fields, radio buttons and check boxes over
// pictures of tables of EN 1995-1-1 and its German annex, and the clause table of
// EN 1995-1-1 in the row grid. The pictures come from one strip, one picture per number.
#include "gui/nad/annex_screens.h"
#include "gui/nad/screen_frame_internal.h"

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "nad/print/ec5_parameter_print.h"
#include "platform/zuzivazevu/graphics.h"

using namespace annex_screen;

namespace {

// Default enable switch of Field and of the radio buttons and check boxes that change the record.
// The fold check boxes use Always_Enabled() instead, so blocks can be opened on a locked screen
// too.
int g_enable = 0;
int g_k_cr_enable = 0;        // the two k_cr values: editable build and k_cr given
int g_national_k_cr = 0;      // the check box "k_cr nach NA-DE anwenden"
// The change callback receives only a value, so it finds the record through this pointer. It is
// not owned: the record must outlive the screen or be replaced by a further build, which may also
// pass null.
EC5Parameters* g_record = nullptr;
// Shares its index with g_row, so block k is shown by g_row[k] and folded by g_fold[k]. The index
// does not give the position on the screen, where block 8 stands before 6, 0 and 7.
int g_fold[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
// Drawing areas get the address of an entry as their data and _Draw_EC5_Picture reads the number
// through it, so the numbers need lasting storage. Entry k must hold k + 1.
int g_picture_number[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
bool g_row[9];

constexpr int kFontHead = 0x21004;
constexpr int kFontCaption = 0x41006;
// Distance from the title of a folded picture block to the next title.
constexpr int kFoldedPictureBlock = 25;

// A band of the common strip: it starts at the left edge and at source_y, and width and height
// also give the size on the screen.
struct StripPicture {
  int width, height, source_y;
};
// Picture n is entry n - 1. Picture 3, for example, is 368 wide and covers 244 to 304 of the
// strip. Field positions in the blocks are tuned to these pictures, so a changed size or band
// means checking the offsets there.
constexpr StripPicture kStrip[9] = {{368, 130, 0},   {368, 95, 142},  {368, 60, 244},
                                    {368, 105, 310}, {368, 123, 418}, {376, 157, 540},
                                    {376, 129, 700}, {376, 112, 832}, {376, 109, 940}};

int Black() { return Screen_Colours().black; }

// number must lie within 1 to 9; it is used as an index here without a test, unlike in the drawing
// function. Only the area is registered here, with the height of the picture.
void Picture(int view, int y, int number) {
  const StripPicture& p = kStrip[number - 1];
  Add_View_Drawing_Area(view, 16, y, 410, y + p.height, &g_picture_number[number - 1], _Draw_EC5_Picture);
}

void Caption(int view, int y, const char* text) { Add_View_Text(view, 16, y, text, kFontCaption, Black(), 0); }

// Expects y as an absolute position, so block bodies add their own T. The two k_cr values of the
// picture block pass another enable switch, and the deflection limits another format.
void Field(int view, int x, int y, double* value, const char* format = "%4.2f", int* enable = &g_enable) {
  Add_View_Number_Field(view, x, y, value, format, kFontField, Black(), enable);
}

// A picture block: title band and check box at T; the body gives the next title's y.
template <typename Body>
void Picture_Block(int view, int* t, const char* title, int* fold, Body body) {
  const ScreenColours& c = Screen_Colours();
  // The band reaches from 13 above to 6 below the title line; for a title at 45 that is 32 to 51.
  Add_View_Frame(view, 4, *t - 13, 382, *t + 6, c.title_band);
  // The check box writes the fold state, which is read right afterwards to choose between the body
  // and the fixed folded step. A click therefore changes the layout only when the screen is built
  // again.
  Add_View_Check_Box(view, 26, *t, title, kFontTitle, c.black, fold, Always_Enabled());
  *t = *fold ? body(*t) : *t + kFoldedPictureBlock;
}

// A clause-table row with a check box at x 62.
int Switch_Row(int view, int y, const char* clause, const char* parameter, const char* meaning, int* value) {
  // The check box has no label of its own, as the text stands in the parameter column. The step is
  // 4 more than that of a value row.
  _Add_EC5_Parameter_Row(view, y, 1, clause, parameter, meaning, kFontLabel);
  Add_View_Check_Box(view, 62, y, "", kFontLabel, Black(), value, &g_enable);
  return y + kRowStep + 4;
}

int Heading_Row(int view, int y, const char* clause, const char* meaning) {
  _Add_EC5_Parameter_Row(view, y, 1, clause, "", meaning, kFontLabel);
  return y + kRowStep + 4;
}

int Gamma_Row(int view, int y, const char* meaning, double* value) {
  _Add_EC5_Parameter_Row(view, y, 1, "", "", meaning, kFontLabel);
  _Add_Symbol(view, 80, y, kGamma, "M");
  _Add_Value(view, kValueX, y, value, "%5.2f", &g_enable);
  return y + kRowStep;
}

// Fills the row grid from y downwards and returns the next free row. The material factors come
// first in either case; r->variant then decides between the long list of national switches and two
// plain k_cr rows.
int Clause_Table(int view, int y, EC5Parameters* r) {
  y = Heading_Row(view, y, "2.3.1.2", "Zuordnung von Einwirkungen zu");
  y = Switch_Row(view, y, "(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer", &r->na1_table);
  y = Heading_Row(view, y, "2.4.1", "Teilsicherheitsbeiwerte");
  _Add_EC5_Parameter_Row(view, y, -1, "Tab. 2.3", "", "", kFontLabel);
  // Entries 0 to 7 are used in both variants, 8 and 9 only with r->variant set, so the array needs
  // at least ten values.
  double* p = r->gamma_M_products;
  struct Material {
    const char* name;
    double* value;
  };
  // The table pairs names with addresses inside the record. The table itself is gone after the
  // call, but the fields work on the record's values, so its order can be changed freely and sets
  // only the order of the rows.
  const Material materials[] = {{"Vollholz", &r->gamma_M_solid},
                                {"Brettschichtholz", &r->gamma_M_glulam},
                                {"Brettsperrholz", &r->gamma_M_clt},
                                {"LVL, Sperrholz, OSB", &p[0]},
                                {"Spanplatten", &p[1]},
                                {"Harte Faserplatten", &p[2]},
                                {"Mittelharte Faserplatten", &p[3]},
                                {"MDF-Faserplatten", &p[4]},
                                {"Weiche Faserplatten", &p[5]},
                                {"Verbindungen", &p[6]},
                                {"Nagelplatten", &p[7]},
                                {"Außergewöhnliche Kombinationen"_cp, &r->gamma_M_accidental}};
  for (const Material& m : materials) y = Gamma_Row(view, y, m.name, m.value);
  if (r->variant) {
    y = Gamma_Row(view, y, "Stahl in Verbindungen", &p[8]);
    y = Gamma_Row(view, y, "Gipskarton, etc.", &p[9]);
    y += 4;
    y = Switch_Row(view, y, "3.1.3", "Tabelle NA.4 anwenden", "Modifikationsbeiwerte", &r->na4_table);
    y = Switch_Row(view, y, "8.3.2", "Tabelle NA.15 anwenden", "fax, fhead für profilierte Nägel"_cp, &r->na15_table);
    y = Heading_Row(view, y, "8.3.1.2", "Holz-Holz-Nagelverbindungen");
    y = Switch_Row(view, y, "(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d", &r->na11);
    y = Heading_Row(view, y, "6.1.7", "GZT: Schub");
    _Add_EC5_Parameter_Row(view, y, 1, "(2)", "k", "", kFontLabel);
    // The leading blanks make room behind the k of the row, and the small font lets "cr" read as
    // its index.
    Add_View_Text(view, kParameterX, y, "   cr nach NA-DE anwenden", kFontSmall, Black(), 0);
    Add_View_Check_Box(view, 62, y, "", kFontLabel, Black(), &g_national_k_cr, &g_enable);
    Set_Item_Change_Callback(view, _Set_EC5_Kcr_Mode);
    y += kRowStep + 4;
    y = Heading_Row(view, y, "8.5.3", "Gewindestangen zulassen");
    y = Switch_Row(view, y, "(2)", "Gewindestangen nach NA-DE", "", &r->threaded_rods);
    y = Heading_Row(view, y, "6.3.3", "Biegedrillknicknachweis");
    y = Switch_Row(view, y, "(7)", "Biegedrillknicken nach NA-DE", "", &r->ltb_national);
    y = Heading_Row(view, y, "8.2.4", "Verbindungsmittel");
    y = Switch_Row(view, y, "(1)", "Vereinfachtes Verfahren nach NA-DE", "", &r->connection_simplified);
    y = Heading_Row(view, y, "9.2.4.2", "Wandscheiben Verfahren A");
    y = Switch_Row(view, y, "", "NA.20 anwenden", "Abminderung d. Tragfähigkeit"_cp, &r->na20);
    y = Switch_Row(view, y, "", "NA.21 anwenden", "Erhöhung d. Tragfähigkeit"_cp, &r->na21);
    y = Switch_Row(view, y, "", "NA.8.1.6 anwenden", "Zugverbindungen", &r->na8_1_6);
    y = Switch_Row(view, y, "", "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &r->na7);
  } else {
    // Shows the same two record values as the block "Rissfaktor"; the extra 4 separates the
    // heading from the material rows.
    y = Heading_Row(view, y + 4, "6.1.7", "GZT: Schub");
    _Add_EC5_Parameter_Row(view, y, 1, "(2)", "", "Voll- und Brettschichtholz", kFontLabel);
    _Add_Symbol_Text(view, 80, y, "k", "cr");
    _Add_Value(view, kValueX, y, &r->k_cr_solid, "%5.2f", &g_enable);
    y += kRowStep;
    _Add_EC5_Parameter_Row(view, y, 1, "", "", "Andere", kFontLabel);
    _Add_Symbol_Text(view, 80, y, "k", "cr");
    _Add_Value(view, kValueX, y, &r->k_cr_other, "%5.2f", &g_enable);
    y += kRowStep;
  }
  return y;
}

}  // namespace

// Receives the number through the address stored by Picture. A null pointer or a number outside 1
// to 9 draws nothing, and that test also guards the index into kStrip. The lower right corner of
// the area is ignored, because the size comes from the table.
void annex_screen::_Draw_EC5_Picture(int x1, int y1, int, int, void* number) {
  if (!number) return;
  const int n = *static_cast<const int*>(number);
  if (n < 1 || n > 9) return;
  const StripPicture& p = kStrip[n - 1];
  // Source and target have the same size, so nothing is scaled. Picture 3 at 16, 80 takes 0, 244
  // to 368, 304 of the strip and lands on 16, 80 to 384, 140.
  pxDrawPartialTransparentDIB("NAD\\EC5FelkoNads.bmp", 0, p.source_y, p.width, p.source_y + p.height, x1, y1,
                              x1 + p.width, y1 + p.height, 201, -1, 255, 251, 240);
}

void annex_screen::_Set_EC5_Kcr_Mode(int value) {
  // A set check box gives 2, a cleared one 1. Without a record the change is dropped.
  if (g_record) g_record->k_cr_fixed = value != 0 ? 2 : 1;
}

// Walks down the view with t as the y of the next title: each shown block takes it and leaves the
// next one, so the order of the calls is the order on the screen. A null record leaves an empty
// but laid out view. The result is 0 in both cases.
int Build_EC5_Parameter_Screen(int view, EC5Parameters* record, int editable) {
  (void)Screen_Colours();
  // Has to come before the loop, which copies the outcome of this selection into g_row.
  Select_EC5_Print_Rows();
  for (int k = 0; k < 9; ++k) g_row[k] = EC5_Print_Row_Shown(k) != 0;
  // Set before the test for null, so a build without a record also detaches the callback from the
  // previous one.
  g_record = record;
  g_enable = editable != 0 ? 1 : 0;
  Clear_Scroll_View(view);
  if (record) {
    // Both switches follow from k_cr_fixed. On an editable screen, 1 gives open value fields and a
    // cleared check box, 2 gives locked fields and a set one. Any other value locks the fields and
    // clears the box.
    g_k_cr_enable = editable != 0 && record->k_cr_fixed == 1 ? 1 : 0;
    g_national_k_cr = record->k_cr_fixed == 2 ? 1 : 0;
    int t = 20;
    // The headline moves the first title from 20 to 45. The same flag shows the block on lateral
    // torsional buckling further down.
    if (g_row[0]) {
      Add_View_Text(view, 6, 20, "Parameter für alle tavo-Stabwerksprogramme"_cp, kFontHead, Black(), 0);
      t += 25;
    }
    if (g_row[1])
      Picture_Block(view, &t, "Materialsicherheitsbeiwerte", &g_fold[1], [&](int T) {
        // With T at 45 the first picture covers 58 to 181, the second 193 to 305, and the next
        // title follows at 308. A new offset has to keep these distances.
        Picture(view, T + 13, 5);
        Field(view, 201, T + 49, &record->gamma_M_solid);
        Field(view, 201, T + 71, &record->gamma_M_glulam);
        Field(view, 201, T + 125, &record->gamma_M_accidental);
        Picture(view, T + 148, 8);
        Field(view, 201, T + 183, &record->gamma_M_fire);
        return T + 263;
      });
    if (g_row[2])
      Picture_Block(view, &t, "Modifikationsbeiwerte", &g_fold[2], [&](int T) {
        Caption(view, T + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):");
        Picture(view, T + 35, 1);
        // Five rows 18 apart and three columns 54 apart, laid over the cells of picture 1. The
        // last field, i 4 and j 2, stands at x 202 and T + 158, still inside the picture, which
        // ends at T + 165.
        for (int i = 0; i < 5; ++i)
          for (int j = 0; j < 3; ++j) Field(view, 94 + 54 * j, T + 86 + 18 * i, &record->k_mod[i][j]);
        Caption(view, T + 185, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):");
        Picture(view, T + 195, 2);
        // The label consists of blanks only, so nothing is written over picture 2, which lies
        // beneath from T + 195 to T + 290.
        Add_View_Check_Box(view, 38, T + 208, "                                   ", kFontLabel, Black(),
                           &record->k_mod_table, &g_enable);
        return T + 310;
      });
    if (g_row[3])
      Picture_Block(view, &t, "Verformungsbeiwerte", &g_fold[3], [&](int T) {
        Caption(view, T + 25, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):");
        Picture(view, T + 35, 3);
        for (int j = 0; j < 3; ++j) Field(view, 92 + 54 * j, T + 87, &record->k_def[j]);
        return T + 120;
      });
    if (g_row[4])
      Picture_Block(view, &t, "Verformungsgrenzwerte", &g_fold[4], [&](int T) {
        Caption(view, T + 25, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:"_cp);
        Picture(view, T + 35, 4);
        // The six limits are stored in pairs by row: row i shows entries 2i on the left and 2i + 1
        // on the right, so the last row uses 4 and 5. They are shown without decimals.
        for (int i = 0; i < 3; ++i) {
          Field(view, 106, T + 90 + 21 * i, &record->deflection_limits[2 * i], "%3.0f");
          Field(view, 170, T + 90 + 21 * i, &record->deflection_limits[2 * i + 1], "%3.0f");
        }
        return T + 165;
      });
    if (g_row[5])
      Picture_Block(view, &t, "Tragfähigkeit: Rissfaktor"_cp, &g_fold[5], [&](int T) {
        Picture(view, T + 10, 6);
        // The two buttons store 1 and 2 in k_cr_fixed, the same field that the check box of the
        // clause table sets through its callback. Value 1 is the one that opens the two fields
        // below at the next build.
        Add_View_Radio_Button(view, 114, T + 73, "        ", kFontLabel, Black(), 1, &record->k_cr_fixed, &g_enable);
        Add_View_Radio_Button(view, 114, T + 116, "        ", kFontLabel, Black(), 2, &record->k_cr_fixed, &g_enable);
        Field(view, 187, T + 72, &record->k_cr_solid, "%4.2f", &g_k_cr_enable);
        Field(view, 187, T + 90, &record->k_cr_other, "%4.2f", &g_k_cr_enable);
        return T + 185;
      });
    if (g_row[8])
      Picture_Block(view, &t, "Tragfähigkeit: Nachweis der Torsionsspannungen"_cp, &g_fold[8], [&](int T) {
        Picture(view, T + 10, 9);
        Field(view, 290, T + 90, &record->k_shape_factor);
        Field(view, 290, T + 108, &record->k_shape_maximum);
        return T + 140;
      });
    if (g_row[6])
      Picture_Block(view, &t, "Gebrauchstauglichkeit: 3. Teilnachweis"_cp, &g_fold[6], [&](int T) {
        Picture(view, T + 10, 7);
        Add_View_Radio_Button(view, 160, T + 94, "                  ", kFontLabel, Black(), 1,
                              &record->w_net_characteristic, &g_enable);
        Add_View_Radio_Button(view, 160, T + 115, "                  ", kFontLabel, Black(), 2,
                              &record->w_net_characteristic, &g_enable);
        return T + 160;
      });
    if (g_row[0])
      Picture_Block(view, &t, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit", &g_fold[0], [&](int T) {
        Caption(view, T + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)"_cp);
        Add_View_Text(view, 16, T + 45, "Faktor                   (nur für Brettschichtholz)"_cp, kFontLabel, Black(), 0);
        // Stands in the gap that the blanks leave between "Faktor" and the bracketed remark, so a
        // change of that text or its font needs a new x.
        Field(view, 76, T + 45, &record->nci_6_3_3_factor);
        return T + 65;
      });
    if (g_row[7]) {
      // The clause table: title 15 below the running y.
      const int title = t + 15;
      const ScreenColours& c = Screen_Colours();
      // Draws the same band and check box as Picture_Block but apart from it: this block is the
      // last, so no next title has to be worked out.
      Add_View_Frame(view, 4, title - 13, 382, title + 6, c.title_band);
      Add_View_Check_Box(view, 26, title, "EN 1995-1-1 (Eurocode 5, Grundnorm)", kFontTitle, c.black, &g_fold[7],
                         Always_Enabled());
      // The column head gives the y of the first row. The y returned by Clause_Table is dropped,
      // as nothing follows below.
      if (g_fold[7]) Clause_Table(view, _Add_Column_Head(view, title), record);
    }
  }
  // Comes after the last item and also runs for an empty view.
  Layout_Scroll_View(view);
  return 0;
}
