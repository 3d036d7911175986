/*
 * Lays out the register pages of the global Current_Position into a view, with contents chosen by
 * its kind: buckling, fatigue or load introduction. Pages grow downwards along y cursors that the
 * panel builders move on through a pointer. Buttons get the address of a request flag, so a press
 * is not carried out where the button is built: Handle_Page_Actions runs export, import and the
 * note later, while the load page takes up a preview request itself at its end.
 */
#include "frame/window/register_pages.h"

#include "codepage/codepage.h"
#include "base/toollib/screen_utilities.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/utilisation_symbol.h"
#include "details/beulen/options_page/buckling_page.h"
#include "details/ermued/pages/fatigue_pages.h"
#include "details/ermued/pages/load_introduction_page.h"
#include "details/ermued/pages/utilisation_verdict.h"
#include "drawings/screen_style.h"
#include "frame/dialogs/small_dialogs.h"
#include "frame/driver.h"
#include "frame/load_editor/load_table_editor.h"
#include "position/position_record.h"
#include "position/print_list_frame.h"
#include "frame/position_file.h"
#include "frame/tools/force_import.h"
#include "gui/profile_page.h"
#include "gui/register_panels.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Request flags at file scope because the buttons keep working on their addresses after the
// builder has returned; nonzero means pending until the code that carries the request out sets it
// back to 0.
int export_request = 0;
int import_request = 0;
int result_file_note_request = 0;
int preview_request = 0;
// -1 means not asked yet; the first load page built stores the answer, which then holds until the
// program ends.
int tool_installed = -1;

constexpr int kFont = 0x1000;
// A constant of its own: clang 14 crashes on this text inside the expression that appends to it.
const char* const kDesignValuesIn = ",  Bemessungsgrößen im "_cp;

int Black() { return Nearest_Color_Index(0, 0, 0); }
int Emphasis() { return Nearest_Color_Index(0, 70, 160); }
int Failure() { return Nearest_Color_Index(200, 0, 0); }
int Success() { return Nearest_Color_Index(0, 130, 0); }
int Warning() { return Nearest_Color_Index(200, 110, 0); }

void Text(int view, int x, int y, const char* text, int colour = -1) {
  Add_View_Text(view, x, y, text, kFont, colour < 0 ? Black() : colour, 0);
}

void Band(int view, int x1, int y, int x2) {
  Add_View_Filled_Rectangle(view, x1, y - 14, x2, y + 4, Nearest_Color_Index(225, 232, 240));
}

// The line of the utilisation: label, symbol and index, then the value.
void Utilisation_Line(int view, int x, int y, const char* label, int label_x, const char* symbol,
                      const char* index, double value) {
  Text(view, label_x, y, label);
  Add_Utilisation_Symbol(view, x + 740, x + 750, y, symbol, index, kFont, 0x1002, Black());
  int colour = 0;
  const char* shown = Utilisation_Text(value, &colour);
  Text(view, x + 790, y, shown, colour);
}

// The rows of the buckling results stand beside the rows of the load table, one beside its
// combination, under the heading "Ausnutzung": the table keeps its place whether they are shown
// or not. Their frames begin 20 pixels right of the table, clear of where its name field takes a
// click (14 pixels beyond the table).
constexpr int kResultRowStep = 22;
// Measured to the text of the results; their first separating line stands 15 pixels further left,
// which gives the 20 pixels of clearance.
constexpr int kResultsRightOfTable = 35;

bool Buckling_Results_Shown(const DetailsPosition* p) {
  return p->automatic_recalculation && Results_Current_Flag && p->buckling_kind &&
         !(p->buckling_object && p->buckling.method == 2 && p->buckling.given_stresses);
}

