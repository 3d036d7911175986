// The main window: a frameless full-screen sheet with the register tabs on the left, the button
// bar on the right and the page of the current register below them; the main loop builds the
// page, waits for the user and acts on a button, a page input or a register change.
#include "frame/main_window.h"

#include "codepage/codepage.h"
#include "base/envlib/file_names.h"
#include "base/envlib/program_state.h"
#include "base/envlib/save_failure.h"
#include "base/print/print_list_aux.h"
#include "base/print/title_file.h"
#include "base/toollib/screen_utilities.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/scroll_view_edit.h"
#include "details/beulen/critical_load/critical_load_cache.h"
#include "drawings/screen_style.h"
#include "frame/dialogs/small_dialogs.h"
#include "frame/driver.h"
#include "frame/input_check.h"
#include "frame/load_editor/load_table_editor.h"
#include "frame/new_position.h"
#include "position/position_record.h"
#include "frame/position_file.h"
#include "gui/details_form.h"
#include "frame/startup_state.h"
#include "frame/tools/environment_tools.h"
#include "viewer/print_list_viewer.h"
#include "frame/window/button_bar.h"
#include "frame/window/main_window_state.h"
#include "frame/window/print_options_dialog.h"
#include "frame/window/register_pages.h"
#include "frame/window/typed_values.h"
#include "nad/sets/active_set.h"
#include "platform/zuzivazevu/dialogs.h"
#include "platform/zuzivazevu/environment.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/input.h"
#include "platform/zuzivazevu/message_box.h"
#include "platform/zuzivazevu/prop_sheet.h"
#include "platform/zuzivazevu/terminal_text.h"
#include "sections/safety_factors.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

int Current_Register = 1;
int Long_List_Hint_Flag = 1;

