/*
 * Lays out and draws the head of a table of factors: a symbol with optional index per column, its
 * unit below, a closing line, and a legend of symbols and titles. A FactorHeader is first given
 * room by Init_Factor_Header, then filled from left to right by Add_Factor_Column, drawn, and
 * released by Free_Factor_Header. Draw_Factor_Column_Heads and Add_Factor_Legend work on a bare
 * column array instead. Drawing goes through the font, colour and view of the shared Kit_Page;
 * only Draw_Factor_Header puts font and colour back afterwards.
 */
#include "dialogkit/factor_columns.h"

#include <algorithm>
#include <cstring>

#include "base/envlib/checked_memory.h"
#include "base/envlib/text_stream.h"
#include "base/widgets/scroll_view.h"
#include "dialogkit/kit_page.h"
#include "dialogkit/kit_pixels.h"
#include "dialogkit/labels.h"
#include "dialogkit/model_drawing.h"
#include "platform/zuzivazevu/graphics.h"

namespace {

// Shared by the column heads and the legend, whose labels get its address; at 0 the units of the
// heads are drawn in Kit_Grey.
int g_heads_on = 1;
int g_header_on = 1;

FactorColumn* Fill_Defaults(FactorColumn* columns, int n) {
  for (int i = 0; i < n; ++i) {
    FactorColumn& c = columns[i];
    Copy_String_Limited(c.title, "Welcher Faktor ?", 100);
    Copy_String_Limited(c.symbol, "???", 50);
    Copy_String_Limited(c.index, "", 10);
    Copy_String_Limited(c.unit, "???", 20);
    // The step of 68 is the default width 63 plus the gap 5, so the columns adjoin; changing one
    // of them means changing all three.
    c.x = 68 * i;
    c.field_width = 6;
    c.width = 63;
    c.gap = 5;
  }
  return columns;
}

// Leaves the column array, its allocated number, the mode and the lead width alone; the two init
// functions treat those differently.
void Reset(FactorHeader* h) {
  h->count = 0;
  const int settings[5] = {0, 1, 1, 0, 0};
  std::copy(settings, settings + 5, h->settings);
  h->line_end = -1;
}

FactorColumn* Allocate(FactorColumn* columns, int n) {
  // A negative n would become a huge value in the conversion to size_t, so it is raised to 0
  // first.
  const std::size_t size = static_cast<std::size_t>(std::max(0, n)) * sizeof(FactorColumn);
  return static_cast<FactorColumn*>(Mem_Realloc_Zero(columns, size, 1));
}

// A text centred on cx in the page font (its width as the kit counts a label).
void Centred_Text(int cx, int y, const char* text, int colour) {
  const int w = Label_Width(text, Kit_Page.font);
  Add_View_Text(Kit_Page.view, cx - _Kit_Round(w / 2.0), y, text, Kit_Page.font, colour, 0);
}

int Centre_Of(int x, const FactorColumn& c, int shift) { return x + c.x + _Kit_Round(c.width / 2.0) - shift; }

}  // namespace

FactorColumn* Init_Factor_Header(FactorHeader* header, int n) {
  header->mode = 0;
  header->lead_width = 0;
  Reset(header);
  // The old pointer is read here before it is replaced, so a new header must have its columns
  // member set before the first call.
  header->columns = Allocate(header->columns, n);
  header->allocated = header->columns ? n : 0;
  return header->columns ? Fill_Defaults(header->columns, n) : nullptr;
}

// The array belongs to the caller through *columns, and the header keeps a null pointer.
// Add_Factor_Column therefore does nothing on such a header, and Free_Factor_Header does not
// release the array. Mode and lead width stay as they were.
FactorColumn* Init_Factor_Header_Into(FactorHeader* header, int n, FactorColumn** columns) {
  Reset(header);
  header->columns = nullptr;
  header->allocated = 0;
  *columns = Allocate(*columns, n);
  return *columns ? Fill_Defaults(*columns, n) : nullptr;
}

void Free_Factor_Header(FactorHeader* header) {
  header->count = 0;
  header->allocated = 0;
  Mem_Free_Null(&header->columns);
}

int Factor_Header_Width(const FactorHeader* header) {
  // The 8 is a margin before the first column. With no lead width and columns of 63 + 5, the first
  // starts at 8, the second at 76, and the width after two is 144.
  int w = header->lead_width + 8;
  for (int i = 0; i < header->count; ++i) w += header->columns[i].width + header->columns[i].gap;
  return w;
}

