// Page layout of a print list on A4 pages, and the painting of the pages with cairo and pango.
//
// The layout turns the items of the reader into a display list per page (texts, lines, frames,
// all in cm from the page's top left corner); the painter draws a page onto any cairo context
// (a PDF page, or an image for the window). Texts are set in a monospaced font so that the
// columns the writers align with blanks stay aligned.
//
// Page: A4 portrait, text area 17 cm wide from 2.5 cm, from 2.5 cm below the top to 1.5 cm above
// the bottom, a page head above it with the position (the contents entry, else the identifier)
// and the page number. Characters per line of the paragraph styles follow the print font (style 4:
// 96 over the text width, 3: 125, 5: 73, 7: 106 ...); tables and tab stops count character widths
// of 0.18 cm (narrower for a table wider than the text area). Layout records:
//   MARGINS_CM / MARGINS_CHAR / PUSH_MARGINS / POP_MARGINS  the left and right margin;
//   Y_POSITION_CM mode 1  a vertical move (a move below the page end starts a new page);
//   RESERVE_CM h          when less than h is left on the page, a new page starts;
//   STORE_Y / RESTORE_Y   a stored position on the same page;
//   BOOKMARK              the next text line becomes an entry of the PDF outline (kind 16 opens a
//                         group, 17 closes the innermost one).
// Graphic blocks reserve their extent and show a frame of it (with the name of each symbol
// picture of the environment it names); a block or a reserved height is never split.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/print_list_reader.h"

namespace print_list_view {

inline constexpr double kPageWidthCm = 21.0;
inline constexpr double kPageHeightCm = 29.7;

struct TextRun {
  double x = 0, baseline = 0;  // cm
  double size = 0;             // font size (cm, em)
  std::string utf8;
  bool bold = false, italic = false, underline = false;
  std::uint32_t colour = 0;
};

struct Stroke {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 0.02;  // cm
  std::uint32_t colour = 0;
};

struct Page {
  std::vector<TextRun> texts;
  std::vector<Stroke> strokes;
};

struct Bookmark {
  std::string utf8;
  int parent = -1;  // index of the group entry, -1 top level
  int page = 0;     // from 0
  double y = 0;     // cm
};

struct LaidOutList {
  std::vector<Page> pages;
  std::vector<Bookmark> bookmarks;
};

// Lays the document out; `position` is the page head's text (code page 850) until a contents
// entry gives one.
LaidOutList Lay_Out_Print_List(const PrintListDocument& document, const std::string& position);

// Draws a page onto the context, `scale` units of the context per cm, the page's corner at the
// context's origin.
void Paint_Page(cairo_t* cr, const Page& page, double scale);

// Writes the pages as a PDF with the bookmarks as its outline. False with the reason (code page
// 850) when the file cannot be written.
bool Write_Pdf(const LaidOutList& list, const std::string& path, std::string* error);

}  // namespace print_list_view
