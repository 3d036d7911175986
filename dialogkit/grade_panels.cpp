#include "dialogkit/grade_panels.h"

#include "codepage/codepage.h"
#include "base/widgets/scroll_view.h"
#include "dialogkit/field_mirrors.h"
#include "dialogkit/grade_lists.h"
#include "dialogkit/input_items.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/labels.h"
#include "dialogkit/material_dialogs.h"
#include "dialogkit/number_fields.h"
#include "material/grade_records/grade_records.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

constexpr int kRowStep = 23;
constexpr int kConcretePanelHeight = 183;
constexpr int kRebarPanelHeight = 107;
// Ids of the entries "frei" of the concrete and the steel list.
constexpr int kFreeConcreteId = 20;
constexpr int kFreeRebarId = 5;
// Labels sit at x, the fields' boxes at x + 75 (79 pixels wide), the units 3 pixels behind them.
constexpr int kFieldOffset = 75;
constexpr int kUnitOffset = 157;
constexpr int kDensityFieldWidth = 79;

constexpr const char* kStressUnit = "MN/m²"_cp;
constexpr const char* kDensityUnit = "kg/m\xFA";  // 0xFA: the fonts' superscript 3
constexpr const char* kPerMille = "\x89";
constexpr const char* kAlpha = "\xBA";
constexpr const char* kEpsilon = "\xBE";

// The enable cells of the rows, handed to their items as their state; they hold 1 for good. The
// modulus cell follows the automatic-modulus flag on every build.
struct EnableCells {
  int concrete_row = 1, rebar_row = 1;
  int concrete_choice = 1, rebar_choice = 1;
  int concrete_panel = 1, rebar_panel = 1;
  int modulus = 1;
};
EnableCells g_cells;

// A click on a link stores 1 here; the next build of its choice opens the dialog.
struct LinkCells {
  int concrete = 0, rebar = 0;
};
LinkCells g_links;

bool Has_View() { return Kit_Page.view >= 0; }
int Picture_Key_Colour() { return Nearest_RGB_Color(239, 253, 238); }

// A row of a panel: the symbol with its index at x, the scaled field at x + 75, the unit.
void Panel_Row(int x, int y, const char* symbol, const char* index, double* value, double factor, int decimals,
               const char* unit, int* cell) {
  _Symbol_Label(x, y, symbol, index, cell);
  Add_Scaled_Number_Field(x + kFieldOffset, y, value, factor, 8, decimals, cell);
  if (unit) _Label(x + kUnitOffset, y, unit, *cell);
}

// A compressive strain, negative in the record, shown as a positive per-mille value behind a long
// minus of two dashes 3 pixels apart.
void Strain_Row(int x, int y, const char* index, double* value, int* cell) {
  _Symbol_Label(x, y, kEpsilon, index, cell);
  _Label(x + 65, y, "-", *cell);
  _Label(x + 68, y, "-", *cell);
  Add_Scaled_Number_Field(x + kFieldOffset, y, value, -1000.0, 8, 3, cell);
  _Label(x + kUnitOffset, y, kPerMille, *cell);
}

// The density field and its unit at x.
void Density_Field(int x, int y, double* density, int* cell) {
  Add_Density_Field(x, y, density, cell);
  _Label(x + kDensityFieldWidth + 3, y, kDensityUnit, *cell);
}

// E_cm of the shown f_ck, in the unit its own field shows. The factors are those the dialog level
// has applied (none outside a dialog), so the modulus always follows the strength actually shown.
// A lightweight record takes (ρ / 2200)², as its grades do.
double Automatic_Modulus(const ConcreteGrade& grade) {
  const double f_ck = grade.f_ck / _Display_Factor_Of(&grade.f_ck);
  return Concrete_Ecm_1045_1_By_Density(f_ck, grade.lightweight, grade.density) * _Display_Factor_Of(&grade.E_cm);
}

