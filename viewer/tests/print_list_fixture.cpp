/*
 * Fills a stream with one complete print list by calling the print writers in a fixed order, and
 * gives the same list as a string by way of an in-memory stream. Heading numbering and bookmark
 * depth are set before the first heading, and the bookmarks are closed after the last paragraph. A
 * separate helper collects what a shell command prints.
 */
#include "viewer/tests/print_list_fixture.h"

#include <cstdlib>

#include "codepage/codepage.h"
#include "base/print/column_rows.h"
#include "base/print/graphic_blocks.h"
#include "base/print/headings.h"
#include "base/print/markup_kit.h"
#include "base/print/picture_lines.h"
#include "base/print/print_paragraphs.h"
#include "base/print/print_tables.h"
#include "base/print/text_lists.h"
#include "base/envlib/checked_memory.h"
#include "platform/zizuviverav/layout_records.h"

namespace viewer_test {

void Write_Fixture_List(std::FILE* list, int filler, bool reserve) {
  Qlt_End_Paragraph(nullptr);
  Init_Heading_Numbering(0, 0, 1);
  Set_Heading_Bookmark_Depth(6);
  Set_Heading_Nesting_Depth(1);
  std::fputs("#CONTENTS\n POS. 12: Träger A\n"_cp, list);

  Print_Heading(list, 1, "%s", "Eingabe"_cp);
  Qlt_Printf(list, "%s", "Größe der Überhöhung: 12 mm, Stahlgüte S 355\n"_cp);
  Qlt_Printf(list, "%s", "└╬\\M0╬r = 1.00  ┼ = 0.52  ╗ = 0.8  ╝ = 0.91  ┴ = 1.2\n"_cp);
  Qlt_Printf(list, "%s", "© = 0.7  ╠╬\\x╬r = 12.3 kN/cm╬/2╬r  Í = 3.1 kN/cm╬/2╬r\n"_cp);
  // These bytes are already codes of the list's character set, so they go in without _cp; the
  // markup test expects \xF3 to print as ≤. The blank after \x88 also ends the escape: a hex
  // escape takes every hex digit that follows, so the F of Folge would otherwise join it.
  Qlt_Printf(list, "%s", "\xF3 \xF2 \xF7 \xEC \x8C 20  \x88 Folge\n");
  Qlt_Printf(list, "%s", "╬HBetont╬r ╬SUnterkopf╬r ╬BErgebnis╬r ╬bfett╬r ╬uunten╬r ╬sschräg╬r ╬_Titel╬r\n"_cp);
  Qlt_Printf(list, "%s%s\n", Grey_Text("grauer Hinweis"_cp), "");
  Qlt_Printf(list, "%s\n", Violet_Text("Bedingung beachten"_cp));
  Qlt_End_Paragraph(list);

  Print_Heading(list, 2, "%s", "Nachweise"_cp);
  const double tabs[] = {20.0};
  Qlt_Set_Tabs(2, nullptr, tabs, 1);
  Qlt_Printf(list, "%s", "Spalte╬tnach Tabulator\n"_cp);
  Qlt_Clear_Tabs();
  Qlt_Printf(list, "Blau: %s\n", Verdict_Satisfied());
  Qlt_Printf(list, "Rot: %s\n", Verdict_Not_Satisfied());
  Qlt_End_Paragraph(list);
  Print_Ok_Line(list, "Querschnitt"_cp);

  Set_Columns_2(0.0, 25.0);
  Column_Printf(list, "%s", "N╬\\Ed╬r"_cp);
  Column_Printf(list, "%s", "= 120 kN"_cp);
  End_Columns(list);

  PrintTableColumn* columns = nullptr;
  Init_Table_Columns(2, &columns);
  static const double values[] = {1.5, -2.25, 3.0};
  std::snprintf(columns[0].second_title, sizeof columns[0].second_title, "Nr");
  std::snprintf(columns[1].title, sizeof columns[1].title, "Moment");
  std::snprintf(columns[1].second_title, sizeof columns[1].second_title, "%s", "M╬\\y╬r"_cp);
  std::snprintf(columns[1].kind, sizeof columns[1].kind, "kNm");
  columns[1].width = 8;
  columns[1].decimals = 2;
  columns[1].values = values;
  // The row count of 3 matches the three entries of values; the two have to change together.
  QltTabelle(list, 2, 3, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
  Mem_Free_Null(&columns);

  Print_Framed_Picture(list, 6.0, 3.0, "VORZEICH.ocm");
  GraphicHead head = kDefaultGraphicHead;
  head.extent[1] = 8.0;
  head.extent[3] = 4.0;
  Qlt_Begin_Graphic_Block(list, &head);
  // Ends the graphic block at once, so it holds a head but no records.
  std::fputs("-1\n", list);

  Print_Heading(list, 1, "%s", "Füllzeilen"_cp);
  for (int i = 1; i <= filler; ++i) Qlt_Printf(list, "Zeile %d\n", i);
  Qlt_End_Paragraph(list);
  // Asked for ahead of the lines it covers: 10 * 0.38 + 0.2 = 4.0 cm.
  if (reserve) QLT_reserveSpaceCM(list, kReservedLines * 0.38 + 0.2);
  for (int i = 1; i <= kReservedLines; ++i) Qlt_Printf(list, "Reserviert %d\n", i);
  Qlt_End_Paragraph(list);
  Close_Heading_Bookmarks(list);
}

std::string Fixture_List(int filler, bool reserve) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* f = open_memstream(&buffer, &size);
  Write_Fixture_List(f, filler, reserve);
  // Buffer and size are valid only after a flush or close, so the stream is closed before they are
  // read. The buffer is then the caller's to free.
  std::fclose(f);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

std::string Output_Of(const std::string& command) {
  std::string out;
  // A command that cannot be started gives the same empty string as one that prints nothing.
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  pclose(p);
  return out;
}

}  // namespace viewer_test
