// The in-text markup of the print list, read into printable characters.
//
// A text of the print list is code page 850 with commands after the byte 0xCE: "r" back to the
// normal style (ends every other style, index and exponent), "\" index, "/" exponent, "H", "S",
// "B", "b", "u", "s", "_" text styles, "t" a tab, 0x40 the heading mark (prints nothing) and
// "{...}" groups: "{C 1 r g b}" switches the text colour on, "{C 768}" off again; "{╬L ...}"
// draws a horizontal line in a table line; other groups print nothing. The end of a line ends its
// text style, index and exponent (a style meant for two lines is given on both); a colour runs
// on until it is switched off.
//
// The print font shows its symbol bytes as signs and Greek letters (└ γ, ╠ σ, ║ α, 0xF3 ≤ ...,
// the table of the code page library) and they are printed as such, within the markup's indices
// and exponents as well; every other byte is its code page 850 character.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace print_list_view {

struct TextStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int script = 0;  // -1 index, 1 exponent
  std::uint32_t colour = 0x000000;
  bool operator==(const TextStyle&) const = default;
};

// One printed character (UTF-8) or a tab.
struct Glyph {
  std::string utf8;
  bool tab = false;
  TextStyle style;
};

// A horizontal line of a table line: at `height` (0 top, 1 bottom of the line).
struct LineMark {
  double height = 1.0;
};

// The state that carries over from one line of a block to the next: the text colour. A text
// style, an index or an exponent ends with its line, as does the line itself.
struct MarkupState {
  TextStyle style;
};

// Reads one line; the state is updated for the next line.
std::vector<Glyph> Read_Markup_Line(std::string_view cp850, MarkupState& state,
                                    std::vector<LineMark>* lines = nullptr);

// The printed text of a line (UTF-8, tabs as blanks), for bookmarks and tests.
std::string Plain_Text(std::string_view cp850);

}  // namespace print_list_view