// Shared by register 3 (flag 1) and register 4 (flag 0). The flag picks the load table and, for
// load introduction, which utilisation is shown; word is just the limit state named in the text.
void Build_Load_Page_Of(int view, int x, int y, int right, int register_flag, const char* word) {
  DetailsPosition* p = &Current_Position;
  const int top = y;
  const int xp = x + 10;
  int yp = y + 25;
  // The biaxial setting counts just for buckling; a value left in it for another kind is ignored.
  const bool biaxial = p->buckling_kind && p->biaxial;
  const bool crane = p->crane_runway_flag != 0;
  Text(view, xp, yp, "Schnittgrößen in der Schwerachse des"_cp);
  // The two radio buttons share unstiffened_axis and stand for 1 and 0 in it. Under biaxial
  // loading there is no choice, so they are left out and the last word moves left.
  if (!biaxial) {
    Add_View_Radio_Button(view, x + 260, yp, "unversteiften", kFont,
                          p->unstiffened_axis == 1 ? Emphasis() : Black(), 1, &p->unstiffened_axis,
                          nullptr);
    Add_View_Radio_Button(view, x + 370, yp, "versteiften", kFont,
                          p->unstiffened_axis == 0 ? Emphasis() : Black(), 0, &p->unstiffened_axis,
                          nullptr);
    Text(view, x + 440, yp, "Querschnitts");
  } else {
    Text(view, x + 235, yp, "Querschnitts");
  }
  yp += 12 + 10;
  Text(view, x + 12, yp, "Die Schnittgrößen enthalten den Anteil aus"_cp);
  Text(view, x + 214, yp, crane ? "Radlast (s. Register 2)" : "Querbelastung (s. Register 2)");
  const std::string tail = std::string(kDesignValuesIn) + word;
  Text(view, crane ? x + 320 : x + 352, yp, tail.c_str());
  if (biaxial) {
    yp += 12 + 10;
    Text(view, x + 12, yp,
         "Bei zweiachsiger Beanspruchung sind die Schnittgrößen stets auf den versteiften "
         "Querschnitt bezogen."_cp);
  }
  if (tool_installed < 0) tool_installed = Is_Force_Selection_Tool_Installed();
  int lowest = yp;
  if (tool_installed) {
    yp += 47;
    // The picture goes into the gap of the text, "Bauteil" two pixels clear of its right edge.
    const std::string import_from = "Schnittgrößen aus       Bauteil importieren"_cp;
    // The gap starts right after the first "aus", and the text behind it is to begin x + 177 - xp
    // = 167 pixels along. A new wording must keep its first "aus" directly before the blanks.
    const std::string import_text =
        Open_Blank_Gap(import_from.c_str(), import_from.find("aus") + 3, x + 175 + 2 - xp, kFont);
    Text(view, xp, yp, import_text.c_str());
    Add_View_Bitmap(view, "VuvZ7.bmp", x + 120, yp - 13, x + 175, yp + 3, -1);
    const int key = Nearest_Color_Index(192, 192, 192);
    // The button behind the text, where the text reaches beyond its place.
    const int import_button_x = std::max(x + 255, xp + Get_Text_Pixel_Width_In_Font(import_text.c_str(), kFont) + 6);
    Add_View_Bitmap_Button(view, import_button_x, yp - 22, 51, 33, "VuvGrImportButton.bmp", 0, key, 1,
                           Import_Button_Tooltip(), 1, &Load_Page_Actions.import_from_program,
                           nullptr);
    Text(view, x + 360, yp, "Schnittgrößen aus Text-Datei einlesen"_cp);
    Add_View_Bitmap_Button(view, x + 595, yp - 22, 51, 36, "VuvGrImportButton.bmp", 76, key, 1,
                           "Schnittgrößen\naus Text-Datei\neinlesen"_cp, 1,
                           &Load_Page_Actions.import_from_text_file, nullptr);
    Text(view, x + 700, yp, "Tabelle löschen"_cp);
    Add_View_Bitmap_Button(view, x + 800, yp - 22, 51, 36, "VuvGrImportButton.bmp", 36, key, 1,
                           "Tabelle löschen"_cp, 1, &Load_Page_Actions.clear_table, nullptr);
    lowest = yp + 14;
  } else {
    // No import buttons stand on the page in this case, so a request still set from before is
    // dropped.
    Load_Page_Actions.import_from_program = 0;
    Load_Page_Actions.import_from_text_file = 0;
    yp += 47;
    Band(view, x + 795, yp, x + 920);
    Add_Action_Button(view, x + 820, yp, &Load_Page_Actions.clear_table, "Tabelle löschen"_cp, 0);
    lowest = yp + 5;
  }
  int table_y = lowest + 10;
  // The table is built before it is activated and before Load_Table_Placement is asked further
  // down, since the result rows are aligned to where it ended up.
  Build_Load_Page(p, view, x, &table_y, register_flag);
  Activate_Load_Table(register_flag);

  if (p->automatic_recalculation && Results_Current_Flag) {
    const int ly = top + 25;  // the line of the largest utilisation
    if (p->buckling_kind) {
      if (Buckling_Results_Shown(p)) {
        // The heading one row above the first row: "Ausnutzung", the symbol and the unit between
        // two separating lines; each combination's row on the base line of its load row.
        int rows_top = 0, table_right = 0;
        Load_Table_Placement(&rows_top, &table_right);
        // With rows_top = 200 and table_right = 600 the first load row has its base line at 210,
        // the heading goes to 188 and rx is 635, so the separating lines stand at 620 and 640.
        const int rx = table_right + kResultsRightOfTable, hy = rows_top + 10 - kResultRowStep;
        Text(view, rx - 88, hy, "Ausnutzung");
        Add_View_Line(view, rx - 15, hy - 12, rx - 15, hy + 4, Black());
        Text(view, rx - 10, hy, "U");
        Add_View_Line(view, rx + 5, hy - 12, rx + 5, hy + 4, Black());
        Text(view, rx + 12, hy, "-");
        int ry = rows_top + 10;
        Draw_Result_Line(p, view, rx, &ry, kResultRowStep, 18, right - x - 40, 1, &preview_request);
      }
    } else if (p->fatigue_kind) {
      if (p->fatigue.max_utilisation > 0.01)
        Utilisation_Line(view, x, ly, "Maximale Ausnutzung", x + 600, "U     =", "max",
                         p->fatigue.max_utilisation);
    } else if (p->load_introduction_kind) {
      const LoadIntroParams& li = p->load_introduction;
      if (register_flag == 0) {
        // With the check switched on, a value above -0.1 and up to 0.01 still gets a line: 0 is
        // replaced by 1e9, which Utilisation_Text turns into the fixed text. With the check off it
        // writes nothing.
        if (li.max_u_sls > 0.01 || (li.check_sls && li.max_u_sls > -0.1)) {
          const double shown = li.max_u_sls > 0.01 ? li.max_u_sls : 1e9;  // "XXXXXX"
          Utilisation_Line(view, x, ly, "Ausnutzung", x + 660, "U      =", "GZG", shown);
        }
      } else if (li.max_u > 0.01) {
        Utilisation_Line(view, x, ly, "Ausnutzung", x + 660, "U      =", "GZT", li.max_u);
      }
    }
  }
  if (preview_request) {
    // Cleared before the call, so that a page built again during the preview does not start it a
    // second time.
    preview_request = 0;
    Quick_Preview();
  }
}

}  // namespace

