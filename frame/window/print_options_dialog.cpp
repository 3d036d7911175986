#include "frame/window/print_options_dialog.h"

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/text_serialise.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "frame/dialogs/small_dialogs.h"
#include "position/print_options.h"
#include "frame/window/comment_editor.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/prop_sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

bool centre_set = false;
int centre_x = 0, centre_y = 0;

// The tabular-detail choice while the dialog is open: mode 0 none, 1 the governing combination,
// 2 the combination of the number.
int tabular_mode = 1;
double combination_number = 1;
int preface_clicked = 0;

double* Clamp_Zero_To_Ten(double* value) {
  if (*value < 0) *value = 0;
  if (*value > 10) *value = 10;
  return value;
}

void State_From_Options(const PrintOptions* o) {
  if (o->tabular_detail < 0) {
    tabular_mode = 2;
    combination_number = -o->tabular_detail;
  } else {
    tabular_mode = o->tabular_detail == 0 ? 0 : 1;
    if (combination_number < 0.1) combination_number = 1;
  }
}

void Options_From_State(PrintOptions* o) {
  if (tabular_mode == 1)
    o->tabular_detail = 1;
  else if (tabular_mode == 0)
    o->tabular_detail = 0;
  else
    o->tabular_detail = static_cast<int>(-combination_number - 0.1);  // 3 gives -3
}

int Count_Line_Breaks(const char* text) {
  int n = 0;
  for (; text && *text; ++text)
    if (*text == '\n') ++n;
  return n;
}

void Band(int view, int y1, int y2, const char* heading, int heading_y) {
  // The view draws only items that lie wholly inside it: the band ends at its right edge.
  int width = 0, height = 0;
  Get_Scroll_View_Size(view, &width, &height);
  Add_View_Filled_Rectangle(view, 10, y1, std::min(340, width - 1), y2,
                            Nearest_Color_Index(203, 248, 235));
  Add_View_Text(view, 35, heading_y, heading, 0x11000, BLACK_CI, 0);
}

void Build_Page(int view, PrintOptions* o, int application) {
  const int black = BLACK_CI;
  const int font = 0x1000;
  Clear_Scroll_View(view);
  Band(view, 5, 25, "Eingabeprotokoll", 20);
  Add_View_Frame(view, 30, 33, 50, 52, Nearest_Color_Index(230, 230, 230));
  Add_Action_Button(view, 55, 47, &preface_clicked, "Vorbemerkungen", 0);
  char lines[32];
  std::snprintf(lines, sizeof lines, "(%d Zeilen)", Count_Line_Breaks(o->preface));
  Add_View_Text(view, 175, 47, lines, font, black, 0);
  Add_View_Check_Box(view, 55, 69, "Grafik", font, black, &o->graphics, nullptr);
  if (o->graphics) {
    Add_View_Text(view, 95, 69, "im Maßstab  1 :"_cp, font, black, 0);
    Add_View_Number_Field(view, 195, 69, &o->scale, "%5.1f", font, black, nullptr);
    Set_Item_Change_Callback(view, Clamp_Not_Negative);
  }
  Add_View_Check_Box(view, 55, 91, "Eingabeparameter", font, black, &o->input_parameters, nullptr);
  if (application == 152)
    Add_View_Check_Box(view, 55, 113, "Bemessungskräfte"_cp, font, black, &o->design_values, nullptr);
  else
    Add_View_Check_Box(view, 55, 113, "Materialsicherheitsbeiwerte", font, black, &o->safety_factors,
                       nullptr);
  Add_View_Check_Box(view, 55, 135, "zusätzliche Informationen"_cp, font, black,
                     &o->additional_information, nullptr);
  Add_View_Check_Box(view, 55, 157, "Parameter des nationalen Anhangs", font, black,
                     &o->annex_parameters, nullptr);
  Add_View_Check_Box(view, 55, 179, "Vorschriften", font, black, &o->regulations, nullptr);
  Band(view, 196, 216, "Ergebnisse", 211);
  Add_View_Radio_Button(view, 55, 238, "ausführlich"_cp, font, black, 2, &o->result_detail, nullptr);
  Add_View_Radio_Button(view, 55, 256, "standard", font, black, 1, &o->result_detail, nullptr);
  Add_View_Radio_Button(view, 55, 274, "minimal", font, black, 0, &o->result_detail, nullptr);
  int d = 0;
  if (application == 162) {
    Add_View_Radio_Button(view, 55, 292, "maßgebender Kerbpunkt"_cp, font, black, 4,
                          &o->result_detail, nullptr);
    d = 297;
  } else if (application == 150 || application == 152) {
    Add_View_Check_Box(view, 55, 301, "Abschnittsnummerierung unterdrücken"_cp, font, black,
                       &o->no_section_numbers, nullptr);
    Layout_Scroll_View(view);
    return;
  } else {
    Add_View_Radio_Button(view, 55, 292, "tabellarisch", font, black, 3, &o->result_detail, nullptr);
    if (application == 181)
      Add_View_Text(view, 130, 292, "Ermüdung: maßgebender Kerbpunkt"_cp, font, black, 0);
    int last = 292;
    if (o->result_detail == 3) {
      Add_View_Radio_Button(view, 75, 310, "maßgebende Lastkombination detailliert"_cp, font, black,
                            1, &tabular_mode, nullptr);
      Add_View_Radio_Button(view, 75, 328, "Lastkombination detailliert: Nr.", font, black, 2,
                            &tabular_mode, nullptr);
      if (tabular_mode == 2) {
        Add_View_Number_Field(view, 265, 328, &combination_number, "%4.0f", font, black, nullptr);
        Set_Item_Change_Callback(view, Clamp_At_Least_One);
      }
      Add_View_Radio_Button(view, 75, 346, "keine detaillierte Ausgabe", font, black, 0,
                            &tabular_mode, nullptr);
      last = 346;
    }
    const int governing = last + 18;
    Add_View_Radio_Button(view, 55, governing, "maßgebende Lastkombination"_cp, font, black, 4,
                          &o->result_detail, nullptr);
    if (application == 181) Add_View_Text(view, 229, governing, "/ Kerbpunkt", font, black, 0);
    const char* design = nullptr;
    switch (application) {
      case 153: case 154: case 155: case 157: case 158: case 161: case 168: case 181:
        design = "Bemessungsgrößen"_cp;
        break;
      case 164: case 166: case 180:
        design = "optimierte Tabelle (FEM-Ergebnisse)";
        break;
      default:
        break;
    }
    if (design) {
      d = governing + 27;
      Add_View_Check_Box(view, 55, d, design, font, black, &o->design_values, nullptr);
    } else {
      d = governing + 5;
    }
  }
  Add_View_Check_Box(view, 55, d + 22, "Zwischenergebnisse", font, black, &o->intermediate_results,
                     nullptr);
  Add_View_Check_Box(view, 55, d + 44, "Erläuterungsskizzen"_cp, font, black, &o->sketches, nullptr);
  Add_View_Check_Box(view, 55, d + 66, "Abschnittsnummerierung unterdrücken"_cp, font, black,
                     &o->no_section_numbers, nullptr);
  Add_View_Text(view, 35, d + 93, "Toleranz im Endergebnis", font, black, 0);
  Add_View_Number_Field(view, 190, d + 93, &o->tolerance, "%4.1f", font, black, nullptr);
  Set_Item_Change_Callback(view, Clamp_Zero_To_Ten);
  Add_View_Text(view, 235, d + 93, "%", font, black, 0);
  Layout_Scroll_View(view);
}