namespace {

enum ButtonId { kPrintOptions = 1, kPreview = 2, kPrint = 3, kPlot = 4, kHelp = 6, kEnd = 7,
                kAnnex = 8, kOnline = 9 };

ButtonBarItem bar_items[8];
ButtonBar bar;

void Item(int index, int id, const char* tooltip, int x, int width, int picture_x) {
  ButtonBarItem& it = bar_items[index];
  it.width = width;
  it.height = 37;
  it.normal_x = it.hover_x = it.disabled_x = it.pressed_x = picture_x;
  it.normal_y = 51;
  it.hover_y = 89;
  it.disabled_y = 127;
  it.pressed_y = 165;
  it.x_offset = x;
  it.y_offset = 6;
  it.enabled = 1;
  it.id = id;
  it.tooltip = tooltip;
  it.sub_bar = nullptr;
}

void Show_Online_State(bool on) {
  ButtonBarItem& it = bar_items[0];
  it.normal_x = it.hover_x = it.disabled_x = it.pressed_x = on ? 345 : 391;
}

void Define_Button_Bar() {
  bar.count = 8;
  bar.x1 = NPIXEL_X - 428;
  bar.y1 = 3;
  bar.x2 = NPIXEL_X - 6;
  bar.y2 = 42;
  bar.picture_file = "Buttons.bmp";
  bar.items = bar_items;
  Item(0, kOnline, "Online-Berechnung an/aus", 45, 45, 391);
  Item(1, kAnnex, "nationaler Anhang zum EC", 100, 42, 302);
  Item(2, kPrintOptions, "Druckeinstellung", 155, 42, 259);
  Item(3, kPreview, "Vorschau", 200, 42, 216);
  Item(4, kPrint, "drucken", 245, 42, 1);
  Item(5, kPlot, "plotten", 290, 42, 44);
  Item(6, kHelp, "Hilfe", 335, 42, 130);
  Item(7, kEnd, "Ende", 380, 42, 173);
}

const char* Help_Topic(int application, int reg) {
  static const char* const topics[3][4] = {
      {"vorx1_register1", "vorx1_register2", nullptr, "vorx1_register4"},
      {"vorx2_register1", "vorx2_register2", "vorx2_register3", "vorx2_register4"},
      {"vorx3_register1", "vorx3_register2", "vorx3_register4", "vorx3_register4"}};
  const int row = application == 160 ? 0 : application == 162 ? 1 : application == 163 ? 2 : -1;
  if (row < 0) return nullptr;
  const int column = reg >= 2 && reg <= 4 ? reg - 1 : 0;
  return topics[row][column];
}

const char* Help_File(int application) {
  switch (application) {
    case 160: return "GRUV_160.HLP";
    case 162: return "GRUV_162.HLP";
    case 163: return "GRUV_163.HLP";
    default: return nullptr;
  }
}

bool Recalculating_Register(int reg) { return reg >= 2 && reg <= 4; }

void Recalculate_If_Online() {
  if (Current_Position.automatic_recalculation) Recalculate_Position();
}

int view = -1;
int page_area = -1;
int displacement_x = 0, displacement_y = 0;

void Build_Page() {
  Reset_Field_Enable_Ring();
  const int right = NPIXEL_X - 1, bottom = NPIXEL_Y - 1;
  switch (Current_Register) {
    case 1: Build_Register1_Page(view, displacement_x, displacement_y, right, bottom); break;
    case 2: Build_Register2_Page(view, displacement_x, displacement_y, right, bottom); break;
    case 3: Build_Register3_Page(view, displacement_x, displacement_y, right, bottom); break;
    case 4: Build_Register4_Page(view, displacement_x, displacement_y, right, bottom); break;
    case 5: Build_Empty_Page(view, displacement_x, displacement_y, right, bottom); break;
    default: break;
  }
}

void Painter_A(int v, int x, int* y, const int*) {
  const int black = BLACK_CI;
  Add_View_Text(v, x, *y, "Es sind mehr als 10 Lastkollektive zu berechnen.", 0x1000, black, 0);
  Add_View_Text(v, x, *y + 22, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?",
                0x11000, black, 0);
  Add_View_Text(v, x, *y + 44, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der",
                0x1000, black, 0);
  Add_View_Text(v, x, *y + 62, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe."_cp,
                0x1000, black, 0);
  Add_View_Text(v, x, *y + 84, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.",
                0x1002, Nearest_Color_Index(150, 0, 0), 0);
  *y += 84;
}

void Painter_B(int v, int x, int* y, const int*) {
  const int black = BLACK_CI;
  Add_View_Text(v, x, *y, "Es sind mehr als 10 Lastkollektive zu berechnen.", 0x1000, black, 0);
  Add_View_Text(v, x, *y + 22, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?",
                0x11000, black, 0);
  Add_View_Text(v, x, *y + 44, "Wenn nicht, brechen Sie hier bitte ab und deaktivieren in der",
                0x1000, black, 0);
  Add_View_Text(v, x, *y + 62, "'Ausdrucksteuerung' den Button für die Zwischenergebnisse"_cp,
                0x1000, black, 0);
  Add_View_Text(v, x, *y + 80, "oder wählen einen geringeren Ausgabeumfang."_cp, 0x1000, black, 0);
  Add_View_Text(v, x, *y + 102, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.",
                0x1002, Nearest_Color_Index(150, 0, 0), 0);
  *y += 102;
}

// The full name of the print list (prefix and name).
std::string Print_List_Path() {
  char buffer[260];
  Make_Prefixed_Name(buffer, Print_List_Name, sizeof buffer);
  return buffer;
}

// A print list that could not be written is reported by the writer and neither shown nor
// printed.
void Show_Print_List(bool print) {
  if (Long_List_Hint_Flag && !Confirm_Long_Print_List()) return;
  if (Write_Print_List() != 0) return;
  const std::string path = Print_List_Path();
  if (print)
    Quick_QLT_Print(Component_Identifier.c_str(), path.c_str());
  else
    Quick_QLT_View(Component_Identifier.c_str(), path.c_str());
}

// Saves on "Ende"; true when the print list and the position file were written. A position file
// that could not be read is replaced only after the user agrees (a copy of it is kept beside the
// new one); until then nothing is written. A print list that could not be written is reported
// by its writer; the position is saved all the same, and the program goes on so that the user
// can save again.
bool Save_On_End() {
  if (Position_File_Unreadable) {
    Init_Message();
    Set_Message_Title("Speichern");
    Fill_Message("Die Eingabedatei konnte beim Start nicht gelesen werden.");
    Fill_Message("Soll sie ersetzt werden? (Eine Kopie wird als \".unreadable\" aufbewahrt.)");
    if (!Answer_is_Yes(0)) return false;
  }
  const bool listed = Write_Print_List() == 0;
  DetailsPosition* p = &Current_Position;
  Store_Form_In_Position(p);
  const int failed = Save_Position_File();
  const int reason = errno;
  Copy_Position_To_Form(p);
  if (failed) {
    const char* name = Prefixed_Name(Position_File_Name);
    Init_Message();
    Set_Message_Title("Fehler beim Speichern");
    Fill_Message("Die Eingabedaten konnten nicht gespeichert werden!");
    Fill_Message(name);
    Fill_Message(File_Failure_Reason(name, reason).c_str());
    Fill_Message("Die Bearbeitung wird fortgesetzt.");
    Draw_Message();
    return false;
  }
  return listed;
}

void Close_Window() {
  Delete_Scroll_View(view);
  view = -1;
  Undefine_Prop_Sheet();
  // The program ends behind the window; the screen goes with it.
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
}

// A button of a load page leaves its action behind (an action button at the next build of the
// page); it is carried out now, not at the next input, so that the page shows it at once and a
// click that follows goes to what it was meant for.
void Carry_Out_Load_Page_Action() {
  if (Current_Register == 4) {
    Clear_Scroll_View(view);
    Build_Page();
  }
  const LoadPageActions& a = Load_Page_Actions;
  if (a.import_from_program || a.import_from_text_file || a.clear_table) Edit_Load_Table();
}

// A page whose input changed shows no result of the old input: it is drawn again without them
// before the input is checked (whose boxes stand over the page) and calculated anew.
// The position changed: the results shown and the critical load factors kept for the old input
// are no longer its own.
void Forget_Results() {
  Results_Current_Flag = 0;
  Clear_Critical_Load_Cache();
}

void Show_Page_Without_Old_Results() {
  Forget_Results();
  Clear_Scroll_View(view);
  Build_Page();
  Layout_Scroll_View(view);
}

// The page input: load table first, then the edit step of the page.
void Page_Input() {
  DetailsPosition* p = &Current_Position;
  const bool load_page =
      Current_Register == 4 || (Current_Register == 3 && CurOb_Application_Number() == 163);
  if (load_page) {
    const int r = Edit_Load_Table();
    if (r != 0) Forget_Shown_Input_Errors();
    if (r == 1 || r == 2) {
      Forget_Results();
      return;
    }
    if (r != 0) {
      Show_Page_Without_Old_Results();
      Recalculate_If_Online();
      return;
    }
  }
  if (Edit_Scroll_View(view) == 0) {
    if (Recalculating_Register(Current_Register) && p->automatic_recalculation)
      Recalculate_Position();
    return;
  }
  Forget_Shown_Input_Errors();
  // The page is built once more, so that the buttons hand their clicks to the page's requests.
  if (Current_Register >= 1 && Current_Register <= 3) {
    Clear_Scroll_View(view);
    Build_Page();
  }
  if (load_page) Carry_Out_Load_Page_Action();
  if (Handle_Page_Actions() == 1) Discard_Load_Table_Editors();
  Show_Page_Without_Old_Results();
  Refresh_After_Input();
  if (Recalculating_Register(Current_Register) && p->automatic_recalculation)
    Recalculate_Position();
}

// "plotten" without the plan-editing tool: the drawing is there, only the tool to edit it is not.
void Say_Plan_Editor_Missing() {
  Init_Message();
  Set_Message_Title("Installationsproblem");
  Fill_Message("Das KVX-Werkzeug zur Planbearbeitung");
  Fill_Message("ist nicht installiert!");
  if (!Drawing_File_Name.empty() && access(On_Disk_Name(Drawing_File_Name).c_str(), R_OK) == 0) {
    Fill_Message("Die Zeichnung steht in der Datei");
    Fill_Message(Drawing_File_Name.c_str());
  }
  Draw_Message();
}

// Gives the exit code when the loop ends, -1 to go on.
int Button(int id) {
  DetailsPosition* p = &Current_Position;
  switch (id) {
    case kOnline:
      if (p->automatic_recalculation) {
        p->automatic_recalculation = 0;
        Show_Online_State(false);
      } else {
        p->automatic_recalculation = 1;
        Show_Online_State(true);
        if (Recalculating_Register(Current_Register)) Recalculate_Position();
      }
      break;
    case kAnnex:
      Run_NAD_Selection();
      Apply_NAD_Safety_Factors(&p->safety_factors);
      Forget_Shown_Input_Errors();
      break;
    case kPrintOptions:
      Print_Options_Dialog(&p->print_options);
      break;
    case kPreview:
      Show_Print_List(false);
      break;
    case kPrint:
      Show_Print_List(true);
      break;
    case kPlot:
      // A print list that could not be written leaves the drawing of the last one behind: only
      // the writer's box says so, no tool opens on the old drawing.
      if (Write_Print_List() != 0) break;
      if (Is_Plan_Editor_Installed())
        Run_Plan_Editor(Component_Identifier.c_str(), nullptr);
      else
        Say_Plan_Editor_Missing();
      break;
    case kHelp: {
      const char* topic = Help_Topic(CurOb_Application_Number(), Current_Register);
      if (topic) Helpview(topic);
      break;
    }
    case kEnd: {
      const int answer = End_Editing_Dialog();
      if (answer == 1) {
        if (!Save_On_End()) break;
        Close_Window();
        return 1;
      }
      if (answer == 0) {
        Close_Window();
        return 0;
      }
      break;
    }
    default:
      break;
  }
  return -1;
}

}  // namespace

