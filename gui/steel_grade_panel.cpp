// The panel "Stahlsorte" (or "Legierung"): the grade of a material record from a drop-down list, or
// the user's own designation and strengths.
//
// Each panel instance of a page build keeps the list position of its grade in a cell of its own;
// the cells are numbered in the order the panels are added. A grade that lies in no group of the
// list (a grade of another edition's file) is shown as a last, grey entry and kept until the user
// picks another, so that a page build never changes the record's grade by itself.
#include "gui/register_panels.h"

#include "codepage/codepage.h"
#include "base/widgets/field_callbacks.h"
#include "base/widgets/scroll_view.h"
#include "drawings/screen_style.h"
#include "platform/zuzivazevu/graphics.h"
#include "sections/aluminium_grades.h"
#include "sections/material_record.h"
#include "sections/steel_grades.h"

#include <cstdio>
#include <cstring>
#include <deque>

namespace {

constexpr int kGradeCells = 30;
constexpr int kNameChars = 16;
constexpr int kSecondTableEntries = 11;
constexpr int kAluminiumEntries = 97;
// Every grade id in a group, a separator before three groups and the entry of a foreign grade.
constexpr int kSteelEntries = kSteelGradeCount + 3 + 1;

// The names of the grade ids 0 to 47.
const char* const kGradeNames[kSteelGradeCount] = {
    "S235",          "S275",          "S355",          "S450",          "S275 N/NL",     "S355 N/NL",
    "S420 N/NL",     "S460 N/NL",     "S275 M/ML",     "S355 M/ML",     "S420 M/ML",     "S460 M/ML",
    "S235 W",        "S355 W",        "S460 Q/QL/QL1", "S235 H",        "S275 H",        "S355 H",
    "S275 NH/NLH",   "S355 NH/NLH",   "S420 NH/NLH",   "S460 NH/NLH",   "S275 MH/MLH",   "S355 MH/MLH",
    "S420 MH/MLH",   "S460 MH/MLH",   "1.4301",        "1.4401",        "1.4571",        "1.4003",
    "1.4462",        "S500 Q/QL/QL1", "S550 Q/QL/QL1", "S620 Q/QL/QL1", "S690 Q/QL/QL1", "S315 MC",
    "S350 MC",       "S420 MC",       "S460 MC",       "S500 MC",       "S550 MC",       "S600 MC",
    "S650 MC",       "S700 MC",       "S260 NC",       "S315 NC",       "S355 NC",       "S420 NC"};

int panel_index = 0;
bool lists_ready = false;
int selection_cells[kGradeCells];
bool cell_ready[kGradeCells];
// Panels beyond the table take cells from a list that grows and keeps its addresses, which the
// items of the page hold.
std::deque<int> more_cells;
std::deque<bool> more_ready;

char steel_texts[kSteelEntries][kNameChars];
ListOption steel_list[kSteelEntries];
ListOption second_list[kSecondTableEntries];
char aluminium_texts[kAluminiumEntries][20];
ListOption aluminium_list[kAluminiumEntries];

bool add_thickness_ranges = false;

// A group of the list: its first id and count (group 0 starts at id 0).
struct Group {
  int first, count;
};
Group Group_Of(int g) {
  static const GradeFamilyIndex kOrder[4] = {kStandardGrades, kHighStrengthGrades, kFlatProducts,
                                             kStainlessGrades};
  const GradeFamily& f = Grade_Families[kOrder[g]];
  return {g == 0 ? 0 : f.first, f.count};
}
// The list position of the first entry of group g (its separator for g > 0).
int Group_Start(int g) {
  int at = 0;
  for (int i = 0; i < g; ++i) {
    const Group gi = Group_Of(i);
    if (gi.count > 0) at += gi.count + (i > 0 ? 1 : 0);
  }
  return at;
}
int Steel_List_Length() { return Group_Start(4); }

// The group (0 to 3) holding the id, or -1.
int Group_Of_Id(int id) {
  for (int g = 0; g < 4; ++g) {
    const Group gi = Group_Of(g);
    if (gi.count > 0 && id >= gi.first && id < gi.first + gi.count) return g;
  }
  return -1;
}

// The id at a list position: a separator gives the first grade of its group; -1 beyond the list.
int Id_At(int position) {
  for (int g = 0; g < 4; ++g) {
    const Group gi = Group_Of(g);
    if (gi.count == 0) continue;
    const int start = Group_Start(g);
    const int head = g > 0 ? 1 : 0;
    if (position >= start && position < start + head + gi.count)
      return gi.first + (position - start - head > 0 ? position - start - head : 0);
  }
  return -1;
}

bool Brown_Grade(int id, bool groups_2_3_empty) {
  return (id >= 4 && id <= 7) || (id >= 12 && id <= 14) || (id >= 18 && id <= 21) || (id >= 31 && id <= 34) ||
         (id >= 44 && id <= 47) || (groups_2_3_empty && id >= 26 && id <= 30);
}

void Set_Entry(int position, const char* name, int colour) {
  std::snprintf(steel_texts[position], kNameChars, "%-15s", name);
  steel_list[position] = {colour, steel_texts[position]};
}

// The steel list of the panels whose grade lies in a group; a panel with a foreign grade shows a
// copy of it with its own grade as the last entry.
struct ForeignList {
  ListOption options[kSteelEntries];
  char text[kNameChars];
};
std::deque<ForeignList> foreign_lists;

// The steel list; gives the entry count.
int Fill_Steel_List(int enabled) {
  const ScreenStyle& s = Screen_Style;
  const int length = Steel_List_Length();
  const bool empty_2_3 = Group_Of(1).count == 0 && Group_Of(2).count == 0;
  for (int p = 0; p < length; ++p) Set_Entry(p, "-----", s.grey_192);
  for (int g = 0; g < 4; ++g) {
    const Group gi = Group_Of(g);
    for (int i = 0; i < gi.count; ++i) {
      const int id = gi.first + i;
      if (id < 0 || id >= kSteelGradeCount) continue;
      const int colour = !enabled ? s.grey_192 : Brown_Grade(id, empty_2_3) ? s.brown : s.green;
      Set_Entry(Grade_List_Position(id), kGradeNames[id], colour);
    }
  }
  return length;
}

// The list of the instance with the foreign grade as the entry behind the steel list.
const ListOption* Foreign_List(int instance, int grade, int length) {
  const std::size_t at = instance < 0 ? 0 : static_cast<std::size_t>(instance);
  while (foreign_lists.size() <= at) foreign_lists.emplace_back();
  ForeignList& f = foreign_lists[at];
  for (int p = 0; p < length; ++p) f.options[p] = steel_list[p];
  std::snprintf(f.text, sizeof f.text, "%-15s", grade >= 0 && grade < kSteelGradeCount ? kGradeNames[grade] : "-----");
  f.options[length] = {Screen_Style.grey_192, f.text};
  return f.options;
}

void Fill_Second_List(int enabled) {
  const ScreenStyle& s = Screen_Style;
  const char* const* texts = Fill_DIN_Grade_List();
  for (int i = 0; i < kSecondTableEntries; ++i) {
    const int colour = !enabled ? s.grey_192 : i == 3 || i == 7 ? s.red : i >= 4 && i <= 6 ? s.brown : s.green;
    second_list[i] = {colour, texts && texts[i] ? texts[i] : ""};
  }
}

bool Brown_Alloy(int id) {
  static const int kRanges[][2] = {{4, 7},   {12, 16}, {21, 23}, {30, 35}, {39, 44}, {47, 50}, {54, 54},
                                   {57, 63}, {68, 74}, {80, 80}, {89, 91}, {93, 94}};
  for (const auto& r : kRanges)
    if (id >= r[0] && id <= r[1]) return true;
  return false;
}

void Fill_Aluminium_List(int enabled) {
  const ScreenStyle& s = Screen_Style;
  for (int i = 0; i < kAluminiumEntries; ++i) {
    const char* name = Alu_Grade_Name(i);
    std::snprintf(aluminium_texts[i], sizeof aluminium_texts[i], "%s", name ? name : "");
    aluminium_list[i] = {!enabled ? s.grey_192 : Brown_Alloy(i) ? s.brown : s.green, aluminium_texts[i]};
  }
}

// One value row: label, f with its index, the field and the unit.
struct ValueRows {
  int view, x, colour, value_colour;
  int* cell;
  void Row(int y, const char* label, const char* symbol, const char* index, double* value, const char* format,
           int field_colour, ViewNumberCallback clamp = Clamp_Not_Negative, const char* unit = "N/mm²"_cp,
           int field_x = 180) const {
    const ScreenStyle& s = Screen_Style;
    Add_View_Text(view, x + 20, y, label, s.font_normal, colour, 0);
    Add_View_Text(view, x + 145, y, symbol, s.font_normal, colour, 0);
    if (index) Add_View_Text(view, x + 151, y + 2, index, s.font_index, colour, 0);
    Add_View_Number_Field(view, x + field_x, y, value, format, s.font_normal, field_colour, cell);
    if (clamp) Set_Item_Change_Callback(view, clamp);
    if (unit) Add_View_Text(view, x + 245, y, unit, s.font_normal, colour, 0);
  }
};

bool Exceeds(double f_y, double f_u) { return f_y > f_u + 0.001; }

}  // namespace