// Apart from the fixed text for large values the result lies in one static buffer, so the next
// call overwrites it. colour may be null.
const char* Utilisation_Text(double value, int* colour) {
  static char buffer[64];
  if (value > 999.9) {
    if (colour) *colour = Warning();
    return "XXXXXX";
  }
  // The unrounded value decides: exactly 1 passes, while 1.0004 is refused although it is printed
  // as 1.000.
  if (value > 1) {
    std::snprintf(buffer, sizeof buffer, "%.3lf  > 1  nicht ok !!", value);
    if (colour) *colour = Failure();
  } else {
    std::snprintf(buffer, sizeof buffer, "%.3lf  \xF3 1  ok", value);
    if (colour) *colour = Success();
  }
  return buffer;
}

void Build_Register1_Page(int view, int x, int y, int right, int /*bottom*/) {
  DetailsPosition* p = &Current_Position;
  Reset_Profile_Page_Counter(0);
  Set_Grade_Panel_Index(0);
  Set_Fastener_Panel_Index(0);
  if (!p->buckling_kind && !p->fatigue_kind && !p->load_introduction_kind) return;
  const int width = right - x - 40;
  const int application = CurOb_Application_Number();
  const char* code = Product_Code(application);
  const std::string heading = std::string("Z7-EC3") + (code ? code : "");
  Add_View_Text(view, right - 95, y + 10, heading.c_str(), 0x11000, Black(), 0);
  Reset_Field_Enable_Ring();

  int left_y = y + 30;
  Text(view, x + 20, left_y, "Material", Emphasis());
  left_y += 22;
  Add_Steel_Grade_Panel(&p->material, view, x + 20, &left_y, 22, 18, width, 1, Black(), 0x04);
  left_y += 22;
  Band(view, x + 15, left_y, x + 190);
  Add_Action_Button(view, x + 40, left_y, &export_request, "Daten exportieren", 0);
  left_y += 22;
  Band(view, x + 15, left_y, x + 190);
  Add_Action_Button(view, x + 40, left_y, &import_request, "Daten importieren", 0);

  const int rx = x + 20 + width / 2;
  int right_y = y + 30;
  if (p->fatigue_kind) {
    Build_Fatigue_Safety_Panel(view, rx, &right_y, 22, 18, width, 1);
  } else if (p->load_introduction_kind) {
    Add_Safety_Factor_Panel(&p->safety_factors, view, rx, &right_y, 22, 18, width, 1, 1038, 1);
  } else {
    Add_Safety_Factor_Panel(&p->safety_factors, view, rx, &right_y, 22, 18, width, 1, 12, 1);
    right_y += 10 + 14;
    Add_View_Check_Box(view, rx, right_y, "Ergebnisse in Text-Datei schreiben", kFont, Black(),
                       &p->result_file, nullptr);
    if (p->result_file) {
      Band(view, rx + 235, right_y, rx + 255);
      Add_Action_Button(view, rx + 260, right_y, &result_file_note_request, "Info", 0);
    }
  }
  // The deeper column decides: left_y = 200 and right_y = 240 give max(222, 240) + 5 = 245, and
  // the lower panel starts at 272.
  const int line_y = std::max(left_y + 22, right_y) + 5;
  Add_View_Line(view, 10, line_y, width - 50, line_y, Black());
  int foot_y = line_y + 27;
  Build_Panel_Page(p, view, x, &foot_y, 22, 18, width, 1);
}

