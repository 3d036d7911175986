#include "frame/load_editor/load_table_editor.h"

#include "codepage/codepage.h"
#include "base/envlib/allocation.h"
#include "base/envlib/checked_memory.h"
#include "base/envlib/data_file.h"
#include "base/widgets/scroll_view.h"
#include "base/widgets/table_editor.h"
#include "frame/dialogs/small_dialogs.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "frame/tools/force_import.h"
#include "platform/zuzivazevu/graphics.h"
#include "platform/zuzivazevu/message_box.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

static_assert(sizeof(LoadEditorRow) == 96, "the table editor's rows are 96 bytes");

LoadPageActions Load_Page_Actions;

namespace {

constexpr int kNameLength = 40;
constexpr int kTextFont = 4096;
constexpr int kLineStep = 18;

struct EditorState {
  int main_editor = -1;
  int ultimate_editor = -1;
  int active = -1;
  int fatigue = 0, load_introduction = 0, biaxial = 0;
  int view = -1, x = 0, y = 0, right = 0;  // placement of the last built table
  int automatic_recalculation = 0;
};

EditorState state;
int always_enabled = 1;

bool Six_Values() { return state.fatigue || state.load_introduction || state.biaxial; }
int Value_Count() { return Six_Values() ? 6 : 3; }

// Copies the name (at most 40 characters) and pads it with blanks to 40.
void Set_Name(LoadEditorRow& row, const char* name) {
  std::memset(row.name, 0, sizeof row.name);
  std::size_t n = name ? std::strlen(name) : 0;
  if (n > kNameLength) n = kNameLength;
  if (n > 0) std::memcpy(row.name, name, n);
  std::memset(row.name + n, ' ', kNameLength - n);
}

LoadEditorRow Blank_Row() {
  LoadEditorRow row{};
  Set_Name(row, nullptr);
  return row;
}

void Row_Cells(int /*one*/, int view, int x, int y, void* data) {
  auto* row = static_cast<LoadEditorRow*>(data);
  static const int kColumns[6] = {47, 129, 211, 293, 375, 457};
  const int values = Value_Count();
  for (int i = 0; i < values; ++i)
    Add_View_Number_Field(view, x + kColumns[i], y + 10, &row->values[i], "%8.2f", kTextFont,
                          BLACK_CI, &always_enabled);
  Add_View_Text_Field(view, x + (values == 6 ? 539 : 293), y + 10, row->name, kTextFont, BLACK_CI,
                      &always_enabled);
  if (values == 6 && state.biaxial && state.automatic_recalculation)
    Limit_Text_Field_Length(view, 11);
}

bool All_Zero(const LoadEditorRow& row) {
  for (double v : row.values)
    if (std::fabs(v) > 0.01) return false;
  return true;
}

int Right_Edge(int x) { return x + (Six_Values() ? 875 : 650); }

// ----- import from the selection tool ------------------------------------------------------

void Paint_Tool_Import(int view, int x, int* y, const int* data) {
  auto line = [&](const char* text) {
    Add_View_Text(view, x, *y, text, kTextFont, BLACK_CI, 0);
    *y += kLineStep;
  };
  line("Es werden die im Träger wirkenden Schnittgrößen"_cp);
  line("importiert.");
  if (data[0] == 1) {
    line("Dazu muss im exportierenden Z7-Programm"_cp);
    line("ein Schnitt festgelegt sein.");
  } else {
    line("Dazu müssen im exportierenden Z7-Programm"_cp);
    line("zwei Schnitte (links und rechts des Knotens)");
    line("festgelegt sein.");
  }
  char text[200];
  std::snprintf(text, sizeof text, "Es können maximal %d Lastkombinationen"_cp, data[2]);
  line(text);
  std::snprintf(text, sizeof text, "mit je %d Wert%s in die Tabelle übernommen werden."_cp, data[1],
                data[1] > 1 ? "en" : "");
  line(text);
}

void Import_From_Tool() {
  const int values = Value_Count();
  const int data[3] = {1, values, kMaxLoadTableRows};
  if (!Message_Dialog(1, 330, 140, nullptr, data, Paint_Tool_Import)) {
    Free_Force_Import();
    return;
  }
  const int sets = Import_Force_Sets(kMaxLoadTableRows, values == 6 ? 4159 : 4117, 1, 58);
  std::vector<LoadEditorRow> rows;
  for (int i = 0; i < sets; ++i) {
    float tool[6] = {};
    if (!Get_Force_Set_Values(i, tool)) break;
    LoadEditorRow row{};
    char name[32];
    std::snprintf(name, sizeof name, "Import Lk %d", i + 1);
    Set_Name(row, name);
    if (values == 6) {  // the tool's order N, V_y, V_z, M_x, M_y, M_z
      const int from[6] = {0, 4, 2, 5, 1, 3};
      for (int k = 0; k < 6; ++k) row.values[k] = tool[from[k]];
    } else {  // N, V_z, M_y
      row.values[0] = tool[0];
      row.values[1] = tool[2];
      row.values[2] = tool[1];
    }
    rows.push_back(row);
  }
  Free_Force_Import();

  // Imported rows fill the all-zero rows from the top; from the first row that carries a value
  // on, they are appended.
  const int table = state.active;
  auto* current = static_cast<LoadEditorRow*>(First_Table_Row(table));
  for (const LoadEditorRow& row : rows) {
    if (current != nullptr && All_Zero(*current)) {
      *current = row;
      current = static_cast<LoadEditorRow*>(Next_Table_Row(table));
    } else {
      current = nullptr;
      Append_Table_Row(table, &row);
    }
  }
}

// ----- import from a text file --------------------------------------------------------------

void Paint_File_Import(int view, int x, int* y, const int* data) {
  auto line = [&](const char* text) {
    Add_View_Text(view, x, *y, text, kTextFont, BLACK_CI, 0);
    *y += kLineStep;
  };
  line("Es werden die im Träger wirkenden Schnittgrößen"_cp);
  line("einschl. Bezeichnung importiert.");
  line("Sie werden von einer Textdatei im Ascii-Format eingelesen");
  line("und an die bestehende Tabelle angehängt."_cp);
  line("Die Datei muss zunächst das Steuerwort '#S' enthalten,"_cp);
  line("anschließend werden die Einlesewerte erwartet."_cp);
  char text[200];
  std::snprintf(text, sizeof text, "Es können maximal %d Lastkombinationen"_cp, data[2]);
  line(text);
  std::snprintf(text, sizeof text, "mit genau %d Wert%s je Kombination eingelesen werden.", data[1],
                data[1] > 1 ? "en" : "");
  line(text);
  line("Die Trennung erfolgt durch Leerzeichen oder Semikola,");
  line("die Reihenfolge entspricht der Zahlenfolge in der Tabelle.");
}

// True when the text begins with a word that reads as a number: the line held more values than
// the layout has.
bool Begins_With_Number(const char* text) {
  while (*text == ' ' || *text == ';') ++text;
  char word[64];
  std::size_t n = 0;
  while (text[n] != '\0' && text[n] != ' ' && text[n] != ';' && n < sizeof word - 1) {
    word[n] = text[n] == ',' ? '.' : text[n];
    ++n;
  }
  word[n] = '\0';
  if (n == 0) return false;
  char* end = nullptr;
  std::strtod(word, &end);
  return end != word && *end == '\0';
}

void Import_From_Text_File() {
  const int values = Value_Count();
  const int data[3] = {1, values, kMaxLoadTableRows};
  if (!Message_Dialog(1, 390, 230, nullptr, data, Paint_File_Import)) return;
  constexpr int kTextSize = 41;
  std::unique_ptr<double[]> numbers(new (std::nothrow) double[kMaxLoadTableRows * 6]);
  std::unique_ptr<char[]> names(new (std::nothrow) char[kMaxLoadTableRows * kTextSize]);
  if (!numbers || !names) Abort_Out_Of_Memory();
  std::memset(names.get(), 0, kMaxLoadTableRows * kTextSize);
  int rows = 0;
  Read_Control_Word_Data(numbers.get(), &rows, values, values, kMaxLoadTableRows, names.get(),
                         kTextSize, 'S');
  // A combination with more values than the layout has is no combination of this table.
  for (int r = 0; r < rows; ++r)
    if (Begins_With_Number(names.get() + r * kTextSize)) rows = 0;
  if (rows <= 0) {
    PrintMessage("%s",
                 "Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das "
                 "Dateiformat."_cp);
    return;
  }
  for (int r = 0; r < rows; ++r) {
    LoadEditorRow row{};
    Set_Name(row, names.get() + r * kTextSize);
    for (int k = 0; k < values; ++k)
      row.values[k] = numbers[static_cast<std::size_t>(r * values + k)];
    Append_Table_Row(state.active, &row);
  }
}

void Clear_Active_Table() {
  const bool ultimate = state.active == state.ultimate_editor;
  int& slot = ultimate ? state.ultimate_editor : state.main_editor;
  Delete_Table_Editor(slot);
  slot = Create_Empty_Load_Table_Editor(state.view, state.y, state.x + 5,
                                        ultimate ? state.x + 875 : Right_Edge(state.x));
  Set_Table_Max_Rows(slot, kMaxLoadTableRows);
  Layout_Table_Editor(slot);
  state.active = slot;
}

void Store_And_Delete(int& editor, int* count, LoadCombinationRow** rows) {
  if (editor < 0) return;
  Store_Editor_Rows(editor, count, rows);
  Delete_Table_Editor(editor);
  if (state.active == editor) state.active = -1;
  editor = -1;
}

}  // namespace