void Add_Factor_Column(FactorHeader* header, const char* title, const char* symbol, const char* index,
                       const char* unit, int field_width, int width, int gap) {
  // Beyond the allocated number the column would lie outside the array.
  if (!header->columns || header->count >= header->allocated) return;
  FactorColumn& c = header->columns[header->count];
  // The width of the columns counted so far is the start of the new one, so this must run before
  // the count is raised.
  c.x = Factor_Header_Width(header);
  // A null text is stored as an empty one, and empty texts have a meaning: no title keeps the
  // column out of the legend, no index selects the plain symbol label, and no unit in any column
  // drops the unit row.
  Copy_String_Limited(c.title, title ? title : "", 100);
  Copy_String_Limited(c.symbol, symbol ? symbol : "", 50);
  Copy_String_Limited(c.index, index ? index : "", 10);
  Copy_String_Limited(c.unit, unit ? unit : "", 20);
  c.field_width = field_width;
  c.width = width;
  c.gap = gap;
  ++header->count;
}

void Draw_Factor_Column_Heads(int x, int y, int, int n, const FactorColumn* columns) {
  if (n <= 0 || !columns) return;
  Set_Page_Font(0x11000);
  Set_Page_Text_Colour(BLACK_CI);
  for (int i = 0; i < n; ++i) {
    const int cx = Centre_Of(x, columns[i], 0);
    if (columns[i].index[0])
      _Placed_Symbol_Label(cx, y - 31, columns[i].symbol, columns[i].index, 2, 4, &g_heads_on);
    else
      Centred_Text(cx, y - 31, columns[i].symbol, Kit_Page.text_colour);
  }
  Set_Page_Font(0x1000);
  Set_Page_Text_Colour(Nearest_RGB_Color(160, 160, 164));
  if (Kit_Page.view >= 0)
    for (int i = 0; i < n; ++i)
      Centred_Text(Centre_Of(x, columns[i], 0), y - 15, columns[i].unit,
                   g_heads_on ? Kit_Page.text_colour : Kit_Grey());
  Set_Page_Text_Colour(BLACK_CI);
  Set_Model_Lines_Visible(1);
  // The line ends behind the gap of the last array entry, so the columns are expected in order of
  // ascending x.
  const FactorColumn& last = columns[n - 1];
  Draw_Model_Line(x, y - 9, x + last.x + last.width + last.gap, y - 9);
}

void Draw_Factor_Header(int x, int y, const FactorHeader* header) {
  // Font and colour are saved before the first change, for the restore at the end.
  const int colour = Get_Page_Text_Colour(), font = Get_Page_Font();
  bool units = false;
  for (int i = 0; i < header->count; ++i) units = units || header->columns[i].unit[0];
  // Without units the symbols move down 15 pixels into the free row, while the line stays at y -
  // 9.
  const int head_y = units ? y - 31 : y - 16;
  Set_Page_Font(0x11000);
  Set_Page_Text_Colour(BLACK_CI);
  for (int i = 0; i < header->count; ++i) {
    const FactorColumn& c = header->columns[i];
    const int cx = Centre_Of(x, c, 4);
    if (c.index[0])
      _Placed_Symbol_Label(cx, head_y, c.symbol, c.index, 2, 4, &g_header_on);
    else
      _Centred_Label(cx, head_y, c.symbol, &g_header_on);
  }
  if (units) {
    Set_Page_Font(0x1000);
    Set_Page_Text_Colour(Nearest_RGB_Color(160, 160, 164));
    for (int i = 0; i < header->count; ++i)
      _Centred_Label(Centre_Of(x, header->columns[i], 4), y - 15, header->columns[i].unit, &g_header_on);
  }
  Set_Page_Text_Colour(BLACK_CI);
  Set_Model_Lines_Visible(1);
  // line_end is an absolute position, not a length: with x = 20 and a width of 144 the line ends
  // at 164, but a line_end of 300 extends it to 300. It can lengthen the line, never shorten it.
  const int end = std::max(x + Factor_Header_Width(header), header->line_end > 0 ? header->line_end : 0);
  Draw_Model_Line(x, y - 9, end, y - 9);
  Set_Page_Text_Colour(colour);
  Set_Page_Font(font);
}

void Add_Factor_Legend(int x, int y, int n, const FactorColumn* columns) {
  // Offset of the titles from the symbols, at least 50 pixels, estimated at 8 per symbol character
  // and 6 per index character plus 5. Five characters with an index of one give 40 + 6 + 5 = 51.
  // Columns without a title don't count.
  int d = 50;
  for (int i = 0; i < n; ++i)
    if (columns[i].title[0])
      d = std::max(d, 8 * static_cast<int>(std::strlen(columns[i].symbol)) +
                          6 * static_cast<int>(std::strlen(columns[i].index)) + 5);
  Set_Page_Font(0x1000);
  Set_Page_Text_Colour(Nearest_RGB_Color(128, 128, 128));
  for (int i = 0; i < n; ++i) {
    if (!columns[i].title[0]) continue;
    if (Kit_Page.view >= 0) {
      if (columns[i].index[0])
        _Symbol_Label(x, y, columns[i].symbol, columns[i].index, &g_heads_on);
      else
        _Label(x, y, columns[i].symbol, 1);
      _Label(x + d, y, columns[i].title, 1);
    }
    // Reached only for columns with a title, so the skipped ones leave no blank row.
    y += 18;
  }
}
