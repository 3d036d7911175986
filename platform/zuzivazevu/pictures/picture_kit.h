// Drawing helpers of the picture generator: a canvas of cairo, texts in pango markup, the BMP
// writer and the small sketch elements (girder sections, arrows, dimension lines) that the page
// pictures share.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pictures {

struct Rgb {
  double r, g, b;
};

inline constexpr Rgb kInk{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kSteel{205, 214, 226};
inline constexpr Rgb kLoad{190, 30, 30};
inline constexpr Rgb kAxis{0, 70, 160};

void Set(cairo_t* cr, Rgb c);
// A 24-bit Windows BMP of the surface.
bool Write_Bmp(cairo_surface_t* s, const std::filesystem::path& path);
// A surface of w x h filled with the colour, and its context in cr.
cairo_surface_t* Canvas(int w, int h, Rgb fill, cairo_t*& cr);
// Writes the surface as BMP and frees surface and context.
bool Finish(cairo_surface_t* s, cairo_t* cr, const std::filesystem::path& path);

// A text in pango markup with its base line at y, starting at x (align 0), centred on x (1) or
// ending at x (2). Returns the text's width.
double Markup(cairo_t* cr, double x, double y, const std::string& markup, double size, bool bold,
              int align = 0);
// The width the text would take.
double Markup_Width(cairo_t* cr, const std::string& markup, double size, bool bold);
// The texts that Markup drew reaching beyond the left or right edge of their picture, each with
// where it reached: a picture must hold its texts whole.
const std::vector<std::string>& Cut_Texts();

// A straight arrow from (x1, y1) to its head at (x2, y2).
void Arrow(cairo_t* cr, double x1, double y1, double x2, double y2, double width = 1.5);
// A moment vector: an arrow with two heads (right-hand rule).
void Double_Arrow(cairo_t* cr, double x1, double y1, double x2, double y2);
// A curved arrow of a moment round (cx, cy) from angle a1 to its head at a2 (radians, y down).
void Moment_Arrow(cairo_t* cr, double cx, double cy, double r, double a1, double a2);
// A box filled in the colour with a thin black frame.
void Framed_Box(cairo_t* cr, double x, double y, double w, double h, Rgb fill);
// An I section: its centre, height, flange width, flange and web thickness; filled in steel
// colour with a black outline.
void I_Section(cairo_t* cr, double cx, double cy, double h, double b, double tf, double tw);
// A horizontal dimension line between x1 and x2 at y with its text above the middle.
void Dimension(cairo_t* cr, double x1, double x2, double y, const std::string& text);

}  // namespace pictures
