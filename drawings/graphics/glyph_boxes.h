// The box of the glyphs of a text of a graphic block as the viewer draws them, from the glyph
// boxes of the print font made at build time (no font library at run time).
#pragma once

#include <optional>

#include "viewer/page_layout.h"

// Nothing for a shape that is no text or draws no glyph (blanks only). A text with a character
// the data does not hold, or with a pair of characters the font joins into one glyph, is measured
// by the viewer itself.
std::optional<print_list_view::GraphicTextInk> _Glyph_Box(const print_list_view::GraphicShape& text);
