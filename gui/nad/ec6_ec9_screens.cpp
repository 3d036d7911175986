// The EN 1996 (masonry) and EN 1999 (aluminium) screens: the material factors of one titled
// block, and the partial factors of aluminium without a title.
#include "gui/nad/annex_screens.h"
#include "gui/nad/screen_frame_internal.h"

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "nad/applications/application_table.h"
#include "nad/print/ec6_ec9_parameter_print.h"

#include <cstdio>

using namespace annex_screen;

namespace {

// File scope, because the number fields receive its address. One word serves all value fields of
// the masonry screen, so they are enabled or locked together.
int g_enable6 = 0;
// Starts at 1, so the block is open on the first build. The build only reads the flag, so a change
// adds or drops the body at the next build.
int g_fold6 = 1;
int g_enable9 = 0;

// EN 1996: the main rows, and the accidental and earthquake situations. Without a row list of
// the application the further situations belong to the masonry applications 100 and 94.
void EC6_Rows(bool* main_rows, bool* further) {
  // A row list decides both flags without looking at the application number. Further situations
  // without main rows have no effect, since the screen reads that flag only inside the main rows.
  if (Has_Application_NAD_List()) {
    *main_rows = Is_NAD_Row_Visible(6, 0) != 0;
    *further = Is_NAD_Row_Visible(6, 1) != 0;
    return;
  }
  const int application = Find_Current_Application();
  *main_rows = true;
  *further = application == 100 || application == 94;
}

}  // namespace

int Build_EC6_Parameter_Screen(int view, EC6Parameters* record, int editable) {
  bool main_rows = false, further = false;
  EC6_Rows(&main_rows, &further);
  const ScreenColours& c = Screen_Colours();
  g_enable6 = editable != 0 ? 1 : 0;
  // Clearing comes before the test of the record, so a null record leaves an empty view, still
  // laid out, and not the previous page.
  Clear_Scroll_View(view);
  if (record) {
    Add_View_Frame(view, 4, 7, 382, 26, c.title_band);
    Add_View_Check_Box(view, 26, 20, "EN 1996-1-1 (Eurocode 6)", kFontTitle, c.black, &g_fold6, Always_Enabled());
    if (g_fold6) {
      // With the title at y 20 the heads come to 50, the line to 56 and the first row to 80. The
      // returned 80 is not used: the next row repeats it and has to move along with the title.
      _Add_Column_Head(view, 20);
      if (main_rows) {
        _Add_EC6_Parameter_Row(view, 80, 8, "2.4.3", "", "Materialsicherheitsbeiwerte\nim Grenzzustand der Tragfähigkeit"_cp,
                               kFontLabel);
        int y = 103;
        // The height follows the number of situations: 72 - 6 = 66 for three, 30 for one. From y
        // 103 the frame ends at 169 or 133, 6 pixels below the last value row at 163 or 127.
        _Add_EC6_Parameter_Row(view, y, 4 * kRowStep - 6 - (further ? 0 : 2 * kRowStep), "(1)", "",
                               "Bemessungssituation:", kFontLabel);
        _Add_Symbol(view, 127, y, kGamma, "M");
        Add_View_Line(view, 67, y + 5, 186, y + 5, c.grey);
        struct Situation {
          const char* name;
          double* value;
        };
        // The order matters: the loop takes the first entry or all three, so the persistent
        // situation has to stay in front.
        const Situation rows[3] = {{"ständig und vorübergehend"_cp, &record->gamma_M_persistent},
                                   {"außergewöhnlich"_cp, &record->gamma_M_accidental},
                                   {"Erdbeben", &record->gamma_M_earthquake}};
        y = 127;
        for (int k = 0; k < (further ? 3 : 1); ++k, y += kRowStep) {
          Add_View_Text(view, kMeaningX, y, rows[k].name, kFontSmall, c.black, 0);
          _Add_Value(view, 106, y, rows[k].value, "%5.2f", &g_enable6);
        }
        // After three rows y goes from 181 to 188, after one from 145 to 152. Either way the next
        // frame starts 14 pixels below the previous one.
        y += 7;
        _Add_EC6_Parameter_Row(view, y, 8, "2.4.4", "",
                               "Materialsicherheitsbeiwert\nim Grenzzustand der Gebrauchstaugl."_cp, kFontLabel);
        _Add_Value(view, 106, y, &record->gamma_M_serviceability, "%5.2f", &g_enable6);
      }
    }
  }
  Layout_Scroll_View(view);
  return 0;
}