// Runs the comment editor when its button was clicked; wraps the preface. True after an edit.
bool Preface_Step(PrintOptions* o) {
  bool changed = false;
  if (preface_clicked) {
    Options_From_State(o);
    char* copy = o->preface && *o->preface ? Copy_Text_N(o->preface, static_cast<int>(std::strlen(o->preface))) : nullptr;
    KVX_FREE(o->preface);
    o->preface = nullptr;
    char* edited = Edit_Comment_Text(copy, "Vorbemerkungen");
    if (edited && std::strlen(edited) >= 5) o->preface = KVX_STRDUP(edited);
    Free_Text(edited);
    State_From_Options(o);
    preface_clicked = 0;
    changed = true;
  }
  Wrap_Preface_Lines(o->preface);
  return changed;
}

}  // namespace

int Wrap_Preface_Lines(char* preface) {
  if (!preface) return 0;
  char* line = preface;
  while (*line) {
    char* end = std::strchr(line, '\n');
    if (!end) break;  // the last line without a line break stays as it is
    if (end - line > 110) {
      char* blank = nullptr;
      for (char* c = line; c < line + 110; ++c)
        if (*c == ' ') blank = c;
      if (blank) {
        *blank = '\n';
        line = blank + 1;
        continue;
      }
    }
    line = end + 1;
  }
  return Count_Line_Breaks(preface);
}

int Print_Options_Dialog(PrintOptions* options) {
  if (!options) return 0;
  if (!centre_set) {
    centre_x = NPIXEL_X / 2;
    centre_y = NPIXEL_Y / 2;
    centre_set = true;
  }
  int left = centre_x - 185, right = centre_x + 184, top = centre_y - 292, bottom = centre_y + 292;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  const int application = CurOb_Application_Number();
  Define_Prop_Sheet(left, top, right, bottom, 1, 1, "Ausdrucksteuerung", 20, 1);
  Add_Single_Button_to_PS(left + 14, bottom - 29, 1, 9, nullptr, SYMBOLIC_BREAK_RASTER, 0);
  Add_Help_to_PS((left + right) / 2 - 10, bottom - 29, 1, 0, 0, "vorx7_ausdruck");
  Add_Single_Button_to_PS(right - 40, bottom - 29, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
  const int view = Create_Scroll_View(left + 10, top + 42, right - 10, bottom - 45, 0, 1);
  const int area = Add_Escape_Area_to_PS(left + 10, top + 42, right - 30, bottom - 45, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(area, 1);
  int dx = 0, dy = 0;
  Prop_Sheet_Displacement(&dx, &dy);
  Activate_Prop_Sheet();
  State_From_Options(options);
  for (;;) {
    Build_Page(view, options, application);
    if (Preface_Step(options)) Build_Page(view, options, application);
    const int r = Edit_Prop_Sheet();
    if (r == 1) {
      Edit_Scroll_View(view);
    } else if (r == 8 || r == 9 || r < 0) {
      break;
    }
  }
  centre_x += dx;
  centre_y += dy;
  Delete_Scroll_View(view);
  Undefine_Prop_Sheet();
  Options_From_State(options);
  return 0;
}