int Confirm_Close() { return Confirm_Abandon_Editing(); }

int Confirm_Long_Print_List() {
  DetailsPosition* p = &Current_Position;
  Store_Form_In_Position(p);
  int result = 1;
  if (p->main_count > 10) {
    const int detail = p->print_options.result_detail;
    if ((p->buckling_kind || p->load_introduction_kind) && detail != 3 && detail != 4) {
      result = Message_Dialog(1, 390, 115, nullptr, nullptr, Painter_A) ? 1 : 0;
      Long_List_Hint_Flag = 0;
    } else if (p->fatigue_kind && detail == 2 && p->print_options.intermediate_results) {
      result = Message_Dialog(1, 390, 135, nullptr, nullptr, Painter_B) ? 1 : 0;
      Long_List_Hint_Flag = 0;
    }
  }
  Copy_Position_To_Form(p);
  return result;
}

int Run_Main_Window() {
  if (Init_Grafik_Mode() != 0) {
    Terminal_Printf(stdout, "%s\n", "Das Hauptfenster kann nicht geöffnet werden."_cp);
    return 0;
  }
  Init_Prop_Sheets();
  Init_Screen_Colours();
  // A typed value that the input check would refuse is refused where it is typed.
  Set_Typed_Number_Judge(Typed_Value_Refusal);
  const int W = NPIXEL_X, H = NPIXEL_Y;
  const int application = CurOb_Application_Number();
  const std::string title =
      std::string("Position ") + Position_Title.number + ": " + Position_Title.title;
  KVXSetFrameTitle(title.c_str());
  WHITE_CI = Nearest_Color_Index(255, 255, 255);
  Init_Mouse_Move_Restriction(0, 0, W - 1, H - 1);
  Init_Mouse_Position(W / 2, H / 2);
  Set_Prop_Sheet_Screen_Base(2, 2, W - 10, H - 10);
  KVXSetCloseFct(Confirm_Close);
  if (const char* help = Help_File(application)) Init_Helpview(Private_Datapath.c_str(), help);
  Set_NoFrameFlag_to_Next_PropSheet();
  Define_Prop_Sheet(0, 0, W - 1, H - 1, 0, 0, "", 120, 1);
  pxFgc(GetKVXColor(-1));
  pxRect(0, 0, W - 1, H - 1);
  pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);
  const int reg = Add_Register_to_PS(4, 6, W - 6, H - 6, 50);
  const bool four_tabs = application == 162 || application == 163;
  const int m1 = Add_Member_to_Register(reg, 4, 74, 1, 10001);
  const int m2 = Add_Member_to_Register(reg, 75, 145, 1, 10002);
  int m3 = -1;
  if (four_tabs) m3 = Add_Member_to_Register(reg, 146, 216, 1, 10003);
  const int m4 = four_tabs ? Add_Member_to_Register(reg, 217, 287, 1, 10004)
                           : Add_Member_to_Register(reg, 146, 216, 1, 10004);
  switch (Current_Register) {
    case 2: Set_Selected_Register_Member(m2); break;
    case 3: Set_Selected_Register_Member(m3); break;
    case 4: Set_Selected_Register_Member(m4); break;
    default: Set_Selected_Register_Member(m1); break;
  }
  const int bar_area = Add_Escape_Area_to_PS(W - 428, 3, W - 6, 42, 1, 1);
  Set_Escape_Area_to_MouseMoveEvent(bar_area, 1);
  page_area = Add_Escape_Area_to_PS(9, 55, W - 26, H - 26, 1, 100);
  view = Create_Scroll_View(9, 55, W - 14, H - 14, 1, 1);
  // A value typed into a field of a page is taken (checked, calculated, shown) as soon as it is
  // committed, not when the user leaves the row of fields; then editing goes on where the key
  // that committed it pointed.
  Set_View_End_Fields_On_Change(view, 1);
  Set_Escape_Area_to_MouseMoveEvent(page_area, 1);
  Set_Scroll_View_Activity(view, 0);
  Define_Button_Bar();

  Read_Position_File();
  if (Handle_Page_Actions() == 1) Discard_Load_Table_Editors();
  Refresh_After_Input();
  Activate_Prop_Sheet();
  Prop_Sheet_Displacement(&displacement_x, &displacement_y);
  if (Current_Position.automatic_recalculation) Recalculate_Position();
  Show_Online_State(Current_Position.automatic_recalculation != 0);

  for (;;) {
    Draw_Button_Bar(&bar);
    Set_Scroll_View_Activity(view, 1);
    Clear_Scroll_View(view);
    Build_Page();
    Change_Activity_PS(page_area, 1);
    Layout_Scroll_View(view);
    // A changed value committed with Enter, Tab, Up or Down has been taken on the page drawn
    // now: the field the key pointed to is edited next, before any other input.
    if (Continue_Scroll_View_Edit(view)) {
      Page_Input();
      continue;
    }
    const int r = Edit_Prop_Sheet();
    Prop_Sheet_Displacement(&displacement_x, &displacement_y);
    if (r == -1) {
      // No input can come any more (the end of a test script): end as without saving, the
      // screen left as it stands.
      return 0;
    }
    switch (r) {
      case 10001: Current_Register = 1; break;
      case 10005: Current_Register = 5; break;
      case 10002:
      case 10003:
      case 10004:
        Current_Register = r - 10000;
        Recalculate_If_Online();
        break;
      case 1: {
        const int code = Button(Run_Button_Bar(&bar));
        if (code >= 0) return code;
        break;
      }
      case 100:
        Page_Input();
        break;
      default:
        break;
    }
  }
}