// The entry the selection stands on, a separator giving way to the one above it.
struct ChosenEntry {
  bool valid = false;  // the selection lies within the list
  int id = -1, flags = 0;
};
ChosenEntry Chosen(const ChoiceList* list, const int* selection) {
  ChosenEntry e;
  if (*selection >= list->count) return e;
  e.valid = true;
  Choice_At(list, *selection, &e.id, &e.flags);
  return e;
}

// The blue link that opens a free-definition dialog; the text colour goes back to black.
void Add_Parameter_Link(int x, int y, const char* text, int* link, int* cell) {
  if (!Has_View()) return;
  Set_Page_Text_Colour(Nearest_Color_Index(0, 0, 255));
  _Link_Label(x, y, text, 1, link, cell);
  Set_Page_Text_Colour(BLACK_CI);
}

// A click on the link at the last build: the dialog runs on the record now (on none without one).
template <class Grade>
void Follow_Link(int* link, Grade* record, int (*dialog)(Grade*)) {
  if (*link != 1) return;
  *link = 0;
  if (record) dialog(record);
}

}  // namespace

int Add_Concrete_Grade_Row(int, int x, int y, ConcreteGrade*, ChoiceList* list, int* selection) {
  Set_Page_Text_Colour(BLACK_CI);
  Add_Shadow_Label(x, y, "Betongüte"_cp, &g_cells.concrete_row);
  if (selection) Add_Grade_Choice(x + kFieldOffset, y, list, selection, &g_cells.concrete_row);
  return 0;
}

int Add_Rebar_Grade_Row(int, int x, int y, RebarGrade*, ChoiceList* list, int* selection) {
  Set_Page_Text_Colour(BLACK_CI);
  Add_Shadow_Label(x, y, "Stahlgüte"_cp, &g_cells.rebar_row);
  if (selection) Add_Grade_Choice(x + kFieldOffset, y, list, selection, &g_cells.rebar_row);
  return 0;
}

int Add_Concrete_Grade_Choice(int view, int x, int y, ConcreteGrade* record, ChoiceList* list, int* selection) {
  Follow_Link(&g_links.concrete, record, Edit_Concrete_Parameters);
  if (!list || !selection) return 0;
  int* cell = &g_cells.concrete_choice;
  Add_Grade_Choice(x, y, list, selection, cell);
  int height = 0;
  const ChosenEntry entry = Chosen(list, selection);
  if (entry.valid && entry.id == kFreeConcreteId) {
    if (!_Parameter_Link_Mode()) return Add_Concrete_Parameter_Panel(view, x - kFieldOffset, y - 34, record);
    Add_Parameter_Link(x - kFieldOffset, y + kRowStep, "-> Betonparameter definieren", &g_links.concrete, cell);
    return kRowStep;
  }
  if (entry.valid && (entry.flags & kChoiceLightweight)) {
    height += kRowStep;
    if (Has_View() && record) {
      _Label(x - kFieldOffset, y + height, "Rohdichte", *cell);
      Density_Field(x, y + height, &record->density, cell);
    }
  }
  if (list->option_bit) {
    height += kRowStep;
    if (Has_View() && record) {
      _Symbol_Label(x - kFieldOffset, y + height, kAlpha, "c", cell);
      Add_Scaled_Number_Field(x, y + height, &record->alpha, 1.0, 8, 3, cell);
    }
  }
  return height;
}

int Add_Labelled_Concrete_Grade_Choice(int view, int x, int y, ConcreteGrade* record, ChoiceList* list,
                                       int* selection) {
  const int colour = Get_Page_Text_Colour();
  Set_Page_Text_Colour(BLACK_CI);
  Add_Shadow_Label(x, y, "Betongüte"_cp, nullptr);
  Set_Page_Text_Colour(colour);
  return Add_Concrete_Grade_Choice(view, x + kFieldOffset, y, record, list, selection);
}