int Build_EC9_Parameter_Screen(int view, EC9Parameters* record, int editable) {
  Select_EC9_Print_Rows();
  const bool members = EC9_Print_Row_Shown(0) != 0, gamma_M2 = EC9_Print_Row_Shown(1) != 0,
             connections = EC9_Print_Row_Shown(2) != 0;
  g_enable9 = editable != 0 ? 1 : 0;
  Clear_Scroll_View(view);
  if (record) {
    // No block title: the head follows a spacer at 24.
    _Add_Column_Head(view, 0);
    _Add_EC9_Parameter_Row(view, 60, 4, "6.1.3", "", "Teilsicherheitsbeiwerte", kFontLabel);
    int y = 83;
    // Without the member rows y stays at 83 and clause 6.2 moves up into their place. With them y
    // ends at 162 for three factors or 144 for two.
    if (members) {
      _Add_EC9_Parameter_Row(view, y, 8, "(1)", "", "Teilsicherheitsbeiwerte für\nQuerschnitte / Bauteile"_cp,
                             kFontLabel);
      const char* const kMeanings[3] = {"Querschnittsversagen", "Stabilitätsversagen"_cp,
                                        "Bruchversagen infolge Zug"};
      double* values[3] = {&record->gamma_M0, &record->gamma_M1, &record->gamma_M2};
      y = 105;
      // k ties index, meaning and value together: 2 gives M2, the third meaning and gamma_M2. Only
      // this last row can be left out.
      for (int k = 0; k < (gamma_M2 ? 3 : 2); ++k, y += kRowStep) {
        char index[16];
        std::snprintf(index, sizeof index, "M%d", k);
        _Add_EC9_Parameter_Row(view, y, 4, "", "", kMeanings[k], kFontLabel);
        _Add_Symbol(view, 80, y, kGamma, index);
        _Add_Value(view, kValueX, y, values[k], "%5.2f", &g_enable9);
      }
      y += 3;
    }
    _Add_EC9_Parameter_Row(view, y, 4, "6.2", "", "Beanspruchbarkeit der Querschnitte", kFontLabel);
    y += kRowStep + 4;
    _Add_EC9_Parameter_Row(view, y, 4, "(5)", "", "Konstante C, Gleichnung 6.15", kFontLabel);
    Add_View_Text(view, 80, y, "C", kFontLabel, Screen_Colours().black, 0);
    _Add_Value(view, kValueX, y, &record->C, "%5.2f", &g_enable9);
    y += kRowStep + 8;
    // The connection factors need both flags: where the member rows are hidden, these are hidden
    // as well.
    if (members && connections) {
      _Add_EC9_Parameter_Row(view, y, 4, "8", "", "Bemessung von Anschlüssen"_cp, kFontLabel);
      y += kRowStep + 4;
      _Add_EC9_Parameter_Row(view, y, 4, "8.1.1", "", "Einführung"_cp, kFontLabel);
      y += kRowStep + 4;
      _Add_EC9_Parameter_Row(view, y, 8, "(2)", "", "Teilsicherheitsbeiwerte für\nAnschlüsse"_cp, kFontLabel);
      y += 22;
      struct Row {
        const char* index;
        const char* meaning;
        double* value;
      };
      const Row rows[6] = {{"Mp", "Bolzenverbindungen", &record->gamma_Mp},
                           {"Mw", "Schweißverbindungen"_cp, &record->gamma_Mw},
                           {"Ms,ser", "Gleitwiderstand im GZ d. Gebrauchst.", &record->gamma_Ms_ser},
                           {"Ms,ult", "Gleitwiderstand im GZ d. Tragf.", &record->gamma_Ms_ult},
                           {"Ma", "Geklebte Verbindungen", &record->gamma_Ma},
                           {"Mp,ser", "Bolzen im GZ d. Gebrauchst.", &record->gamma_Mp_ser}};
      for (const Row& r : rows) {
        _Add_EC9_Parameter_Row(view, y, 4, "", "", r.meaning, kFontLabel);
        _Add_Symbol(view, 80, y, kGamma, r.index);
        _Add_Value(view, kValueX, y, r.value, "%5.2f", &g_enable9);
        y += kRowStep;
      }
    }
  }
  Layout_Scroll_View(view);
  return 0;
}
