// Reader of the print list: the text file of paragraph blocks ("#SHOWPARA"), tables
// ("#SHOWTABLE"), graphic blocks ("#SHOWGRAFIC"), page breaks ("#NEWPAGE"), contents entries
// ("#CONTENTS") and layout records ("#LAYOUT ...", platform/zizuviverav/layout_records.h) that the
// base library's print-list writer produces.
//
// The print list is a file from outside the viewer: the reader checks every line it relies on and
// gives a clear error (with the line number) for truncated or malformed input instead of guessing.
// The result is a flat sequence of items in the order of the file; the page layout applies them
// in that order. Texts stay code page 850 bytes with their markup (see markup_text.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace print_list_view {

// A tab stop of a paragraph: unit code 1 is cm, any other code counts character widths of the
// print font.
struct TabStop {
  int unit = 2;
  double position = 0.0;
};

// The paragraph head as far as the layout uses it. Space before and indents are cm.
struct ParagraphFormat {
  unsigned flags = 0;
  int style = 4;
  double space_before = 0.0;
  double left_indent = 0.0;
  double second_indent = 0.0;
  double line_factor = 1.0;
  double second_spacing = 0.0;
  bool has_tabs = false;
  std::vector<TabStop> tabs;  // a list of stops
  double tab_step = 0.0;      // a single tab step (> 0), cm or character widths by tab_step_unit
  int tab_step_unit = 2;
};

struct Table {
  std::vector<std::string> head_texts;    // texts of the head groups
  std::vector<double> rules;              // vertical rules, character widths from the left
  std::vector<std::string> header_lines;  // title and unit lines
  std::vector<std::string> rows;
};

// One drawing record of a graphic block: its number, its numbers in the order written, and its
// text (records 2, 3, 9, 10; the path of a picture 75; the name of a symbol 27 or 34).
struct GraphicRecord {
  int number = 0;
  std::vector<double> values;
  std::string text;
};

struct Graphic {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // extent (cm)
  std::vector<std::string> captions;      // the captions announced by the flag lines
  std::vector<GraphicRecord> records;
  std::vector<std::string> symbols;       // names of the pictures the block shows (27, 34, 75)
};

// Most points of a record 18 and most lengths of a record 38 the reader takes.
inline constexpr int kMostGraphicCount = 10000;

enum class ItemKind {
  kParagraphBegin,  // format
  kTextLine,        // text (code page 850 with markup, without the leading blank)
  kParagraphEnd,    // space (the spacing of the end record, cm)
  kTable,
  kGraphic,
  kNewPage,
  kContents,  // text
  kLayout,    // name, values, text
};

struct Item {
  ItemKind kind = ItemKind::kTextLine;
  int line = 0;  // line number in the file (from 1)
  ParagraphFormat format;
  std::string text;
  double space = 0.0;
  Table table;
  Graphic graphic;
  std::string name;
  std::vector<double> values;
};

struct PrintListDocument {
  std::vector<Item> items;
};

// Reads a print list from its bytes. False with the reason in error (code page 850, naming the
// line) for input that is not a readable print list; the document then holds the items read so
// far.
bool Parse_Print_List(std::string_view bytes, PrintListDocument* document, std::string* error);

// The same for a file (the path as the file system spells it), read as every input file: only a
// regular file within the bound of platform's input files; else false at once with the error
// "Druckliste nicht lesbar: PATH: REASON".
bool Read_Print_List_File(const std::string& path, PrintListDocument* document, std::string* error);

}  // namespace print_list_view