int Add_Rebar_Grade_Choice(int view, int x, int y, RebarGrade* record, ChoiceList* list, int* selection) {
  Follow_Link(&g_links.rebar, record, Edit_Steel_Parameters);
  int* cell = &g_cells.rebar_choice;
  Set_Page_Text_Colour(BLACK_CI);
  Add_Shadow_Label(x, y, "Stahlgüte"_cp, cell);
  if (!list || !selection) return 0;
  Add_Grade_Choice(x + kFieldOffset, y, list, selection, cell);
  const ChosenEntry entry = Chosen(list, selection);
  if (!entry.valid || entry.id != kFreeRebarId) return 0;
  if (!_Parameter_Link_Mode()) return Add_Rebar_Parameter_Panel(view, x, y, record);
  Add_Parameter_Link(x, y + kRowStep, "-> Stahlparameter definieren", &g_links.rebar, cell);
  return kRowStep;
}

int Add_Concrete_Parameter_Panel(int, int x, int y, ConcreteGrade* record) {
  if (!Has_View() || !record) return kConcretePanelHeight;
  int* cell = &g_cells.concrete_panel;
  Add_View_Bitmap(Kit_Page.view, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192, Picture_Key_Colour());
  _Label(x, y + 57, "Rohdichte", *cell);
  Density_Field(x + kFieldOffset, y + 57, &record->density, cell);
  Panel_Row(x, y + 80, kAlpha, "c", &record->alpha, 1.0, 3, nullptr, cell);
  Panel_Row(x, y + 103, "f", "ck", &record->f_ck, 0.001, 2, kStressUnit, cell);
  Strain_Row(x, y + 126, "c2", &record->eps_c2, cell);
  Strain_Row(x, y + 149, "c2u", &record->eps_c2u, cell);
  Panel_Row(x, y + 172, "n", "c", &record->n, 1.0, 2, nullptr, cell);
  // The modulus: marked and not editable while it is determined automatically.
  const int row = y + 207;
  g_cells.modulus = record->auto_modulus ? -1 : *cell;
  _Symbol_Label(x, row, "E", "cm", cell);
  const int field = Add_Scaled_Number_Field(x + kFieldOffset, row, &record->E_cm, 0.001, 8, 1, &g_cells.modulus);
  if (field > 0 && record->auto_modulus) record->E_cm = Automatic_Modulus(*record);
  const int unit = _Label(x + kUnitOffset, row, kStressUnit, *cell);
  Add_Shaded_Check_Box(x + kUnitOffset + unit + 15, row, "E-Modul automatisch ermitteln", &record->auto_modulus, cell);
  return kConcretePanelHeight;
}

int Add_Rebar_Parameter_Panel(int, int x, int y, RebarGrade* record) {
  if (!Has_View() || !record) return kRebarPanelHeight;
  int* cell = &g_cells.rebar_panel;
  Add_View_Bitmap(Kit_Page.view, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141, Picture_Key_Colour());
  Panel_Row(x, y + 23, "f", "yk", &record->f_yk, 0.001, 2, kStressUnit, cell);
  Panel_Row(x, y + 46, "f", "tk", &record->f_tk, 0.001, 2, kStressUnit, cell);
  Panel_Row(x, y + 69, kEpsilon, "su", &record->eps_su, 1000.0, 3, kPerMille, cell);
  Panel_Row(x, y + 92, "E", "s", &record->E_s, 0.001, 1, kStressUnit, cell);
  return kRebarPanelHeight;
}

int _Concrete_Parameter_Page(int view) {
  ConcreteGrade* record = _Concrete_Dialog_Record();
  return record ? Add_Concrete_Parameter_Panel(view, 20, 0, record) : 0;
}

int _Rebar_Parameter_Page(int view) {
  RebarGrade* record = _Rebar_Dialog_Record();
  return record ? Add_Rebar_Parameter_Panel(view, 20, 15, record) : 0;
}
