// Page layout of a print list on A4 pages, and the painting of the pages with cairo and pango.
//
// The layout turns the items of the reader into a display list per page (texts, lines, frames,
// all in cm from the page's top left corner); the painter draws a page onto any cairo context
// (a PDF page, or an image for the window), every glyph where the layout put it (not rounded to
// whole units of the context). Texts are set in a monospaced font so that the columns the
// writers align with blanks stay aligned.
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
//   Y_POSITION_CM mode 4  the position becomes the lower of the current one and the bottom of the
//                         last graphic block on the page, plus the value.
// Graphic blocks stand at the left margin, are never split and are scaled down uniformly when
// wider than the text width or taller than a page; their records are clipped to the block.
// Drawing of the records (page cm in the frame of the extent, x1, y1 at the lower left, x2, y2 at
// the upper right, either axis may run reversed):
//   1 line; 18 filled polygon (even-odd rule, so the seamed holes of rings stay open); 24 filled
//   box; fill 20: index 0 is the paper (white, covering what lies below), any other index fills
//   solid in the current colour (the state at a block's start);
//   50 colour (channels clamped to 0..255; 51 is read only); 4 pen: 0 0.10 mm, 1 0.18, 2 0.35,
//   3 0.50, 4 0.25, others 0.18 mm; 6 line width in cm until the next pen; 38 dash pattern in cm
//   (count 0 solid);
//   texts 2, 3, 9, 10 in DejaVu Sans with the height (13, cm; 0.25 at a block's start) that of a
//   capital; 2 and 3 start on the baseline at their point, 9 and 10 are placed by their alignment
//   code (platform/zizuviverav/text_alignment.h; a code that is no alignment starts on the
//   baseline at the point); 3 and 10 stand at the text angle of 14 (degrees,
//   counter-clockwise on the page); style 7 = 3 sets a text at 0.7 of the height, style 4 shows the
//   print font's symbol bytes as their Greek letters and signs, other styles plain code page 850;
//   30 saves this state and 31 restores it (a stack; an unmatched 31 and 52, 53 change nothing);
//   pictures 27 and 34 are the symbol pictures of the environment (symbol_pictures.h) hung from
//   their point at the block's scale; those without a file, and 75 (which no drawing describes),
//   are framed boxes with their names, and a block that holds only such pictures is the frame of
//   its extent with their names;
//   8, 16, 21, 23 and 59 to 62 are read, not drawn.
// A block or a reserved height is never split.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/zizuviverav/text_alignment.h"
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

// A drawn primitive of a graphic block, page cm.
struct GraphicShape {
  enum class Kind { kLine, kPolygon, kText };
  Kind kind = Kind::kLine;
  std::vector<double> xs, ys;   // a line's two ends, a polygon's corners, a text's anchor
  std::uint32_t colour = 0;
  double width = 0.018;         // lines
  std::vector<double> dashes;   // lines; empty: solid
  std::string utf8;             // texts
  double cap_height = 0.25;     // texts: height of a capital
  double angle = 0.0;           // texts: degrees, counter-clockwise
  // Texts: the end and the edge of the text at its anchor.
  text_alignment::End end = text_alignment::End::kLeft;
  text_alignment::Edge edge = text_alignment::Edge::kBaseline;
};

// The box on the page that the glyphs of a text shape cover as the painter draws them: its ink,
// ascenders and descenders included, turned with the text; page cm.
struct GraphicTextInk {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// Nothing for a shape that is no text or draws no glyph (blanks only).
std::optional<GraphicTextInk> Graphic_Text_Ink(const GraphicShape& text);
// Units per page cm at which the glyphs of a graphic text are measured (and the glyph positions
// rounded to whole units).
inline constexpr double kGraphicMeasureScale = 1000.0;
// The width of a text shape as laid out (the sum of its glyphs' advances), page cm.
double Graphic_Text_Advance(const GraphicShape& text);
// The number of glyphs the text is laid out in (fewer than its characters where the font joins
// some into one glyph).
int Graphic_Text_Glyphs(const GraphicShape& text);
// The em of the font of a text of the cap height as the layout takes it, in measuring units.
double Graphic_Text_Em(double cap_height);
// The page box of a text's box given in measuring units from its point before the text is
// turned (y down), turned with the text as the painter turns it.
GraphicTextInk Turned_Text_Box(const GraphicShape& text, double left, double top, double right,
                               double bottom);

// The shapes of one graphic block and the rectangle they are clipped to.
struct GraphicClip {
  double x = 0, y = 0, width = 0, height = 0;
  std::vector<GraphicShape> shapes;
};

struct Page {
  std::vector<TextRun> texts;
  std::vector<Stroke> strokes;
  std::vector<GraphicClip> graphics;
};

// The shapes of a block's records placed into the rectangle (x, top, width, height) of the page.
GraphicClip Draw_Graphic_Records(const Graphic& graphic, double x, double top, double width,
                                 double height);
// True when the block holds a record that draws (anything but pictures and state records).
bool Graphic_Draws(const Graphic& graphic);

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