int Set_Grade_Panel_Index(int number) {
  panel_index = number;
  return panel_index;
}

void Reset_Grade_Panel_Lists() { lists_ready = false; }

int Grade_List_Position(int id) {
  const int g = Group_Of_Id(id);
  if (g < 0) return -1;
  const Group gi = Group_Of(g);
  return Group_Start(g) + (g > 0 ? 1 : 0) + (id - gi.first);
}

int Add_Steel_Grade_Panel(MaterialRecord* material, int view, int x, int* y, int row_step, int, int,
                          int enable_value, int text_colour, int flags) {
  if (!y) return 0;
  if (!material) return *y;
  const ScreenStyle& s = Screen_Style;
  const int enabled = enable_value != 0;
  const int kind = material->kind;
  const int instance = panel_index;
  if (!lists_ready && kind != kMaterialAluminium) {
    for (int i = 0; i < kGradeCells; ++i) {
      selection_cells[i] = 0;
      cell_ready[i] = false;
    }
    for (std::size_t i = 0; i < more_cells.size(); ++i) more_ready[i] = false;
    lists_ready = true;
  }
  const int colour = enabled ? text_colour : s.grey_192;
  const int top = *y;
  Add_View_Text(view, x, top, kind == kMaterialAluminium ? "Legierung" : "Stahlsorte", s.font_normal, colour, 0);
  int* list_cell = Take_Field_Enable_Cell(enabled && !material->own_values);
  if (kind == kMaterialSteelByIndex) {
    const int position = Grade_List_Position(material->grade);
    int* cell = nullptr;
    bool* ready = nullptr;
    if (instance >= 0 && instance < kGradeCells) {
      cell = &selection_cells[instance];
      ready = &cell_ready[instance];
    } else {
      const std::size_t at = instance < 0 ? 0 : static_cast<std::size_t>(instance - kGradeCells);
      while (more_cells.size() <= at) {
        more_cells.push_back(0);
        more_ready.push_back(false);
      }
      cell = &more_cells[at];
      ready = &more_ready[at];
    }
    if (!*ready) {
      *cell = position;
      *ready = true;
    }
    // The list position back into the grade id; the entry of a foreign grade keeps the record's.
    const int length = Steel_List_Length();
    const bool was_foreign = position < 0;
    if (was_foreign && *cell < 0) *cell = length;
    if (!(was_foreign && *cell == length)) material->grade = *cell >= 0 && *cell < length ? Id_At(*cell) : -1;
    const int now = Grade_List_Position(material->grade);
    const bool foreign = now < 0;
    *cell = foreign ? length : now;
    Fill_Steel_List(enabled);
    const ListOption* options = foreign ? Foreign_List(instance, material->grade, length) : steel_list;
    Add_View_Option_List(view, x + 80, top, options, s.font_normal, 12, foreign ? length + 1 : length, cell,
                         list_cell);
  } else if (kind == kMaterialSteelByTable) {
    Fill_Second_List(enabled);
    Add_View_Option_List(view, x + 80, top, second_list, s.font_normal, 12, kSecondTableEntries,
                         &material->grade, list_cell);
  } else if (kind == kMaterialAluminium) {
    Fill_Aluminium_List(enabled);
    Add_View_Option_List(view, x + 80, top, aluminium_list, s.font_normal, 16, kAluminiumEntries,
                         &material->grade, list_cell);
  }

  int* cell = Take_Field_Enable_Cell(enabled);
  if (kind == kMaterialSteelByIndex || kind == kMaterialSteelByTable) {
    Add_View_Check_Box(view, x + 242, top, "Vorgabe", s.font_normal, colour, &material->own_values, cell);
    if (!material->own_values && kind == kMaterialSteelByIndex) {
      const int g = Group_Of_Id(material->grade);
      if (g == 3) Add_View_Text(view, x + 307, top, "Edelstahl", s.font_index, s.brown, 0);
      if (g == 1) {
        Add_View_Text(view, x + 307, top - 5, "hochfester", s.font_index, s.brown, 0);
        Add_View_Text(view, x + 307, top + 4, "Stahl", s.font_index, s.brown, 0);
      }
      if (g == 2) Add_View_Text(view, x + 307, top, "Flacherzeugnis", s.font_index, s.brown, 0);
    }
  } else if (kind == kMaterialAluminium) {
    Add_View_Check_Box(view, x + 265, top, "Vorgabe", s.font_normal, colour, &material->own_values, cell);
  }

  Add_View_Text(view, x, top + row_step, "Kennung", s.font_normal, colour, 0);
  Add_View_Text_Field(view, x + 80, top + row_step, material->name, s.font_normal, colour, cell);
  Limit_Text_Field_Length(view, 25);

  int yy = top + 2 * row_step;
  if (material->own_values) {
    int* values_cell = Take_Field_Enable_Cell(enabled);
    const int value_colour = enabled ? colour : s.grey_130;
    const ValueRows rows{view, x, colour, value_colour, values_cell};
    MaterialRecord& m = *material;
    const int u_colour = Exceeds(m.f_y, m.f_u) ? s.red : value_colour;
    if (add_thickness_ranges && kind != kMaterialAluminium) {
      const bool flat = Group_Of_Id(m.grade) == 2;
      struct Range {
        double *f_y, *f_u;
        const char *y_index, *u_index, *note;
      } ranges[3] = {
          {&m.f_y_40, &m.f_u_40, flat ? "y,8" : "y,40", flat ? "u,8" : "u,40",
           flat ? "für Blechdicke max t ¾ 8 mm"_cp : "für Blechdicke max t ¾ 40 mm"_cp},
          {&m.f_y_80, &m.f_u_80, flat ? "y,20" : "y,80", flat ? "u,20" : "u,80",
           flat ? "für Blechdicke 8 mm < max t ¾ 20 mm"_cp : "für Blechdicke 40 mm < max t ¾ 80 mm"_cp},
          {&m.f_y_above, &m.f_u_above, "y,\xEC", "u,\xEC",
           flat ? "für Blechdicke max t > 20 mm"_cp : "für Blechdicke max t > 80 mm"_cp},
      };
      for (const Range& r : ranges) {
        Add_View_Text(view, x + 20, yy, r.note, s.font_index, s.blue, 0);
        yy += row_step;
        rows.Row(yy, "char. Streckgrenze", "f", r.y_index, r.f_y, "%6.1f", value_colour);
        yy += row_step;
        rows.Row(yy, "char. Zugfestigkeit", "f", r.u_index, r.f_u, "%6.1f",
                 Exceeds(*r.f_y, *r.f_u) ? s.red : value_colour);
        yy += row_step;
      }
    } else {
      rows.Row(yy, kind == kMaterialAluminium ? "0,2%-Dehngrenze" : "char. Streckgrenze", "f",
               kind == kMaterialAluminium ? "o" : "y", &m.f_y, "%6.1f", value_colour);
      yy += row_step;
      rows.Row(yy, "char. Zugfestigkeit", "f", "u", &m.f_u, "%6.1f", u_colour);
      yy += row_step;
      m.f_y_40 = m.f_y_80 = m.f_y_above = m.f_y;
      m.f_u_40 = m.f_u_80 = m.f_u_above = m.f_u;
    }
    if (flags & 0x04) {
      rows.Row(yy, "E-Modul", "E", nullptr, &m.E, "%8.1f", value_colour, Clamp_Not_Negative, "N/mm²"_cp, 164);
      yy += row_step;
    }
    if (flags & 0x02) {
      rows.Row(yy, "Korrelationsbeiwert", "\xBB", "w", &m.beta_w, "%6.2f", value_colour, Clamp_Zero_To_One,
               nullptr);
      yy += row_step;
    }
    if (flags & 0x80) {
      rows.Row(yy, "Temperaturkoeffizient", "\xBA", "T", &m.alpha_T, "%6.2f", value_colour, Clamp_Not_Negative,
               "10   1/K");
      Add_View_Text(view, x + 258, yy - 6, "-5", s.font_index, colour, 0);
      yy += row_step;
    }
  }
  Take_Field_Enable_Cell(enabled);
  ++panel_index;
  *y = yy;
  return yy;
}

int Add_Steel_Grade_Panel_Alt(MaterialRecord* material, int view, int x, int* y, int row_step, int small_step,
                              int width, int enable_value, int text_colour, int flags) {
  add_thickness_ranges = true;
  const int result =
      Add_Steel_Grade_Panel(material, view, x, y, row_step, small_step, width, enable_value, text_colour, flags);
  add_thickness_ranges = false;
  return result;
}