void Build_Register2_Page(int view, int x, int y, int right, int) {
  DetailsPosition* p = &Current_Position;
  Reset_Profile_Page_Counter(0);
  int yp = y + 30;
  const int width = right - x - 40;
  Reset_Field_Enable_Ring();
  if (p->buckling_kind)
    Build_Buckling_Page(p, view, x + 20, &yp, 22, 18, width, 1);
  else if (p->fatigue_kind)
    Build_Fatigue_Page(p, view, x + 20, &yp, 22, 18, width, 1);
  else if (p->load_introduction_kind)
    Build_Load_Introduction_Page(p, view, x + 20, &yp, 22, 18, width, 1);
}

void Build_Register3_Page(int view, int x, int y, int right, int) {
  DetailsPosition* p = &Current_Position;
  Reset_Field_Enable_Ring();
  // Buckling gets nothing here, as its loads are on register 4. Load introduction has two load
  // tables: the ultimate state here, the serviceability state on register 4.
  if (p->fatigue_kind) {
    int yp = y + 30;
    Build_Notch_Point_Panel(p, view, x + 20, &yp, 22, 18, right - x - 40, 1);
  } else if (p->load_introduction_kind) {
    Build_Load_Page_Of(view, x, y, right, 1, "GZT");
  }
}

void Build_Register4_Page(int view, int x, int y, int right, int) {
  DetailsPosition* p = &Current_Position;
  const char* word = p->fatigue_kind ? "GZE" : p->load_introduction_kind ? "GZG" : "GZT";
  Reset_Field_Enable_Ring();
  Build_Load_Page_Of(view, x, y, right, 0, word);
}

void Build_Empty_Page(int, int, int, int, int) {}

int Handle_Page_Actions() {
  int result = 0;
  // Import runs before export, so with both pending the export works on the position just read in.
  if (import_request) {
    import_request = 0;
    Import_Position();
    // The panel lists are reset after the import, since they would otherwise still belong to the
    // position before it; the result 1 tells the caller that the position was replaced.
    Reset_Grade_Panel_Lists();
    Reset_Fastener_Panel_Lists();
    result = 1;
  }
  if (export_request) {
    export_request = 0;
    Export_Position();
  }
  if (result_file_note_request) {
    result_file_note_request = 0;
    Message_Dialog(-1, 520, 90, nullptr, nullptr, Paint_Result_File_Note);
  }
  return result;
}

void Paint_Result_File_Note(int view, int x, int* y, const int*) {
  if (!y) return;
  // The four rows are 18 apart, so the final step of 72 is 4 * 18; a fifth row has to raise it to
  // 90.
  Text(view, x, *y, "Nach der Berechnung werden die Ergebnisse in Textform in eine Datei geschrieben.");
  Text(view, x, *y + 18,
       "Die Datei befindet sich im temporären User-Verzeichnis der tavo-Programmumgebung."_cp);
  Text(view, x, *y + 36, "Dateiname: beulres.dat  (Verzeichnis: tavo-kvx\\user.x\\tmp)");
  Text(view, x, *y + 54, "*** Die Datei wird bei jeder Berechnung aktualisiert ***");
  *y += 72;
}
