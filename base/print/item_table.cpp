#include <algorithm>
#include <string>
#include <vector>

#include "codepage/codepage.h"
#include "base/envlib/text_stream.h"
#include "base/print/list_output.h"
#include "base/print/print_tables.h"
#include "base/print/table_cell_format.h"
#include "platform/zizuviverav/layout_records.h"

using table_cells::ColumnKind;

void Print_Item_Table(std::FILE* print_list, int item_count, int value_count,
                      const PrintTableItem* items) {
  if (!print_list || !items || item_count <= 0 || value_count <= 0) return;
  struct Row {
    std::string name, unit;
    bool bars;
    std::vector<std::string> cells;
  };
  std::vector<Row> rows(static_cast<std::size_t>(item_count));
  int w1 = 0, w2 = 0, w3 = 0;
  for (int k = 0; k < item_count; ++k) {
    const PrintTableItem& item = items[k];
    Row& row = rows[k];
    char name[sizeof item.name];
    Copy_String_Limited(name, item.name, sizeof name);
    char kind[sizeof item.kind];
    Copy_String_Limited(kind, item.kind, sizeof kind);
    row.name = name;
    row.bars = table_cells::Kind_Of(kind) == ColumnKind::kBars;
    row.unit = row.bars ? "" : table_cells::Unit_Of(kind);
    w1 = std::max(w1, Text_Print_Width(row.name.c_str()));
    w2 = std::max(w2, Text_Print_Width(row.unit.c_str()));
    for (int j = 0; j < value_count; ++j) {
      row.cells.push_back(table_cells::Format_Table_Cell(kind, item.values, -1, j, item.width,
                                                         item.width, item.decimals, item.factor,
                                                         {}, false));
      w3 = std::max(w3, Text_Print_Width(row.cells.back().c_str()));
    }
  }
  QLT_setYPositionCM(print_list, 1, 0.1);
  List_Printf(print_list, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", value_count + 1);
  double position = w1 + 1;
  List_Printf(print_list, " %f", position);
  position = w1 + w2 + 3;
  List_Printf(print_list, " %f", position);
  for (int j = 1; j < value_count; ++j) {
    position += w3 + 1;
    List_Printf(print_list, " %f", position);
  }
  List_Printf(print_list, "\n");
  for (int k = 0; k < item_count; ++k) {
    const Row& row = rows[k];
    const std::string name =
        row.bars ? Format_Text("%s%s%s%s", "╬u╬b"_cp, row.name.c_str(), "╬r"_cp, "╬u"_cp)
                 : Format_Text("%s%s%s", "╬b"_cp, row.name.c_str(), "╬r"_cp);
    std::string line = " " + table_cells::Pad_To_Width(name, w1) + " ";
    const std::string unit = row.bars ? "" : row.unit + "╬r"_cp;
    line += " " + table_cells::Pad_To_Width(unit, w2);
    for (const std::string& cell : row.cells) line += cell;
    if (k + 1 < item_count) line += Format_Text(" %s0 -1 -1 %f %f }", "╬{╬L "_cp, 1.0, 1.0);
    List_Printf(print_list, "%s\n", line.c_str());
  }
  List_Printf(print_list, "#END_OF_TEXT\n");
  QLT_setYPositionCM(print_list, 1, -0.4);
}