void Select_Load_Table_Kind(int kind) {
  state.fatigue = kind == 1;
  state.load_introduction = kind == 2;
  state.biaxial = kind == 3;
}

int Create_Empty_Load_Table_Editor(int view, int y, int x, int right) {
  const int table = Create_Table_Editor(view, y, x, right, 22, sizeof(LoadEditorRow), Row_Cells);
  if (table < 0) return -1;
  const LoadEditorRow blank = Blank_Row();
  Set_Table_Template_Row(table, &blank);
  Set_Table_Option(table, kTableRowNumbers, -3, 10);
  Set_Table_Option(table, kTableDeleteButton, 0, -2);
  Set_Table_Option(table, kTableDuplicateButton, 19, -2);
  Set_Table_Option(table, kTableAppendButton, 3, -2);
  return table;
}

int Create_Load_Table_Editor(int view, int y, int x, int right, int count,
                             const LoadCombinationRow* rows) {
  const int table = Create_Empty_Load_Table_Editor(view, y, x, right);
  if (table < 0 || rows == nullptr) return table;
  for (int i = 0; i < count; ++i) {
    const LoadCombinationRow& load = rows[i];
    LoadEditorRow row{};
    char name[kNameLength + 1] = {};
    std::memcpy(name, load.name,
                std::min<std::size_t>(kNameLength, strnlen(load.name, sizeof load.name)));
    Set_Name(row, name);
    row.values[0] = load.N_Ed * 0.001;
    row.values[1] = load.M_y_Ed * 1e-6;
    row.values[2] = load.V_z_Ed * 0.001;
    row.values[3] = load.M_z_Ed * 1e-6;
    row.values[4] = load.V_y_Ed * 0.001;
    row.values[5] = load.M_x_Ed * 1e-6;
    Append_Table_Row(table, &row);
  }
  return table;
}

