// The internal forces of a position in the print list: running text up to four combinations, a
// table from five on, with the sign-convention picture in front.
#include <cmath>
#include <cstring>
#include <string>

#include "codepage/codepage.h"
#include "base/print/list_output.h"
#include "base/print/markup_kit.h"
#include "base/print/print_paragraphs.h"
#include "position/load_tables.h"
#include "position/position_record.h"
#include "position/print_list_frame.h"
#include "platform/zizuviverav/layout_records.h"

namespace {

// Forces and moments are held in N and Nmm, so each kind needs its own factor: 12500 N prints as
// 12.50 kN, and 12500000 Nmm as 12.50 kNm.
constexpr double kKiloNewton = 0.001;      // N to kN
constexpr double kKiloNewtonMetre = 1e-6;  // Nmm to kNm

// The six values in print order: N, M_y, V_z, M_z, V_y, M_x.
struct Column {
  // Pointer to member, so that one loop over the columns can read any of the six values from a row
  // with row.*value.
  double LoadCombinationRow::*value;
  double factor;
  const char* head;           // column head of the table
  const char* plane_head;     // in the in-plane form
  const char* unit;           // unit line of the table
  const char* symbol;         // legend
  // Both running texts take two arguments in this order: the separator in front of the value, then
  // the value already multiplied by factor.
  const char* text;           // running text
  const char* plane_text;
};

// The first three entries are the in-plane forces, and Print_List drops index 3 and above in the
// in-plane form. That cut keeps the nullptr heads and texts of the last three entries away from
// the print calls, so a new order here needs a matching change there.
const Column kColumns[6] = {
    {&LoadCombinationRow::N_Ed, kKiloNewton, "      N╬\\Ed╬r  "_cp, "      N╬\\Ed╬r  "_cp,
     "      kN   ", "N╬\\Ed╬r"_cp, "%sN╬\\Ed╬r = %.2lf kN"_cp, "%sN╬\\Ed╬r = %.2lf kN"_cp},
    {&LoadCombinationRow::M_y_Ed, kKiloNewtonMetre, "     M╬\\y,Ed╬r "_cp,
     "      M╬\\Ed╬r  "_cp, "      kNm  ", "M╬\\y,Ed╬r"_cp, "%sM╬\\y,Ed╬r = %.2lf kNm"_cp,
     "%sM╬\\Ed╬r = %.2lf kNm"_cp},
    {&LoadCombinationRow::V_z_Ed, kKiloNewton, "     V╬\\z,Ed╬r "_cp, "      V╬\\Ed╬r  "_cp,
     "      kN   ", "V╬\\z,Ed╬r"_cp, "%sV╬\\z,Ed╬r = %.2lf kN"_cp, "%sV╬\\Ed╬r = %.2lf kN"_cp},
    {&LoadCombinationRow::M_z_Ed, kKiloNewtonMetre, "     M╬\\z,Ed╬r "_cp, nullptr,
     "      kNm  ", "M╬\\z,Ed╬r"_cp, "%sM╬\\z,Ed╬r = %.2lf kNm"_cp, nullptr},
    {&LoadCombinationRow::V_y_Ed, kKiloNewton, "     V╬\\y,Ed╬r "_cp, nullptr, "      kN   ",
     "V╬\\y,Ed╬r"_cp, "%sV╬\\y,Ed╬r = %.2lf kN"_cp, nullptr},
    {&LoadCombinationRow::M_x_Ed, kKiloNewtonMetre, "     M╬\\x,Ed╬r "_cp, nullptr,
     "      kNm  ", "M╬\\x,Ed╬r"_cp, "%sM╬\\x,Ed╬r = %.2lf kNm"_cp, nullptr},
};

// Borrowed view of one of the position's two lists; the rows stay owned by DetailsPosition and are
// not freed here.
struct ListView {
  const LoadCombinationRow* rows;
  int count;
  bool ultimate;  // the ultimate load list (its table head and shorter text lines)
};

// A list counts as empty with no rows, or with one row that does not count outside the fatigue
// kind.
bool Is_Empty(const DetailsPosition* p, const ListView& list) {
  if (list.count <= 0 || !list.rows) return true;
  // Reset_Load_Tables leaves the main list with at least one zeroed row, so a single row without
  // load stands for an empty list. Two or more rows count as filled even when all are zero.
  return list.count == 1 && !p->fatigue_kind && !Is_Printable_Load_Row(p, &list.rows[0]);
}

std::string Trimmed_Name(const LoadCombinationRow& row) {
  const std::string name = row.name;
  const std::size_t first = name.find_first_not_of(' ');
  // A new row is named with a single blank, which ends up here as an empty name; callers test for
  // that before they print it.
  if (first == std::string::npos) return "";
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

void Print_Picture(std::FILE* stream, const char* name) {
  Qlt_End_Paragraph(stream);
  // The indent is read before the margin moves to 14 cm, because the last call puts it back as the
  // left margin.
  const double indent = Qlt_Get_Indent();
  // The height is stored before the picture and restored after it, so the text that follows starts
  // level with the picture instead of below it.
  QLT_storeYPosition(stream, 1);
  QLT_setMarginsCM(stream, 1, 14.0f, 0.0f);
  QLT_setYPositionCM(stream, 1, -0.5);
  Print_Symbol_Picture(stream, name, 3.0, 2.5);
  QLT_restoreYPosition(stream, 1);
  QLT_setMarginsCM(stream, 1, static_cast<float>(indent), 0.0f);
}

void Print_Table(std::FILE* stream, const DetailsPosition* p, const ListView& list,
                 const bool shown[6], int shown_count, bool in_plane) {
  Qlt_End_Paragraph(stream);
  QLT_setFlags(stream, 0x280);
  // Each value column adds 11, the same width as the 11 characters that " %10.2lf" prints; three
  // shown columns give 4.5 + 33 = 37.5.
  const double width = 4.5 + 11.0 * shown_count;
  std::fprintf(stream,
               list.ultimate ? "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 %lf\n"
                             : "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n4.5 %.1lf\n",
               width);
  std::fputs(" Lk    ", stream);
  for (int c = 0; c < 6; ++c)
    if (shown[c]) std::fputs(in_plane ? kColumns[c].plane_head : kColumns[c].head, stream);
  std::fputs("\n       ", stream);
  for (int c = 0; c < 6; ++c)
    if (shown[c]) std::fputs(kColumns[c].unit, stream);
  std::fputs("\n", stream);
  for (int k = 1; k <= list.count; ++k) {
    const LoadCombinationRow& row = list.rows[k - 1];
    // Skipped rows keep their number: if row 2 of 3 carries no load, the table lists 1 and 3, so
    // the numbers still match the list of the position.
    if (!Is_Printable_Load_Row(p, &row)) continue;
    std::fprintf(stream, " %-4d", k);
    for (int c = 0; c < 6; ++c)
      if (shown[c]) List_Printf(stream, " %10.2lf", row.*kColumns[c].value * kColumns[c].factor);
    const std::string name = Trimmed_Name(row);
    if (!name.empty()) std::fprintf(stream, "  %s", name.c_str());
    std::fputs("\n", stream);
  }
  std::fputs("#END_OF_TEXT\n", stream);
  QLT_setYPositionCM(stream, 1, -0.5);
  QLT_setFlags(stream, 0x380);
  Qlt_Set_Para_Style(3);
  Qlt_Printf(stream, "%s", "");
  std::string legend;
  for (int c = 0; c < 6; ++c) {
    if (!shown[c]) continue;
    // The comma goes in front of every symbol but the first shown one, whichever column that is.
    if (!legend.empty()) legend += ",";
    legend += kColumns[c].symbol;
  }
  legend += ": Bemessungsgrößen im Querschnitt"_cp;
  Print_List_Item(stream, 0, 3, legend.c_str());
  Qlt_Printf(stream, "\n");
  Qlt_Set_Para_Style(4);
}

void Print_Text(std::FILE* stream, const DetailsPosition* p, const ListView& list,
                const bool shown[6], bool in_plane, int detail_level) {
  // With all six values shown, the ultimate list breaks into 3 + 3 and the main list into 4 + 2.
  const int per_line = list.ultimate ? 3 : 4;
  Qlt_Set_Tab(2, 5.0);
  for (int k = 1; k <= list.count; ++k) {
    const LoadCombinationRow& row = list.rows[k - 1];
    if (!Is_Printable_Load_Row(p, &row)) continue;
    const std::string name = Trimmed_Name(row);
    Qlt_Printf(stream, "%sLk %d", "", k);
    // At detail level 3, or without a name, the values follow the number on the same line;
    // otherwise the name ends that line and the values start on the next.
    if (detail_level == 3 || name.empty())
      Qlt_Printf(stream, ":");
    else
      Qlt_Printf(stream, ": %s%s\n", "╬t"_cp, Grey_Text(name.c_str()));
    Qlt_Printf(stream, " %s", "╬t"_cp);
    int on_line = 0;
    for (int c = 0; c < 6; ++c) {
      if (!shown[c]) continue;
      // The break is made only when another value is due, so a row that fills its line exactly
      // gets no empty line after it. Resetting on_line also drops the ", " in front of the first
      // value of the new line.
      if (on_line == per_line) {
        Qlt_Printf(stream, "\n%s %s", "", "╬t"_cp);
        on_line = 0;
      }
      const char* format = in_plane ? kColumns[c].plane_text : kColumns[c].text;
      Qlt_Printf(stream, format, on_line == 0 ? "" : ", ",
                 row.*kColumns[c].value * kColumns[c].factor);
      ++on_line;
    }
    Qlt_Printf(stream, "\n");
  }
}

void Print_List(std::FILE* stream, const DetailsPosition* p, const ListView& list, bool in_plane,
                int detail_level) {
  if (list.count <= 0 || !list.rows) return;
  bool shown[6] = {};
  int shown_count = 0;
  for (int c = 0; c < 6; ++c) {
    if (in_plane && c >= 3) continue;
    // A column is shown as soon as one printable row exceeds 0.01 in the printed unit, that is 10
    // N or 10000 Nmm; 8 N in every row is 0.008 kN and hides the column. The inner loop stops at
    // the first hit.
    for (int i = 0; i < list.count && !shown[c]; ++i) {
      const LoadCombinationRow& row = list.rows[i];
      if (Is_Printable_Load_Row(p, &row) &&
          std::fabs(row.*kColumns[c].value * kColumns[c].factor) > 0.01)
        shown[c] = true;
    }
    if (shown[c]) ++shown_count;
  }
  // The choice counts all rows of the list, including those that are skipped in print: five rows
  // of which two carry a load still give a table.
  if (list.count >= 5)
    Print_Table(stream, p, list, shown, shown_count, in_plane);
  else
    Print_Text(stream, p, list, shown, in_plane, detail_level);
}

}  // namespace

void Print_Load_Tables(const DetailsPosition* position, std::FILE* print_list, int detail_level) {
  if (!position || !print_list) return;
  const DetailsPosition* p = position;
  const ListView main{p->main_rows, p->main_count, false};
  const ListView ultimate{p->ultimate_rows, p->ultimate_count, true};
  const bool sketches = p->print_options.sketches != 0;

  // Outside load introduction only the main list is printed, and the picture appears even when
  // that list is empty.
  if (!p->load_introduction_kind) {
    if (sketches)
      Print_Picture(print_list, p->buckling_kind ? "schnittgroessen_b" : "schnittgroessen_e");
    if (!Is_Empty(p, main))
      Print_List(print_list, p, main, p->buckling_kind && Load_Rows_In_Plane(p), detail_level);
    return;
  }

  const LoadIntroParams& li = p->load_introduction;
  // The ultimate state is also wanted by the transverse check alone, provided the load does not
  // act on the bottom flange.
  const bool uls_wanted =
      li.check_uls || (li.check_transverse && p->transverse_loads.bottom_flange == 0);
  const bool sls_wanted = li.check_sls != 0;
  const bool main_empty = Is_Empty(p, main);
  const bool ultimate_empty = Is_Empty(p, ultimate);
  // An empty list loses its heading only when the other state is wanted too. With both wanted and
  // both empty, nothing is printed, not even the picture.
  if (uls_wanted && sls_wanted && main_empty && ultimate_empty) return;
  if (sketches) Print_Picture(print_list, "schnittgroessen_e");
  if (uls_wanted && !(sls_wanted && ultimate_empty)) {
    Qlt_Printf(print_list, "%sSchnittgrößen im Grenzzustand der Tragfähigkeit (GZT):\n"_cp, "");
    Print_List(print_list, p, ultimate, false, detail_level);
  }
  // The serviceability part also needs a transverse load above 0.001 N. It prints the main list,
  // which holds these combinations in the load-introduction kind.
  if (sls_wanted && p->transverse_loads.F_z_Ed > 0.001 && !(uls_wanted && main_empty)) {
    Qlt_Printf(print_list, "%sSchnittgrößen im Grenzzustand der Gebrauchstauglichkeit (GZG):\n"_cp,
               "");
    Print_List(print_list, p, main, false, detail_level);
  }
}