void Store_Editor_Rows(int editor, int* count, LoadCombinationRow** rows) {
  if (count == nullptr || rows == nullptr) return;
  const int n = std::max(Count_Table_Rows(editor), 1);
  auto* stored = static_cast<LoadCombinationRow*>(
      KVX_CALLOC(static_cast<std::size_t>(n), sizeof(LoadCombinationRow)));
  if (stored == nullptr) Abort_Out_Of_Memory();
  for (int i = 0; i < n; ++i) std::memset(stored[i].name, ' ', kNameLength);
  int i = 0;
  for (auto* row = static_cast<const LoadEditorRow*>(First_Table_Row(editor));
       row != nullptr && i < n;
       row = static_cast<const LoadEditorRow*>(Next_Table_Row(editor)), ++i) {
    LoadCombinationRow& load = stored[i];
    std::memcpy(load.name, row->name, kNameLength);
    load.name[kNameLength] = '\0';
    load.N_Ed = row->values[0] * 1000;
    load.M_y_Ed = row->values[1] * 1e6;
    load.V_z_Ed = row->values[2] * 1000;
    load.M_z_Ed = row->values[3] * 1e6;
    load.V_y_Ed = row->values[4] * 1000;
    load.M_x_Ed = row->values[5] * 1e6;
  }
  KVX_FREE(*rows);
  *rows = stored;
  *count = n;
}

void Build_Load_Page(DetailsPosition* position, int view, int x, int* y, int register_flag) {
  if (position == nullptr || y == nullptr) return;
  const int top = *y;
  const int key = Nearest_RGB_Color(192, 192, 192);
  int rows = 0;
  if (register_flag == 1) {
    if (position->load_introduction_kind) {
      Add_View_Bitmap(view, "EC3_lasteinlasten.bmp", x, top, x + 890, top + 65, key);
      Add_View_Bitmap(view, "EC3_lasteinlasten_pic.bmp", 570, 260, 940, 630, key);
    }
    int count = position->ultimate_count;
    Store_And_Delete(state.ultimate_editor, &count, &position->ultimate_rows);
    position->ultimate_count = count;
    if (position->load_introduction_kind) {
      state.ultimate_editor = Create_Load_Table_Editor(
          view, top + 70, x + 5, x + 875, position->ultimate_count, position->ultimate_rows);
      Set_Table_Max_Rows(state.ultimate_editor, kMaxLoadTableRows);
      rows = position->ultimate_count;
    }
  } else {
    const char* band = "EC3_detailslasten.bmp";
    const char* picture = "EC3_detailslasten_pic.bmp";
    int band_right = x + 890, px1 = 570, py1 = 260;
    if (state.fatigue) {
      band = "EC3_ermuedlasten.bmp";
      picture = "EC3_ermuedlasten_pic.bmp";
    } else if (state.load_introduction) {
      band = "EC3_lasteinlasten.bmp";
      picture = "EC3_lasteinlasten_pic.bmp";
    } else if (state.biaxial) {
      band = "EC3_beullasten2.bmp";
      picture = "EC3_beullasten2_pic.bmp";
    } else {
      band_right = x + 715;
      px1 = 700;
      py1 = 430;
    }
    Add_View_Bitmap(view, band, x, top, band_right, top + 65, key);
    Add_View_Bitmap(view, picture, px1, py1, 940, px1 == 700 ? 640 : 630, key);
    int count = position->main_count;
    Store_And_Delete(state.main_editor, &count, &position->main_rows);
    position->main_count = count;
    state.main_editor = Create_Load_Table_Editor(view, top + 70, x + 5, Right_Edge(x),
                                                 position->main_count, position->main_rows);
    Set_Table_Max_Rows(state.main_editor, kMaxLoadTableRows);
    state.automatic_recalculation = position->automatic_recalculation;
    rows = position->main_count;
  }
  state.view = view;
  state.x = x;
  state.y = top + 70;
  state.right = register_flag == 1 ? x + 875 : Right_Edge(x);
  *y = top + 70 + 22 * (rows + 1);
}

void Load_Table_Placement(int* rows_top, int* right) {
  if (rows_top != nullptr) *rows_top = state.y;
  if (right != nullptr) *right = state.right;
}

void Activate_Load_Table(int register_flag) {
  const int editor = register_flag == 0   ? state.main_editor
                     : register_flag == 1 ? state.ultimate_editor
                                          : -1;
  if (editor >= 0) Layout_Table_Editor(editor);
  state.active = editor;
}

int Edit_Load_Table() {
  if (state.active < 0) return 0;
  if (Load_Page_Actions.import_from_program) {
    Import_From_Tool();
    Load_Page_Actions.import_from_program = 0;
    return -1;
  }
  if (Load_Page_Actions.import_from_text_file) {
    Import_From_Text_File();
    Load_Page_Actions.import_from_text_file = 0;
    return -1;
  }
  if (Load_Page_Actions.clear_table) {
    Clear_Active_Table();
    Load_Page_Actions.clear_table = 0;
    return -1;
  }
  const int result = Edit_Table_Editor(state.active);
  return result == 1 ? -1 : result;
}

void Store_Load_Lists(DetailsPosition* position) {
  if (position == nullptr) return;
  // The editors stay: the page on the screen shows their rows until it is built again, and a
  // calculation, preview or save in between must not take those rows away from under it.
  if (state.main_editor >= 0)
    Store_Editor_Rows(state.main_editor, &position->main_count, &position->main_rows);
  if (state.ultimate_editor >= 0)
    Store_Editor_Rows(state.ultimate_editor, &position->ultimate_count, &position->ultimate_rows);
}

void Store_Load_Lists_In_Copy(DetailsPosition* copy) {
  if (copy == nullptr) return;
  if (state.main_editor >= 0) {
    copy->main_rows = nullptr;
    Store_Editor_Rows(state.main_editor, &copy->main_count, &copy->main_rows);
  }
  if (state.ultimate_editor >= 0) {
    copy->ultimate_rows = nullptr;
    Store_Editor_Rows(state.ultimate_editor, &copy->ultimate_count, &copy->ultimate_rows);
  }
}

void Discard_Load_Table_Editors() {
  if (state.main_editor >= 0) Delete_Table_Editor(state.main_editor);
  if (state.ultimate_editor >= 0) Delete_Table_Editor(state.ultimate_editor);
  state.main_editor = state.ultimate_editor = state.active = -1;
}
